#include "print/page_figure.h"
#include "print/print_job.h"

#include "core/cp1250.h"
#include "diagram/model/diagram_stats.h"
#include "platform/device_context.h"
#include "print_pixels.h"

#include <QtTest>

using namespace zv;
using namespace print_pixels;
using Counts = std::array<int, 10>;

namespace {

FigureData person(const char *fullNameUtf8, const char *birthDate = "5.12.1970",
                  DiagramMode mode = DiagramMode::Full)
{
    FigureData data;
    data.fullName = cp1250::fromUtf8(fullNameUtf8);
    data.birthDateText = birthDate;
    data.counts = countDiagramLetters(data.fullName).counts;
    data.mode = mode;
    return data;
}

FigureData withCounts(std::array<int, 10> counts, DiagramMode mode = DiagramMode::Full)
{
    FigureData data;
    data.fullName = "Jan  Novak";
    data.birthDateText = "X.X.X";
    data.counts = counts;
    data.mode = mode;
    return data;
}

// The preview as the dialog draws it, on a dialog-grey client.
QImage preview(const FigureData &data, const PrintOptions &options)
{
    QImage image(513, 400, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    const LineColourTable colours(options.blackAndWhite);
    {
        DeviceContext dc(&image);
        dc.fillRect(FigureParameters::preview().pageRect, Qt::white);
        dc.rectangle(FigureParameters::preview().pageRect);
        PageFigure(data, options, colours, FigureParameters::preview()).draw(dc);
    }
    return image;
}

QImage printed(const FigureData &data, const PrintOptions &options, const char *name)
{
    const QImage page = renderPrintedPage(6814, data, options);
    keep(page, QString::fromLatin1(name));
    return page;
}

bool hasInk(const QImage &image, QRect within)
{
    return !boundingBox(
                image, [](QRgb p) { return p != 0xffffff; }, within)
                .isNull();
}

const QRgb White = rgb(255, 255, 255);
const QRgb Black = rgb(0, 0, 0);
const QRgb DarkGrey = rgb(70, 70, 70);
const QRgb LinkGrey = rgb(128, 128, 128);
const QRgb LightGrey = rgb(150, 150, 150);
const QRgb Blue = rgb(0, 0, 255);
const QRgb Red = rgb(255, 0, 0);
const QRgb Lime = rgb(0, 255, 0);
const QRgb Orange = rgb(255, 153, 51);
const QRgb Cyan = rgb(0, 255, 255);
const QRgb LinkGreen = rgb(0, 190, 80);
const Counts EveryNumber{0, 1, 2, 3, 4, 5, 6, 7, 8, 12};

} // namespace

class TestPageFigure : public QObject {
    Q_OBJECT

  private slots:
    void printedLayoutForA4At600Dpi()
    {
        // A4 at 600 dots per inch has 6814 printable rows.
        const PageLayout l = layoutPage(FigureParameters::printedPage(6814));
        QCOMPARE(l.u, 6814.0f / 297.0f);
        QVERIFY(qAbs(l.u - 22.94276f) < 1e-5f);
        QCOMPARE(l.pageRect, QRect(0, 0, 4817, 6814));
        QCOMPARE(l.gridRect.topLeft(), QPoint(1204, 2345));
        QCOMPARE(l.gridMove, 642);
        QCOMPARE(l.cell, 803);
        QCOMPARE(l.band.top(), 917);
        QCOMPARE(l.band.top() + l.band.height(), 1881);
        QCOMPARE(l.nameFont, 206);
        QCOMPARE(l.subtitleFont, 45);
        QCOMPARE(l.birthDateFont, 91);
        QCOMPARE(l.digitFont, 458);
        QCOMPARE(l.statisticsFont, 114);
        QCOMPARE(l.subtitleBottom, 1537);
        QCOMPARE(l.birthDateBottom, 1697);
        const FigureParameters p = FigureParameters::printedPage(6814);
        QCOMPARE(p.gridPenWidth, 22);
        QCOMPARE(p.unitRingPenWidth, 11);
        QCOMPARE(p.tenRingPenWidth, 15);
        QCOMPARE(l.linkPenWidth, 22);
        QCOMPARE(l.ringShrink, 275);
        QCOMPARE(l.ringGrowth(1), 22);
        QCOMPARE(l.ringGrowth(2), 45);
        QCOMPARE(l.ringGrowth(3), 68);
        QCOMPARE(l.ringGap, 22);
        QCOMPARE(l.statisticsColumn1.left(), 917);
        QCOMPARE(l.statisticsColumn2.left(), 2522);
        QCOMPARE(l.statisticsColumn1.top(), 5110);
        QCOMPARE(l.statisticsLine, 114);
        // Cell 1 is the bottom left one, cell 9 the top right one.
        QCOMPARE(l.cellRect[1], QRect(1204, 2345 + 2 * 803, 803, 803));
        QCOMPARE(l.cellRect[9], QRect(1204 + 2 * 803, 2345, 803, 803));
    }

