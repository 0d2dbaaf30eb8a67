#include "image_files.h"

#include <QFile>
#include <QHash>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace zvgen {

namespace {

struct Bin {
    double count = 0;
    double red = 0, green = 0, blue = 0;
    int key = 0;
    int channel(int c) const { return c == 0 ? (key >> 10) & 31 : c == 1 ? (key >> 5) & 31 : key & 31; }
};

struct Box {
    std::vector<int> bins; // indices into the bin list
    double count = 0;
    int widestChannel = 0;
    int range = 0;
};

void measure(Box &box, const std::vector<Bin> &bins)
{
    std::array<int, 3> lo{31, 31, 31}, hi{0, 0, 0};
    box.count = 0;
    for (int i : box.bins) {
        box.count += bins[i].count;
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], bins[i].channel(c));
            hi[c] = std::max(hi[c], bins[i].channel(c));
        }
    }
    box.range = -1;
    for (int c = 0; c < 3; ++c) {
        // Green weighs most for the eye, blue least.
        static constexpr std::array<int, 3> Weight{3, 4, 2};
        const int r = (hi[c] - lo[c]) * Weight[c];
        if (r > box.range) {
            box.range = r;
            box.widestChannel = c;
        }
    }
}

int distance(QRgb a, double r, double g, double b)
{
    const double dr = qRed(a) - r, dg = qGreen(a) - g, db = qBlue(a) - b;
    return int(3 * dr * dr + 4 * dg * dg + 2 * db * db);
}

