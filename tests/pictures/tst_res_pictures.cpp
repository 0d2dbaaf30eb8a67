// The pictures the program ships: they exist, decode, have the sizes and depths the windows expect,
// and bitmap 152 has its white surround, title band and close mark where the message box looks.
#include "diagram/c_picture.h"
#include "platform/qt_text.h"
#include "res/built_in_pictures.h"

#include <QFile>
#include <QImageReader>
#include <QtTest>

namespace {

QString sourceFile(const QString &relative)
{
    return qEnvironmentVariable("ZV_SOURCE_DIR") + QLatin1Char('/') + relative;
}

quint32 le(const QByteArray &bytes, int offset, int size)
{
    quint32 v = 0;
    for (int i = size - 1; i >= 0; --i)
        v = (v << 8) | quint8(bytes[offset + i]);
    return v;
}

bool isWhite(QRgb p)
{
    return qRed(p) == 255 && qGreen(p) == 255 && qBlue(p) == 255;
}

int luminance(QRgb p)
{
    return (299 * qRed(p) + 587 * qGreen(p) + 114 * qBlue(p)) / 1000;
}

} // namespace

class TestResPictures : public QObject {
    Q_OBJECT

  private slots:
    void dataFolderPictures_data();
    void dataFolderPictures();
    void bitmapHeaders_data();
    void bitmapHeaders();
    void backgroundUnderTheControls_data();
    void backgroundUnderTheControls();
    void pageTitleHoldsItsLink();
    void pageTileIsDark();
    void messageBoxBitmapSize();
    void messageBoxSurroundIsWhite();
    void messageBoxTitleBandAndText();
    void messageBoxCloseMark();
    void unknownResources();
    void icons_data();
    void icons();
    void hoverIconDiffersFromNormal();
    void hicolorIcons_data();
    void hicolorIcons();
    void scalableIconLooksLikeTheLargeOnes_data();
    void scalableIconLooksLikeTheLargeOnes();
};

void TestResPictures::dataFolderPictures_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    // The main window's client area at its template size, the splash window's size.
    QTest::newRow("background") << "res/data/zorvandel plocha.bmp" << QSize(633, 374);
    QTest::newRow("splash") << "res/data/zorvandel splash.bmp" << QSize(550, 300);
    QTest::newRow("page background") << "res/data/zvpozadi.gif" << QSize(120, 120);
    QTest::newRow("page title") << "res/data/zvnadpis.gif" << QSize(445, 60);
}

void TestResPictures::dataFolderPictures()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    const QString path = sourceFile(file);
    QVERIFY2(QFile::exists(path), qPrintable(path));
    zv::CPicture picture;
    QVERIFY(picture.loadFile(zv::fromQString(path)));
    QCOMPARE(picture.size(), size);
    // A designed picture, not a flat fill: it has many colours.
    QSet<QRgb> colours;
    const QImage image = picture.image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 30, qPrintable(QString::number(colours.size())));
}

void TestResPictures::bitmapHeaders_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("bitsPerPixel");
    QTest::newRow("bitmap 152") << "res/bitmaps/bitmap152.bmp" << 24;
    QTest::newRow("background") << "res/data/zorvandel plocha.bmp" << 8;
    QTest::newRow("splash") << "res/data/zorvandel splash.bmp" << 8;
}

void TestResPictures::bitmapHeaders()
{
    QFETCH(QString, file);
    QFETCH(int, bitsPerPixel);
    QFile f(sourceFile(file));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.size() > 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    QCOMPARE(le(bytes, 2, 4), quint32(bytes.size()));
    QCOMPARE(le(bytes, 14, 4), 40u); // BITMAPINFOHEADER
    QCOMPARE(int(le(bytes, 28, 2)), bitsPerPixel);
    QCOMPARE(le(bytes, 30, 4), 0u); // uncompressed
    const quint32 width = le(bytes, 18, 4), height = le(bytes, 22, 4);
    const quint32 row = (width * quint32(bitsPerPixel) + 31) / 32 * 4;
    QCOMPARE(le(bytes, 10, 4) + row * height, quint32(bytes.size()));
}