    void previewLayout()
    {
        const FigureParameters p = FigureParameters::preview();
        const PageLayout l = layoutPage(p);
        QCOMPARE(l.pageRect, QRect(65, 55, 210, 297));
        QCOMPARE(l.gridRect.topLeft(), QPoint(117, 142));
        QCOMPARE(l.cell, 35);
        QCOMPARE(l.gridMove, 0);
        QCOMPARE(l.band.top(), 95);
        QCOMPARE(l.band.top() + l.band.height(), 137);
        QCOMPARE(l.subtitleBottom, 122);
        QCOMPARE(l.birthDateBottom, 129);
        QCOMPARE(l.digitFont, 20);
        QCOMPARE(l.ringShrink, 12);
        QCOMPARE(l.statisticsColumn1.topLeft(), QPoint(105, 264));
        QCOMPARE(l.statisticsColumn2.left(), 175);
        QCOMPARE(p.gridPenWidth, 1);
        QVERIFY(!p.printing);
    }

    void pageOfThe297PixelPrinterMatchesThePreviewUnits()
    {
        // One printer pixel per page unit: the preview's sizes, but the page at (0, 0), the grid moved
        // down by trunc(0.8 c) and the statistics from three quarters of the height.
        const FigureParameters p = FigureParameters::printedPage(297);
        const PageLayout l = layoutPage(p);
        QCOMPARE(l.u, 1.0f);
        QCOMPARE(l.pageRect, QRect(0, 0, 210, 297));
        QCOMPARE(l.cell, 35);
        QCOMPARE(l.gridMove, 28);
        QCOMPARE(l.gridRect.topLeft(), QPoint(52, 74 + 28));
        QCOMPARE(l.digitFont, 20);
        QCOMPARE(l.statisticsColumn1.top(), 222);
        QVERIFY(p.printing);
    }

    void gridLinesOnThePrintedPage()
    {
        // Grid origin (1204, 2345), cell 803, a pen of 22 pixels centred on each line.
        const QImage page = printed(person("Jan  Novák"), PrintOptions(), "lines");
        QCOMPARE(page.size(), QSize(4817, 6814));
        const int L = 1204, T = 2345, c = 803;
        for (int x : {L, L + c, L + 2 * c, L + 3 * c}) {
            QCOMPARE(at(page, x - 11, T + 30), Black);
            QCOMPARE(at(page, x + 10, T + 30), Black);
            QVERIFY(at(page, x - 12, T + 30) != Black);
            QVERIFY(at(page, x + 11, T + 30) != Black);
        }
        for (int y : {T, T + c, T + 2 * c, T + 3 * c}) {
            QCOMPARE(at(page, L + 30, y - 11), Black);
            QCOMPARE(at(page, L + 30, y + 10), Black);
            QVERIFY(at(page, L + 30, y - 12) != Black);
            QVERIFY(at(page, L + 30, y + 11) != Black);
        }
        // The dark grey square under the grid, white page around it.
        QCOMPARE(at(page, L + 40, T + 40), DarkGrey);
        QCOMPARE(at(page, L - 40, T + 40), White);
        QCOMPARE(at(page, L + 40, T - 40), White);
    }

