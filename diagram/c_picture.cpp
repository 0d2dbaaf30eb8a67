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
