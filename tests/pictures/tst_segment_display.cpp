// The seven-segment clock display: metrics, character positions and colours, on rendered pixels.
#include "diagram/segment_display.h"

#include <QRegularExpression>
#include <QTime>
#include <QtTest>

using zv::SegmentDisplay;

namespace {

constexpr unsigned Top = 0x80, UpperRight = 0x40, LowerRight = 0x20, Bottom = 0x10, LowerLeft = 0x08,
                   UpperLeft = 0x04, Middle = 0x02;

QImage renderDisplay(SegmentDisplay &display)
{
    return display.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The middle pixel of each segment of the character at x, with thickness t and length l.
struct SegmentPoint {
    unsigned bit;
    QPoint point;
};
std::vector<SegmentPoint> segmentMiddles(int x, int t, int l)
{
    return {
        {Top, {x + (2 * t + l) / 2, t}},
        {UpperRight, {x + l + t, (2 * t + l + 2 * t) / 2}},
        {LowerRight, {x + l + t, (l + 4 * t + 2 * l + 3 * t) / 2}},
        {Bottom, {x + (2 * t + l) / 2, 2 * l + 4 * t}},
        {LowerLeft, {x + t, (l + 4 * t + 2 * l + 3 * t) / 2}},
        {UpperLeft, {x + t, (2 * t + l + 2 * t) / 2}},
        {Middle, {x + (2 * t + l) / 2, l + 3 * t}},
    };
}

// The columns from..to-1 of an image, as an image of their own.
QImage columns(const QImage &image, int from, int to)
{
    return image.copy(from, 0, to - from, image.height());
}

} // namespace

class TestSegmentDisplay : public QObject {
    Q_OBJECT

  private slots:
    void metrics_data();
    void metrics();
    void metricsStayAfterResize();
    void charactersOfATime();
    void segments_data();
    void segments();
    void colonDrawsNoUnlitSegments();
    void pointDrawsItsShortLine();
    void mainWindowColours();
    void systemColours();
    void showTimeGivesTheLocalTime();
    void initialText();
};

void TestSegmentDisplay::metrics_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("thickness");
    QTest::addColumn<int>("length");
    QTest::newRow("34 pixels") << 34 << 2 << 11;
    QTest::newRow("10 pixels: thickness raised to 1") << 10 << 1 << 3;
    QTest::newRow("35 pixels: the clock of the main window") << 35 << 2 << 12;
    QTest::newRow("2 pixels: both raised to 1") << 2 << 1 << 1;
    QTest::newRow("50 pixels") << 50 << 3 << 17;
    QTest::newRow("100 pixels") << 100 << 6 << 35;
}

void TestSegmentDisplay::metrics()
{
    QFETCH(int, height);
    QFETCH(int, thickness);
    QFETCH(int, length);
    SegmentDisplay display;
    display.resize(200, height);
    QCOMPARE(display.segmentThickness(), 0); // not before the first paint
    renderDisplay(display);
    QCOMPARE(display.segmentThickness(), thickness);
    QCOMPARE(display.segmentLength(), length);
}