    void ringsOfACountOf25()
    {
        // Two red ten rings nearest the digit, then five blue unit rings: ring k is the cell shrunk
        // by 275 and grown by trunc(k u), the ten pen 15 wide, the unit pen 11.
        const QImage page =
            printed(withCounts(Counts{0, 0, 0, 0, 0, 25, 0, 0, 0, 0}), PrintOptions(), "rings25");
        const int cellLeft = 1204 + 803, middle = 2345 + 803 + 401;
        const int insets[] = {253, 230, 207, 184, 161, 138, 115};
        for (int k = 1; k <= 7; ++k) {
            const int x = cellLeft + insets[k - 1];
            QCOMPARE(at(page, x, middle), k <= 2 ? Red : Blue);
            QCOMPARE(at(page, x + 11, middle), DarkGrey); // the gap before the next ring inwards
        }
        QCOMPARE(at(page, cellLeft + 115 - 12, middle), DarkGrey);
    }

    void arrowheadsByTheCounts_data()
    {
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<bool>("headAtA");
        QTest::addColumn<bool>("headAtB");
        QTest::newRow("equal") << Counts{0, 1, 1, 0, 0, 0, 0, 0, 0, 0} << true << true;
        QTest::newRow("2 is the weaker") << Counts{0, 2, 1, 0, 0, 0, 0, 0, 0, 0} << false << true;
        QTest::newRow("1 is the weaker") << Counts{0, 1, 2, 0, 0, 0, 0, 0, 0, 0} << true << false;
    }
    void arrowheadsByTheCounts()
    {
        QFETCH(Counts, counts);
        QFETCH(bool, headAtA);
        QFETCH(bool, headAtB);
        const QImage page = printed(withCounts(counts), PrintOptions(), "arrows");
        // The vertical lime link 1-2 at x 1605 runs from above ring 1 to below ring 2. Its line is 22
        // wide (1594..1615); a head is 46 wide at its base, 2 units behind its tip.
        const int ring1Top = counts[1] == 1 ? 4182 : 4159; // the outer ring grown by one unit
        const int ring2Bottom = counts[2] == 1 ? 3719 : 3742;
        QCOMPARE(at(page, 1605, (ring1Top + ring2Bottom) / 2), Lime);
        QCOMPARE(at(page, 1623, ring2Bottom + 16) == Lime, headAtB);
        QCOMPARE(at(page, 1623, ring1Top - 16) == Lime, headAtA);
        QCOMPARE(at(page, 1587, ring2Bottom + 16) == Lime, headAtB);
        QCOMPARE(at(page, 1587, ring1Top - 16) == Lime, headAtA);
    }

    void blackAndWhite()
    {
        PrintOptions options;
        const FigureData data = withCounts(EveryNumber);
        const QRect page = FigureParameters::preview().pageRect;
        const QImage colour = preview(data, options);
        options.blackAndWhite = true;
        const QImage grey = preview(data, options);
        keep(colour, "preview-colour");
        keep(grey, "preview-black-and-white");

        const QSet<QRgb> allowed{White, Black, DarkGrey, LinkGrey, LightGrey};
        const QSet<QRgb> used = colours(grey, page);
        QVERIFY2(allowed.contains(used), "a colour in the black and white page");
        QVERIFY(used.contains(LinkGrey));  // the four grey links stay grey
        QVERIFY(used.contains(LightGrey)); // unit rings
        for (QRgb c : {Orange, Cyan, LinkGreen, Blue, Red, Lime})
            QVERIFY(colours(colour, page).contains(c));
        // The orange link 1-4 in the bottom row, left of the line between the cells at x 152.
        QCOMPARE(at(colour, 150, 229), Orange);
        QCOMPARE(at(grey, 150, 229), Black);

        // On paper the ten ring of the 12 nines is black, their unit rings light grey, the digit black.
        const QImage paper = printed(data, options, "black-and-white");
        const int nineLeft = 1204 + 2 * 803, nineMiddle = 2345 + 401;
        QCOMPARE(at(paper, nineLeft + 253, nineMiddle), Black);
        QCOMPARE(at(paper, nineLeft + 230, nineMiddle), LightGrey);
        QCOMPARE(at(paper, nineLeft + 207, nineMiddle), LightGrey);
        QVERIFY(!colours(paper, QRect(1204, 2345, 2409, 2409)).contains(Blue));
    }

