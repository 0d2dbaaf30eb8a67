#pragma once
// The printed name diagram: the name, a subtitle naming the kind of diagram, the birth date, the grid
// of the numbers 1..9 with their rings, the links with their arrowheads and the statistics lines.
//
// The page is 210 x 297 page units. The print dialog draws it as a miniature, one unit per screen
// pixel; the printer draws it with a unit of 1/297 of the printable height. Every length is a number
// of units times the unit scale, truncated; FigureParameters holds where the two drawings differ.
#include "diagram/model/diagram_tables.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <array>
#include <string>
#include <utility>

namespace zv {

class DeviceContext;

struct PrintOptions {
    bool includeName = true;
    bool includeBirthDate = false;
    bool includeStatistics = false;
    bool blackAndWhite = false;
    bool whiteBackground = false;
    bool showPreview = true;
};

// The link colours, [a][b] and [b][a] for the two numbers of a link. In black and white every link is
// black but the four grey ones of the diamond around 5.
class LineColourTable {
  public:
    explicit LineColourTable(bool blackAndWhite = false) { fill(blackAndWhite); }
    void fill(bool blackAndWhite);
    QColor colour(int a, int b) const { return mColours[std::size_t(a)][std::size_t(b)]; }

  private:
    std::array<std::array<QColor, 10>, 10> mColours;
};

struct FigureParameters {
    QRect pageRect;        // pixel area of the page: right = x() + width()
    float unitScale = 1.0; // device pixels per page unit
    bool printing = false; // the grey links: dotted on screen, solid on paper
    int gridVerticalShrink = 0;
    bool gridMovedDown = false;
    int gridPenWidth = 1;
    int unitRingPenWidth = 1;
    int tenRingPenWidth = 1;
    int statisticsTop = 0;

    // The miniature of the print dialog: client pixels (65, 55) to (275, 352).
    static FigureParameters preview();
    // The printed page for a printable height in printer pixels, anchored at (0, 0).
    static FigureParameters printedPage(int printableHeight);
};

// The words of the statistics row of number n (UTF-8): "Číslo 3:   absolutní četnost: 2," and
// "    relativní četnost (%): 25.0".
std::pair<std::string, std::string> statisticsRow(const std::array<int, 10> &counts, int n);

// What the figure is drawn from: the diagram's data as its window hands it over.
struct FigureData {
    std::string fullName;      // Windows-1250
    std::string birthDateText; // Windows-1250; "X.X.X" when no part of the date was given
    std::array<int, 10> counts{};
    DiagramMode mode = DiagramMode::Full;
};

// Where everything lands for one set of parameters, in device pixels.
struct PageLayout {
    float u = 1.0;
    QRect pageRect;
    QRect gridRect;   // after the move down on paper
    int cell = 0;     // c
    int gridMove = 0; // how far the grid moved down
    QRect band;       // the name's band
    int subtitleBottom = 0;
    int birthDateBottom = 0;
    int nameFont = 0, subtitleFont = 0, birthDateFont = 0, digitFont = 0, statisticsFont = 0;
    int linkPenWidth = 1;
    int ringShrink = 0; // ring k is its cell shrunk by ringShrink and grown by ringGrowth(k)
    int ringGap = 0;    // the outermost ring grown by this gives the links their ends
    QRect statisticsColumn1, statisticsColumn2;
    int statisticsLine = 0;
    std::array<QRect, 10> cellRect{};

    int units(double n) const { return static_cast<int>(static_cast<float>(n) * u); }
    int ringGrowth(int k) const { return units(k); }
};

PageLayout layoutPage(const FigureParameters &parameters);

class PageFigure {
  public:
    PageFigure(const FigureData &data, const PrintOptions &options, const LineColourTable &lineColours,
               const FigureParameters &parameters);

    // The grid's background and the texts above the grid.
    void drawHeading(DeviceContext &dc);
    // The grid lines, digits, rings, links and, when asked for, the statistics.
    void drawDiagram(DeviceContext &dc);
    void draw(DeviceContext &dc)
    {
        drawHeading(dc);
        drawDiagram(dc);
    }

    const PageLayout &layout() const { return mLayout; }
    // The outermost ring of n grown by one unit, once the rings are drawn; null for a count of 0.
    const QRect &outerRingRect(int n) const { return mOuterRingRect[std::size_t(n)]; }
    // The two ends of the link from a to b, near a and near b, by the outer rings.
    std::pair<QPoint, QPoint> linkEnds(int a, int b) const;

  private:
    void drawConnection(DeviceContext &dc, int a, int b);
    void drawArrowhead(DeviceContext &dc, QPoint from, QPoint to, QColor colour);

    FigureData mData;
    PrintOptions mOptions;
    const LineColourTable &mLineColours;
    FigureParameters mParameters;
    PageLayout mLayout;
    std::array<QRect, 10> mOuterRingRect{};
};

} // namespace zv