int nearest(const QList<QRgb> &palette, double r, double g, double b)
{
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int d = distance(palette[i], r, g, b);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void putLe16(QByteArray &out, int v)
{
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void putLe32(QByteArray &out, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        out.append(char((v >> (8 * i)) & 0xFF));
}

bool writeAll(const QByteArray &bytes, const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

QByteArray bmpHeaders(int width, int height, int bitsPerPixel, int paletteSize)
{
    const int rowSize = ((width * bitsPerPixel + 31) / 32) * 4;
    const quint32 imageSize = quint32(rowSize) * quint32(height);
    const quint32 offset = 14 + 40 + 4 * quint32(paletteSize);
    QByteArray out;
    out.append("BM");
    putLe32(out, offset + imageSize);
    putLe32(out, 0);
    putLe32(out, offset);
    putLe32(out, 40);
    putLe32(out, quint32(width));
    putLe32(out, quint32(height)); // positive: rows run bottom-up
    putLe16(out, 1);
    putLe16(out, bitsPerPixel);
    putLe32(out, 0); // no compression
    putLe32(out, imageSize);
    putLe32(out, 2835); // 72 dots per inch
    putLe32(out, 2835);
    putLe32(out, quint32(paletteSize));
    putLe32(out, 0);
    return out;
}

// Variable-width LZW codes packed from the least significant bit, in sub-blocks of 255 bytes.
class GifCodeWriter {
  public:
    explicit GifCodeWriter(QByteArray &out) : mOut(out) {}
    void put(int code, int bits)
    {
        mAccumulator |= quint32(code) << mBitCount;
        mBitCount += bits;
        while (mBitCount >= 8) {
            byte(char(mAccumulator & 0xFF));
            mAccumulator >>= 8;
            mBitCount -= 8;
        }
    }
    void finish()
    {
        if (mBitCount > 0) byte(char(mAccumulator & 0xFF));
        flushBlock();
        mOut.append(char(0)); // block terminator
    }

  private:
    void byte(char b)
    {
        mBlock.append(b);
        if (mBlock.size() == 255) flushBlock();
    }
    void flushBlock()
    {
        if (mBlock.isEmpty()) return;
        mOut.append(char(mBlock.size()));
        mOut.append(mBlock);
        mBlock.clear();
    }
    QByteArray &mOut;
    QByteArray mBlock;
    quint32 mAccumulator = 0;
    int mBitCount = 0;
};

} // namespace

QList<QRgb> buildPalette(const QImage &source, int maxColours)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);

    // Few colours: keep them exactly.
    QHash<QRgb, int> exact;
    for (int y = 0; y < image.height() && exact.size() <= maxColours; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width() && exact.size() <= maxColours; ++x)
            exact.insert(line[x] | 0xFF000000u, 0);
    }
    if (exact.size() <= maxColours) {
        QList<QRgb> palette = exact.keys();
        std::sort(palette.begin(), palette.end());
        return palette;
    }

    std::vector<Bin> all(32768);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int key = ((qRed(p) >> 3) << 10) | ((qGreen(p) >> 3) << 5) | (qBlue(p) >> 3);
            Bin &bin = all[key];
            bin.key = key;
            bin.count += 1;
            bin.red += qRed(p);
            bin.green += qGreen(p);
            bin.blue += qBlue(p);
        }
    }
    std::vector<Bin> bins;
    for (const Bin &bin : all)
        if (bin.count > 0) bins.push_back(bin);

    std::vector<Box> boxes(1);
    for (int i = 0; i < int(bins.size()); ++i)
        boxes[0].bins.push_back(i);
    measure(boxes[0], bins);

    while (int(boxes.size()) < maxColours) {
        int pick = -1;
        double bestScore = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i].bins.size() < 2) continue;
            const double score = boxes[i].range * std::sqrt(boxes[i].count);
            if (score > bestScore) {
                bestScore = score;
                pick = i;
            }
        }
        if (pick < 0) break;
        Box &box = boxes[pick];
        const int c = box.widestChannel;
        std::sort(box.bins.begin(), box.bins.end(),
                  [&](int a, int b) { return bins[a].channel(c) < bins[b].channel(c); });
        double half = box.count / 2, running = 0;
        std::size_t split = 1;
        for (std::size_t i = 0; i + 1 < box.bins.size(); ++i) {
            running += bins[box.bins[i]].count;
            split = i + 1;
            if (running >= half) break;
        }
        Box upper;
        upper.bins.assign(box.bins.begin() + std::ptrdiff_t(split), box.bins.end());
        box.bins.resize(split);
        measure(box, bins);
        measure(upper, bins);
        boxes.push_back(std::move(upper));
    }

    QList<QRgb> palette;
    for (const Box &box : boxes) {
        double r = 0, g = 0, b = 0;
        for (int i : box.bins) {
            r += bins[i].red;
            g += bins[i].green;
            b += bins[i].blue;
        }
        palette.append(qRgb(int(r / box.count + 0.5), int(g / box.count + 0.5), int(b / box.count + 0.5)));
    }

    // A few rounds of moving each colour to the mean of what it stands for.
    for (int round = 0; round < 4; ++round) {
        std::vector<std::array<double, 4>> sums(std::size_t(palette.size()), {0, 0, 0, 0});
        for (const Bin &bin : bins) {
            const int i = nearest(palette, bin.red / bin.count, bin.green / bin.count, bin.blue / bin.count);
            sums[std::size_t(i)][0] += bin.red;
            sums[std::size_t(i)][1] += bin.green;
            sums[std::size_t(i)][2] += bin.blue;
            sums[std::size_t(i)][3] += bin.count;
        }
        for (int i = 0; i < palette.size(); ++i) {
            const auto &s = sums[std::size_t(i)];
            if (s[3] > 0)
                palette[i] = qRgb(int(s[0] / s[3] + 0.5), int(s[1] / s[3] + 0.5), int(s[2] / s[3] + 0.5));
        }
    }
    return palette;
}

QImage toIndexed(const QImage &source, const QList<QRgb> &palette, bool dither)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    QImage out(w, h, QImage::Format_Indexed8);
    out.setColorTable(palette);
    std::vector<std::array<double, 3>> current(std::size_t(w) + 2), next(std::size_t(w) + 2);
    QHash<QRgb, int> cache;
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *target = out.scanLine(y);
        std::fill(next.begin(), next.end(), std::array<double, 3>{0, 0, 0});
        for (int x = 0; x < w; ++x) {
            auto &e = current[std::size_t(x) + 1];
            const double r = std::clamp(qRed(line[x]) + e[0], 0.0, 255.0);
            const double g = std::clamp(qGreen(line[x]) + e[1], 0.0, 255.0);
            const double b = std::clamp(qBlue(line[x]) + e[2], 0.0, 255.0);
            int index;
            if (dither) {
                index = nearest(palette, r, g, b);
            } else {
                auto it = cache.find(line[x]);
                if (it == cache.end()) it = cache.insert(line[x], nearest(palette, r, g, b));
                index = *it;
            }
            target[x] = uchar(index);
            if (!dither) continue;
            const QRgb chosen = palette[index];
            const std::array<double, 3> err{r - qRed(chosen), g - qGreen(chosen), b - qBlue(chosen)};
            for (int c = 0; c < 3; ++c) {
                current[std::size_t(x) + 2][std::size_t(c)] += err[std::size_t(c)] * 7 / 16;
                next[std::size_t(x)][std::size_t(c)] += err[std::size_t(c)] * 3 / 16;
                next[std::size_t(x) + 1][std::size_t(c)] += err[std::size_t(c)] * 5 / 16;
                next[std::size_t(x) + 2][std::size_t(c)] += err[std::size_t(c)] * 1 / 16;
            }
        }
        std::swap(current, next);
    }
    return out;
}

