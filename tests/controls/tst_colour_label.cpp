#include "controls/colour_label.h"
#include "controls/widget_font.h"
#include "core/cp1250.h"
#include "pixels.h"
#include "platform/device_context.h"
#include "platform/dialog_template.h"

#include <QFontMetrics>
#include <QtTest>

#include <algorithm>

using namespace zv;

namespace {

const QColor Red(255, 0, 0);
const QColor Blue(0, 0, 255);
const QColor White(255, 255, 255);
const QColor Ink(250, 20, 200);

// The ink of a text as a list of points relative to the label's top left corner.
std::vector<QPoint> inkOf(ColourLabel &label, QPoint shift = {})
{
    return pixels::points(pixels::render(label), pixels::is(Ink.rgb()), shift);
}

void sortPoints(std::vector<QPoint> &points)
{
    std::sort(points.begin(), points.end(),
              [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); });
}

ColourLabel *plainLabel(QWidget *parent, const QString &text, QSize size)
{
    auto *label = new ColourLabel(parent);
    label->setObjectName(QStringLiteral("label"));
    label->setText(text).setTextColour(Ink).setBackgroundColour(Blue);
    label->resize(size);
    return label;
}

// A parent of 120 x 50 that paints itself green, for labels that let it show through.
void paintGreen(QWidget &parent)
{
    parent.setObjectName(QStringLiteral("parent"));
    parent.resize(120, 50);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(0, 128, 0));
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
}

} // namespace

class TestColourLabel : public QObject {
    Q_OBJECT

