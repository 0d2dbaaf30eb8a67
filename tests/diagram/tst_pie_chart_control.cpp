// The pie chart on its place in the diagram window's template: slices clockwise from 12 o'clock, the
// percentages at three fifths of the radius, the blue disc in the gaps and the red outline.
#include "diagram/pie_chart_control.h"
#include "platform/device_context.h"

#include "diagram_pixels.h"

#include <QtTest>

#include <cmath>

using namespace zv;
using namespace diagram_pixels;

namespace {

const QRgb Disc = rgb(0, 0, 255);
const QRgb Outline = rgb(255, 0, 0);

// The place of control 1032: 125 x 109 pixels with a border around a sunken edge, 2 pixels a side.
void placeLikeTheTemplate(PieChartControl &pie)
{
    pie.setFrameStyle(QFrame::Box | QFrame::Sunken);
    pie.setLineWidth(1);
    pie.setMidLineWidth(0);
    pie.resize(125, 109);
}

// The client area as the control shows it.
QImage shown(PieChartControl &pie)
{
    const QImage image = pie.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return image.copy(pie.clientRect());
}

// The chart square of a 121 x 105 client area: 105 wide, centred, on the bottom edge.
const QRect Chart(8, 0, 105, 105);

// A point on the chart at an angle clockwise from 12 o'clock and a share of the radius, as the
// control computes its label positions.
QPoint onChart(double degrees, double share)
{
    const double radians = degrees * 3.1415926535 / 180;
    const double r = Chart.height() / 2.0 * share;
    const double cx = (Chart.x() + Chart.x() + Chart.width()) / 2.0;
    const double cy = (Chart.y() + Chart.y() + Chart.height()) / 2.0;
    return {int(cx + std::sin(radians) * r), int(cy - std::cos(radians) * r)};
}

// Where the label of a slice goes: the text's top left corner, centred on the label point.
QImage expectedLabel(const QString &text, QPoint labelPoint, QColor colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(1, 2, 3));
    DeviceContext dc(&image);
    dc.selectFont(FontSpec{QStringLiteral("Arial"), 13, 400});
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(colour);
    const QSize extent = dc.textExtent(text);
    dc.textOut(labelPoint.x() - extent.width() / 2, labelPoint.y() - extent.height() / 2, text);
    return image;
}

} // namespace

class TestPieChartControl : public QObject {
    Q_OBJECT

  private slots:
    void chartSquareStandsOnTheBottomEdge()
    {
        PieChartControl pie;
        placeLikeTheTemplate(pie);
        QCOMPARE(pie.clientRect(), QRect(2, 2, 121, 105));
        QCOMPARE(pie.chartRect(), Chart);
        QCOMPARE(pie.angleToPoint(0), QPoint(60, 0));
        QCOMPARE(pie.angleToPoint(180, true), QPoint(60, 84));
        QCOMPARE(pie.angleToPoint(450), pie.angleToPoint(90));
        QCOMPARE(pie.angleToPoint(-90), pie.angleToPoint(270));
        pie.resize(200, 60);
        QCOMPARE(pie.chartRect(), QRect(70, 0, 56, 56));
    }

    void threeEqualSlices()
    {
        PieChartControl pie;
        placeLikeTheTemplate(pie);
        const QColor colours[3] = {QColor(0, 0, 128), QColor(0, 128, 0), QColor(255, 0, 0)};
        const QColor text(255, 255, 255);
        for (const QColor &c : colours)
            pie.addSlice(c, text, 120);
        const QImage image = shown(pie);
        keep(image, "pie_three");
        for (int i = 0; i < 3; ++i) {
            // Each sector lies clockwise from 12 o'clock in the order of the slices.
            QCOMPARE(at(image, onChart(120 * i + 20, 0.9)), rgb(colours[i]));
            QCOMPARE(at(image, onChart(120 * i + 100, 0.9)), rgb(colours[i]));
            // "33%" on the sector's middle line at three fifths of the radius.
            const QPoint label = onChart(120 * i + 60, 0.6);
            QCOMPARE(pie.angleToPoint(120 * i + 60, true), label);
            const QImage expected = expectedLabel("33%", label, text, image.size());
            QRect around(label - QPoint(20, 10), QSize(40, 20));
            QCOMPARE(mask(image, rgb(255, 255, 255), around), mask(expected, rgb(255, 255, 255), around));
            QVERIFY(count(image, rgb(255, 255, 255), around) > 10);
        }
        QCOMPARE(at(image, 60, 1), Outline);
    }