void TestResPictures::backgroundUnderTheControls_data()
{
    // The main window's client size: at its template size, and maximised on a 1366 x 768 screen.
    QTest::addColumn<QSize>("client");
    QTest::newRow("633 x 374") << QSize(633, 374);
    QTest::newRow("1366 x 690") << QSize(1366, 690);
}

void TestResPictures::backgroundUnderTheControls()
{
    // The picture is stretched over the client area, and the controls stand where the main window's
    // layout puts them. The dark-grey captions of the fields need a light background; the white
    // per-name values above the name fields and the light-grey captions of the three numbers need a
    // dark one.
    QFETCH(QSize, client);
    const QImage picture = QImage(sourceFile(QStringLiteral("res/data/zorvandel plocha.bmp")))
                               .convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());
    const int w = client.width(), h = client.height();
    auto meanLuminance = [&](const QRect &r) {
        const double sx = double(picture.width()) / w, sy = double(picture.height()) / h;
        const QRect area = QRect(QPoint(int(r.left() * sx), int(r.top() * sy)),
                                 QPoint(int(r.right() * sx), int(r.bottom() * sy)))
                               .intersected(picture.rect());
        qint64 sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                sum += luminance(picture.pixel(x, y));
        return area.isEmpty() ? -1 : int(sum / (qint64(area.width()) * area.height()));
    };
    const int c = w / 7, t = h / 13 / 4, x0 = 3 * c, s = (int(c * 6.9) - x0) / 6, v = 14;
    const int a = x0 + s / 4, b = x0 + 2 * s + s / 4, m = x0 + 4 * s + s / 4;
    const int yx = int(m + s * 1.6 - 33.0);
    const QList<QRect> light = {QRect(a, t + v + 26, 50, 15), QRect(b, t + v + 26, 50, 15),
                                QRect(m, t + v + 26, 100, 15), QRect(yx - 150, t + 4 * v + 10, 100, 20)};
    QList<QRect> dark = {QRect(a, t + v - 25, 15, 25), QRect(b, t + v - 25, 15, 25),
                         QRect(m, t + v - 25, 15, 25)};
    for (int row = 0; row < 3; ++row) // as wide as the longest caption, "Číslo psychiky:"
        dark << QRect(3 * c, t + 120 + 30 * row, 190, 30);
    for (const QRect &r : light) {
        const int l = meanLuminance(r);
        QVERIFY2(l > 170, qPrintable(QStringLiteral("%1,%2: %3").arg(r.x()).arg(r.y()).arg(l)));
    }
    for (const QRect &r : dark) {
        const int l = meanLuminance(r);
        QVERIFY2(l >= 0 && l < 90, qPrintable(QStringLiteral("%1,%2: %3").arg(r.x()).arg(r.y()).arg(l)));
    }
}

void TestResPictures::pageTitleHoldsItsLink()
{
    // The index page's map makes 25,15 - 420,45 of the title the link to the product's address: the
    // lettering lies there, and the picture is wide and high enough for it.
    const QImage title(sourceFile(QStringLiteral("res/data/zvnadpis.gif")));
    QVERIFY(!title.isNull());
    QVERIFY(title.width() >= 420 && title.height() >= 45);
    const QRect link(25, 15, 395, 30);
    int bright = 0, brightOutside = 0;
    for (int y = 0; y < title.height(); ++y)
        for (int x = 0; x < title.width(); ++x) {
            if (luminance(title.pixel(x, y)) < 150) continue;
            if (link.contains(x, y))
                ++bright;
            else if (y > 10 && y < 50)
                ++brightOutside;
        }
    QVERIFY2(bright > 500, qPrintable(QString::number(bright)));
    QVERIFY2(brightOutside < bright / 5, qPrintable(QString::number(brightOutside)));
}

