#include "print/page_figure.h"

#include "core/cp1250.h"
#include "diagram/model/diagram_stats.h"
#include "diagram/model/link_ends.h"
#include "platform/device_context.h"

#include <cmath>
#include <cstdio>

namespace zv {

namespace {

const QString Face = QStringLiteral("Times New Roman");
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor DarkGrey(70, 70, 70);
const QColor LinkGrey(Grey.red, Grey.green, Grey.blue);
const QColor UnitRingBlue(0, 0, 255);
const QColor UnitRingLightGrey(150, 150, 150);
const QColor TenRingRed(255, 0, 0);

QColor toColour(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

FontSpec timesOfHeight(int height)
{
    return FontSpec{Face, height, 400};
}

// The preview's page, in the client pixels of the print dialog.
constexpr QRect PreviewPage(65, 55, 210, 297);

} // namespace

void LineColourTable::fill(bool blackAndWhite)
{
    for (auto &row : mColours)
        row.fill(Black);
    for (const DiagramLink &link : DiagramLinkTable) {
        const QColor colour = blackAndWhite && !link.dotted() ? Black : toColour(link.colour);
        mColours[std::size_t(link.a)][std::size_t(link.b)] = colour;
        mColours[std::size_t(link.b)][std::size_t(link.a)] = colour;
    }
}

FigureParameters FigureParameters::preview()
{
    FigureParameters p;
    p.pageRect = PreviewPage;
    p.unitScale = 1.0f;
    p.printing = false;
    p.gridVerticalShrink = PreviewPage.height() - PreviewPage.width();
    p.gridMovedDown = false;
    p.gridPenWidth = p.unitRingPenWidth = p.tenRingPenWidth = 1;
    // Measured from the client's top, not the page's: 264, 209 units below the page's top.
    p.statisticsTop = 297 * 8 / 9;
    return p;
}

FigureParameters FigureParameters::printedPage(int printableHeight)
{
    const int h = printableHeight;
    FigureParameters p;
    p.unitScale = static_cast<float>(h) / 297.0f;
    p.pageRect = QRect(0, 0, static_cast<int>(static_cast<float>(h) * 0.7070707f), h);
    p.printing = true;
    p.gridVerticalShrink = h / 4;
    p.gridMovedDown = true;
    p.gridPenWidth = static_cast<int>(p.unitScale);
    p.unitRingPenWidth = static_cast<int>(p.unitScale / 2.0);
    p.tenRingPenWidth = static_cast<int>(p.unitScale / 1.5);
    p.statisticsTop = static_cast<int>(h * 0.75);
    return p;
}

std::pair<std::string, std::string> statisticsRow(const std::array<int, 10> &counts, int n)
{
    DiagramStats stats;
    stats.counts = counts;
    for (int i = 1; i <= 9; ++i)
        stats.total += counts[std::size_t(i)];
    char absolute[64];
    std::snprintf(absolute, sizeof absolute, "Číslo %i:   absolutní četnost: %i,", n, counts[std::size_t(n)]);
    // With no letter at all every share reads 0.0.
    return {absolute, "    relativní četnost (%): " + formatPercent(relativeFrequency(stats, n))};
}

PageLayout layoutPage(const FigureParameters &p)
{
    PageLayout l;
    l.u = p.unitScale;
    l.pageRect = p.pageRect;
    const QRect &page = p.pageRect;
    const int left = page.x(), top = page.y();
    const int right = page.x() + page.width(), bottom = page.y() + page.height();

    const int shrinkX = page.width() / 4;
    QRect grid(left + shrinkX, top + p.gridVerticalShrink, page.width() - 2 * shrinkX,
               page.height() - 2 * p.gridVerticalShrink);
    l.cell = grid.width() / 3;
    if (p.gridMovedDown) {
        l.gridMove = static_cast<int>(0.8 * l.cell);
        grid.setTop(grid.top() + l.gridMove);
    }
    l.gridRect = grid;
    for (int n = 1; n <= 9; ++n) {
        const GridCell at = cellOf(n);
        l.cellRect[std::size_t(n)] =
            QRect(grid.x() + at.column * l.cell, grid.y() + at.row * l.cell, l.cell, l.cell);
    }

    // The band's bottom is figured from the page's bottom as one floating-point length, then cut.
    const int bandTop = top + l.units(40);
    const int bandBottom = static_cast<int>(static_cast<float>(bottom) - 215.0f * l.u);
    l.band = QRect(left, bandTop, page.width(), bandBottom - bandTop);
    l.subtitleBottom = bandBottom - l.units(15);
    l.birthDateBottom = l.subtitleBottom + l.units(7);

    l.nameFont = l.units(9);
    l.subtitleFont = l.units(2);
    l.birthDateFont = l.units(4);
    l.digitFont = l.units(20);
    l.statisticsFont = l.units(5);
    l.linkPenWidth = l.units(1);
    l.ringShrink = l.units(12);
    l.ringGap = l.units(1);

    const int column1Left = left + l.units(30) + l.units(10);
    const int columnRight = right - l.units(10);
    l.statisticsColumn1 =
        QRect(column1Left, p.statisticsTop, columnRight - column1Left, bottom - p.statisticsTop);
    const int column2Left = column1Left + l.units(70);
    l.statisticsColumn2 =
        QRect(column2Left, p.statisticsTop, columnRight - column2Left, bottom - p.statisticsTop);
    l.statisticsLine = l.units(5);
    return l;
}

PageFigure::PageFigure(const FigureData &data, const PrintOptions &options,
                       const LineColourTable &lineColours, const FigureParameters &parameters)
    : mData(data), mOptions(options), mLineColours(lineColours), mParameters(parameters),
      mLayout(layoutPage(parameters))
{
}

void PageFigure::drawHeading(DeviceContext &dc)
{
    const PageLayout &l = mLayout;
    auto step = dc.scope();

    // The grid's square: dark grey unless the thrifty white background is asked for.
    dc.fillSolidRect(QRect(l.gridRect.topLeft(), QSize(3 * l.cell, 3 * l.cell)),
                     mOptions.whiteBackground ? White : DarkGrey);

    QRect band = l.band;
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(Black);
    if (mOptions.includeName) {
        dc.selectFont(timesOfHeight(l.nameFont));
        dc.drawText(Cp1250Text(mData.fullName), band,
                    dt::SingleLine | dt::Center | dt::VCenter | dt::NoPrefix);
    }

    dc.selectFont(timesOfHeight(l.subtitleFont));
    band.setBottom(l.subtitleBottom - 1);
    dc.drawText(Cp1250Text(modeSubtitle(mData.mode)), band, dt::SingleLine | dt::Center | dt::Bottom);

    if (mOptions.includeBirthDate && mData.birthDateText != "X.X.X") {
        band.setBottom(l.birthDateBottom - 1);
        dc.selectFont(timesOfHeight(l.birthDateFont));
        const std::string line = cp1250::fromUtf8("Datum narození: ") + mData.birthDateText;
        dc.drawText(Cp1250Text(line), band, dt::SingleLine | dt::Center | dt::Bottom | dt::NoPrefix);
    }
}

void PageFigure::drawDiagram(DeviceContext &dc)
{
    const PageLayout &l = mLayout;
    const int c = l.cell;
    const int L = l.gridRect.x(), T = l.gridRect.y();
    auto step = dc.scope();
    dc.setBackgroundMode(BackgroundMode::Transparent);

    dc.selectPen(Pen::solid(mParameters.gridPenWidth, Black));
    const QPoint lines[8][2] = {
        {{L, T}, {L, T + 3 * c}},
        {{L, T}, {L + 3 * c, T}},
        {{L, T + c}, {L + 3 * c, T + c}},
        {{L, T + 2 * c}, {L + 3 * c, T + 2 * c}},
        {{L + 3 * c, T}, {L + 3 * c, T + 3 * c}},
        {{L, T + 3 * c}, {L + 3 * c, T + 3 * c}},
        {{L + c, T}, {L + c, T + 3 * c}},
        {{L + 2 * c, T}, {L + 2 * c, T + 3 * c}},
    };
    for (const auto &line : lines) {
        dc.moveTo(line[0]);
        dc.lineTo(line[1]);
    }

    dc.selectFont(timesOfHeight(l.digitFont));
    dc.setTextColour(Black);
    for (int n : DrawingOrder) {
        if (!mOptions.blackAndWhite) dc.setTextColour(toColour(NumberColours[std::size_t(n)].colour));
        const char digit[2] = {char('0' + n), 0};
        dc.drawText(digit, l.cellRect[std::size_t(n)], dt::SingleLine | dt::Center | dt::VCenter);
    }

    const Pen unitPen =
        Pen::solid(mParameters.unitRingPenWidth, mOptions.blackAndWhite ? UnitRingLightGrey : UnitRingBlue);
    const Pen tenPen = Pen::solid(mParameters.tenRingPenWidth, mOptions.blackAndWhite ? Black : TenRingRed);
    dc.selectBrush(Brush::hollowBrush());
    for (int n = 1; n <= 9; ++n) {
        mOuterRingRect[std::size_t(n)] = QRect();
        const int count = mData.counts[std::size_t(n)];
        if (count <= 0) continue;
        const Rings rings = ringsOf(count);
        const QRect inner =
            l.cellRect[std::size_t(n)].adjusted(l.ringShrink, l.ringShrink, -l.ringShrink, -l.ringShrink);
        for (int k = 1; k <= rings.tens + rings.units; ++k) {
            dc.selectPen(k <= rings.tens ? tenPen : unitPen);
            const int g = l.ringGrowth(k);
            const QRect ring = inner.adjusted(-g, -g, g, g);
            dc.ellipse(ring);
            mOuterRingRect[std::size_t(n)] = ring.adjusted(-l.ringGap, -l.ringGap, l.ringGap, l.ringGap);
        }
    }

    DiagramStats stats;
    stats.counts = mData.counts;
    for (const DiagramLink &link : DiagramLinkTable)
        if (linkVisible(stats, mData.mode, link)) drawConnection(dc, link.a, link.b);

    if (mOptions.includeStatistics) {
        dc.selectFont(timesOfHeight(l.statisticsFont));
        dc.setTextColour(Black);
        QRect column1 = l.statisticsColumn1;
        QRect column2 = l.statisticsColumn2;
        for (int n = 1; n <= 9; ++n) {
            const auto [absolute, relative] = statisticsRow(mData.counts, n);
            dc.drawText(QString::fromUtf8(absolute.c_str()), column1, dt::SingleLine | dt::NoPrefix);
            dc.drawText(QString::fromUtf8(relative.c_str()), column2, dt::SingleLine | dt::NoPrefix);
            column1.setTop(column1.top() + l.statisticsLine);
            column2.setTop(column2.top() + l.statisticsLine);
        }
    }
}

std::pair<QPoint, QPoint> PageFigure::linkEnds(int a, int b) const
{
    const QRect &ra = mOuterRingRect[std::size_t(a)];
    const QRect &rb = mOuterRingRect[std::size_t(b)];
    const LinkEnds ends =
        zv::linkEnds({ra.x(), ra.y(), ra.width(), ra.height()}, {rb.x(), rb.y(), rb.width(), rb.height()});
    return {QPoint(ends.start.x, ends.start.y), QPoint(ends.end.x, ends.end.y)};
}

void PageFigure::drawConnection(DeviceContext &dc, int a, int b)
{
    const auto [s, e] = linkEnds(a, b);
    const QColor colour = mLineColours.colour(a, b);
    auto step = dc.scope();
    if (colour == LinkGrey)
        dc.selectPen(mParameters.printing ? Pen::solid(mLayout.linkPenWidth, colour) : Pen::dotted(colour));
    else
        dc.selectPen(Pen::insideFrame(mLayout.linkPenWidth, colour));
    dc.moveTo(s);
    dc.lineTo(e);

    DiagramStats stats;
    stats.counts = mData.counts;
    for (const DiagramLink &link : DiagramLinkTable) {
        if (link.a != a || link.b != b) continue;
        const ArrowEnds ends = arrowEnds(stats, link);
        if (ends.atB) drawArrowhead(dc, s, e, colour);
        if (ends.atA) drawArrowhead(dc, e, s, colour);
        break;
    }
}

void PageFigure::drawArrowhead(DeviceContext &dc, QPoint from, QPoint to, QColor colour)
{
    // The tip one unit beyond the line's end, two units long, two wide.
    const double u = mLayout.u;
    ArrowHead head;
    if (!arrowHead({from.x(), from.y()}, {to.x(), to.y()}, u, 2 * u, u, head)) return;
    auto point = [](LinkPoint p) { return QPoint(p.x, p.y); };
    auto step = dc.scope();
    dc.selectBrush(Brush::solid(colour));
    dc.selectPen(Pen::solid(1, colour));
    dc.polygon({point(head.tip), point(head.wing1), point(head.base), point(head.wing2), point(head.tip)});
}

} // namespace zv
