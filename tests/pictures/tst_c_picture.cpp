// Loading picture files and drawing them stretched: which files load, their sizes, where the pixels
// land, and when the "CPicture Error" boxes appear.
#include "diagram/c_picture.h"
#include "platform/device_context.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"
#include "platform/seam.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using zv::CPicture;
using zv::DeviceContext;

namespace {

// A 2 x 1 GIF written out by hand: "GIF89a"; a 2 x 1 screen with a global table of two colours (red,
// blue); the image descriptor without a local table; LZW code size 2 and one sub-block with the
// 3-bit codes clear 4, 0, 1, end 5; the trailer.
const QByteArray TinyGif =
    QByteArray::fromHex("474946383961 02000100800000 ff00000000ff 2c000000000200010000 02 02440a00 3b");

// Four colours in the four quadrants of a 2 x 2 picture.
QImage quadrants()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixelColor(0, 0, QColor(255, 0, 0));
    image.setPixelColor(1, 0, QColor(0, 255, 0));
    image.setPixelColor(0, 1, QColor(0, 0, 255));
    image.setPixelColor(1, 1, QColor(255, 255, 0));
    return image;
}

// A bitmap header that promises far more pixels than the decoder may allocate.
QByteArray hugeBmp()
{
    QByteArray bytes("BM");
    auto le32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [&](quint16 v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char(v >> 8));
    };
    le32(54 + 16);
    le32(0);
    le32(54);
    le32(40);
    le32(16000); // within what the bitmap format allows, far beyond the decoder's memory
    le32(16000);
    le16(1);
    le16(24);
    le32(0);
    le32(16);
    le32(2835);
    le32(2835);
    le32(0);
    le32(0);
    bytes.append(QByteArray(16, '\0'));
    return bytes;
}

// A 256-colour bitmap written out by hand: width x height pixels of index (x * 7 + y * 13) % 256,
// the palette's entry i the colour (i, 255 - i, i * 3 % 256); rows top-down when topDown (a negative
// height), each padded to four bytes with padding.
QByteArray bitmapOf256Colours(int width, int height, bool topDown, char padding = '\0')
{
    const int stride = (width + 3) / 4 * 4;
    QByteArray bytes("BM");
    auto le32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes.append(char((v >> (8 * i)) & 0xFF));
    };
    auto le16 = [&](quint16 v) {
        bytes.append(char(v & 0xFF));
        bytes.append(char(v >> 8));
    };
    le32(quint32(54 + 1024 + stride * height));
    le32(0);
    le32(54 + 1024);
    le32(40);
    le32(quint32(width));
    le32(quint32(topDown ? -height : height));
    le16(1);
    le16(8);
    le32(0);
    le32(quint32(stride * height));
    le32(3780);
    le32(2835);
    le32(256);
    le32(0);
    for (int i = 0; i < 256; ++i) {
        bytes.append(char(i * 3 % 256)); // blue, green, red, reserved
        bytes.append(char(255 - i));
        bytes.append(char(i));
        bytes.append(char(0x55));
    }
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < stride; ++x)
            bytes.append(x < width ? char((x * 7 + y * 13) % 256) : padding);
    }
    return bytes;
}

std::string cp1250Path(const QString &path)
{
    return zv::fromQString(path);
}

} // namespace

class TestCPicture : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void notAPicture_data();
    void notAPicture();
    void missingFile();
    void validPicture_data();
    void validPicture();
    void handWrittenGif();
    void relativeToTheCurrentFolder();
    void czechFileName();
    void failedLoadReleasesThePreviousPicture();
    void pipeInThePicturesPlace();
    void linkToAPicture();
    void loadBuffer();
    void renderStretchesOverTheArea_data();
    void renderStretchesOverTheArea();
    void renderWithoutContextOrPicture();
    void tooLargeForMemory();
    void bitmapsOf256ColoursAsQtReadsThem_data();
    void bitmapsOf256ColoursAsQtReadsThem();
    void bitmapOf256ColoursTooLargeForMemory();
    void failedDrawing();

  private:
    QString write(const QString &name, const QByteArray &bytes);
    QTemporaryDir mDir;
    QStringList mErrors;
    QList<unsigned> mTypes;
    std::optional<zv::ScopedSeam> mSeam; // the message boxes of one test
};

