#include "platform/device_context.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <string>
#include <string_view>
#include <utility>

using namespace zv;

namespace {

constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb Red = 0xffff0000;

QImage canvas(int w = 64, int h = 64)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The non-white pixels along a line of pixels, as "first..last" runs.
template <typename Pixel>
QString runs(int length, Pixel pixel)
{
    QStringList out;
    int start = -1;
    for (int i = 0; i <= length; ++i) {
        const bool ink = i < length && pixel(i) != White;
        if (ink && start < 0) start = i;
        if (!ink && start >= 0) {
            out << QStringLiteral("%1..%2").arg(start).arg(i - 1);
            start = -1;
        }
    }
    return out.join(QLatin1Char(' '));
}

QString rowRuns(const QImage &image, int y)
{
    return runs(image.width(), [&](int x) { return image.pixel(x, y); });
}

QString columnRuns(const QImage &image, int x)
{
    return runs(image.height(), [&](int y) { return image.pixel(x, y); });
}

QRect boundsOf(const QImage &image, QRgb colour, bool equal)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) == colour) == equal) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QRect inkBounds(const QImage &image)
{
    return boundsOf(image, White, false);
}

Pen penOf(const QString &style, int width)
{
    if (style == QLatin1String("dot")) return Pen::dotted(Qt::black);
    if (style == QLatin1String("null")) return Pen::null();
    if (style == QLatin1String("inside")) return Pen::insideFrame(width, Qt::black);
    return Pen::solid(width, Qt::black);
}

// A window that paints a figure through a context of its own, as the program's windows do.
class FigureWidget : public QWidget {
  public:
    FigureWidget() { resize(64, 64); }

  protected:
    void paintEvent(QPaintEvent *) override
    {
        DeviceContext dc(this);
        dc.fillSolidRect(rect(), Qt::white);
        dc.selectBrush(Brush::solid(Qt::red));
        dc.rectangle(10, 10, 20, 20);
        dc.selectPen(Pen::solid(3, Qt::blue));
        dc.moveTo(30, 40);
        dc.lineTo(50, 40);
    }
};

// Each encoding has its own type at the drawing interface: a QString (a literal being UTF-8) or a
// Cp1250Text. A std::string or std::string_view of either encoding is refused by the compiler.
template <typename T>
constexpr bool drawable = requires(DeviceContext &dc, const T &text, QRect &r)
{
    dc.textOut(0, 0, text);
    dc.drawText(text, std::as_const(r), dt::SingleLine);
    dc.textExtent(text);
};
static_assert(drawable<QString>);
static_assert(drawable<const char *>);
static_assert(drawable<Cp1250Text>);
static_assert(!drawable<std::string>);
static_assert(!drawable<std::string_view>);
} // namespace

class TestDeviceContext : public QObject {
    Q_OBJECT