    void greyLinksDottedOnScreenSolidOnPaper()
    {
        // Only 2 and 4 occur: the grey link 2-4 alone, a diagonal.
        const FigureData data = withCounts(Counts{0, 0, 1, 0, 1, 0, 0, 0, 0, 0});
        const QImage screen = preview(data, PrintOptions());
        const QImage paper = printed(data, PrintOptions(), "grey-link");
        // On the screen the diagonal from (138, 198) to (164, 224) is dotted: three pixels on, three off.
        for (int i : {6, 7, 8, 12, 13, 14, 18, 19, 20})
            QCOMPARE(at(screen, 138 + i, 198 + i), LinkGrey);
        for (int i : {9, 10, 11, 15, 16, 17})
            QCOMPARE(at(screen, 138 + i, 198 + i), DarkGrey);
        QVERIFY(count(paper, LinkGrey) > 22 * 22 * 10);
        // The middle of the diagonal from cell 2's centre (1605, 3549) to cell 4's (2408, 4352).
        QCOMPARE(at(paper, 2006, 3950), LinkGrey);
    }

    void linksOfTheTwoModes()
    {
        const QRect page = FigureParameters::preview().pageRect;
        const QImage full = preview(withCounts(EveryNumber, DiagramMode::Full), PrintOptions());
        const QImage maleFemale = preview(withCounts(EveryNumber, DiagramMode::MaleFemale), PrintOptions());
        // Orange (1-4, 4-7) and the green of 2-5-8 are links of the full diagram only; the cyan
        // diagonal and the grey diamond stay.
        QVERIFY(count(full, Orange, page) > 0);
        QVERIFY(count(full, LinkGreen, page) > 0);
        QCOMPARE(count(maleFemale, Orange, page), 0);
        QCOMPARE(count(maleFemale, LinkGreen, page), 0);
        QVERIFY(count(maleFemale, Cyan, page) > 0);
        QVERIFY(count(maleFemale, LinkGrey, page) > 0);
    }

    void aNumberWithoutLettersHasNoRingAndNoLink()
    {
        const QImage page =
            printed(withCounts(Counts{0, 3, 0, 0, 0, 0, 0, 0, 0, 0}), PrintOptions(), "alone");
        QVERIFY(colours(page, QRect(1204, 3951, 803, 803)).contains(Blue)); // the three rings of 1
        const QSet<QRgb> used = colours(page, QRect(1204, 2345, 2409, 2409));
        for (QRgb c : {Orange, Cyan, LinkGrey, LinkGreen})
            QVERIFY(!used.contains(c));
        // No ring in the empty cell 4, whose digit is yellow.
        const QSet<QRgb> cell4 = colours(page, QRect(2007 + 20, 3951 + 20, 760, 760));
        QVERIFY(!cell4.contains(Blue));
    }

    void textsAboveTheGrid_data()
    {
        QTest::addColumn<bool>("includeName");
        QTest::addColumn<bool>("includeBirthDate");
        QTest::addColumn<QString>("birthDate");
        QTest::addColumn<bool>("nameShown");
        QTest::addColumn<bool>("dateShown");
        QTest::newRow("defaults") << true << false << "5.12.1970" << true << false;
        QTest::newRow("no name") << false << false << "5.12.1970" << false << false;
        QTest::newRow("with date") << true << true << "5.12.1970" << true << true;
        QTest::newRow("part of a date") << true << true << "X.5.1990" << true << true;
        QTest::newRow("no date at all") << true << true << "X.X.X" << true << false;
    }
    void textsAboveTheGrid()
    {
        QFETCH(bool, includeName);
        QFETCH(bool, includeBirthDate);
        QFETCH(QString, birthDate);
        QFETCH(bool, nameShown);
        QFETCH(bool, dateShown);
        PrintOptions options;
        options.includeName = includeName;
        options.includeBirthDate = includeBirthDate;
        const QImage page = printed(person("Jan  Novák", birthDate.toLatin1().constData()), options, "texts");
        // The name centred in the band 917..1881 at 206 pixels, the subtitle of 45 pixels ending at
        // 1537, the date of 91 pixels ending at 1697; nothing else above the grid.
        QCOMPARE(hasInk(page, QRect(0, 1300, 4817, 180)), nameShown);
        QVERIFY(hasInk(page, QRect(0, 1492, 4817, 45)));
        QCOMPARE(hasInk(page, QRect(0, 1606, 4817, 91)), dateShown);
        QVERIFY(!hasInk(page, QRect(0, 0, 4817, 1280)));
        QVERIFY(!hasInk(page, QRect(0, 1697, 4817, 2345 - 11 - 1697)));
        const QRect subtitle = boundingBox(
            page, [](QRgb p) { return p != 0xffffff; }, QRect(0, 1492, 4817, 45));
        QVERIFY(qAbs(subtitle.center().x() - 4817 / 2) <= 2);
    }