  private slots:
    void gradientBands_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bands");
        QTest::addColumn<int>("bandWidth");
        QTest::addColumn<int>("lastWidth");
        QTest::newRow("50 pixels") << 50 << 50 << 1 << 1;
        QTest::newRow("300 pixels") << 300 << 100 << 3 << 3;
        QTest::newRow("150 pixels: the last band takes the rest") << 150 << 100 << 1 << 51;
        QTest::newRow("7 pixels") << 7 << 7 << 1 << 1;
        QTest::newRow("one pixel") << 1 << 1 << 1 << 1;
    }
    void gradientBands()
    {
        QFETCH(int, width);
        QFETCH(int, bands);
        QFETCH(int, bandWidth);
        QFETCH(int, lastWidth);
        ColourLabel label;
        label.setObjectName(QStringLiteral("gradient"));
        label.setBackgroundColour(Red, QColor(0, 0, 0), true);
        label.resize(width, 20);
        const QImage image = pixels::render(label);

        const std::vector<pixels::Run> runs = pixels::runs(image, 10, 0, width);
        QCOMPARE(static_cast<int>(runs.size()), bands);
        // Each band steps down from red by the same 1/256 fraction, truncated.
        const int step = -255 * 256 / bands;
        for (int i = 0; i < bands; ++i) {
            const pixels::Run &run = runs[static_cast<std::size_t>(i)];
            QCOMPARE(run.width, i == bands - 1 ? lastWidth : bandWidth);
            QCOMPARE(run.colour, pixels::rgb((255 * 256 + i * step) / 256, 0, 0));
        }
        QCOMPARE(runs.front().colour, pixels::rgb(255, 0, 0));
        // Bands fill the whole height.
        for (int x = 0; x < width; ++x) {
            QCOMPARE(pixels::at(image, x, 0), pixels::at(image, x, 10));
            QCOMPARE(pixels::at(image, x, 19), pixels::at(image, x, 10));
        }
    }

    void gradientEndsNearTheEndColour()
    {
        ColourLabel label;
        label.setBackgroundColour(QColor(0, 0, 0), QColor(0, 200, 100), true);
        label.resize(100, 10);
        const QImage image = pixels::render(label);
        QCOMPARE(pixels::at(image, 0, 5), pixels::rgb(0, 0, 0));
        // 99 steps of 200*256/100 = 512 and 100*256/100 = 256: (198, 99).
        QCOMPARE(pixels::at(image, 99, 5), pixels::rgb(0, 198, 99));
    }

    void zeroWidthLabelPaintsNothing()
    {
        ColourLabel label;
        label.setBackgroundColour(Red, QColor(0, 0, 0), true);
        label.resize(0, 10);
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::green);
        label.render(&image);
        QCOMPARE(pixels::at(image, 0, 0), pixels::rgb(0, 255, 0));
    }

    void solidAndDefaultBackground()
    {
        ColourLabel label;
        label.resize(30, 10);
        QCOMPARE(pixels::at(pixels::render(label), 15, 5),
                 pixels::rgb(label.palette().color(QPalette::Button)));
        label.setBackgroundColour(QColor(10, 20, 30));
        QCOMPARE(pixels::at(pixels::render(label), 15, 5), pixels::rgb(10, 20, 30));
        QVERIFY(label.hasSolidBackground());
        QVERIFY(!label.isGradient());
    }

    void centreImageOneLineIsCentredBothWays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::newRow("X") << "X" << QSize(100, 40);
        QTest::newRow("number") << "7" << QSize(61, 33);
        // The reference must hold all of its ink: a capital with a caron reaches above the cell.
        QTest::newRow("caption") << QString::fromUtf8("Den/měsíc/rok") << QSize(160, 30);
    }
    void centreImageOneLineIsCentredBothWays()
    {
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QWidget parent;
        ColourLabel *topLeft = plainLabel(&parent, text, size);
        topLeft->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        topLeft->setWordWrap(false);
        ColourLabel *centred = plainLabel(&parent, text, size);
        centred->setAlignment(Qt::AlignCenter);
        centred->setWordWrap(false);

        const QFontMetrics metrics(makeFont(centred->fontSpec()));
        const QPoint shift((size.width() - metrics.horizontalAdvance(text)) / 2,
                           (size.height() - metrics.height()) / 2);
        QVERIFY(shift.x() > 5);
        QVERIFY(shift.y() > 2);
        std::vector<QPoint> expected = inkOf(*topLeft, shift);
        std::vector<QPoint> actual = inkOf(*centred);
        QVERIFY(!expected.empty());
        sortPoints(expected);
        sortPoints(actual);
        QCOMPARE(actual, expected);
    }

    void centreImageWithLineBreakCentresHorizontallyOnly()
    {
        QWidget parent;
        const QString text = QStringLiteral("Den\r\nrok");
        ColourLabel *centred = plainLabel(&parent, text, QSize(120, 60));
        centred->setAlignment(Qt::AlignCenter);
        const QRect ink = pixels::boundingBox(pixels::render(*centred), pixels::is(Ink.rgb()));
        QVERIFY(!ink.isEmpty());
        // Two lines starting at the top, each centred in the width.
        const QFontMetrics metrics(makeFont(centred->fontSpec()));
        QVERIFY(ink.top() < metrics.height() / 2 + 1);
        QVERIFY(ink.bottom() >= metrics.height());
        QVERIFY(std::abs((ink.left() + ink.right()) / 2 - 60) <= 3);
    }

    void horizontalLayout_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("where"); // 0 left, 1 centre, 2 right
        QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignTop) << 0;
        QTest::newRow("centre") << int(Qt::AlignHCenter | Qt::AlignTop) << 1;
        QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignTop) << 2;
    }
    void horizontalLayout()
    {
        QFETCH(int, alignment);
        QFETCH(int, where);
        QWidget parent;
        const QString text = QStringLiteral("Jméno");
        const QSize size(150, 20);
        ColourLabel *reference = plainLabel(&parent, text, size);
        ColourLabel *label = plainLabel(&parent, text, size);
        label->setAlignment(Qt::Alignment(alignment));
        const int advance = QFontMetrics(makeFont(label->fontSpec())).horizontalAdvance(text);
        const int dx = where == 0 ? 0 : where == 1 ? (size.width() - advance) / 2 : size.width() - advance;
        std::vector<QPoint> expected = inkOf(*reference, QPoint(dx, 0));
        std::vector<QPoint> actual = inkOf(*label);
        sortPoints(expected);
        sortPoints(actual);
        QVERIFY(!actual.empty());
        QCOMPARE(actual, expected);
    }

    void leftAlignedTextWraps()
    {
        QWidget parent;
        ColourLabel *label = plainLabel(&parent, QStringLiteral("Charakteristika osobnosti"), QSize(90, 60));
        const QRect wrapped = pixels::boundingBox(pixels::render(*label), pixels::is(Ink.rgb()));
        label->setWordWrap(false);
        const QRect single = pixels::boundingBox(pixels::render(*label), pixels::is(Ink.rgb()));
        const int lineHeight = QFontMetrics(makeFont(label->fontSpec())).height();
        QVERIFY(wrapped.height() > lineHeight);
        QVERIFY(single.height() <= lineHeight);
    }

    void windows1250Text()
    {
        ColourLabel label(cp1250::fromUtf8("Příjmení"));
        QCOMPARE(label.text(), QString::fromUtf8("Příjmení"));
        label.setText(cp1250::fromUtf8("Druhé jméno"));
        QCOMPARE(label.text(), QString::fromUtf8("Druhé jméno"));
    }

    void fontSizeThenBoldKeepsBoth()
    {
        ColourLabel label;
        label.setFontName(QStringLiteral("Arial")).setFontSize(18).setFontBold(true).setFontItalic(true);
        const FontSpec fontSpec = label.fontSpec();
        QCOMPARE(fontSpec.face, QStringLiteral("Arial"));
        QCOMPARE(fontSpec.height, -qRound(18 * label.logicalDpiY() / 72.0));
        QCOMPARE(fontSpec.weight, 700);
        QVERIFY(fontSpec.italic);
        label.setFontBold(false);
        QCOMPARE(label.fontSpec().weight, 400);
        QCOMPARE(label.fontSpec().height, fontSpec.height);
        label.setFontSize(7);
        QCOMPARE(label.fontSpec().height, -qRound(7 * label.logicalDpiY() / 72.0));
        QVERIFY(label.fontSpec().italic);
    }

    void fontShowsInThePixels()
    {
        QWidget parent;
        ColourLabel *label = plainLabel(&parent, QStringLiteral("X"), QSize(80, 60));
        label->setFontName(QStringLiteral("Arial")).setFontSize(8);
        const QImage small = pixels::render(*label);
        label->setFontSize(20);
        const QImage large = pixels::render(*label);
        const int smallHeight = pixels::boundingBox(small, pixels::is(Ink.rgb())).height();
        const int largeHeight = pixels::boundingBox(large, pixels::is(Ink.rgb())).height();
        QVERIFY(smallHeight > 3);
        QVERIFY(largeHeight >= 2 * smallHeight);
        const int regularInk = pixels::count(large, pixels::is(Ink.rgb()));
        label->setFontBold(true);
        const int boldInk = pixels::count(pixels::render(*label), pixels::is(Ink.rgb()));
        QVERIFY(boldInk > regularInk);
    }

    void transparentShowsTheParent()
    {
        QWidget parent;
        paintGreen(parent);
        ColourLabel *label = plainLabel(&parent, QStringLiteral("X"), QSize(60, 30));
        label->move(10, 10);
        QImage image = pixels::render(parent);
        QCOMPARE(pixels::at(image, 60, 30), pixels::rgb(0, 0, 255));
        label->setTransparent(true);
        QVERIFY(label->isTransparent());
        image = pixels::render(parent);
        QCOMPARE(pixels::at(image, 60, 30), pixels::rgb(0, 128, 0));
        // The text is still drawn, over the parent.
        QVERIFY(pixels::count(image, pixels::is(Ink.rgb()), QRect(10, 10, 60, 30)) > 0);
    }

    void transparentChangeRepaintsTheParentOnScreen()
    {
        // What the screen shows, not a fresh rendering: the old text must go when the label changes.
        QWidget parent;
        paintGreen(parent);
        ColourLabel *label = plainLabel(&parent, QStringLiteral("WWW"), QSize(60, 30));
        label->move(10, 10);
        label->setTransparent(true);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        auto screen = [&parent] {
            QCoreApplication::processEvents();
            return parent.screen()
                ->grabWindow(parent.winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const QRect area(10, 10, 60, 30);
        QTRY_VERIFY(pixels::count(screen(), pixels::is(Ink.rgb()), area) > 0);
        label->setText(QStringLiteral("."));
        QTRY_COMPARE(pixels::count(screen(), pixels::is(Ink.rgb()), QRect(30, 10, 40, 30)), 0);
        QCOMPARE(pixels::at(screen(), 60, 30), pixels::rgb(0, 128, 0));
        label->setTextColour(Red);
        QTRY_COMPARE(pixels::count(screen(), pixels::is(Ink.rgb()), area), 0);
        QVERIFY(pixels::count(screen(), pixels::is(Red.rgb()), area) > 0);
    }

    void sunkenEdgeAndBorder()
    {
        ColourLabel label;
        label.setBackgroundColour(Blue);
        label.resize(40, 20);
        const QPalette &pal = label.palette();
        const QRgb dark = pixels::rgb(pal.color(QPalette::Dark));
        const QRgb light = pixels::rgb(pal.color(QPalette::Light));
        const QRgb frame = pixels::rgb(pal.color(QPalette::Shadow));
        QVERIFY(dark != light);

        label.setSunken(true);
        QVERIFY(label.isSunken());
        QCOMPARE(label.clientRect(), QRect(1, 1, 38, 18));
        QImage image = pixels::render(label);
        QCOMPARE(pixels::at(image, 0, 0), dark);
        QCOMPARE(pixels::at(image, 20, 0), dark);
        QCOMPARE(pixels::at(image, 0, 10), dark);
        QCOMPARE(pixels::at(image, 39, 10), light);
        QCOMPARE(pixels::at(image, 20, 19), light);
        QCOMPARE(pixels::at(image, 1, 1), pixels::rgb(0, 0, 255));

        label.setBorder(true);
        QCOMPARE(label.clientRect(), QRect(2, 2, 36, 16));
        image = pixels::render(label);
        QCOMPARE(pixels::at(image, 0, 0), frame);
        QCOMPARE(pixels::at(image, 39, 19), frame);
        QCOMPARE(pixels::at(image, 1, 1), dark);
        QCOMPARE(pixels::at(image, 38, 18), light);
        QCOMPARE(pixels::at(image, 2, 2), pixels::rgb(0, 0, 255));

        label.setSunken(false).setBorder(false);
        QCOMPARE(pixels::at(pixels::render(label), 0, 0), pixels::rgb(0, 0, 255));
    }

    void templateStylesReachTheLabel()
    {
        const DialogTemplate dialogTemplate{901,
                                            "Popisky",
                                            QSize(120, 60),
                                            ds::Caption,
                                            0,
                                            {{1019, ControlKind::StaticText, "X", QRect(10, 10, 40, 20),
                                              cs::Sunken | cs::Centre | cs::CentreImage}}};
        TemplateDialog dialog(dialogTemplate, nullptr, {{1019, [](const ControlTemplate &, QWidget *parent) {
                                                             return new ColourLabel(parent);
                                                         }}});
        auto *label = dialog.control<ColourLabel>(1019);
        QVERIFY(label);
        QVERIFY(label->isSunken());
        QVERIFY(!label->hasBorder());
        QCOMPARE(label->clientRect(), label->rect().adjusted(1, 1, -1, -1));
        label->setTextColour(Ink).setBackgroundColour(Blue);
        const QImage image = pixels::render(*label);
        QCOMPARE(pixels::at(image, 0, 0), pixels::rgb(label->palette().color(QPalette::Dark)));
        const QRect ink = pixels::boundingBox(image, pixels::is(Ink.rgb()));
        QVERIFY(!ink.isEmpty());
        // Centred both ways in the 60 x 33 label.
        QVERIFY(std::abs((ink.left() + ink.right()) / 2 - 30) <= 2);
        QVERIFY(std::abs((ink.top() + ink.bottom()) / 2 - 16) <= 3);
    }

    void templateBorderAroundASunkenEdge()
    {
        const DialogTemplate dialogTemplate{
            901,
            "Popisky",
            QSize(120, 60),
            ds::Caption,
            0,
            {{1019, ControlKind::StaticText, "", QRect(10, 10, 40, 20), cs::Border | cs::Sunken}}};
        TemplateDialog dialog(dialogTemplate, nullptr, {{1019, [](const ControlTemplate &, QWidget *parent) {
                                                             return new ColourLabel(parent);
                                                         }}});
        auto *label = dialog.control<ColourLabel>(1019);
        QVERIFY(label);
        QVERIFY(label->isSunken());
        QVERIFY(label->hasBorder());
        QCOMPARE(label->clientRect(), QRect(2, 2, 56, 29));
        label->setBackgroundColour(Blue);
        const QImage image = pixels::render(*label);
        const QPalette &pal = label->palette();
        QCOMPARE(pixels::at(image, 0, 0), pixels::rgb(pal.color(QPalette::Shadow)));
        QCOMPARE(pixels::at(image, 59, 32), pixels::rgb(pal.color(QPalette::Shadow)));
        QCOMPARE(pixels::at(image, 1, 1), pixels::rgb(pal.color(QPalette::Dark)));
        QCOMPARE(pixels::at(image, 58, 31), pixels::rgb(pal.color(QPalette::Light)));
        QCOMPARE(pixels::at(image, 2, 2), pixels::rgb(0, 0, 255));
    }

    void gradientSpansTheClientAreaOnly()
    {
        ColourLabel label;
        label.setBackgroundColour(Red, QColor(0, 0, 0), true).setSunken(true);
        label.resize(52, 10);
        const QImage image = pixels::render(label);
        // 50 client pixels: 50 bands, the first red at x = 1.
        QCOMPARE(pixels::at(image, 1, 5), pixels::rgb(255, 0, 0));
        QCOMPARE(static_cast<int>(pixels::runs(image, 5, 1, 51).size()), 50);
    }

    void textColourDefaultsToThePalette()
    {
        ColourLabel label;
        QCOMPARE(label.textColour(), label.palette().color(QPalette::WindowText));
        label.setTextColour(White);
        QCOMPARE(label.textColour(), White);
    }
};

QTEST_MAIN(TestColourLabel)
#include "tst_colour_label.moc"