  private slots:
    // Each shape is drawn in black on white with the given brush; the table names the non-white runs
    // of one row and one column.
    void shapes_data()
    {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("pen");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("redBrush");
        QTest::addColumn<QList<int>>("coords");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rowExpected");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("columnExpected");

        using L = QList<int>;
        QTest::newRow("rectangle 1px")
            << "rectangle"
            << "solid" << 1 << false << L{10, 10, 20, 20} << 15 << "10..10 19..19" << 15 << "10..10 19..19";
        QTest::newRow("rectangle filled")
            << "rectangle"
            << "solid" << 1 << true << L{10, 10, 20, 20} << 15 << "10..19" << 12 << "10..19";
        // Without an outline the fill leaves the outline's last column and row out.
        QTest::newRow("rectangle null pen")
            << "rectangle"
            << "null" << 0 << true << L{10, 10, 20, 20} << 15 << "10..18" << 18 << "10..18";
        QTest::newRow("rectangle null pen, last column")
            << "rectangle"
            << "null" << 0 << true << L{10, 10, 20, 20} << 19 << "" << 19 << "";
        QTest::newRow("rectangle null pen, one pixel wide")
            << "rectangle"
            << "null" << 0 << true << L{10, 10, 11, 20} << 15 << "" << 10 << "";
        QTest::newRow("rectangle 2px")
            << "rectangle"
            << "solid" << 2 << false << L{10, 10, 20, 20} << 15 << "9..10 18..19" << 15 << "9..10 18..19";
        QTest::newRow("rectangle 3px")
            << "rectangle"
            << "solid" << 3 << false << L{10, 10, 20, 20} << 15 << "9..11 18..20" << 15 << "9..11 18..20";
        QTest::newRow("rectangle 5px")
            << "rectangle"
            << "solid" << 5 << false << L{10, 10, 30, 30} << 20 << "8..12 27..31" << 20 << "8..12 27..31";
        QTest::newRow("rectangle inside frame 5px")
            << "rectangle"
            << "inside" << 5 << false << L{10, 10, 30, 30} << 20 << "10..14 25..29" << 20 << "10..14 25..29";
        QTest::newRow("rectangle reversed corners")
            << "rectangle"
            << "solid" << 1 << true << L{20, 20, 10, 10} << 15 << "10..19" << 15 << "10..19";
        QTest::newRow("rectangle dotted")
            << "rectangle"
            << "dot" << 1 << false << L{10, 10, 30, 30} << 10 << "10..12 16..18 22..24 28..29" << 40 << "";
        QTest::newRow("line 1px leaves out end")
            << "line"
            << "solid" << 1 << false << L{10, 20, 30, 20} << 20 << "10..29" << 30 << "";
        QTest::newRow("line 1px backwards")
            << "line"
            << "solid" << 1 << false << L{30, 20, 10, 20} << 20 << "11..30" << 10 << "";
        QTest::newRow("line 1px diagonal")
            << "line"
            << "solid" << 1 << false << L{10, 10, 20, 20} << 15 << "15..15" << 20 << "";
        QTest::newRow("line 2px") << "line"
                                  << "solid" << 2 << false << L{10, 20, 30, 20} << 20 << "9..30" << 20
                                  << "19..20";
        QTest::newRow("line inside frame 2px")
            << "line"
            << "inside" << 2 << false << L{10, 20, 30, 20} << 20 << "9..30" << 20 << "19..20";
        QTest::newRow("line 3px centred")
            << "line"
            << "solid" << 3 << false << L{10, 20, 30, 20} << 20 << "9..31" << 20 << "19..21";
        QTest::newRow("line 5px vertical")
            << "line"
            << "solid" << 5 << false << L{20, 10, 20, 40} << 25 << "18..22" << 20 << "8..42";
        QTest::newRow("line dotted") << "line"
                                     << "dot" << 1 << false << L{10, 20, 40, 20} << 20
                                     << "10..12 16..18 22..24 28..30 34..36" << 20 << "";
        QTest::newRow("line null pen") << "line"
                                       << "null" << 0 << false << L{10, 20, 40, 20} << 20 << "" << 20 << "";
        QTest::newRow("ellipse 1px") << "ellipse"
                                     << "solid" << 1 << false << L{10, 10, 31, 31} << 20 << "10..10 30..30"
                                     << 20 << "10..10 30..30";
        QTest::newRow("ellipse filled")
            << "ellipse"
            << "solid" << 1 << true << L{10, 10, 31, 31} << 20 << "10..30" << 20 << "10..30";
        QTest::newRow("ellipse 3px") << "ellipse"
                                     << "solid" << 3 << false << L{10, 10, 41, 41} << 25 << "9..11 39..41"
                                     << 25 << "9..11 39..41";
        QTest::newRow("ellipse inside frame 5px")
            << "ellipse"
            << "inside" << 5 << false << L{10, 10, 41, 41} << 25 << "10..14 36..40" << 25 << "10..14 36..40";
        QTest::newRow("ellipse even box")
            << "ellipse"
            << "solid" << 1 << true << L{10, 10, 30, 30} << 19 << "10..29" << 20 << "10..29";
        // The quarter from three o'clock counter-clockwise to twelve: the top-right quarter.
        QTest::newRow("pie radial lines")
            << "pie"
            << "solid" << 1 << true << L{10, 10, 51, 51, 50, 30, 30, 10} << 30 << "30..50" << 30 << "10..30";
        QTest::newRow("pie upper half")
            << "pie"
            << "solid" << 1 << true << L{10, 10, 51, 51, 50, 30, 10, 30} << 40 << "" << 30 << "10..30";
        // Pixels on a radial line belong to the slice below it.
        QTest::newRow("pie lower half")
            << "pie"
            << "null" << 0 << true << L{10, 10, 51, 51, 10, 30, 50, 30} << 20 << "" << 30 << "30..50";
        QTest::newRow("polygon triangle")
            << "polygon"
            << "solid" << 1 << true << L{10, 10, 30, 10, 10, 30} << 20 << "10..20" << 29 << "10..11";
        QTest::newRow("polygon square fill")
            << "polygon"
            << "null" << 0 << true << L{10, 10, 20, 10, 20, 20, 10, 20} << 15 << "10..19" << 15 << "10..19";
        QTest::newRow("polygon square outline") << "polygon"
                                                << "solid" << 1 << false << L{10, 10, 20, 10, 20, 20, 10, 20}
                                                << 15 << "10..10 20..20" << 15 << "10..10 20..20";
    }