    void subtitleNamesTheMode()
    {
        const QImage full = printed(withCounts(EveryNumber, DiagramMode::Full), PrintOptions(), "full");
        const QImage maleFemale =
            printed(withCounts(EveryNumber, DiagramMode::MaleFemale), PrintOptions(), "male-female");
        auto ink = [](const QRgb p) { return p != 0xffffff; };
        const QRect fullText = boundingBox(full, ink, QRect(0, 1492, 4817, 45));
        const QRect maleFemaleText = boundingBox(maleFemale, ink, QRect(0, 1492, 4817, 45));
        // "(zobrazení sil mužských a ženských čísel)" is about twice "(úplný diagram jména)".
        QVERIFY(maleFemaleText.width() > fullText.width() * 3 / 2);
    }

    void statisticsLines()
    {
        PrintOptions options;
        const QImage without = printed(person("Jan  Novák"), options, "without-statistics");
        options.includeStatistics = true;
        const QImage with = printed(person("Jan  Novák"), options, "statistics");
        // Nine lines of 114 pixels from 5110: column 1 from x 917, column 2 from x 2522.
        QVERIFY(!hasInk(without, QRect(0, 4800, 4817, 2014)));
        auto ink = [](const QRgb p) { return p != 0xffffff; };
        const QRect column1 = boundingBox(with, ink, QRect(0, 4800, 2522, 2014));
        const QRect column2 = boundingBox(with, ink, QRect(2522, 4800, 2295, 2014));
        QVERIFY2(column1.left() >= 917 && column1.left() < 917 + 20,
                 qPrintable(QString::number(column1.left())));
        // The second column starts with four blanks.
        QVERIFY2(column2.left() >= 2522 + 4 * 20 && column2.left() < 2522 + 4 * 35,
                 qPrintable(QString::number(column2.left())));
        QVERIFY(column1.top() >= 5110 && column1.top() < 5110 + 40);
        QVERIFY(column1.bottom() < 5110 + 9 * 114 && column1.bottom() > 5110 + 8 * 114);
        for (int n = 0; n < 9; ++n)
            QVERIFY(hasInk(with, QRect(917, 5110 + n * 114, 1500, 114)));
    }

    void statisticsRows_data()
    {
        QTest::addColumn<Counts>("counts");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("absolute");
        QTest::addColumn<QString>("relative");
        QTest::newRow("2 of 8 are 3")
            << Counts{0, 3, 1, 2, 1, 1, 0, 0, 0, 0} << 3 << QString("Číslo 3:   absolutní četnost: 2,")
            << QString("    relativní četnost (%): 25.0");
        QTest::newRow("1 of 16, half rounds up")
            << Counts{0, 1, 15, 0, 0, 0, 0, 0, 0, 0} << 1 << QString("Číslo 1:   absolutní četnost: 1,")
            << QString("    relativní četnost (%): 6.3");
        QTest::newRow("absent number")
            << Counts{0, 1, 15, 0, 0, 0, 0, 0, 0, 0} << 9 << QString("Číslo 9:   absolutní četnost: 0,")
            << QString("    relativní četnost (%): 0.0");
        QTest::newRow("one third") << Counts{4, 1, 1, 1, 0, 0, 0, 0, 0, 0} << 2
                                   << QString("Číslo 2:   absolutní četnost: 1,")
                                   << QString("    relativní četnost (%): 33.3");
        QTest::newRow("no letter at all") << Counts{} << 5 << QString("Číslo 5:   absolutní četnost: 0,")
                                          << QString("    relativní četnost (%): 0.0");
    }
    void statisticsRows()
    {
        QFETCH(Counts, counts);
        QFETCH(int, n);
        QFETCH(QString, absolute);
        QFETCH(QString, relative);
        const auto [absoluteWords, relativeWords] = statisticsRow(counts, n);
        QCOMPARE(QString::fromStdString(absoluteWords), absolute);
        QCOMPARE(QString::fromStdString(relativeWords), relative);
    }
};

QTEST_MAIN(TestPageFigure)
#include "tst_page_figure.moc"
