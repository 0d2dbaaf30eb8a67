// The diagram's bitmap: its size from the client area, the file's header field by field, the pixels in
// each display format, the low-colour placeholder, and files that cannot be written.
#include "diagram/dib_image.h"

#include "diagram_pixels.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdint>

using namespace zv;
using namespace diagram_pixels;

namespace {

std::uint32_t u32(const QByteArray &b, int at)
{
    return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8 | std::uint8_t(b[at + 2]) << 16 |
           std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t u16(const QByteArray &b, int at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

QImage client(int w, int h, QColor colour = QColor(70, 70, 70))
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestDibImage : public QObject {
    Q_OBJECT

  private slots:
    void headerFields_data()
    {
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("stride");
        QTest::addColumn<int>("fileSize");
        QTest::newRow("12x10, 24 bits") << QSize(12, 10) << 24 << QSize(17, 10) << 52 << 574;
        QTest::newRow("12x10, 16 bits") << QSize(12, 10) << 16 << QSize(17, 10) << 36 << 414;
        QTest::newRow("12x10, 32 bits") << QSize(12, 10) << 32 << QSize(17, 10) << 68 << 734;
        QTest::newRow("531x405, 24 bits")
            << QSize(531, 405) << 24 << QSize(406, 405) << 1220 << 54 + 1220 * 405;
    }

    void headerFields()
    {
        QFETCH(QSize, clientSize);
        QFETCH(int, depth);
        QFETCH(QSize, picture);
        QFETCH(int, stride);
        QFETCH(int, fileSize);
        const DibImage dib = captureDiagramBitmap(client(clientSize.width(), clientSize.height()), depth);
        QVERIFY(!dib.isNull());
        QCOMPARE(DibImage::stride(picture.width(), depth), stride);
        const QByteArray file = dib.fileBytes();
        QCOMPARE(file.size(), fileSize);
        QCOMPARE(file.left(2), QByteArray("BM"));
        QCOMPARE(u32(file, 2), std::uint32_t(fileSize));
        QCOMPARE(u16(file, 6), 0);
        QCOMPARE(u16(file, 8), 0);
        QCOMPARE(u32(file, 10), 54u);
        QCOMPARE(u32(file, 14), 40u);
        QCOMPARE(u32(file, 18), std::uint32_t(picture.width()));
        QCOMPARE(u32(file, 22), std::uint32_t(picture.height()));
        QCOMPARE(u16(file, 26), 1);
        QCOMPARE(u16(file, 28), depth);
        QCOMPARE(u32(file, 30), 0u);
        QCOMPARE(u32(file, 34), std::uint32_t(stride * picture.height()));
        for (int at : {38, 42, 46, 50})
            QCOMPARE(u32(file, at), 0u);
    }

    void placeholderHeader_data()
    {
        QTest::addColumn<QSize>("clientSize");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("fileSize");
        QTest::newRow("12x10") << QSize(12, 10) << QSize(19, 10) << 1078 + 200;
        QTest::newRow("531x405") << QSize(531, 405) << QSize(408, 405) << 1078 + 408 * 405;
    }

    void placeholderHeader()
    {
        QFETCH(QSize, clientSize);
        QFETCH(QSize, picture);
        QFETCH(int, fileSize);
        const DibImage dib = lowColourPlaceholder(clientSize, 8);
        QCOMPARE(dib.colourCount(), 256);
        const QByteArray file = dib.fileBytes();
        QCOMPARE(file.size(), fileSize);
        QCOMPARE(u32(file, 2), std::uint32_t(fileSize));
        QCOMPARE(u32(file, 10), 1078u);
        QCOMPARE(u32(file, 18), std::uint32_t(picture.width()));
        QCOMPARE(u32(file, 22), std::uint32_t(picture.height()));
        QCOMPARE(u16(file, 26), 1);
        QCOMPARE(u16(file, 28), 8);
        QCOMPARE(u32(file, 30), 0u);
        QCOMPARE(u32(file, 34), std::uint32_t(fileSize - 1078));
        QCOMPARE(u32(file, 46), 0u);
        QCOMPARE(u32(file, 50), 0u);
        // The colour table holds black first and white last, blue, green, red, 0 each.
        QCOMPARE(u32(file, 54), 0u);
        QCOMPARE(u32(file, 54 + 4 * 255), 0x00ffffffu);
    }

    void placeholderSaysTheDiagramCannotBeShown()
    {
        const DibImage dib = lowColourPlaceholder(QSize(531, 405), 8);
        const QImage image = dib.toImage();
        keep(image, "placeholder");
        const int black = count(image, rgb(0, 0, 0));
        const int white = count(image, rgb(255, 255, 255));
        QVERIFY(black > 100);
        QCOMPARE(black + white, 408 * 405);
        // One line of text at the top of the lower half, centred in the picture's first 406 columns.
        int left = 408, right = -1, top = 405, bottom = -1;
        for (int y = 0; y < 405; ++y)
            for (int x = 0; x < 408; ++x)
                if (at(image, x, y) == rgb(0, 0, 0)) {
                    left = std::min(left, x), right = std::max(right, x);
                    top = std::min(top, y), bottom = std::max(bottom, y);
                }
        QVERIFY(top >= 202);
        QVERIFY(bottom < 202 + 20);
        QVERIFY(std::abs((left + right + 1) / 2 - 203) <= 2);
    }

    void pixelsAsEachDepthStoresThem_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<QByteArray>("bottomLeft"); // the first pixel of the file: the picture's bottom row
        QTest::addColumn<QByteArray>("topLeft");
        QTest::newRow("24") << 24 << QByteArray("\xff\x00\x00", 3) << QByteArray("\x00\x00\xff", 3);
        QTest::newRow("32") << 32 << QByteArray("\xff\x00\x00\x00", 4) << QByteArray("\x00\x00\xff\x00", 4);
        // Five bits each, red highest: red 0x7c00, blue 0x001f.
        QTest::newRow("16") << 16 << QByteArray("\x1f\x00", 2) << QByteArray("\x00\x7c", 2);
    }

    void pixelsAsEachDepthStoresThem()
    {
        QFETCH(int, depth);
        QFETCH(QByteArray, bottomLeft);
        QFETCH(QByteArray, topLeft);
        QImage picture = client(12, 10, QColor(0, 0, 255));
        for (int x = 0; x < 12; ++x)
            picture.setPixel(x, 0, qRgb(255, 0, 0));
        const DibImage dib = captureDiagramBitmap(picture, depth);
        const QByteArray file = dib.fileBytes();
        const int stride = DibImage::stride(17, depth);
        QCOMPARE(file.mid(54, bottomLeft.size()), bottomLeft);
        QCOMPARE(file.mid(54 + 9 * stride, topLeft.size()), topLeft);
        // Past the 12 columns of the client area the new bitmap stays black.
        const int bytes = depth / 8;
        QCOMPARE(file.mid(54 + 12 * bytes, 5 * bytes), QByteArray(5 * bytes, '\0'));
        QCOMPARE(at(dib.toImage(), 0, 0), rgb(255, 0, 0));
    }

    void anImageReaderOpensTheFile()
    {
        QTemporaryDir dir;
        QImage picture = client(531, 405, QColor(70, 70, 70));
        picture.setPixel(10, 20, qRgb(0, 190, 80));
        const QString path = dir.filePath("zvdiagram.bmp");
        QVERIFY(captureDiagramBitmap(picture, 24).writeBmpFile(path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage read = reader.read();
        QCOMPARE(read.size(), QSize(406, 405));
        QCOMPARE(at(read, 10, 20), rgb(0, 190, 80));
        QCOMPARE(at(read, 405, 404), rgb(70, 70, 70));
    }

    void writeReplacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("zvdiagram.bmp");
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100000, 'x'));
        old.close();
        const DibImage dib = captureDiagramBitmap(client(12, 10), 24);
        QVERIFY(dib.writeBmpFile(path));
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), dib.fileBytes());
    }

    void writeFailures()
    {
        QTemporaryDir dir;
        const DibImage dib = captureDiagramBitmap(client(12, 10), 24);
        QVERIFY(!DibImage().writeBmpFile(dir.filePath("none.bmp")));
        QVERIFY(!QFile::exists(dir.filePath("none.bmp")));
        QVERIFY(!dib.writeBmpFile(QString()));
        // A folder of that name, and a folder that does not exist: nothing is left behind.
        QVERIFY(QDir(dir.path()).mkdir("zvdiagram.bmp"));
        QVERIFY(!dib.writeBmpFile(dir.filePath("zvdiagram.bmp")));
        QVERIFY(QFileInfo(dir.filePath("zvdiagram.bmp")).isDir());
        QVERIFY(!dib.writeBmpFile(dir.filePath("missing/zvdiagram.bmp")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void createFailsWithoutAPicture()
    {
        DibImage dib;
        QVERIFY(!dib.createFromBitmap(QImage(), 24));
        QVERIFY(!dib.createFromBitmap(client(4, 4), 12));
        QVERIFY(dib.isNull());
        QVERIFY(dib.fileBytes().isEmpty());
        QVERIFY(dib.createFromBitmap(client(4, 4), 24));
        dib.reset();
        QVERIFY(dib.isNull());
        QCOMPARE(dib.colourCount(), 0);
        QCOMPARE(dib.header().size, 0u);
    }

    void colourTableEntries_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<int>("entries");
        QTest::newRow("1") << 1 << 2;
        QTest::newRow("4") << 4 << 16;
        QTest::newRow("8") << 8 << 256;
        QTest::newRow("16") << 16 << 0;
        QTest::newRow("24") << 24 << 0;
        QTest::newRow("32") << 32 << 0;
    }

    void colourTableEntries()
    {
        QFETCH(int, depth);
        QFETCH(int, entries);
        QCOMPARE(DibImage::colourTableEntries(depth), entries);
        const DibImage dib = captureDiagramBitmap(client(12, 10, QColor(255, 255, 255)), depth);
        QCOMPARE(dib.colourCount(), entries);
        QCOMPARE(int(dib.colourTable().size()), 4 * entries);
        QCOMPARE(u32(dib.fileBytes(), 10), std::uint32_t(54 + 4 * entries));
        QCOMPARE(at(dib.toImage(), 0, 0), rgb(255, 255, 255));
    }
};

QTEST_MAIN(TestDibImage)
#include "tst_dib_image.moc"