void TestSegmentDisplay::metricsStayAfterResize()
{
    SegmentDisplay display;
    display.resize(200, 34);
    renderDisplay(display);
    display.resize(400, 100);
    const QImage image = renderDisplay(display);
    QCOMPARE(display.segmentThickness(), 2);
    QCOMPARE(display.segmentLength(), 11);
    // The "0" is still drawn at the old size: nothing below its bottom segment at row 30.
    for (int y = 34; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(at(image, x, y), QColor(Qt::black));
}

void TestSegmentDisplay::charactersOfATime()
{
    const std::string text = "12:34:56";
    const std::vector<int> expected = {0, 19, 32, 44, 63, 76, 88, 107};
    SegmentDisplay display;
    display.resize(140, 34);
    display.setText(text);
    const QImage whole = renderDisplay(display);

    // Each character looks exactly like the same character drawn alone at x = 0, shifted to its
    // place; nothing else is drawn.
    QImage rest = whole;
    int previousRight = -1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        SegmentDisplay alone;
        alone.resize(140, 34);
        alone.setText(std::string(1, text[i]));
        const QImage single = renderDisplay(alone);
        int left = single.width(), right = -1;
        for (int y = 0; y < single.height(); ++y)
            for (int x = 0; x < single.width(); ++x)
                if (at(single, x, y) != QColor(Qt::black)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right >= 0);
        const int from = expected[i];
        QVERIFY(from + left > previousRight); // the characters do not touch
        previousRight = from + right;
        QVERIFY(from + right < whole.width());
        QVERIFY2(columns(whole, from + left, from + right + 1) == columns(single, left, right + 1),
                 qPrintable(QStringLiteral("character %1 at x = %2").arg(QChar(text[i])).arg(from)));
        for (int y = 0; y < rest.height(); ++y)
            for (int x = from + left; x <= from + right; ++x)
                rest.setPixelColor(x, y, Qt::black);
    }
    QImage black(whole.size(), QImage::Format_RGB32);
    black.fill(Qt::black);
    QCOMPARE(rest, black);
    // And the characters do sit there: the upper-right segment of "1" at x = 0 + L + t = 13,
    // of "2" at 19 + 13 = 32, of "4" at 63 + 13 = 76, of "6" at 107 + 2 = 109 (its upper left).
    const QColor lit(0, 255, 0);
    QCOMPARE(at(whole, 13, 9), lit);
    QCOMPARE(at(whole, 32, 9), lit);
    QCOMPARE(at(whole, 76, 9), lit);
    QCOMPARE(at(whole, 109, 9), lit);
    // The colons' dots at x from 32 + 8 and 76 + 8, rows L = 11 and 2L + t = 24.
    QCOMPARE(at(whole, 40, 11), lit);
    QCOMPARE(at(whole, 40, 24), lit);
    QCOMPARE(at(whole, 84, 11), lit);
    QCOMPARE(at(whole, 84, 24), lit);
}

void TestSegmentDisplay::segments_data()
{
    QTest::addColumn<char>("character");
    QTest::addColumn<unsigned>("mask");
    QTest::newRow("0") << '0' << 0xFCu;
    QTest::newRow("1: the two on the right") << '1' << (UpperRight | LowerRight);
    QTest::newRow("2") << '2' << 0xDAu;
    QTest::newRow("3") << '3' << 0xF2u;
    QTest::newRow("4") << '4' << 0x66u;
    QTest::newRow("5") << '5' << 0xB6u;
    QTest::newRow("6") << '6' << 0xBEu;
    QTest::newRow("7") << '7' << 0xE0u;
    QTest::newRow("8: every segment") << '8' << 0xFEu;
    QTest::newRow("9") << '9' << 0xF6u;
    QTest::newRow("minus: the middle one") << '-' << unsigned(Middle);
    QTest::newRow("a letter: nothing of its own") << 'A' << 0u;
    QTest::newRow("a space") << ' ' << 0u;
}

void TestSegmentDisplay::segments()
{
    QFETCH(char, character);
    QFETCH(unsigned, mask);
    SegmentDisplay display;
    display.resize(60, 34);
    display.setText(std::string(1, character));
    const QImage image = renderDisplay(display);
    const QColor lit(0, 255, 0), unlit(0, 85, 0);
    for (const SegmentPoint &s : segmentMiddles(0, 2, 11))
        QCOMPARE(at(image, s.point.x(), s.point.y()), (mask & s.bit) ? lit : unlit);
    // Between the segments lies the background.
    QCOMPARE(at(image, 7, 9), QColor(Qt::black));
    QCOMPARE(at(image, 7, 22), QColor(Qt::black));
    QCOMPARE(at(image, 30, 15), QColor(Qt::black));
}