void TestCPicture::init()
{
    QVERIFY(mDir.isValid());
    mErrors.clear();
    mTypes.clear();
    mSeam.emplace();
    mSeam->messageBox = [this](const zv::MessageBoxRequest &request) {
        mErrors << request.caption + QLatin1Char('|') + request.text;
        mTypes << request.type;
        return zv::IdOk;
    };
}

void TestCPicture::cleanup()
{
    mSeam.reset();
}

QString TestCPicture::write(const QString &name, const QByteArray &bytes)
{
    const QString path = mDir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

void TestCPicture::notAPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << "note.txt" << QByteArray("Zorvandel v1.0\r\n");
    QTest::newRow("text named like a bitmap") << "fake.bmp" << QByteArray("not a bitmap at all");
    QTest::newRow("empty file") << "empty.bmp" << QByteArray();
    QTest::newRow("only the PNG signature")
        << "cut.png" << QByteArray::fromHex("89504e470d0a1a0a0000000d4948");
    QTest::newRow("bitmap header without pixels") << "cut.bmp" << QByteArray("BM\x10\0\0\0", 6);
    QTest::newRow("GIF header only") << "cut.gif" << TinyGif.left(13);
    QTest::newRow("SVG drawing") << "drawing.svg"
                                 << QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
                                               "height=\"10\"><rect width=\"10\" height=\"10\"/></svg>");
    QTest::newRow("XPM text")
        << "icon.xpm" << QByteArray("/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #ff0000\", \"a\"};\n");
    // Pictures in formats that Qt's plugins read but the program does not.
    for (const char *format : {"ico", "tiff", "webp"}) {
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QByteArray written;
        QBuffer device(&written);
        device.open(QIODevice::WriteOnly);
        if (!QImageWriter(&device, format).write(red)) continue; // the plugin is not installed
        QTest::newRow(format) << QStringLiteral("picture.bmp") << written;
    }
}

void TestCPicture::notAPicture()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = write(name, bytes);
    QVERIFY(!path.isEmpty());
    CPicture picture;
    QVERIFY(!picture.loadFile(cp1250Path(path)));
    QVERIFY(!picture.isLoaded());
    QVERIFY2(mErrors.isEmpty(), qPrintable(mErrors.join(QLatin1Char('\n'))));

    // And nothing is drawn from it.
    QImage target(20, 20, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        DeviceContext dc(&target);
        QVERIFY(!picture.render(&dc, QRect(0, 0, 20, 20)));
    }
    QImage white(20, 20, QImage::Format_RGB32);
    white.fill(Qt::white);
    QCOMPARE(target, white);
}

void TestCPicture::missingFile()
{
    CPicture picture;
    QVERIFY(!picture.loadFile(cp1250Path(mDir.filePath(QStringLiteral("zorvandel plocha.bmp")))));
    QVERIFY(!picture.isLoaded());
    QVERIFY(mErrors.isEmpty());
}

void TestCPicture::validPicture_data()
{
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QImage::Format>("pixelFormat");
    QTest::addColumn<QSize>("size");
    QTest::newRow("24-bit bitmap") << QByteArray("BMP") << QImage::Format_RGB32 << QSize(633, 374);
    QTest::newRow("8-bit bitmap") << QByteArray("BMP") << QImage::Format_Indexed8 << QSize(550, 300);
    QTest::newRow("PNG") << QByteArray("PNG") << QImage::Format_ARGB32 << QSize(31, 17);
    QTest::newRow("JPEG") << QByteArray("JPEG") << QImage::Format_RGB32 << QSize(64, 48);
}

