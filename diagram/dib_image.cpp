#include "diagram/dib_image.h"

#include "platform/device_context.h"
#include "platform/output_file.h"

#include <QPainter>

#include <QtEndian>

#include <array>
#include <cstring>
#include <limits>

namespace zv {

namespace {

std::vector<QRgb> twoColours()
{
    return {qRgb(0, 0, 0), qRgb(255, 255, 255)};
}

std::vector<QRgb> sixteenColours()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

std::vector<QRgb> systemPalette()
{
    // The twenty fixed colours at both ends; between them a colour cube without the corners that the
    // fixed colours already have, and greys.
    std::vector<QRgb> colours = {
        qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),     qRgb(128, 128, 0),   qRgb(0, 0, 128),
        qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192), qRgb(192, 220, 192), qRgb(166, 202, 240)};
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) {
                const bool corner = (r == 0 || r == 5) && (g == 0 || g == 5) && (b == 0 || b == 5);
                if (!corner) colours.push_back(qRgb(r * 51, g * 51, b * 51));
            }
    for (int i = 1; colours.size() < 246; ++i)
        colours.push_back(qRgb(i * 256 / 29, i * 256 / 29, i * 256 / 29));
    const std::array<QRgb, 10> high = {qRgb(255, 251, 240), qRgb(160, 160, 164), qRgb(128, 128, 128),
                                       qRgb(255, 0, 0),     qRgb(0, 255, 0),     qRgb(255, 255, 0),
                                       qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255),
                                       qRgb(255, 255, 255)};
    colours.insert(colours.end(), high.begin(), high.end());
    return colours;
}

int nearestIndex(const std::vector<QRgb> &colours, QRgb colour)
{
    int best = 0;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const int dr = qRed(colours[i]) - qRed(colour);
        const int dg = qGreen(colours[i]) - qGreen(colour);
        const int db = qBlue(colours[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
            if (distance == 0) break;
        }
    }
    return best;
}

void put16(QByteArray &out, std::uint16_t v)
{
    out.append(char(v & 0xff));
    out.append(char(v >> 8));
}

void put32(QByteArray &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xff));
}

} // namespace

void convertDirectColourRow(const QRgb *in, int width, int bitsPerPixel, std::uint8_t *out)
{
    switch (bitsPerPixel) {
    case 24:
        // Blue, green, red.
        for (int x = 0; x < width; ++x) {
            const QRgb p = in[x];
            out[3 * x] = std::uint8_t(p);
            out[3 * x + 1] = std::uint8_t(p >> 8);
            out[3 * x + 2] = std::uint8_t(p >> 16);
        }
        break;
    case 32:
        // Blue, green, red and a zero byte where Qt keeps 0xff.
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = qToLittleEndian(std::uint32_t(in[x] & 0x00ffffffu));
            std::memcpy(out + 4 * std::size_t(x), &p, 4);
        }
        break;
    case 16:
        // Five bits of each component, red highest, little-endian.
        for (int x = 0; x < width; ++x) {
            const QRgb p = in[x];
            const std::uint16_t v =
                qToLittleEndian(std::uint16_t((p >> 9 & 0x7c00) | (p >> 6 & 0x03e0) | (p >> 3 & 0x001f)));
            std::memcpy(out + 2 * std::size_t(x), &v, 2);
        }
        break;
    default:
        break;
    }
}

int DibImage::colourTableEntries(int bitsPerPixel)
{
    switch (bitsPerPixel) {
    case 1:
        return 2;
    case 4:
        return 16;
    case 8:
        return 256;
    default:
        return 0;
    }
}

const std::vector<QRgb> &DibImage::displayColours(int bitsPerPixel)
{
    static const std::vector<QRgb> two = twoColours();
    static const std::vector<QRgb> sixteen = sixteenColours();
    static const std::vector<QRgb> system = systemPalette();
    return bitsPerPixel <= 1 ? two : bitsPerPixel <= 4 ? sixteen : system;
}