void TestResPictures::pageTileIsDark()
{
    // The index page writes white, yellow and red text over the tile.
    const QImage tile(sourceFile(QStringLiteral("res/data/zvpozadi.gif")));
    QVERIFY(!tile.isNull());
    qint64 sum = 0;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            sum += luminance(tile.pixel(x, y));
    QVERIFY(sum / (tile.width() * tile.height()) < 60);
}

void TestResPictures::messageBoxBitmapSize()
{
    const QImage bitmap = zv::bitmapResource(152);
    QCOMPARE(bitmap.size(), QSize(493, 168));
    // The built-in copy is the committed file.
    QCOMPARE(bitmap.convertToFormat(QImage::Format_RGB32),
             QImage(sourceFile(QStringLiteral("res/bitmaps/bitmap152.bmp")))
                 .convertToFormat(QImage::Format_RGB32));
}

void TestResPictures::messageBoxSurroundIsWhite()
{
    const QImage bitmap = zv::bitmapResource(152).convertToFormat(QImage::Format_RGB32);
    for (int x = 0; x < bitmap.width(); ++x) {
        QVERIFY(isWhite(bitmap.pixel(x, 0)));
        QVERIFY(isWhite(bitmap.pixel(x, bitmap.height() - 1)));
    }
    for (int y = 0; y < bitmap.height(); ++y) {
        QVERIFY(isWhite(bitmap.pixel(0, y)));
        QVERIFY(isWhite(bitmap.pixel(bitmap.width() - 1, y)));
    }
    // Rounded corners: the corner pixels inside the frame are holes as well.
    QVERIFY(isWhite(bitmap.pixel(5, 5)));
    QVERIFY(isWhite(bitmap.pixel(487, 162)));
}

void TestResPictures::messageBoxTitleBandAndText()
{
    const QImage bitmap = zv::bitmapResource(152).convertToFormat(QImage::Format_RGB32);
    // Everything the box draws on and every place that can be dragged belongs to the window.
    for (const QRect &r : {QRect(15, 15, 432, 22), QRect(35, 45, 418, 103), QRect(15, 10, 433, 25)})
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                QVERIFY2(!isWhite(bitmap.pixel(x, y)), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The title band is light behind the red caption, the body dark behind the white text.
    qint64 band = 0, body = 0;
    int maxBody = 0;
    for (int y = 17; y < 35; ++y)
        for (int x = 20; x < 440; ++x)
            band += luminance(bitmap.pixel(x, y));
    for (int y = 45; y < 148; ++y)
        for (int x = 35; x < 453; ++x) {
            body += luminance(bitmap.pixel(x, y));
            maxBody = std::max(maxBody, luminance(bitmap.pixel(x, y)));
        }
    QVERIFY(band / (18 * 420) > 180);
    QVERIFY(body / (103 * 418) < 70);
    QVERIFY2(maxBody < 240, qPrintable(QString::number(maxBody)));
}

void TestResPictures::messageBoxCloseMark()
{
    const QImage bitmap = zv::bitmapResource(152).convertToFormat(QImage::Format_RGB32);
    const QRect closeBox(446, 14, 33, 21);
    int red = 0;
    for (int y = closeBox.top(); y <= closeBox.bottom(); ++y)
        for (int x = closeBox.left(); x <= closeBox.right(); ++x) {
            const QRgb p = bitmap.pixel(x, y);
            if (qRed(p) > 100 && qRed(p) > 2 * qGreen(p) && qRed(p) > 2 * qBlue(p)) ++red;
        }
    QVERIFY2(red > 100, qPrintable(QString::number(red)));
    // Nothing like it anywhere else on the picture's top strip.
    int redOutside = 0;
    for (int y = 0; y < 45; ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const QRgb p = bitmap.pixel(x, y);
            if (!closeBox.contains(x, y) && qRed(p) > 100 && qRed(p) > 2 * qGreen(p) &&
                qRed(p) > 2 * qBlue(p))
                ++redOutside;
        }
    QCOMPARE(redOutside, 0);
    QVERIFY(!isWhite(bitmap.pixel(closeBox.center())));
}

void TestResPictures::unknownResources()
{
    QVERIFY(zv::bitmapResource(151).isNull());
    QVERIFY(zv::iconResource(129).isNull());
    QVERIFY(zv::iconPixmap(129).isNull());
}

void TestResPictures::icons_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QList<QSize>>("sizes");
    QTest::newRow("window") << 128 << QSize(32, 32)
                            << QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {256, 256}};
    QTest::newRow("author button") << 138 << QSize(24, 24) << QList<QSize>{{24, 24}};
    QTest::newRow("detailed view") << 142 << QSize(16, 16) << QList<QSize>{{16, 16}};
    QTest::newRow("detailed view, hover") << 143 << QSize(16, 16) << QList<QSize>{{16, 16}};
}

