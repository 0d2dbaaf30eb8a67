#include "c_picture.h"

#include "platform/device_context.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace {

const QString ErrorCaption = QStringLiteral("CPicture Error");
const QString MemoryError = QStringLiteral("Can not allocate enough memory\t");

void showError(const QString &text)
{
    // Owned by the program's main window: the active window while the program runs.
    messageBox(QApplication::activeWindow(), text, ErrorCaption, mb::Ok | mb::IconError);
}

// The format of the four the program installs and reads, from the picture's first bytes as their
// decoders recognise them; anything else is not a picture to it. Given its format, the reader goes
// to that decoder at once instead of asking every installed image plugin.
QByteArray formatOf(const QByteArray &bytes)
{
    if (bytes.startsWith("BM")) return QByteArrayLiteral("bmp");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) return QByteArrayLiteral("gif");
    if (bytes.startsWith("\xFF\xD8")) return QByteArrayLiteral("jpeg");
    if (bytes.startsWith("\x89PNG\r\n\x1A\n")) return QByteArrayLiteral("png");
    return {};
}

// What reading a 256-colour Windows bitmap (the main window's background) straight into the form
// the picture is kept in came to.
enum class Bmp256 { Read, OtherKind, TooLarge };

// A 256-colour bitmap, uncompressed, read a few rows at a time straight into 32-bit pixels: without
// the whole file in memory, Qt's 8-bit picture and its conversion, three buffers of its size fewer
// before the main window's first paint. The pixels are Qt's decoder's, converted as loadBuffer
// converts them. Any other file, and one of this kind that is shorter than its header says, is left
// to Qt's decoder (OtherKind), which then says what it is.
Bmp256 read256ColourBmp(QFile &file, QImage &out)
{
    unsigned char header[54];
    if (file.read(reinterpret_cast<char *>(header), sizeof header) != qint64(sizeof header))
        return Bmp256::OtherKind;
    const auto u16 = [&](int at) { return quint32(header[at]) | quint32(header[at + 1]) << 8; };
    const auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    const quint32 pixelsAt = u32(10);
    const qint64 width = qint32(u32(18));
    const qint64 signedHeight = qint32(u32(22));
    const quint32 colours = u32(46);
    if (header[0] != 'B' || header[1] != 'M' || u32(14) != 40 || u16(26) != 1 || u16(28) != 8 ||
        u32(30) != 0 || (colours != 0 && colours != 256) || pixelsAt < 54 + 256 * 4)
        return Bmp256::OtherKind;
    const qint64 height = signedHeight < 0 ? -signedHeight : signedHeight;
    if (width <= 0 || height == 0 || width > 16384 || height > 16384) return Bmp256::OtherKind;
    // As loadBuffer: a picture beyond the decoder's memory limit is a memory shortage.
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (limitBytes > 0 && width * height * 4 > limitBytes) return Bmp256::TooLarge;
    const qint64 stride = (width + 3) & ~qint64(3);
    if (file.size() < qint64(pixelsAt) + stride * height) return Bmp256::OtherKind;

    unsigned char palette[256 * 4];
    if (file.read(reinterpret_cast<char *>(palette), sizeof palette) != qint64(sizeof palette))
        return Bmp256::OtherKind;
    QRgb table[256];
    for (int i = 0; i < 256; ++i)
        table[i] = qRgb(palette[4 * i + 2], palette[4 * i + 1], palette[4 * i]);

    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull() || !file.seek(pixelsAt)) return Bmp256::OtherKind;
    constexpr qint64 ChunkBytes = 32 * 1024;
    const qint64 rowsPerChunk = std::max<qint64>(1, ChunkBytes / stride);
    std::vector<unsigned char> chunk(std::size_t(rowsPerChunk * stride));
    for (qint64 row = 0; row < height;) {
        const qint64 rows = std::min(rowsPerChunk, height - row);
        if (file.read(reinterpret_cast<char *>(chunk.data()), rows * stride) != rows * stride)
            return Bmp256::OtherKind;
        for (qint64 r = 0; r < rows; ++r, ++row) {
            // Rows run from the bottom up unless the height is negative.
            const int line = int(signedHeight < 0 ? row : height - 1 - row);
            auto *to = reinterpret_cast<QRgb *>(image.scanLine(line));
            const unsigned char *from = chunk.data() + r * stride;
            for (qint64 x = 0; x < width; ++x)
                to[x] = table[from[x]];
        }
    }
    image.setDotsPerMeterX(qint32(u32(38)));
    image.setDotsPerMeterY(qint32(u32(42)));
    out = std::move(image);
    return Bmp256::Read;
}

} // namespace

bool CPicture::loadFile(std::string_view fileName)
{
    return loadPath(toQString(fileName));
}

bool CPicture::loadPath(const QString &path)
{
    release();
    // Only a regular file is a picture. Opened without waiting, since a FIFO in the picture's place
    // would hold the open until something writes into it; then looked at before anything is read.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat status {};
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QImage bmp;
    switch (read256ColourBmp(file, bmp)) {
    case Bmp256::Read:
        mImage = std::move(bmp);
        return true;
    case Bmp256::TooLarge:
        showError(MemoryError);
        return false;
    case Bmp256::OtherKind:
        if (!file.seek(0)) return false;
        break;
    }
    const QByteArray bytes = file.read(file.size());
    if (bytes.isEmpty()) return false;
    return loadBuffer(reinterpret_cast<const unsigned char *>(bytes.constData()),
                      static_cast<std::size_t>(bytes.size())) &&
           isLoaded();
}

bool CPicture::loadBuffer(const unsigned char *buffer, std::size_t length)
{
    release();
    if (!buffer || length == 0) return false;
    // Read where it lies, without a copy: the decoder is done with it before this returns.
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(length));
    const QByteArray format = formatOf(bytes);
    if (format.isEmpty()) return false;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    QImageReader reader(&device, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) return false;

    // A picture whose pixels would not fit the decoder's memory limit is a memory shortage, not a
    // broken file.
    const QSize size = reader.size();
    const qint64 limitBytes = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    if (size.isValid() && limitBytes > 0 && qint64(size.width()) * size.height() * 4 > limitBytes) {
        showError(MemoryError);
        return false;
    }
    QImage image = reader.read();
    if (image.isNull()) return false;
    // Kept in the form the painters draw fastest: the background is stretched at every erase.
    mImage = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32);
    return true;
}

bool CPicture::render(DeviceContext *dc, const QRect &area) const
{
    if (!dc || mImage.isNull()) return false;
    if (!dc->painter().isActive()) {
        showError(MemoryError);
        return false;
    }
    dc->drawImage(area, mImage);
    return true;
}

} // namespace zv