void DibImage::reset()
{
    mHeader = {};
    mColourCount = 0;
    mColourTable.clear();
    mBits.clear();
    mPalette.clear();
}

bool DibImage::createFromBitmap(const QImage &bitmap, int bitsPerPixel)
{
    reset();
    const int w = bitmap.width();
    const int h = bitmap.height();
    const bool knownDepth = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 ||
                            bitsPerPixel == 16 || bitsPerPixel == 24 || bitsPerPixel == 32;
    if (bitmap.isNull() || w <= 0 || h <= 0 || !knownDepth) return false;

    const int n = colourTableEntries(bitsPerPixel);
    const int rowBytes = stride(w, bitsPerPixel);
    mColourCount = n;
    mHeader.size = InfoHeaderSize;
    mHeader.width = w;
    mHeader.height = h;
    mHeader.planes = 1;
    mHeader.bitCount = static_cast<std::uint16_t>(bitsPerPixel);
    mHeader.compression = 0;
    mHeader.sizeImage = static_cast<std::uint32_t>(rowBytes) * static_cast<std::uint32_t>(h);

    const std::vector<QRgb> &colours = displayColours(bitsPerPixel);
    if (n > 0) {
        mColourTable.reserve(4 * n);
        for (int i = 0; i < n; ++i) {
            const QRgb c = colours[i];
            mColourTable.insert(mColourTable.end(),
                                {std::uint8_t(qBlue(c)), std::uint8_t(qGreen(c)), std::uint8_t(qRed(c)), 0});
        }
        mPalette.assign(colours.begin(), colours.begin() + n);
    } else {
        mPalette = displayColours(8);
    }

    mBits.assign(mHeader.sizeImage, 0);
    // Rows are stored bottom-up; each is converted as a whole.
    auto fileRow = [&](int y) { return mBits.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes; };
    if (bitsPerPixel >= 16) {
        const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            convertDirectColourRow(reinterpret_cast<const QRgb *>(source.constScanLine(y)), w, bitsPerPixel,
                                   fileRow(y));
        return true;
    }
    // A palette display: each colour once to its nearest entry, then the row's indices packed.
    const QImage source = bitmap.convertToFormat(QImage::Format_RGB32);
    const int perByte = 8 / bitsPerPixel;
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(w));
    QRgb lastColour = 0;
    int lastIndex = -1;
    for (int y = 0; y < h; ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if (lastIndex < 0 || in[x] != lastColour) {
                lastColour = in[x];
                lastIndex = nearestIndex(colours, lastColour);
            }
            indices[std::size_t(x)] = std::uint8_t(lastIndex);
        }
        std::uint8_t *out = fileRow(y);
        for (int x = 0; x < w; ++x) {
            const int shift = bitsPerPixel * (perByte - 1 - x % perByte);
            out[x / perByte] |= std::uint8_t(indices[std::size_t(x)] << shift);
        }
    }
    return true;
}

QImage DibImage::toImage() const
{
    if (isNull()) return {};
    const int w = mHeader.width;
    const int h = mHeader.height;
    const int bpp = mHeader.bitCount;
    const int rowBytes = stride(w, bpp);
    auto tableColour = [&](int index) {
        const std::uint8_t *q = mColourTable.data() + 4 * index;
        return qRgb(q[2], q[1], q[0]);
    };
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t *row = mBits.data() + static_cast<std::size_t>(h - 1 - y) * rowBytes;
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            switch (bpp) {
            case 32:
                out[x] = qRgb(row[4 * x + 2], row[4 * x + 1], row[4 * x]);
                break;
            case 24:
                out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
                break;
            case 16: {
                const unsigned v = row[2 * x] | unsigned(row[2 * x + 1]) << 8;
                auto widen = [](unsigned five) { return int(five << 3 | five >> 2); };
                out[x] = qRgb(widen((v >> 10) & 31), widen((v >> 5) & 31), widen(v & 31));
                break;
            }
            case 8:
                out[x] = tableColour(row[x]);
                break;
            case 4:
                out[x] = tableColour(x % 2 ? row[x / 2] & 0x0f : row[x / 2] >> 4);
                break;
            case 1:
                out[x] = tableColour((row[x / 8] >> (7 - x % 8)) & 1);
                break;
            }
        }
    }
    return image;
}