void TestCPicture::validPicture()
{
    QFETCH(QByteArray, format);
    QFETCH(QImage::Format, pixelFormat);
    QFETCH(QSize, size);
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(20, 40, 160));
    if (pixelFormat == QImage::Format_Indexed8)
        image = image.convertToFormat(QImage::Format_Indexed8);
    else
        image = image.convertToFormat(pixelFormat);
    const QString path = mDir.filePath(QStringLiteral("picture.") + QString::fromLatin1(format.toLower()));
    QVERIFY(image.save(path, format.constData()));

    CPicture picture;
    QVERIFY(picture.loadFile(cp1250Path(path)));
    QVERIFY(picture.isLoaded());
    QCOMPARE(picture.size(), size);
    const QColor middle = picture.image().pixelColor(size.width() / 2, size.height() / 2);
    QVERIFY2(qAbs(middle.red() - 20) <= 3 && qAbs(middle.green() - 40) <= 3 && qAbs(middle.blue() - 160) <= 3,
             qPrintable(middle.name()));
    QVERIFY(mErrors.isEmpty());
}

void TestCPicture::handWrittenGif()
{
    const QString path = write(QStringLiteral("tiny.gif"), TinyGif);
    CPicture picture;
    QVERIFY(picture.loadFile(cp1250Path(path)));
    QCOMPARE(picture.size(), QSize(2, 1));
    QCOMPARE(picture.image().pixelColor(0, 0), QColor(255, 0, 0));
    QCOMPARE(picture.image().pixelColor(1, 0), QColor(0, 0, 255));
}

void TestCPicture::relativeToTheCurrentFolder()
{
    QVERIFY(quadrants().save(mDir.filePath(QStringLiteral("zorvandel splash.bmp")), "BMP"));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(mDir.path()));
    CPicture picture;
    const bool loaded = picture.loadFile("zorvandel splash.bmp");
    QDir::setCurrent(previous);
    QVERIFY(loaded);
    QCOMPARE(picture.size(), QSize(2, 2));
}

void TestCPicture::czechFileName()
{
    const QString path = mDir.filePath(QStringLiteral("obrázek plochy.bmp"));
    QVERIFY(quadrants().save(path, "BMP"));
    const std::string name = cp1250Path(path);
    QVERIFY(name.find('\xE1') != std::string::npos); // the program's own bytes: "á" is 0xE1
    CPicture picture;
    QVERIFY(picture.loadFile(name));
    QCOMPARE(picture.image().pixelColor(1, 1), QColor(255, 255, 0));
}

void TestCPicture::failedLoadReleasesThePreviousPicture()
{
    const QString good = mDir.filePath(QStringLiteral("good.bmp"));
    QVERIFY(quadrants().save(good, "BMP"));
    const QString bad = write(QStringLiteral("bad.bmp"), QByteArray("nothing"));
    CPicture picture;
    QVERIFY(picture.loadFile(cp1250Path(good)));
    QVERIFY(picture.isLoaded());
    QVERIFY(!picture.loadFile(cp1250Path(bad)));
    QVERIFY(!picture.isLoaded());
    QVERIFY(!picture.loadFile(cp1250Path(mDir.filePath(QStringLiteral("gone.bmp")))));
    QVERIFY(!picture.isLoaded());
}

void TestCPicture::pipeInThePicturesPlace()
{
    // Refused at once, like an unreadable file. Should the load wait for a writer, a second thread
    // becomes that writer after a few seconds, so that the test fails instead of waiting with it.
    const QString path = mDir.filePath(QStringLiteral("zorvandel plocha.bmp"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    std::mutex mutex;
    std::condition_variable loadEnded;
    bool ended = false;
    bool hadToWrite = false;
    std::thread writer([&] {
        std::unique_lock lock(mutex);
        while (!loadEnded.wait_for(lock, std::chrono::seconds(5), [&] { return ended; })) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                hadToWrite = true;
                ::close(fd);
            }
        }
    });
    CPicture picture;
    const bool loaded = picture.loadFile(cp1250Path(path));
    {
        std::lock_guard lock(mutex);
        ended = true;
    }
    loadEnded.notify_one();
    writer.join();

    QVERIFY2(!hadToWrite, "the load waited for something to write into the pipe");
    QVERIFY(!loaded);
    QVERIFY(!picture.isLoaded());
    QVERIFY(mErrors.isEmpty());
    QFile::remove(path);
}

