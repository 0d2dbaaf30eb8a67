#pragma once
// Reading the diagram's pictures pixel by pixel.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

namespace diagram_pixels {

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

inline QRgb at(const QImage &image, QPoint p)
{
    return at(image, p.x(), p.y());
}

inline int count(const QImage &image, QRgb colour, QRect within = QRect())
{
    if (within.isNull()) within = image.rect();
    within &= image.rect();
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            n += at(image, x, y) == (colour & 0xffffff);
    return n;
}

// The pixels of this colour inside the area, as a picture of booleans (white where the colour is).
inline QImage mask(const QImage &image, QRgb colour, const QRect &within)
{
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (at(image, x, y) == (colour & 0xffffff)) out.setPixel(x, y, qRgb(255, 255, 255));
    return out;
}

// ZV_DIAGRAM_PNG=folder keeps the pictures the tests look at.
inline void keep(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZV_DIAGRAM_PNG");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace diagram_pixels