bool writeBmp24(const QImage &source, const QString &fileName)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const int w = image.width(), h = image.height();
    QByteArray out = bmpHeaders(w, h, 24, 0);
    const int padding = ((w * 24 + 31) / 32) * 4 - w * 3;
    for (int y = h - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            out.append(char(qBlue(line[x])));
            out.append(char(qGreen(line[x])));
            out.append(char(qRed(line[x])));
        }
        out.append(padding, char(0));
    }
    return writeAll(out, fileName);
}

bool writeBmp8(const QImage &indexed, const QString &fileName)
{
    const int w = indexed.width(), h = indexed.height();
    const QList<QRgb> colours = indexed.colorTable();
    QByteArray out = bmpHeaders(w, h, 8, 256);
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    const int padding = ((w * 8 + 31) / 32) * 4 - w;
    for (int y = h - 1; y >= 0; --y) {
        out.append(reinterpret_cast<const char *>(indexed.constScanLine(y)), w);
        out.append(padding, char(0));
    }
    return writeAll(out, fileName);
}

bool writeGif(const QImage &indexed, const QString &fileName)
{
    const int w = indexed.width(), h = indexed.height();
    const QList<QRgb> colours = indexed.colorTable();
    QByteArray out("GIF89a");
    putLe16(out, w);
    putLe16(out, h);
    out.append(char(0xF7)); // global colour table of 256 entries, 8 bits of colour resolution
    out.append(char(0));    // background colour index
    out.append(char(0));    // square pixels
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(char(0x2C)); // image descriptor
    putLe16(out, 0);
    putLe16(out, 0);
    putLe16(out, w);
    putLe16(out, h);
    out.append(char(0)); // no local table, not interlaced

    constexpr int MinCodeSize = 8;
    constexpr int ClearCode = 1 << MinCodeSize;
    constexpr int EndCode = ClearCode + 1;
    constexpr int MaxCode = 4095;
    out.append(char(MinCodeSize));

    // dictionary[prefix * 256 + byte] = code, 0 for none
    std::vector<std::uint16_t> dictionary(std::size_t(MaxCode + 1) * 256, 0);
    GifCodeWriter writer(out);
    int bits = MinCodeSize + 1;
    int nextCode = EndCode + 1;
    auto output = [&](int code) {
        writer.put(code, bits);
        // The decoder widens its codes once its table reaches the current width; it runs one
        // entry behind us, so we widen after the code that follows the filling entry.
        if (nextCode >= (1 << bits) && bits < 12) ++bits;
    };
    output(ClearCode);

    int prefix = -1;
    for (int y = 0; y < h; ++y) {
        const uchar *line = indexed.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            const int k = line[x];
            if (prefix < 0) {
                prefix = k;
                continue;
            }
            const std::size_t slot = std::size_t(prefix) * 256 + std::size_t(k);
            if (dictionary[slot] != 0) {
                prefix = dictionary[slot];
                continue;
            }
            output(prefix);
            if (nextCode >= MaxCode) {
                output(ClearCode);
                std::fill(dictionary.begin(), dictionary.end(), 0);
                nextCode = EndCode + 1;
                bits = MinCodeSize + 1;
            } else {
                dictionary[slot] = std::uint16_t(nextCode++);
            }
            prefix = k;
        }
    }
    if (prefix >= 0) output(prefix);
    output(EndCode);
    writer.finish();
    out.append(char(0x3B));
    return writeAll(out, fileName);
}

} // namespace zvgen
