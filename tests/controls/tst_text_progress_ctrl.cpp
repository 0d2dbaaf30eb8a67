#include "controls/text_progress_ctrl.h"
#include "pixels.h"
#include "platform/seam.h"

#include <QtTest>

#include <cmath>
#include <limits>

using namespace zv;

namespace {

const QColor White(255, 255, 255);
const QColor Navy(0, 0, 127);
const QColor Black(0, 0, 0);
const QColor Yellow(255, 255, 0);

// The progress bar as the web-site dialog sets it up, in its order; 429 x 23 dialog units, bordered.
void setUpAsWebSiteDialog(TextProgressCtrl &bar)
{
    bar.setObjectName(QStringLiteral("progress"));
    bar.resize(644, 37);
    bar.setBorder(true);
    bar.setBackgroundColour(White);
    bar.setTextColours(White, Navy);
    bar.setGradientColours(Navy, Black);
    bar.setRange(0, 100);
    bar.setValue(0);
    bar.setBackgroundColour(Yellow);
    bar.setShowPercent(true);
}

// The colour of the two-colour gradient at a distance from the start of a bar area of the given length.
QRgb gradientAt(int distance, int length, QColor from, QColor to)
{
    const int dr = to.red() - from.red();
    const int dg = to.green() - from.green();
    const int db = to.blue() - from.blue();
    const int steps = std::max(1, std::min(std::max({std::abs(dr), std::abs(dg), std::abs(db)}), length));
    const float bandWidth = static_cast<float>(length) / static_cast<float>(steps);
    int band = 0;
    while (band < steps - 1 && static_cast<int>(static_cast<float>(band + 1) * bandWidth) <= distance)
        ++band;
    return qRgb(from.red() + band * dr / steps, from.green() + band * dg / steps,
                from.blue() + band * db / steps);
}

} // namespace

class TestTextProgressCtrl : public QObject {
    Q_OBJECT