QByteArray DibImage::fileBytes() const
{
    if (isNull()) return {};
    const std::uint32_t offset = FileHeaderSize + InfoHeaderSize + 4 * std::uint32_t(mColourCount);
    QByteArray out;
    out.reserve(int(offset + mBits.size()));
    out.append("BM", 2);
    put32(out, offset + mHeader.sizeImage);
    put16(out, 0);
    put16(out, 0);
    put32(out, offset);
    put32(out, mHeader.size);
    put32(out, std::uint32_t(mHeader.width));
    put32(out, std::uint32_t(mHeader.height));
    put16(out, mHeader.planes);
    put16(out, mHeader.bitCount);
    put32(out, mHeader.compression);
    put32(out, mHeader.sizeImage);
    put32(out, std::uint32_t(mHeader.xPelsPerMeter));
    put32(out, std::uint32_t(mHeader.yPelsPerMeter));
    put32(out, mHeader.clrUsed);
    put32(out, mHeader.clrImportant);
    out.append(reinterpret_cast<const char *>(mColourTable.data()), qsizetype(mColourTable.size()));
    out.append(reinterpret_cast<const char *>(mBits.data()), qsizetype(mBits.size()));
    return out;
}

FileResult DibImage::writeBmp(const QString &path, bool sync) const
{
    if (isNull()) return FileResult::refusal(path, QStringLiteral("není co zapsat"));
    if (path.isEmpty()) return FileResult::refusal(path, QStringLiteral("chybí jméno souboru"));
    return writeFileAt(path, fileBytes(), sync);
}

bool DibImage::writeBmpFile(const QString &path) const
{
    return writeBmp(path, false).ok();
}

DibImage captureDiagramBitmap(const QImage &client, int bitsPerPixel)
{
    const QSize size(client.width() * 3 / 4 + 8, client.height());
    DibImage dib;
    if (client.rect().contains(QRect(QPoint(0, 0), size)) && client.format() == QImage::Format_RGB32 &&
        client.devicePixelRatio() == 1.0) {
        // The rows' left parts, read in place.
        const QImage part(client.constBits(), size.width(), size.height(), client.bytesPerLine(),
                          client.format());
        dib.createFromBitmap(part, bitsPerPixel);
        return dib;
    }
    QImage bitmap(size, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    {
        QPainter painter(&bitmap);
        painter.drawImage(QPoint(0, 0), client, QRect(QPoint(0, 0), size));
    }
    dib.createFromBitmap(bitmap, bitsPerPixel);
    return dib;
}

DibImage lowColourPlaceholder(QSize client, int bitsPerPixel)
{
    const int w = client.width();
    const int h = client.height();
    QImage bitmap(w * 3 / 4 + 10, h, QImage::Format_RGB32);
    bitmap.fill(Qt::black);
    {
        DeviceContext dc(&bitmap);
        dc.fillRect(QRect(0, 0, w, h), QColor(255, 255, 255));
        // The device's default font, black on the default opaque white.
        dc.drawText("Diagram nemůže být zobrazen.", QRect(0, h / 2, w * 3 / 4 + 8, h - h / 2),
                    dt::Center | dt::Top | dt::SingleLine);
    }
    DibImage dib;
    dib.createFromBitmap(bitmap, bitsPerPixel <= 1 ? 1 : bitsPerPixel <= 4 ? 4 : 8);
    return dib;
}

} // namespace zv
