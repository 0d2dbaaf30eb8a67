#include "diagram/offscreen_diagram.h"

#include "platform/device_context.h"
#include "platform/output_file.h"
#include "platform/template_tables.h"
#include "res/diagram_templates.h"

#include <QGuiApplication>
#include <QPalette>

#include <cstring>

namespace zv {

OffscreenDiagram::OffscreenDiagram() : mRenderer(clientSize())
{
    // As a new window's picture: its background colour wherever the drawing leaves a gap.
    mBackground = QImage(clientSize(), QImage::Format_RGB32);
    mBackground.fill(QGuiApplication::palette().color(QPalette::Window));
    {
        DeviceContext dc(&mBackground);
        mRenderer.drawBackground(dc);
    }
    mSurface = mBackground.copy();
}

QSize OffscreenDiagram::clientSize()
{
    return dialogUnitsToPixels(diagramWindowTemplate().size);
}

void OffscreenDiagram::drawCounts(const DiagramStats &stats, DiagramMode mode)
{
    // The kept background under this name's rings and links, in the same picture as the last name's.
    std::memcpy(mSurface.bits(), mBackground.constBits(), std::size_t(mBackground.sizeInBytes()));
    // The rings' pixels are kept from the second name on: for one picture, finding them would cost
    // more than drawing the rings.
    mRenderer.setRingTarget(mDrawn++ > 0 ? &mSurface : nullptr);
    DeviceContext dc(&mSurface);
    mRenderer.drawCounts(dc, stats, mode);
}

DibImage OffscreenDiagram::bitmap(const DiagramStats &stats, DiagramMode mode, int bitsPerPixel)
{
    if (bitsPerPixel <= 8) return lowColourPlaceholder(clientSize(), bitsPerPixel);
    drawCounts(stats, mode);
    return captureDiagramBitmap(mSurface, bitsPerPixel);
}

QByteArray OffscreenDiagram::fileBytes(const DiagramStats &stats, DiagramMode mode, int bitsPerPixel)
{
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32)
        return bitmap(stats, mode, bitsPerPixel).fileBytes();
    if (mFileBits != bitsPerPixel) {
        // The first file of this depth made the whole way: its headers and padding stay as they are.
        mFile = bitmap(stats, mode, bitsPerPixel).fileBytes();
        mFileBits = bitsPerPixel;
        return mFile;
    }
    drawCounts(stats, mode);
    writeRows(mFile, bitsPerPixel);
    return mFile;
}

void OffscreenDiagram::fileBytesInto(QByteArray &file, const DiagramStats &stats, DiagramMode mode,
                                     int bitsPerPixel)
{
    if ((bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) || mFileBits != bitsPerPixel) {
        file = fileBytes(stats, mode, bitsPerPixel);
        file.detach(); // the kept file stays this object's own
        return;
    }
    // Headers and row padding are those of the kept file; every row is written anew.
    if (file.size() != mFile.size()) file = QByteArray(mFile.constData(), mFile.size());
    drawCounts(stats, mode);
    writeRows(file, bitsPerPixel);
}

void OffscreenDiagram::writeRows(QByteArray &file, int bitsPerPixel) const
{
    const int width = clientSize().width() * 3 / 4 + 8;
    const int height = mSurface.height();
    const int rowBytes = DibImage::stride(width, bitsPerPixel);
    // Detaches only while someone else still holds the file.
    auto *bits = reinterpret_cast<std::uint8_t *>(file.data()) + (file.size() - qsizetype(rowBytes) * height);
    for (int y = 0; y < height; ++y)
        convertDirectColourRow(reinterpret_cast<const QRgb *>(mSurface.constScanLine(y)), width, bitsPerPixel,
                               bits + std::size_t(height - 1 - y) * std::size_t(rowBytes));
}

} // namespace zv