    void percentText_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("text");
        QTest::newRow("26") << 26 << "7%";
        QTest::newRow("45, a half") << 45 << "13%";
        QTest::newRow("120") << 120 << "33%";
        QTest::newRow("135") << 135 << "38%";
        QTest::newRow("360") << 360 << "100%";
    }

    void percentText()
    {
        QFETCH(int, angle);
        QFETCH(QString, text);
        QCOMPARE(PieChartControl::percentText(angle), text);
    }

    // A slice wider than 25 degrees carries its percentage; one of 25 carries none.
    void labelsFromTwentySixDegrees_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("labelled");
        QTest::newRow("25") << 25 << false;
        QTest::newRow("26") << 26 << true;
        QTest::newRow("45") << 45 << true;
    }

    void labelsFromTwentySixDegrees()
    {
        QFETCH(int, angle);
        QFETCH(bool, labelled);
        PieChartControl pie;
        placeLikeTheTemplate(pie);
        pie.addSlice(QColor(0, 0, 0), QColor(255, 255, 255), angle);
        const QImage image = shown(pie);
        const int white = count(image, rgb(255, 255, 255));
        QCOMPARE(white > 0, labelled);
        if (labelled) {
            const QPoint label = onChart(angle / 2, 0.6);
            const QImage expected = expectedLabel(PieChartControl::percentText(angle), label,
                                                  QColor(255, 255, 255), image.size());
            QCOMPARE(mask(image, rgb(255, 255, 255), image.rect()),
                     mask(expected, rgb(255, 255, 255), image.rect()));
        }
    }

    void aWholeCircleDrawsNoSector()
    {
        PieChartControl pie;
        placeLikeTheTemplate(pie);
        pie.addSlice(QColor(255, 255, 0), QColor(0, 0, 0), 360);
        const QImage image = shown(pie);
        keep(image, "pie_whole");
        QCOMPARE(count(image, rgb(255, 255, 0)), 0);
        QCOMPARE(at(image, onChart(90, 0.5)), Disc);
        // "100%" in the slice's text colour, three fifths of the radius below the centre.
        const QImage expected = expectedLabel("100%", QPoint(60, 84), QColor(0, 0, 0), image.size());
        const QRect around(30, 70, 60, 30);
        QCOMPARE(mask(image, rgb(0, 0, 0), around), mask(expected, rgb(0, 0, 0), around));
        QVERIFY(count(image, rgb(0, 0, 0), around) > 10);
    }

    void truncatedAnglesLeaveABlueGap()
    {
        // Seven numbers with one letter each: 51 degrees apiece, 357 in all.
        PieChartControl pie;
        placeLikeTheTemplate(pie);
        for (int i = 0; i < 7; ++i)
            pie.addSlice(QColor(0, 128, 0), QColor(0, 0, 0), 51);
        const QImage image = shown(pie);
        QCOMPARE(at(image, onChart(358.5, 0.85)), Disc);
        QCOMPARE(at(image, onChart(355, 0.85)), rgb(0, 128, 0));
        QCOMPARE(at(image, onChart(1, 0.85)), rgb(0, 128, 0));
    }

    void aSliceOfNoDegreesIsNotDrawn()
    {
        PieChartControl pie;
        placeLikeTheTemplate(pie);
        pie.addSlice(QColor(255, 0, 255), QColor(0, 0, 0), 0);
        pie.addSlice(QColor(0, 128, 128), QColor(255, 255, 255), 90);
        const QImage image = shown(pie);
        QCOMPARE(count(image, rgb(255, 0, 255)), 0);
        // The next slice starts at 12 o'clock all the same.
        QCOMPARE(at(image, onChart(3, 0.8)), rgb(0, 128, 128));
        QCOMPARE(at(image, onChart(87, 0.8)), rgb(0, 128, 128));
        QCOMPARE(at(image, onChart(93, 0.8)), Disc);
        QCOMPARE(pie.slices().size(), std::size_t(2));
        pie.removeAllSlices();
        QVERIFY(pie.slices().empty());
        QCOMPARE(count(shown(pie), rgb(0, 128, 128)), 0);
    }

    void outlineAroundTheDisc()
    {
        PieChartControl pie;
        placeLikeTheTemplate(pie);
        const QImage image = shown(pie);
        // A red circle three pixels wide, the disc inside, the button face around it.
        // The pen is centred on the square's edge: its outer pixel lies outside the client area.
        QCOMPARE(at(image, 60, 0), Outline);
        QCOMPARE(at(image, 60, 1), Outline);
        QCOMPARE(at(image, 60, 2), Disc);
        QCOMPARE(at(image, 60, 104), Outline);
        QCOMPARE(at(image, 60, 103), Outline);
        QCOMPARE(at(image, 60, 102), Disc);
        QCOMPARE(at(image, 8, 52), Outline);
        QCOMPARE(at(image, 10, 52), Disc);
        QCOMPARE(at(image, 111, 52), Outline);
        QCOMPARE(at(image, 110, 52), Disc);
        QCOMPARE(at(image, 2, 2), rgb(pie.palette().color(QPalette::Button)));
    }
};

QTEST_MAIN(TestPieChartControl)
#include "tst_pie_chart_control.moc"