    void shapes()
    {
        QFETCH(QString, shape);
        QFETCH(QString, pen);
        QFETCH(int, width);
        QFETCH(bool, redBrush);
        QFETCH(QList<int>, coords);
        QFETCH(int, row);
        QFETCH(QString, rowExpected);
        QFETCH(int, column);
        QFETCH(QString, columnExpected);

        QImage image = canvas();
        {
            DeviceContext dc(&image);
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.selectPen(penOf(pen, width));
            dc.selectBrush(Brush::solid(redBrush ? Qt::red : Qt::white));
            const auto &c = coords;
            if (shape == QLatin1String("rectangle")) {
                dc.rectangle(c[0], c[1], c[2], c[3]);
            } else if (shape == QLatin1String("ellipse")) {
                dc.ellipse(c[0], c[1], c[2], c[3]);
            } else if (shape == QLatin1String("line")) {
                dc.moveTo(c[0], c[1]);
                dc.lineTo(c[2], c[3]);
                QCOMPARE(dc.currentPosition(), QPoint(c[2], c[3]));
            } else if (shape == QLatin1String("pie")) {
                dc.pie(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
            } else {
                std::vector<QPoint> points;
                for (qsizetype i = 0; i + 1 < c.size(); i += 2)
                    points.emplace_back(c[i], c[i + 1]);
                dc.polygon(points);
            }
        }
        if (QTest::currentTestFailed()) return;
        QCOMPARE(rowRuns(image, row), rowExpected);
        QCOMPARE(columnRuns(image, column), columnExpected);
    }

    void rectangleExactPixels()
    {
        QImage image = canvas();
        {
            DeviceContext dc(&image);
            dc.rectangle(10, 10, 20, 20); // the defaults: black hairline, white brush
        }
        QCOMPARE(inkBounds(image), QRect(10, 10, 10, 10));
        QCOMPARE(image.pixel(10, 15), Black);
        QCOMPARE(image.pixel(19, 15), Black);
        QCOMPARE(image.pixel(15, 10), Black);
        QCOMPARE(image.pixel(15, 19), Black);
        QCOMPARE(image.pixel(11, 11), White);
        QCOMPARE(image.pixel(20, 15), White);
        QCOMPARE(image.pixel(15, 20), White);
    }

    void insideFrameStaysInsideTheBox()
    {
        for (const bool isEllipse : {false, true}) {
            QImage image = canvas();
            {
                DeviceContext dc(&image);
                dc.selectPen(Pen::insideFrame(5, Qt::black));
                dc.selectBrush(Brush::hollowBrush());
                if (isEllipse)
                    dc.ellipse(12, 12, 40, 50);
                else
                    dc.rectangle(12, 12, 40, 50);
            }
            QCOMPARE(inkBounds(image), QRect(12, 12, 28, 38));
            QCOMPARE(image.pixel(26, 31), White); // hollow inside
        }
    }

    void solidWidePenReachesOutsideTheBox()
    {
        QImage image = canvas();
        {
            DeviceContext dc(&image);
            dc.selectPen(Pen::solid(5, Qt::black));
            dc.selectBrush(Brush::hollowBrush());
            dc.ellipse(12, 12, 40, 50);
        }
        QCOMPARE(inkBounds(image), QRect(10, 10, 32, 42));
    }

    void ellipseIsSymmetric()
    {
        QImage image = canvas();
        {
            DeviceContext dc(&image);
            dc.selectPen(Pen::solid(2, Qt::blue));
            dc.selectBrush(Brush::hollowBrush());
            dc.ellipse(5, 9, 59, 55);
            dc.selectPen(Pen::solid(3, Qt::red));
            dc.ellipse(14, 20, 50, 44);
        }
        QCOMPARE(image.mirrored(true, false), image);
        QCOMPARE(image.mirrored(false, true), image);
    }

    void pieSlicesMeetWithoutGapOrOverlap()
    {
        // Four quarters with a null pen, as the pie chart draws them, cover the full disc once.
        QImage quarters = canvas();
        QImage disc = canvas();
        {
            DeviceContext dc(&quarters);
            dc.selectPen(Pen::null());
            const QPoint ends[] = {{50, 30}, {30, 10}, {10, 30}, {30, 50}};
            for (int i = 0; i < 4; ++i) {
                dc.selectBrush(Brush::solid(QColor::fromHsv(i * 90, 255, 255)));
                dc.pie(10, 10, 51, 51, ends[i].x(), ends[i].y(), ends[(i + 1) % 4].x(),
                       ends[(i + 1) % 4].y());
            }
        }
        {
            DeviceContext dc(&disc);
            dc.selectPen(Pen::null());
            dc.selectBrush(Brush::solid(Qt::black));
            dc.ellipse(10, 10, 51, 51);
        }
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                QCOMPARE(quarters.pixel(x, y) != White, disc.pixel(x, y) != White);
    }

    void pieOnAWideEllipseFollowsTheRadialDirections()
    {
        // From three o'clock to the direction of 45 degrees on an ellipse twice as wide as high.
        QImage image = canvas();
        {
            DeviceContext dc(&image);
            dc.selectPen(Pen::null());
            dc.selectBrush(Brush::solid(Qt::red));
            dc.pie(0, 0, 61, 31, 60, 15, 40, 5);
        }
        auto at = [&](double degrees, double radius) {
            const double r = degrees * M_PI / 180.0;
            return image.pixel(int(30.5 + radius * std::cos(r)), int(15.5 - radius * std::sin(r)));
        };
        QCOMPARE(at(40, 8), Red);
        QCOMPARE(at(20, 12), Red);
        QCOMPARE(at(5, 25), Red);
        QCOMPARE(at(50, 8), White);
        QCOMPARE(at(-10, 10), White);
        QCOMPARE(inkBounds(image).bottom(), 14); // the row on the radial line belongs below it
    }

    void equalRadialsDrawTheWholeEllipse()
    {
        QImage pie = canvas();
        QImage ellipse = canvas();
        {
            DeviceContext dc(&pie);
            dc.selectPen(Pen::null());
            dc.selectBrush(Brush::solid(Qt::red));
            dc.pie(10, 10, 51, 51, 50, 30, 50, 30);
        }
        {
            DeviceContext dc(&ellipse);
            dc.selectPen(Pen::null());
            dc.selectBrush(Brush::solid(Qt::red));
            dc.ellipse(10, 10, 51, 51);
        }
        QCOMPARE(pie, ellipse);
    }

    void dottedGapsTakeTheBackgroundWhenOpaque()
    {
        QImage image = canvas();
        {
            DeviceContext dc(&image);
            dc.setBackgroundColour(Qt::green);
            dc.selectPen(Pen::dotted(Qt::black));
            dc.moveTo(10, 20);
            dc.lineTo(22, 20);
        }
        QCOMPARE(image.pixel(10, 20), Black);
        QCOMPARE(image.pixel(13, 20), qRgb(0, 255, 0));
        QCOMPARE(image.pixel(16, 20), Black);
        QCOMPARE(image.pixel(22, 20), White);
    }

    void consecutiveLinesJoin()
    {
        QImage image = canvas();
        {
            DeviceContext dc(&image);
            dc.moveTo(10, 10);
            dc.lineTo(30, 10);
            dc.lineTo(30, 30);
        }
        QCOMPARE(rowRuns(image, 10), QStringLiteral("10..30"));
        QCOMPARE(columnRuns(image, 30), QStringLiteral("10..29"));
    }

    // ---- text ----

    void fontHeightIsTheCell_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("family");
        QTest::newRow("Arial 20") << "Arial" << 20 << "Liberation Sans";
        QTest::newRow("Arial 14") << "Arial" << 14 << "Liberation Sans";
        QTest::newRow("Times New Roman 70") << "Times New Roman" << 70 << "Liberation Serif";
        QTest::newRow("Times New Roman 120") << "Times New Roman" << 120 << "Liberation Serif";
        QTest::newRow("MS Sans Serif 13") << "MS Sans Serif" << 13 << "Liberation Sans";
    }

