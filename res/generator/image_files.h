#pragma once
// Writers for the file formats the pictures are shipped in: Windows bitmaps with 8 or 24 bits per
// pixel and GIF89a. Qt reads all of them but writes no GIF, and its BMP writer does not let us choose
// the depth, so the few lines of each format are written here.
#include <QImage>
#include <QList>
#include <QString>

namespace zvgen {

// A palette of at most maxColours colours that represents the image well (median cut over a
// 5-bit-per-channel histogram, refined by a few rounds of nearest-colour averaging).
QList<QRgb> buildPalette(const QImage &image, int maxColours = 256);
// The image as palette indices, with Floyd-Steinberg error diffusion when dither is set.
QImage toIndexed(const QImage &image, const QList<QRgb> &palette, bool dither);

bool writeBmp24(const QImage &image, const QString &fileName);
bool writeBmp8(const QImage &indexed, const QString &fileName);
bool writeGif(const QImage &indexed, const QString &fileName);

} // namespace zvgen