void TestResPictures::icons()
{
    QFETCH(int, id);
    QFETCH(QSize, natural);
    QFETCH(QList<QSize>, sizes);
    const QIcon icon = zv::iconResource(id);
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), sizes);
    const QPixmap pixmap = zv::iconPixmap(id);
    QCOMPARE(pixmap.size(), natural);
    // Transparent corners, an opaque middle.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(natural.width() / 2 - 1, natural.height() / 2 - 1)), 255);
}

void TestResPictures::hoverIconDiffersFromNormal()
{
    QVERIFY(zv::iconPixmap(142).toImage() != zv::iconPixmap(143).toImage());
}

// The icons installed into the hicolor theme for menus and software centres.
void TestResPictures::hicolorIcons_data()
{
    QTest::addColumn<int>("size");
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestResPictures::hicolorIcons()
{
    QFETCH(int, size);
    const QImage icon(sourceFile(QStringLiteral("res/icons/icon128_%1.png").arg(size)));
    QCOMPARE(icon.size(), QSize(size, size));
    const QImage image = icon.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

// The SVG, rendered by Qt's own SVG reader (libqt6svg6), is the drawing of the large icons: pixel for
// pixel close to the PNG of the same size, the frame, the discs and the digits where they are. (The
// 64 pixel one is drawn with whole-pixel fonts and lines of at least one pixel, so it differs more.)
void TestResPictures::scalableIconLooksLikeTheLargeOnes_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("128") << 128;
    QTest::newRow("256") << 256;
}

void TestResPictures::scalableIconLooksLikeTheLargeOnes()
{
    QFETCH(int, size);
    QImageReader reader(sourceFile(QStringLiteral("res/icons/icon128_scalable.svg")));
    QVERIFY2(reader.canRead(), "Qt's SVG image plugin (libqt6svg6) reads the scalable icon");
    QCOMPARE(reader.size(), QSize(128, 128));
    reader.setScaledSize(QSize(size, size));
    const QImage svg = reader.read().convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!svg.isNull(), qPrintable(reader.errorString()));
    const QImage png = QImage(sourceFile(QStringLiteral("res/icons/icon128_%1.png").arg(size)))
                           .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(svg.size(), png.size());
    qint64 difference = 0;
    int far = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb a = svg.pixel(x, y), b = png.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            difference += d;
            if (d > 96) ++far;
        }
    const double mean = double(difference) / (size * size);
    QVERIFY2(mean < 6, qPrintable(QString::number(mean)));
    QVERIFY2(far < size * size / 100, qPrintable(QString::number(far)));
    // Transparent outside the rounded frame, the dark box inside it.
    QCOMPARE(qAlpha(svg.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(svg.pixel(size / 2, size / 8)), 255);
}

QTEST_MAIN(TestResPictures)
#include "tst_res_pictures.moc"