    void fontHeightIsTheCell()
    {
        QFETCH(QString, face);
        QFETCH(int, height);
        QFETCH(QString, family);
        QImage image = canvas();
        DeviceContext dc(&image);
        dc.selectFont(FontSpec{face, height});
        QCOMPARE(QFontInfo(dc.qfont()).family(), family);
        const TextMetrics tm = dc.textMetrics();
        QVERIFY2(std::abs(tm.height - height) <= 1, qPrintable(QString::number(tm.height)));
        QCOMPARE(tm.height, tm.ascent + tm.descent);
        // The em is smaller than the cell.
        QVERIFY(dc.qfont().pixelSize() < height);
    }

    // A widget's font is already the installed face; described again from the widget, it must stay
    // that face and not fall back to the sans-serif one.
    void installedFacesStayThemselves_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("family");
        QTest::newRow("Times New Roman") << "Times New Roman"
                                         << "Liberation Serif";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
    }
    void installedFacesStayThemselves()
    {
        QFETCH(QString, face);
        QFETCH(QString, family);
        const QFont widgetFont = makeFont(FontSpec::points(face, 10.5));
        QCOMPARE(QFontInfo(widgetFont).family(), family);
        QCOMPARE(substituteFace(widgetFont.family()), family);
        QImage image = canvas();
        DeviceContext dc(&image);
        dc.selectFont(FontSpec{widgetFont.family(), -widgetFont.pixelSize()});
        QCOMPARE(QFontInfo(dc.qfont()).family(), family);
        QCOMPARE(dc.qfont().pixelSize(), widgetFont.pixelSize());
    }

    void negativeHeightIsTheEm()
    {
        QImage image = canvas();
        DeviceContext dc(&image);
        dc.selectFont(FontSpec{QStringLiteral("Arial"), -24, 700, true});
        QCOMPARE(dc.qfont().pixelSize(), 24);
        QVERIFY(dc.qfont().bold());
        QVERIFY(dc.qfont().italic());
        QVERIFY(dc.textMetrics().height > 24);
    }

    void pointSizes()
    {
        QCOMPARE(FontSpec::points(QStringLiteral("Arial"), 18).height, -24);
        QCOMPARE(FontSpec::points(QStringLiteral("Times New Roman"), 10.5).height, -14);
        QCOMPARE(FontSpec::points(QStringLiteral("Arial"), 8).height, -11);
        QCOMPARE(FontSpec::points(QStringLiteral("Arial"), 8, 600).height, -67);
    }

    void centredSingleLineLandsCentred()
    {
        QImage image = canvas(200, 60);
        QSize extent;
        {
            DeviceContext dc(&image);
            dc.selectFont(FontSpec{QStringLiteral("Arial"), 20});
            dc.setBackgroundColour(Qt::yellow); // the opaque box shows where the text cell lies
            dc.setTextColour(Qt::blue);
            extent = dc.textExtent(QStringLiteral("Abcde"));
            const int h = dc.drawText(QStringLiteral("Abcde"), QRect(0, 0, 200, 60),
                                      dt::Center | dt::VCenter | dt::SingleLine);
            QCOMPARE(h, (60 - extent.height()) / 2 + extent.height());
        }
        const QRect cell(QPoint((200 - extent.width()) / 2, (60 - extent.height()) / 2), extent);
        QCOMPARE(inkBounds(image), cell);
        const QRect blue = boundsOf(image, qRgb(0, 0, 255), true);
        QVERIFY(cell.contains(blue));
        QVERIFY(blue.height() > 10);
    }

    void transparentTextHasNoBox()
    {
        QImage image = canvas(200, 60);
        {
            DeviceContext dc(&image);
            dc.selectFont(FontSpec{QStringLiteral("Arial"), 20});
            dc.setBackgroundColour(Qt::yellow);
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.drawText(QStringLiteral("Abcde"), QRect(0, 0, 200, 60),
                        dt::Center | dt::VCenter | dt::SingleLine);
        }
        QVERIFY(!inkBounds(image).isEmpty());
        QVERIFY(boundsOf(image, qRgb(255, 255, 0), true).isEmpty());
        QVERIFY(boundsOf(image, Black, true).isValid()); // one colour, no antialiased greys
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(image.pixel(x, y) == White || image.pixel(x, y) == Black);
    }

    void wordBreakWraps()
    {
        QImage image = canvas(120, 200);
        const QString text = QStringLiteral("jedna dva tri ctyri pet sest sedm osm");
        int lineHeight = 0;
        int height = 0;
        QRect measured(0, 0, 100, 0);
        {
            DeviceContext dc(&image);
            dc.selectFont(FontSpec{QStringLiteral("Arial"), 14});
            lineHeight = dc.textMetrics().height;
            QVERIFY(dc.textExtent(text).width() > 200);
            height = dc.drawText(text, QRect(0, 0, 100, 200), dt::Left | dt::Top | dt::WordBreak);
            dc.drawText(text, measured, dt::WordBreak | dt::CalcRect);
        }
        QVERIFY2(height >= 3 * lineHeight, qPrintable(QString::number(height)));
        QCOMPARE(height % lineHeight, 0);
        QCOMPARE(measured.height(), height);
        QVERIFY(measured.width() <= 100);
        const QRect ink = inkBounds(image);
        QVERIFY(ink.right() < 100);
        QVERIFY(ink.bottom() < height);
        QVERIFY(ink.bottom() >= height - lineHeight);
    }

    void leadingSpacesFillTheFirstLine()
    {
        QImage image = canvas(300, 100);
        int lineHeight = 0;
        int height = 0;
        {
            DeviceContext dc(&image);
            dc.selectFont(FontSpec{QStringLiteral("MS Sans Serif"), 13});
            dc.setBackgroundMode(BackgroundMode::Transparent);
            lineHeight = dc.textMetrics().height;
            QVERIFY(dc.textExtent(QString(87, QLatin1Char(' '))).width() > 250);
            height = dc.drawText(QString(87, QLatin1Char(' ')) + QStringLiteral("Chyba v zadání"),
                                 QRect(0, 0, 250, 100), dt::Center | dt::WordBreak);
        }
        QCOMPARE(height, 2 * lineHeight);
        const QRect ink = inkBounds(image);
        QVERIFY(ink.top() >= lineHeight);
        QVERIFY(ink.bottom() < 2 * lineHeight);
    }

    void textIsClippedUnlessNoClip()
    {
        for (const bool noClip : {false, true}) {
            QImage image = canvas(200, 60);
            {
                DeviceContext dc(&image);
                dc.selectFont(FontSpec{QStringLiteral("Arial"), 20});
                dc.setBackgroundMode(BackgroundMode::Transparent);
                dc.drawText(QStringLiteral("WWWWWWWW"), QRect(10, 10, 40, 30),
                            dt::Left | dt::SingleLine | (noClip ? dt::NoClip : 0));
            }
            QCOMPARE(inkBounds(image).right() >= 50, noClip);
        }
    }

    void prefixUnderlinesTheAccessKey()
    {
        auto draw = [](const QString &text, unsigned flags) {
            QImage image = canvas(200, 40);
            DeviceContext dc(&image);
            dc.selectFont(FontSpec{QStringLiteral("Times New Roman"), 20});
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.drawText(text, QRect(0, 0, 200, 40), flags | dt::SingleLine);
            return image;
        };
        const QImage marked = draw(QStringLiteral("&Tisknout"), dt::Left);
        const QImage plain = draw(QStringLiteral("Tisknout"), dt::Left);
        const QImage literal = draw(QStringLiteral("&Tisknout"), dt::Left | dt::NoPrefix);
        QVERIFY(marked != plain);
        QVERIFY(literal != plain);
        // The difference is a line under the first letter only.
        QRect diff;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x)
                if (marked.pixel(x, y) != plain.pixel(x, y)) diff |= QRect(x, y, 1, 1);
        QVERIFY(diff.height() <= 2);
        QVERIFY(diff.left() <= 2);
        QVERIFY(diff.width() >= 6 && diff.width() < 20);
        QVERIFY(diff.top() > inkBounds(plain).bottom() - 6);
        QCOMPARE(draw(QStringLiteral("A&&B"), dt::Left),
                 draw(QStringLiteral("A&B"), dt::Left | dt::NoPrefix));
    }

    void underlinedFont()
    {
        auto draw = [](bool underline) {
            QImage image = canvas(200, 40);
            DeviceContext dc(&image);
            dc.selectFont(FontSpec{QStringLiteral("Arial"), 20, 400, false, underline});
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.textOut(5, 5, QStringLiteral("mmmm"));
            return image;
        };
        const QImage plain = draw(false);
        const QImage underlined = draw(true);
        const QRect p = inkBounds(plain);
        const QRect u = inkBounds(underlined);
        QVERIFY(u.bottom() > p.bottom()); // "m" has no descender: the line lies below it
        QCOMPARE(u.top(), p.top());
        QVERIFY(rowRuns(underlined, u.bottom()).split(QLatin1Char(' ')).size() == 1); // one unbroken line
    }

    // On a screen of twice the pixels the letters keep their whole-pixel cells, and sit evenly in them.
    void finerDeviceSpacesLettersEvenly()
    {
        const FontSpec font = FontSpec::points(QStringLiteral("MS Sans Serif"), 8, 96);
        const QString text = QStringLiteral("EMAIL");
        QImage image = canvas(160, 60);
        image.setDevicePixelRatio(2);
        int advance = 0;
        {
            DeviceContext dc(&image);
            dc.selectFont(font);
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.textOut(10, 5, text);
            advance = dc.textExtent(text).width();
        }
        const QStringList columns = runs(image.width(), [&](int x) {
                                        for (int y = 0; y < image.height(); ++y)
                                            if (image.pixel(x, y) != White) return image.pixel(x, y);
                                        return White;
                                    }).split(QLatin1Char(' '));
        // "A", "I" and "L" stand apart at any size; at the logical size's positions alone the gap
        // before the narrow "I" came out wider than the one after it ("EMA IL").
        QVERIFY2(columns.size() >= 3, qPrintable(columns.join(QLatin1Char(' '))));
        QVERIFY(columns.first().section(QLatin1String(".."), 0, 0).toInt() >= 20);
        QVERIFY(columns.last().section(QLatin1String(".."), 1, 1).toInt() < 2 * (10 + advance));
        const auto edge = [&](qsizetype fromEnd, int side) {
            return columns[columns.size() - fromEnd].section(QLatin1String(".."), side, side).toInt();
        };
        const int beforeI = edge(2, 0) - edge(3, 1);
        const int afterI = edge(1, 0) - edge(2, 1);
        QVERIFY2(std::abs(beforeI - afterI) <= 1, qPrintable(columns.join(QLatin1Char(' '))));
    }

    void textOutAlignment_data()
    {
        QTest::addColumn<unsigned>("align");
        QTest::addColumn<int>("dx"); // left edge relative to x, in text widths times 2
        QTest::addColumn<int>("dy"); // top edge: 0 top, 1 bottom, 2 baseline
        QTest::newRow("left top") << (ta::Left | ta::Top) << 0 << 0;
        QTest::newRow("centre bottom") << (ta::Center | ta::Bottom) << -1 << 1;
        QTest::newRow("right baseline") << (ta::Right | ta::Baseline) << -2 << 2;
    }

    void textOutAlignment()
    {
        QFETCH(unsigned, align);
        QFETCH(int, dx);
        QFETCH(int, dy);
        QImage image = canvas(200, 100);
        QSize extent;
        TextMetrics tm;
        {
            DeviceContext dc(&image);
            dc.selectFont(FontSpec{QStringLiteral("Arial"), 20});
            dc.setBackgroundColour(Qt::yellow);
            dc.setTextAlign(align);
            extent = dc.textExtent(QStringLiteral("37%"));
            tm = dc.textMetrics();
            dc.textOut(100, 50, QStringLiteral("37%"));
        }
        const int left = dx == 0 ? 100 : dx == -1 ? 100 - extent.width() / 2 : 100 - extent.width();
        const int top = dy == 0 ? 50 : dy == 1 ? 50 - tm.height : 50 - tm.ascent;
        QCOMPARE(inkBounds(image), QRect(QPoint(left, top), extent));
    }

    // The font a scope selected is gone with the scope, also for the painter underneath: text after
    // it is written in the font selected before, and the device's default font is the bold one.
    void text_fontAfterAScopeIsTheOneBefore()
    {
        const FontSpec large{QStringLiteral("Times New Roman"), 40};
        const FontSpec small{QStringLiteral("Arial"), 12};
        QImage scoped = canvas(300, 60), plain = canvas(300, 60);
        QSize extentInScope, extentAfter, plainExtent;
        {
            DeviceContext dc(&scoped);
            dc.selectFont(large);
            {
                auto step = dc.scope();
                dc.selectFont(small);
                extentInScope = dc.textExtent(QStringLiteral("Abc"));
            }
            extentAfter = dc.textExtent(QStringLiteral("Abc"));
            dc.textOut(0, 0, QStringLiteral("Abc"));
        }
        {
            DeviceContext dc(&plain);
            dc.selectFont(large);
            plainExtent = dc.textExtent(QStringLiteral("Abc"));
            dc.textOut(0, 0, QStringLiteral("Abc"));
        }
        QVERIFY(extentInScope.height() < extentAfter.height());
        QCOMPARE(extentAfter, plainExtent);
        QCOMPARE(scoped, plain);

        // A scope begun before any font was selected ends with the default font again.
        QSize defaultExtent, afterScope;
        {
            QImage image = canvas(300, 60);
            DeviceContext dc(&image);
            defaultExtent = dc.textExtent(QStringLiteral("Abc"));
            {
                auto step = dc.scope();
                dc.selectFont(large);
                dc.textOut(0, 0, QStringLiteral("Abc"));
            }
            afterScope = dc.textExtent(QStringLiteral("Abc"));
            QVERIFY(dc.qfont().bold());
        }
        QCOMPARE(afterScope, defaultExtent);
        QCOMPARE(defaultExtent.height(), 16);
    }

    void program_textsAreWindows1250()
    {
        QImage a = canvas(200, 40);
        QImage b = canvas(200, 40);
        {
            DeviceContext dc(&a);
            dc.textOut(0, 0, Cp1250Text("\x8a\xe8\xed")); // "Ščí" in the code page
        }
        {
            DeviceContext dc(&b);
            dc.textOut(0, 0, QStringLiteral("Ščí"));
        }
        QCOMPARE(a, b);
    }

    // ---- state ----

    void scopeRestoresTheSelection()
    {
        QImage image = canvas();
        DeviceContext dc(&image);
        const FontSpec before = dc.font();
        {
            auto step = dc.scope();
            dc.selectPen(Pen::solid(5, Qt::red));
            dc.selectBrush(Brush::hollowBrush());
            dc.selectFont(FontSpec{QStringLiteral("Arial"), 30});
            dc.setTextColour(Qt::green);
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.setViewportOrigin({5, 5});
            dc.setClipRect(QRect(0, 0, 4, 4));
        }
        QCOMPARE(dc.pen(), Pen());
        QCOMPARE(dc.brush(), Brush());
        QCOMPARE(dc.font(), before);
        QCOMPARE(dc.textColour(), QColor(Qt::black));
        QVERIFY(dc.backgroundMode() == BackgroundMode::Opaque);
        dc.fillRect(QRect(30, 30, 2, 2), Qt::red); // neither moved nor clipped any more
        QCOMPARE(image.pixel(30, 30), Red);
        QCOMPARE(image.pixel(35, 35), White);
    }

    void selectReturnsThePrevious()
    {
        QImage image = canvas();
        DeviceContext dc(&image);
        const Pen old = dc.selectPen(Pen::solid(3, Qt::red));
        QCOMPARE(old, Pen::solid(1, Qt::black));
        QCOMPARE(dc.selectPen(old), Pen::solid(3, Qt::red));
        QCOMPARE(dc.selectBrush(Brush::hollowBrush()), Brush::solid(Qt::white));
    }

    void originAndClip()
    {
        QImage image = canvas();
        {
            DeviceContext dc(&image);
            dc.setViewportOrigin({20, 10});
            dc.setClipRect(QRect(0, 0, 5, 5));
            dc.fillRect(QRect(0, 0, 30, 30), Qt::red);
        }
        QCOMPARE(boundsOf(image, Red, true), QRect(20, 10, 5, 5));
    }

    void drawsThroughAnActivePainter()
    {
        QImage image = canvas();
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.translate(10, 10);
        {
            DeviceContext dc(painter);
            dc.setViewportOrigin({5, 0});
            dc.rectangle(0, 0, 10, 10);
        }
        QVERIFY(painter.testRenderHint(QPainter::Antialiasing)); // the painter's own state is back
        QCOMPARE(painter.transform(), QTransform::fromTranslate(10, 10));
        painter.end();
        QCOMPARE(inkBounds(image), QRect(15, 10, 10, 10));
    }

    void opaqueFills()
    {
        QImage image = canvas();
        {
            DeviceContext dc(&image);
            dc.opaqueRect(QRect(0, 0, 4, 4)); // the default background: white
            dc.fillSolidRect(QRect(10, 10, 5, 3), Qt::red);
            QCOMPARE(dc.backgroundColour(), QColor(Qt::red));
            dc.opaqueRect(QRect(20, 20, 2, 2));
        }
        QCOMPARE(boundsOf(image, Red, true), QRect(10, 10, 12, 12));
        QCOMPARE(image.pixel(15, 15), White);
        QCOMPARE(image.pixel(14, 12), Red);
        QCOMPARE(image.pixel(14, 13), White);
    }

    void framesAndEdges()
    {
        QImage image = canvas();
        {
            DeviceContext dc(&image);
            dc.frameRect(QRect(10, 10, 10, 10), Qt::red);
            dc.draw3dRect(QRect(30, 30, 10, 10), Qt::white, Qt::black);
        }
        QCOMPARE(rowRuns(image, 15), QStringLiteral("10..10 19..19"));
        QCOMPARE(image.pixel(30, 30), White);
        QCOMPARE(image.pixel(39, 30), Black);
        QCOMPARE(image.pixel(30, 39), Black);
        QCOMPARE(columnRuns(image, 39), QStringLiteral("30..39"));
    }

    void drawsOnAWidget()
    {
        FigureWidget widget;
        const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(64, 64));
        QCOMPARE(rowRuns(image, 15), QStringLiteral("10..19"));
        QCOMPARE(image.pixel(10, 15), Black);
        QCOMPARE(image.pixel(15, 15), Red);
        QCOMPARE(image.pixel(20, 15), White);
        QCOMPARE(columnRuns(image, 40), QStringLiteral("39..41"));
        QCOMPARE(image.pixel(40, 40), qRgb(0, 0, 255));
    }

    void drawsOnAPrinter()
    {
        QTemporaryDir dir;
        const QString file = dir.path() + QStringLiteral("/page.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        {
            DeviceContext dc(&printer);
            QVERIFY(dc.painter().isActive());
            QVERIFY(dc.height() > 10000); // printer pixels, not points
            QCOMPARE(dc.dpiY(), printer.resolution());
            // Heights stay in the device's own pixels: a cell of 300 printer pixels.
            dc.selectFont(FontSpec{QStringLiteral("Times New Roman"), 300});
            const TextMetrics tm = dc.textMetrics();
            QVERIFY2(std::abs(tm.height - 300) <= 2, qPrintable(QString::number(tm.height)));
            dc.selectPen(Pen::solid(9, Qt::black));
            dc.ellipse(1000, 1000, 3000, 3000);
            dc.drawText("Jan Novák", QRect(0, 0, dc.width(), 1000),
                        dt::Center | dt::VCenter | dt::SingleLine);
        }
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF"));
    }

    void focusRectInverts()
    {
        QImage image = canvas();
        image.fill(Qt::black);
        {
            DeviceContext dc(&image);
            dc.drawFocusRect(QRect(10, 10, 10, 10));
            dc.drawFocusRect(QRect(30, 30, 10, 10));
            dc.drawFocusRect(QRect(30, 30, 10, 10)); // twice: gone again
        }
        QCOMPARE(image.pixel(10, 10), White);
        QCOMPARE(image.pixel(11, 10), Black);
        QCOMPARE(image.pixel(12, 10), White);
        QCOMPARE(image.pixel(15, 15), Black);
        QCOMPARE(boundsOf(image, Black, false), QRect(10, 10, 10, 10));
    }
};

QTEST_MAIN(TestDeviceContext)
#include "tst_device_context.moc"
