#pragma once
// A device-independent bitmap of a picture as a display of a given depth holds it, and the Windows BMP
// file written from it.
#include "platform/output_file.h"

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace zv {

// The 40-byte BITMAPINFOHEADER, field by field.
struct BitmapInfoHeader {
    std::uint32_t size = 0;
    std::int32_t width = 0;
    std::int32_t height = 0; // positive: the rows are stored bottom-up
    std::uint16_t planes = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
    std::int32_t xPelsPerMeter = 0;
    std::int32_t yPelsPerMeter = 0;
    std::uint32_t clrUsed = 0;
    std::uint32_t clrImportant = 0;
};

class DibImage {
  public:
    static constexpr int FileHeaderSize = 14;
    static constexpr int InfoHeaderSize = 40;

    // Bytes in one row, padded to a multiple of 4.
    static int stride(int width, int bitsPerPixel) { return ((width * bitsPerPixel + 31) / 32) * 4; }
    // Colour-table entries: 2, 16 and 256 for 1, 4 and 8 bits per pixel, none for deeper pixels.
    static int colourTableEntries(int bitsPerPixel);
    // The colours a display of 1, 4 or 8 bits per pixel has, in the order of its pixel values. On
    // 8 bits the twenty fixed colours of the system palette take the first and last ten entries.
    static const std::vector<QRgb> &displayColours(int bitsPerPixel);

    // Back to no bitmap: header and colour table cleared, no entries.
    void reset();
    // Takes a picture as drawn on a display of the given depth (1, 4, 8, 16, 24 or 32 bits per pixel):
    // palette displays hold the nearest of their colours, 16 bits keep 5 bits of each component.
    // False (and reset) for an empty picture or another depth.
    bool createFromBitmap(const QImage &bitmap, int bitsPerPixel);

    bool isNull() const { return mBits.empty(); }
    const BitmapInfoHeader &header() const { return mHeader; }
    int colourCount() const { return mColourCount; }
    // Entries as the file holds them: blue, green, red, 0.
    const std::vector<std::uint8_t> &colourTable() const { return mColourTable; }
    // The pixels as the file holds them: rows from the bottom up, each padded to the stride.
    const std::vector<std::uint8_t> &bits() const { return mBits; }
    // The logical palette: the colour table, or 256 default colours when there is none.
    const std::vector<QRgb> &palette() const { return mPalette; }
    // The picture read back from the bits, for a look.
    QImage toImage() const;

    // File header, info header with colour table, pixels; empty without a bitmap.
    QByteArray fileBytes() const;
    // Writes the file through the output writer: the named file is replaced only once the new one is
    // complete, and a link, FIFO or device under that name is refused. The failure names the file and
    // the reason; without a bitmap or without a path it is refused. `sync` syncs its file system.
    FileResult writeBmp(const QString &path, bool sync) const;
    // The same without a sync; false on any failure.
    bool writeBmpFile(const QString &path) const;

  private:
    BitmapInfoHeader mHeader;
    int mColourCount = 0;
    std::vector<std::uint8_t> mColourTable;
    std::vector<std::uint8_t> mBits;
    std::vector<QRgb> mPalette;
};

// One row of pixels as a bitmap of 16, 24 or 32 bits per pixel stores it: `width` pixels from `in`
// into `out`, which has room for them (the row's padding is left as it is).
void convertDirectColourRow(const QRgb *in, int width, int bitsPerPixel, std::uint8_t *out);

// The diagram's picture from a window's client area as just drawn: W * 3 / 4 + 8 pixels wide (the grid
// square and one column of the side panel) and H high, from the top left corner, in the display's
// format. What lies beyond the client area stays black, as a new bitmap is.
DibImage captureDiagramBitmap(const QImage &client, int bitsPerPixel);

// The picture written instead on a display of 8 bits per pixel or fewer: W * 3 / 4 + 10 by H pixels of
// white with "Diagram nemůže být zobrazen." centred in the device's default font below the middle.
DibImage lowColourPlaceholder(QSize client, int bitsPerPixel);

} // namespace zv