void TestSegmentDisplay::colonDrawsNoUnlitSegments()
{
    SegmentDisplay display;
    display.resize(60, 34);
    display.setText(":");
    const QImage image = renderDisplay(display);
    const QColor lit(0, 255, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = at(image, x, y);
            QVERIFY2(c == lit || c == QColor(Qt::black), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
    // Two dots from x = 4t = 8 to L/2 + 2t = 9, at rows L = 11 and 2L + t = 24.
    QCOMPARE(at(image, 8, 11), lit);
    QCOMPARE(at(image, 9, 24), lit);
    QCOMPARE(at(image, 8, 17), QColor(Qt::black));
}

void TestSegmentDisplay::pointDrawsItsShortLine()
{
    SegmentDisplay display;
    display.resize(60, 34);
    display.setText(".");
    const QImage image = renderDisplay(display);
    // From (2t, 2L + 4t) = (4, 30) towards (L / 2, 30) = (5, 30), over the unlit bottom segment.
    QCOMPARE(at(image, 4, 30), QColor(0, 255, 0));
    QCOMPARE(at(image, 10, 30), QColor(0, 85, 0));
    QCOMPARE(at(image, 13, 9), QColor(0, 85, 0)); // the other segments are unlit
}

void TestSegmentDisplay::mainWindowColours()
{
    // The order in which the main window sets them.
    SegmentDisplay display;
    display.resize(130, 35);
    display.setOffSegmentColour(QColor(0, 0, 255));
    display.setBackgroundColour(QColor(0, 0, 128));
    display.setSegmentColour(QColor(255, 0, 0));
    display.setText("1");
    const QImage image = renderDisplay(display);
    const int t = 2, l = 12;
    QCOMPARE(display.segmentLength(), l);
    QCOMPARE(at(image, l + t, 9), QColor(255, 0, 0));           // upper right, lit
    QCOMPARE(at(image, (2 * t + l) / 2, t), QColor(0, 0, 255)); // top, unlit in the colour set
    QCOMPARE(at(image, 8, 10), QColor(0, 0, 128));              // background
    QCOMPARE(at(image, 120, 30), QColor(0, 0, 128));
    QCOMPARE(display.offSegmentColour(), QColor(0, 0, 255));
}

void TestSegmentDisplay::systemColours()
{
    SegmentDisplay display;
    display.resize(60, 34);
    display.setBackgroundColour(QColor());
    display.setSegmentColour(QColor());
    QCOMPARE(display.backgroundColour(), display.palette().color(QPalette::Button));
    QCOMPARE(display.segmentColour(), display.palette().color(QPalette::ButtonText));
    const QImage image = renderDisplay(display);
    QCOMPARE(at(image, 50, 5), display.palette().color(QPalette::Button));
    QCOMPARE(at(image, 13, 9), display.palette().color(QPalette::ButtonText)); // "0" lights it
}

void TestSegmentDisplay::showTimeGivesTheLocalTime()
{
    SegmentDisplay display;
    const QTime before = QTime::currentTime();
    display.showTime("%H:%M:%S");
    const QTime after = QTime::currentTime();
    const QString shown = QString::fromStdString(display.text());
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(shown).hasMatch(),
             qPrintable(shown));
    const QTime time = QTime::fromString(shown, QStringLiteral("HH:mm:ss"));
    QVERIFY(time.isValid());
    // Whole seconds: the time shown lies between the two readings, cut to the second. The C clock
    // is the kernel's coarse one and may lag the precise reading by a tick, so one second earlier
    // than the first reading still counts; the day may turn over in between.
    const QTime low = QTime(before.hour(), before.minute(), before.second());
    const int sinceLow = (low.secsTo(time) + 86400) % 86400;
    const int span = (low.secsTo(after) + 86400) % 86400;
    QVERIFY2(sinceLow <= span || sinceLow == 86400 - 1, qPrintable(shown));

    display.showTime("%Y");
    QCOMPARE(QString::fromStdString(display.text()), QString::number(QDate::currentDate().year()));
}

void TestSegmentDisplay::initialText()
{
    SegmentDisplay display;
    QCOMPARE(display.text(), std::string("0"));
    QCOMPARE(display.backgroundColour(), QColor(Qt::black));
    QCOMPARE(display.segmentColour(), QColor(0, 255, 0));
    QCOMPARE(display.offSegmentColour(), QColor(0, 85, 0));
}

QTEST_MAIN(TestSegmentDisplay)
#include "tst_segment_display.moc"