  private slots:
    void webSiteDialogSettings_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("whiteText");
        QTest::addColumn<bool>("navyText");
        QTest::newRow("0") << 0 << "0%" << false << true;
        QTest::newRow("37") << 37 << "37%" << false << true;
        QTest::newRow("50: the bar ends under the text") << 50 << "50%" << true << true;
        QTest::newRow("100") << 100 << "100%" << true << false;
    }
    void webSiteDialogSettings()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QFETCH(bool, whiteText);
        QFETCH(bool, navyText);
        TextProgressCtrl bar;
        setUpAsWebSiteDialog(bar);
        bar.setValue(position);
        QCOMPARE(bar.text(), text);

        const QImage image = pixels::render(bar);
        const QRect area = bar.barArea();
        QCOMPARE(area, QRect(1, 1, 642, 35));
        QCOMPARE(pixels::at(image, 0, 0), pixels::rgb(0, 0, 0));
        QCOMPARE(pixels::at(image, 643, 36), pixels::rgb(0, 0, 0));

        const int barEnd = position * 642 / 100;
        int white = 0;
        int navy = 0;
        QRect navyBox;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = pixels::at(image, x, y);
                const int distance = x - area.left();
                if (distance < barEnd) {
                    const QRgb gradient = gradientAt(distance, 642, Navy, Black) & 0xffffff;
                    if (p == pixels::rgb(255, 255, 255))
                        ++white;
                    else if (p != gradient)
                        QFAIL(qPrintable(
                            QStringLiteral("pixel %1,%2 over the bar is %3").arg(x).arg(y).arg(p, 6, 16)));
                } else {
                    if (p == pixels::rgb(0, 0, 127)) {
                        ++navy;
                        navyBox |= QRect(x, y, 1, 1);
                    } else if (p != pixels::rgb(255, 255, 0)) {
                        QFAIL(qPrintable(QStringLiteral("pixel %1,%2 over the background is %3")
                                             .arg(x)
                                             .arg(y)
                                             .arg(p, 6, 16)));
                    }
                }
            }
        }
        QCOMPARE(white > 0, whiteText);
        QCOMPARE(navy > 0, navyText);
        // Away from the text the bar runs down from navy.
        if (barEnd > 0) QCOMPARE(pixels::at(image, 1, 2), pixels::rgb(0, 0, 127));
        if (position == 37) {
            QVERIFY(std::abs((navyBox.left() + navyBox.right()) / 2 - 322) <= 3);
            QVERIFY(std::abs((navyBox.top() + navyBox.bottom()) / 2 - 18) <= 3);
            // 37 % of 642 is 237 pixels of gradient, the rest is background.
            QCOMPARE(pixels::at(image, 237, 2), gradientAt(236, 642, Navy, Black) & 0xffffff);
            QCOMPARE(pixels::at(image, 238, 2), pixels::rgb(255, 255, 0));
        }
    }

    void positionOutsideTheRangeLeavesTheBackground()
    {
        TextProgressCtrl bar;
        setUpAsWebSiteDialog(bar);
        bar.setValue(37);
        bar.reset();
        QCOMPARE(bar.value(), -1);
        const QImage image = pixels::render(bar);
        QCOMPARE(pixels::count(image, pixels::is(qRgb(255, 255, 0)), bar.barArea()), 642 * 35);
    }

    void freshControlShowsOnlyTheBackground()
    {
        TextProgressCtrl bar;
        bar.resize(100, 20);
        bar.setBackgroundColour(QColor(1, 2, 3));
        bar.setShowPercent(true);
        const QImage image = pixels::render(bar);
        QCOMPARE(pixels::count(image, pixels::is(qRgb(1, 2, 3))), 100 * 20);
    }

    void emptyRangeDrawsNoBar()
    {
        TextProgressCtrl bar;
        setUpAsWebSiteDialog(bar);
        bar.setRange(0, 0);
        bar.setValue(0);
        QCOMPARE(bar.value(), 0);
        QCOMPARE(bar.text(), QStringLiteral("0%"));
        const QImage image = pixels::render(bar);
        const QRect area = bar.barArea();
        QCOMPARE(pixels::count(image, pixels::is(qRgb(255, 255, 255)), area), 0);
        QVERIFY(pixels::count(image, pixels::is(qRgb(0, 0, 127)), area) > 0);
    }

    void rangeWiderThanAnInt()
    {
        // The position's distance from the lower end and the range's width do not fit an int.
        TextProgressCtrl bar;
        bar.resize(100, 10);
        bar.setBackgroundColour(Yellow);
        bar.setGradientColours(QColor(0, 200, 0), QColor(0, 200, 0));
        bar.setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        bar.setValue(0);
        bar.setShowPercent(true);
        QCOMPARE(bar.text(), QStringLiteral("50%"));
        bar.setShowPercent(false);
        const std::vector<pixels::Run> runs = pixels::runs(pixels::render(bar), 5, 0, 100);
        QCOMPARE(static_cast<int>(runs.size()), 2);
        QCOMPARE(runs[0].colour, pixels::rgb(0, 200, 0));
        QCOMPARE(runs[0].width, 50);
        QCOMPARE(runs[1].colour, pixels::rgb(255, 255, 0));
    }

    void gradientBands_data()
    {
        QTest::addColumn<QColor>("from");
        QTest::addColumn<QColor>("to");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bands");
        QTest::newRow("ten steps of colour") << Navy << QColor(0, 0, 117) << 200 << 10;
        QTest::newRow("no more bands than pixels") << Navy << Black << 60 << 60;
        QTest::newRow("equal colours: one band") << QColor(200, 0, 0) << QColor(200, 0, 0) << 200 << 1;
        QTest::newRow("largest component difference") << QColor(0, 40, 0) << QColor(30, 0, 5) << 300 << 40;
    }
    void gradientBands()
    {
        QFETCH(QColor, from);
        QFETCH(QColor, to);
        QFETCH(int, width);
        QFETCH(int, bands);
        TextProgressCtrl bar;
        bar.setObjectName(QStringLiteral("bands"));
        bar.resize(width, 10);
        bar.setGradientColours(from, to);
        bar.setValue(100);
        const QImage image = pixels::render(bar);
        const std::vector<pixels::Run> runs = pixels::runs(image, 5, 0, width);
        QCOMPARE(static_cast<int>(runs.size()), bands);
        QCOMPARE(runs.front().colour, from.rgb() & 0xffffff);
        for (const pixels::Run &run : runs)
            QCOMPARE(run.colour, gradientAt(run.start, width, from, to) & 0xffffff);
        QCOMPARE(runs.back().start + runs.back().width, width);
    }

    void fewColoursDrawOneBand()
    {
        ScopedSeam display;
        display.displayBitsPerPixel = 4;
        TextProgressCtrl bar;
        bar.resize(200, 10);
        bar.setGradientColours(Navy, Black);
        bar.setValue(100);
        const std::vector<pixels::Run> runs = pixels::runs(pixels::render(bar), 5, 0, 200);
        QCOMPARE(static_cast<int>(runs.size()), 1);
        QCOMPARE(runs.front().colour, pixels::rgb(0, 0, 127));
    }

    void severalGradientColours()
    {
        TextProgressCtrl bar;
        bar.resize(200, 10);
        QVERIFY(!bar.setGradientColours(std::vector<QColor>{Navy}));
        QVERIFY(bar.setGradientColours({QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)}));
        bar.setValue(75);
        const QImage image = pixels::render(bar);
        QCOMPARE(pixels::at(image, 0, 5), pixels::rgb(255, 0, 0));
        QCOMPARE(pixels::at(image, 100, 5), pixels::rgb(0, 255, 0));
        QCOMPARE(pixels::at(image, 149, 5),
                 gradientAt(49, 100, QColor(0, 255, 0), QColor(0, 0, 255)) & 0xffffff);
        QCOMPARE(pixels::at(image, 150, 5), bar.backgroundColour().rgb() & 0xffffff);
    }

    void verticalBarGrowsUpwards()
    {
        TextProgressCtrl bar;
        bar.setOrientation(Qt::Vertical);
        bar.resize(30, 200);
        bar.setBackgroundColour(Yellow);
        bar.setGradientColours(Navy, Black);
        bar.setValue(25);
        const QImage image = pixels::render(bar);
        QCOMPARE(pixels::at(image, 15, 199), pixels::rgb(0, 0, 127));
        QCOMPARE(pixels::at(image, 15, 150), gradientAt(49, 200, Navy, Black) & 0xffffff);
        QCOMPARE(pixels::at(image, 15, 149), pixels::rgb(255, 255, 0));
        QCOMPARE(pixels::at(image, 15, 0), pixels::rgb(255, 255, 0));
    }

    void barBrushReplacesTheGradient()
    {
        TextProgressCtrl bar;
        bar.resize(100, 10);
        bar.setBarBrush(QBrush(QColor(0, 200, 0)));
        bar.setValue(40);
        const std::vector<pixels::Run> runs = pixels::runs(pixels::render(bar), 5, 0, 100);
        QCOMPARE(static_cast<int>(runs.size()), 2);
        QCOMPARE(runs[0].colour, pixels::rgb(0, 200, 0));
        QCOMPARE(runs[0].width, 40);
    }

    void marginsShrinkTheBarArea()
    {
        TextProgressCtrl bar;
        bar.resize(110, 20);
        bar.setBackgroundColour(Yellow);
        bar.setGradientColours(QColor(0, 200, 0), QColor(0, 200, 0));
        bar.setBorders(QMargins(10, 2, 0, 2));
        bar.setValue(50);
        const QImage image = pixels::render(bar);
        QCOMPARE(pixels::at(image, 9, 10), pixels::rgb(255, 255, 0));
        QCOMPARE(pixels::at(image, 10, 10), pixels::rgb(0, 200, 0));
        QCOMPARE(pixels::at(image, 59, 10), pixels::rgb(0, 200, 0));
        QCOMPARE(pixels::at(image, 60, 10), pixels::rgb(255, 255, 0));
        QCOMPARE(pixels::at(image, 20, 1), pixels::rgb(255, 255, 0));
    }

    void percentTextOffRemovesTheText()
    {
        TextProgressCtrl bar;
        setUpAsWebSiteDialog(bar);
        bar.setValue(37);
        bar.setShowPercent(false);
        QCOMPARE(bar.text(), QString());
        QCOMPARE(bar.textMode(), TextProgressCtrl::NoText);
        const QImage image = pixels::render(bar);
        QCOMPARE(pixels::count(image, pixels::is(qRgb(0, 0, 127)), QRect(238, 1, 405, 35)), 0);
    }

    void textFormats_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("text");
        QTest::newRow("percent, own format") << int(TextProgressCtrl::PercentText) << "Hotovo %d %%"
                                             << "Hotovo 30 %";
        QTest::newRow("percent, default") << int(TextProgressCtrl::PercentText) << ""
                                          << "30%";
        QTest::newRow("position") << int(TextProgressCtrl::PositionText) << ""
                                  << "60";
        QTest::newRow("position, own format") << int(TextProgressCtrl::PositionText) << "%d/200"
                                              << "60/200";
        QTest::newRow("format only") << int(TextProgressCtrl::FormatOnlyText) << "Pracuji"
                                     << "Pracuji";
        QTest::newRow("format only, empty") << int(TextProgressCtrl::FormatOnlyText) << ""
                                            << "";
        QTest::newRow("other conversions stay as written") << int(TextProgressCtrl::PercentText) << "%s%x%d%"
                                                           << "%s%x30%";
    }
    void textFormats()
    {
        QFETCH(int, mode);
        QFETCH(QString, format);
        QFETCH(QString, text);
        TextProgressCtrl bar;
        bar.setRange(0, 200);
        bar.setValue(60);
        bar.setTextMode(TextProgressCtrl::TextMode(mode));
        bar.setTextFormat(format);
        QCOMPARE(bar.text(), text);
    }

    void textColoursDefaultOverBackground()
    {
        TextProgressCtrl bar;
        bar.setTextColours(QColor(1, 1, 1));
        QCOMPARE(bar.textOverBackgroundColour(), QColor(1, 1, 1));
        bar.setTextColours(QColor(1, 1, 1), QColor(2, 2, 2));
        QCOMPARE(bar.textOverBarColour(), QColor(1, 1, 1));
        QCOMPARE(bar.textOverBackgroundColour(), QColor(2, 2, 2));
    }
};

QTEST_MAIN(TestTextProgressCtrl)
#include "tst_text_progress_ctrl.moc"