void TestCPicture::linkToAPicture()
{
    // A link is followed to what it names: a picture there is a picture.
    const QString target = mDir.filePath(QStringLiteral("target.bmp"));
    QVERIFY(quadrants().save(target, "BMP"));
    const QString link = mDir.filePath(QStringLiteral("link.bmp"));
    QVERIFY(QFile::link(target, link));
    CPicture picture;
    QVERIFY(picture.loadFile(cp1250Path(link)));
    QCOMPARE(picture.image().pixelColor(0, 1), QColor(0, 0, 255));
}

void TestCPicture::loadBuffer()
{
    CPicture picture;
    const auto *bytes = reinterpret_cast<const unsigned char *>(TinyGif.constData());
    QVERIFY(picture.loadBuffer(bytes, std::size_t(TinyGif.size())));
    QCOMPARE(picture.size(), QSize(2, 1));
    QVERIFY(!picture.loadBuffer(bytes, 5));
    QVERIFY(!picture.isLoaded());
    QVERIFY(!picture.loadBuffer(nullptr, 10));
    QVERIFY(mErrors.isEmpty());
}

void TestCPicture::renderStretchesOverTheArea_data()
{
    QTest::addColumn<QRect>("area");
    QTest::newRow("10,10 - 30,30") << QRect(10, 10, 20, 20);
    QTest::newRow("whole target") << QRect(0, 0, 40, 40);
    QTest::newRow("wide and flat") << QRect(4, 30, 32, 6);
}

void TestCPicture::renderStretchesOverTheArea()
{
    QFETCH(QRect, area);
    const QString path = mDir.filePath(QStringLiteral("quadrants.bmp"));
    QVERIFY(quadrants().save(path, "BMP"));
    CPicture picture;
    QVERIFY(picture.loadFile(cp1250Path(path)));

    QImage target(40, 40, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        DeviceContext dc(&target);
        QVERIFY(picture.render(&dc, area));
    }
    const int halfW = area.width() / 2, halfH = area.height() / 2;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            QColor expected = Qt::white;
            if (area.contains(x, y)) {
                const bool right = x - area.x() >= halfW, lower = y - area.y() >= halfH;
                expected = quadrants().pixelColor(right ? 1 : 0, lower ? 1 : 0);
            }
            QVERIFY2(target.pixelColor(x, y) == expected, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    }
}

void TestCPicture::renderWithoutContextOrPicture()
{
    CPicture empty;
    QImage target(8, 8, QImage::Format_RGB32);
    target.fill(Qt::white);
    {
        DeviceContext dc(&target);
        QVERIFY(!empty.render(&dc, QRect(0, 0, 8, 8)));
    }
    QCOMPARE(target.pixelColor(4, 4), QColor(Qt::white));

    const QString path = mDir.filePath(QStringLiteral("q.bmp"));
    QVERIFY(quadrants().save(path, "BMP"));
    CPicture loaded;
    QVERIFY(loaded.loadFile(cp1250Path(path)));
    QVERIFY(!loaded.render(nullptr, QRect(0, 0, 8, 8)));
    QVERIFY(mErrors.isEmpty());
}

void TestCPicture::tooLargeForMemory()
{
    QImageReader::setAllocationLimit(128);
    const QString path = write(QStringLiteral("huge.bmp"), hugeBmp());
    CPicture picture;
    QVERIFY(!picture.loadFile(cp1250Path(path)));
    QVERIFY(!picture.isLoaded());
    QCOMPARE(mErrors, QStringList{QStringLiteral("CPicture Error|Can not allocate enough memory\t")});
    QCOMPARE(mTypes, QList<unsigned>{zv::mb::Ok | zv::mb::IconError});
}

