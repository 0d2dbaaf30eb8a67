#include "core/cp1250.h"
#include "core/reduction.h"
#include "diagram/model/diagram_stats.h"
#include "diagram/model/link_ends.h"

#include <QtTest>

#include <set>

using namespace zv;

namespace {

DiagramStats statsOf(std::initializer_list<std::pair<int, int>> counts)
{
    DiagramStats s;
    for (auto [n, c] : counts) {
        s.counts[static_cast<std::size_t>(n)] = c;
        s.total += c;
    }
    return s;
}

const DiagramLink &link(int a, int b)
{
    for (const DiagramLink &l : DiagramLinkTable)
        if (l.a == a && l.b == b) return l;
    qFatal("no link %d-%d", a, b);
}

} // namespace

class TestDiagramModel : public QObject {
    Q_OBJECT

  private slots:
    void countsJanNovak()
    {
        const DiagramStats s = countDiagramLetters(fullName("Jan", "", cp1250::fromUtf8("Novák")));
        const std::array<int, 10> expected = {2, 3, 1, 0, 1, 2, 1, 0, 0, 0};
        QCOMPARE(s.counts, expected);
        QCOMPARE(s.total, 8);
        const int angles[9] = {135, 45, 0, 45, 90, 45, 0, 0, 0};
        const char *percent[9] = {"37.5", "12.5", "0.0", "12.5", "25.0", "12.5", "0.0", "0.0", "0.0"};
        for (int n = 1; n <= 9; ++n) {
            QCOMPARE(pieAngle(s, n), angles[n - 1]);
            QCOMPARE(QString::fromStdString(formatPercent(relativeFrequency(s, n))), QString(percent[n - 1]));
        }
    }

    void caseAndStrangersCount()
    {
        const DiagramStats upper = countDiagramLetters(cp1250::fromUtf8("ŘEHOŘ"));
        const DiagramStats lower = countDiagramLetters(cp1250::fromUtf8("řehoř"));
        QCOMPARE(upper.counts, lower.counts);
        const DiagramStats odd = countDiagramLetters("a1-b.");
        QCOMPARE(odd.total, 2);
        QCOMPARE(odd.counts[0], 3);
        // "ch" is two letters, c and h.
        const DiagramStats ch = countDiagramLetters("ch");
        QCOMPARE(ch.counts[3], 1);
        QCOMPARE(ch.counts[8], 1);
        QCOMPARE(ch.total, 2);
        // The total is made afresh, never carried over.
        QCOMPARE(countDiagramLetters("").total, 0);
    }

