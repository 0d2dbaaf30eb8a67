#pragma once
// Reading the printed page and the preview pixel by pixel.
#include <QDir>
#include <QImage>
#include <QRect>
#include <QSet>
#include <QString>

#include <functional>

namespace print_pixels {

inline QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b) & 0xffffff;
}

inline QRgb at(const QImage &image, int x, int y)
{
    return image.pixel(x, y) & 0xffffff;
}

// ZV_PRINT_PNG=folder keeps the pictures a test looked at.
inline void keep(const QImage &image, const QString &name)
{
    const QString folder = qEnvironmentVariable("ZV_PRINT_PNG");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    image.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

inline QSet<QRgb> colours(const QImage &image, QRect within = QRect())
{
    if (within.isNull()) within = image.rect();
    QSet<QRgb> found;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            found.insert(at(image, x, y));
    return found;
}

inline int count(const QImage &image, QRgb colour, QRect within = QRect())
{
    if (within.isNull()) within = image.rect();
    int n = 0;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (at(image, x, y) == colour) ++n;
    return n;
}

inline QRect boundingBox(const QImage &image, const std::function<bool(QRgb)> &test, QRect within = QRect())
{
    if (within.isNull()) within = image.rect();
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (test(at(image, x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace print_pixels