void TestCPicture::bitmapsOf256ColoursAsQtReadsThem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("complete"); // a short file's missing rows are whatever Qt's memory held
    QFile background(qEnvironmentVariable("ZV_SOURCE_DIR") +
                     QStringLiteral("/res/data/zorvandel plocha.bmp"));
    QVERIFY(background.open(QIODevice::ReadOnly));
    QTest::newRow("the main window's background") << background.readAll() << true;
    QTest::newRow("1 x 1") << bitmapOf256Colours(1, 1, false) << true;
    QTest::newRow("3 x 5, rows padded with ones") << bitmapOf256Colours(3, 5, false, '\x01') << true;
    QTest::newRow("5 x 2 top-down") << bitmapOf256Colours(5, 2, true) << true;
    QTest::newRow("633 x 374 top-down") << bitmapOf256Colours(633, 374, true) << true;
    QImage noise(37, 11, QImage::Format_Indexed8);
    noise.setColorCount(256);
    for (int i = 0; i < 256; ++i)
        noise.setColor(i, qRgb(i, i * 5 % 256, 255 - i));
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, uint((x * x + y * 31) % 256));
    QByteArray written;
    QBuffer device(&written);
    device.open(QIODevice::WriteOnly);
    QVERIFY(QImageWriter(&device, "bmp").write(noise));
    QTest::newRow("written by Qt") << written << true;
    const QByteArray whole = bitmapOf256Colours(9, 4, false);
    QTest::newRow("a row short") << whole.left(whole.size() - 12) << false;
    QTest::newRow("without its palette") << whole.left(54) << true;
    QByteArray colours16 = whole;
    colours16[46] = 16; // 16 colours: not this kind, Qt's decoder reads it
    QTest::newRow("16 colours in the header") << colours16 << true;
}

void TestCPicture::bitmapsOf256ColoursAsQtReadsThem()
{
    // The same picture, pixel for pixel, as Qt's decoder converted to 32 bits gives, or nothing where
    // Qt's decoder reads nothing.
    QFETCH(QByteArray, bytes);
    QFETCH(bool, complete);
    const QString path = write(QStringLiteral("picture.bmp"), bytes);
    QVERIFY(!path.isEmpty());
    QImageReader reader(path, "bmp");
    const QImage qt = reader.read().convertToFormat(QImage::Format_RGB32);
    CPicture picture;
    QCOMPARE(picture.loadFile(cp1250Path(path)), !qt.isNull());
    QCOMPARE(picture.isLoaded(), !qt.isNull());
    QVERIFY(mErrors.isEmpty());
    if (qt.isNull()) return;
    const QImage &own = picture.image();
    QCOMPARE(own.format(), QImage::Format_RGB32);
    QCOMPARE(own.size(), qt.size());
    QCOMPARE(own.dotsPerMeterX(), qt.dotsPerMeterX());
    QCOMPARE(own.dotsPerMeterY(), qt.dotsPerMeterY());
    if (!complete) return;
    int wrong = 0;
    for (int y = 0; y < qt.height(); ++y)
        for (int x = 0; x < qt.width(); ++x)
            wrong += own.pixel(x, y) != qt.pixel(x, y);
    QCOMPARE(wrong, 0);
}

void TestCPicture::bitmapOf256ColoursTooLargeForMemory()
{
    // A 256-colour header promising 16000 x 16000 pixels is a memory shortage too.
    QByteArray bytes = bitmapOf256Colours(2, 2, false);
    for (int at : {18, 22}) {
        bytes[at] = char(16000 & 0xFF);
        bytes[at + 1] = char(16000 >> 8);
    }
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(128);
    const QString path = write(QStringLiteral("huge256.bmp"), bytes);
    CPicture picture;
    const bool loaded = picture.loadFile(cp1250Path(path));
    QImageReader::setAllocationLimit(previous);
    QVERIFY(!loaded);
    QVERIFY(!picture.isLoaded());
    QCOMPARE(mErrors, QStringList{QStringLiteral("CPicture Error|Can not allocate enough memory\t")});
}

void TestCPicture::failedDrawing()
{
    const QString path = mDir.filePath(QStringLiteral("q.bmp"));
    QVERIFY(quadrants().save(path, "BMP"));
    CPicture picture;
    QVERIFY(picture.loadFile(cp1250Path(path)));
    QImage nothing; // a device nothing can be painted on
    // Qt complains about every call on the inactive painter; those complaints are the point here.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    bool drawn = true;
    {
        DeviceContext dc(&nothing);
        drawn = picture.render(&dc, QRect(0, 0, 8, 8));
    }
    qInstallMessageHandler(previous);
    QVERIFY(!drawn);
    QCOMPARE(mErrors, QStringList{QStringLiteral("CPicture Error|Can not allocate enough memory\t")});
}

QTEST_MAIN(TestCPicture)
#include "tst_c_picture.moc"