    void angleAndFrequency_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("percent");
        QTest::newRow("a third") << 1 << 3 << 120 << "33.3";
        QTest::newRow("a seventh truncates") << 1 << 7 << 51 << "14.3";
        QTest::newRow("a sixteenth rounds up") << 1 << 16 << 22 << "6.3";
        QTest::newRow("three sixteenths") << 3 << 16 << 67 << "18.8";
        QTest::newRow("all") << 5 << 5 << 360 << "100.0";
        QTest::newRow("two thirds") << 2 << 3 << 240 << "66.7";
        QTest::newRow("one of 80") << 1 << 80 << 4 << "1.3";
    }
    void angleAndFrequency()
    {
        QFETCH(int, count);
        QFETCH(int, total);
        QFETCH(int, angle);
        QFETCH(QString, percent);
        const DiagramStats s = statsOf({{1, count}, {2, total - count}});
        QCOMPARE(pieAngle(s, 1), angle);
        QCOMPARE(QString::fromStdString(formatPercent(relativeFrequency(s, 1))), percent);
    }

    void anglesMayFallShortOf360()
    {
        const DiagramStats s = statsOf({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}});
        int sum = 0;
        for (int n = 1; n <= 9; ++n)
            sum += pieAngle(s, n);
        QCOMPARE(sum, 7 * 51);
    }

    void rings_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("tens");
        QTest::addColumn<int>("units");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("1") << 1 << 0 << 1;
        QTest::newRow("9") << 9 << 0 << 9;
        QTest::newRow("10") << 10 << 1 << 0;
        QTest::newRow("23") << 23 << 2 << 3;
    }
    void rings()
    {
        QFETCH(int, count);
        QFETCH(int, tens);
        QFETCH(int, units);
        QCOMPARE(ringsOf(count), (Rings{tens, units}));
    }

    void gridAndTables()
    {
        const int expectedGrid[3][3] = {{3, 6, 9}, {2, 5, 8}, {1, 4, 7}};
        for (int n = 1; n <= 9; ++n)
            QCOMPARE(expectedGrid[cellOf(n).row][cellOf(n).column], n);

        // Each link joins neighbours, b to the right of a or directly above it, no link twice.
        std::set<std::pair<int, int>> seen;
        int inBoth = 0;
        for (const DiagramLink &l : DiagramLinkTable) {
            const GridCell a = cellOf(l.a), b = cellOf(l.b);
            QVERIFY(seen.insert({l.a, l.b}).second);
            QVERIFY((b.column == a.column + 1 && std::abs(b.row - a.row) <= 1) ||
                    (b.column == a.column && b.row == a.row - 1));
            const bool diamond = (l.a == 2 && (l.b == 4 || l.b == 6)) || (l.b == 8 && (l.a == 4 || l.a == 6));
            QCOMPARE(l.dotted(), diamond);
            inBoth += l.inMaleFemale;
            // In the male/female diagram only odd-odd links through 5 and even-even links remain.
            if (l.inMaleFemale) QCOMPARE(l.a % 2, l.b % 2);
        }
        QCOMPARE(inBoth, 8);
        QCOMPARE(DiagramLinkTable[0].a, 1);
        QCOMPARE(DiagramLinkTable[19].b, 6);
        QCOMPARE(link(5, 7).colour, (Rgb{255, 0, 0}));
        QCOMPARE(link(2, 5).colour, (Rgb{0, 190, 80}));

        QCOMPARE(QString::fromStdString(cp1250::toUtf8(numberLabels()[1])), "1. Osobní potenciál");
        QCOMPARE(QString::fromStdString(cp1250::toUtf8(numberKeywords()[9])).split('\n').size(), 5);
        QCOMPARE(QString::fromStdString(cp1250::toUtf8(numberKeywords()[8])).split('\n').last(),
                 "Dharma:dělejme,co je třeba");
        QVERIFY(numberKeywords()[0].empty());
        QCOMPARE(NumberColours[2].textColour, (Rgb{0, 0, 255}));
    }

    void linksAndArrows()
    {
        const DiagramStats onlyTwoAndFive = statsOf({{2, 1}, {5, 1}});
        QVERIFY(linkVisible(onlyTwoAndFive, DiagramMode::Full, link(2, 5)));
        int shown = 0;
        for (const DiagramLink &l : DiagramLinkTable)
            shown += linkVisible(onlyTwoAndFive, DiagramMode::MaleFemale, l);
        QCOMPARE(shown, 0);

        const DiagramStats oneAndFive = statsOf({{1, 3}, {5, 1}});
        QVERIFY(linkVisible(oneAndFive, DiagramMode::MaleFemale, link(1, 5)));
        QCOMPARE(arrowEnds(oneAndFive, link(1, 5)), (ArrowEnds{false, true}));
        QVERIFY(!linkVisible(oneAndFive, DiagramMode::Full, link(1, 2)));

        const DiagramStats weakerA = statsOf({{1, 1}, {5, 2}});
        QCOMPARE(arrowEnds(weakerA, link(1, 5)), (ArrowEnds{true, false}));
        const DiagramStats equal = statsOf({{1, 2}, {5, 2}});
        QCOMPARE(arrowEnds(equal, link(1, 5)), (ArrowEnds{true, true}));
    }

    void linkEndsBetweenRings_data()
    {
        // The rings of the diagram window with c = 135: one ring of a number is its cell shrunk by 41,
        // its outer rectangle that ring grown by 4 (61 wide, radius 30); three rings reach out to a
        // shrink of 33 (77 wide, radius 38). Numbers 1, 2, 3, 4 and 5 sit with their centres at
        // (67, 337), (67, 202), (67, 67), (202, 337) and (202, 202).
        QTest::addColumn<QRect>("ringA");
        QTest::addColumn<QRect>("ringB");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        const QRect one(37, 307, 61, 61), two(37, 172, 61, 61), three(37, 37, 61, 61);
        const QRect four(172, 307, 61, 61), five(172, 172, 61, 61);
        QTest::newRow("1-2, vertical") << one << two << QPoint(67, 307) << QPoint(67, 232);
        QTest::newRow("1-4, level") << one << four << QPoint(97, 337) << QPoint(172, 337);
        // 30 * cos 45 degrees = 21.21: 88.21 and 315.79 are cut to 88 and 315.
        QTest::newRow("1-5, rising") << one << five << QPoint(88, 315) << QPoint(180, 223);
        QTest::newRow("3-5, falling") << three << five << QPoint(88, 88) << QPoint(180, 180);
        // 38 * cos 45 degrees = 26.87.
        QTest::newRow("1-5, three rings on 1")
            << QRect(29, 299, 77, 77) << five << QPoint(93, 310) << QPoint(180, 223);
        // A ring of radius 300 reaches beyond the grid: 202 - 212.13 = -10.13 is cut toward zero.
        QTest::newRow("3-5, a huge ring on 5")
            << three << QRect(-98, -98, 600, 600) << QPoint(88, 88) << QPoint(-10, -10);
        // The printed page at 600 dots per inch: one ring of 1 and of 2, each grown by one unit,
        // 341 wide (radius 170) about the centres (1605, 4352) and (1605, 3549).
        QTest::newRow("1-2 on the printed page") << QRect(1435, 4182, 341, 341) << QRect(1435, 3379, 341, 341)
                                                 << QPoint(1605, 4182) << QPoint(1605, 3719);
    }
    void linkEndsBetweenRings()
    {
        QFETCH(QRect, ringA);
        QFETCH(QRect, ringB);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        const LinkEnds ends = linkEnds({ringA.x(), ringA.y(), ringA.width(), ringA.height()},
                                       {ringB.x(), ringB.y(), ringB.width(), ringB.height()});
        QCOMPARE(QPoint(ends.start.x, ends.start.y), start);
        QCOMPARE(QPoint(ends.end.x, ends.end.y), end);
    }

    void arrowHeadCorners_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<double>("beyond");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("halfWidth");
        QTest::addColumn<QList<QPoint>>("corners"); // tip, wing, base, wing
        // The diagram window's head (3 beyond, 10 long, 5 to each side) on a level line: the tip at
        // 100 + 3, the base at 103 - 10, the wings 5 below and above it.
        QTest::newRow("level") << QPoint(0, 0) << QPoint(100, 0) << 3.0 << 10.0 << 5.0
                               << QList<QPoint>({{103, 0}, {93, 5}, {93, 0}, {93, -5}});
        // The window's link 1-2 runs up from (67, 307) to (67, 232): the direction (0, -1).
        QTest::newRow("upward") << QPoint(67, 307) << QPoint(67, 232) << 3.0 << 10.0 << 5.0
                                << QList<QPoint>({{67, 229}, {72, 239}, {67, 239}, {62, 239}});
        // Direction (0.6, 0.8): tip (31.8, 42.4), base (25.8, 34.4), wings (25.8 - 4, 34.4 + 3) and
        // (25.8 + 4, 34.4 - 3).
        QTest::newRow("slanted") << QPoint(0, 0) << QPoint(30, 40) << 3.0 << 10.0 << 5.0
                                 << QList<QPoint>({{31, 42}, {21, 37}, {25, 34}, {29, 31}});
        // The same mirrored through the origin: negative coordinates are cut toward zero.
        QTest::newRow("slanted back") << QPoint(0, 0) << QPoint(-30, -40) << 3.0 << 10.0 << 5.0
                                      << QList<QPoint>({{-31, -42}, {-21, -37}, {-25, -34}, {-29, -31}});
        // Fractional page sizes, direction (0.6, 0.8): tip (3.9, 5.2), base (0.9, 1.2), wings
        // (-1.1, 2.7) and (2.9, -0.3); -1.1 and -0.3 are cut to -1 and 0.
        QTest::newRow("fractional") << QPoint(0, 0) << QPoint(3, 4) << 1.5 << 5.0 << 2.5
                                    << QList<QPoint>({{3, 5}, {-1, 2}, {0, 1}, {2, 0}});
        // The printed page's head (u beyond, 2u long, u to each side) with u = 5 on its link 1-2.
        QTest::newRow("printed page")
            << QPoint(1605, 4182) << QPoint(1605, 3719) << 5.0 << 10.0 << 5.0
            << QList<QPoint>({{1605, 3714}, {1610, 3724}, {1605, 3724}, {1600, 3724}});
    }
    void arrowHeadCorners()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(double, beyond);
        QFETCH(double, length);
        QFETCH(double, halfWidth);
        QFETCH(QList<QPoint>, corners);
        ArrowHead head;
        QVERIFY(arrowHead({from.x(), from.y()}, {to.x(), to.y()}, beyond, length, halfWidth, head));
        const QList<QPoint> got({{head.tip.x, head.tip.y},
                                 {head.wing1.x, head.wing1.y},
                                 {head.base.x, head.base.y},
                                 {head.wing2.x, head.wing2.y}});
        QCOMPARE(got, corners);
    }

    void noArrowHeadWithoutDirection()
    {
        ArrowHead head{{1, 1}, {2, 2}, {3, 3}, {4, 4}};
        QVERIFY(!arrowHead({40, 50}, {40, 50}, 3, 10, 5, head));
        QCOMPARE(head, (ArrowHead{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    }
};

QTEST_APPLESS_MAIN(TestDiagramModel)
#include "tst_diagram_model.moc"
