#pragma once
// Reading rendered controls pixel by pixel.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

namespace pixels {

inline QImage render(QWidget &widget)
{
    QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // ZV_CONTROLS_PNG=folder keeps every rendered picture for a look.
    const QString folder = qEnvironmentVariable("ZV_CONTROLS_PNG");
    if (!folder.isEmpty()) {
        static int counter = 0;
        QDir().mkpath(folder);
        image.save(QStringLiteral("%1/%2-%3.png")
                       .arg(folder, widget.objectName())
                       .arg(++counter, 3, 10, QChar('0')));
    }
    return image;
}

inline QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b) & 0xffffff;
}

inline QRgb rgb(const QColor &colour)
{
    return colour.rgb() & 0xffffff;
}

inline QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}

// The smallest rectangle holding every pixel that passes the test; empty when none does.
inline QRect boundingBox(const QImage &image, const std::function<bool(QRgb)> &test, QRect within = QRect())
{
    if (within.isNull()) within = image.rect();
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (test(at(image, x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

inline int count(const QImage &image, const std::function<bool(QRgb)> &test, QRect within = QRect())
{
    if (within.isNull()) within = image.rect();
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (test(at(image, x, y))) ++n;
    return n;
}

inline std::function<bool(QRgb)> is(QRgb colour)
{
    return [colour](QRgb p) { return p == (colour & 0xffffff); };
}

struct Run {
    int start;
    int width;
    QRgb colour;
};

// The runs of equal colour along one row, from x0 up to (not including) x1.
inline std::vector<Run> runs(const QImage &image, int y, int x0, int x1)
{
    std::vector<Run> out;
    for (int x = x0; x < x1; ++x) {
        const QRgb p = at(image, x, y);
        if (out.empty() || out.back().colour != p)
            out.push_back({x, 1, p});
        else
            ++out.back().width;
    }
    return out;
}

// The pixels that pass the test, as a set of points shifted by the offset.
inline std::vector<QPoint> points(const QImage &image, const std::function<bool(QRgb)> &test,
                                  QPoint offset = {})
{
    std::vector<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(at(image, x, y))) out.push_back(QPoint(x, y) + offset);
    return out;
}

} // namespace pixels
