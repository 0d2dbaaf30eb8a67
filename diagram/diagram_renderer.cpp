#include "diagram/diagram_renderer.h"

#include "diagram/model/link_ends.h"
#include "platform/device_context.h"

#include <QString>

#include <algorithm>
#include <limits>

namespace zv {

const std::array<QColor, 17> DiagramRenderer::Palette = {
    QColor(0, 255, 0),   QColor(255, 153, 51), QColor(0, 255, 255),  QColor(128, 128, 128),
    QColor(0, 255, 0),   QColor(255, 0, 0),    QColor(255, 0, 255),  QColor(0, 190, 80),
    QColor(255, 255, 0), QColor(0, 190, 80),   QColor(255, 153, 51), QColor(70, 70, 70),
    QColor(0, 0, 255),   QColor(0, 0, 0),      QColor(0, 128, 0),    QColor(0, 0, 128),
    QColor(0, 128, 128)};

namespace {

const QColor Black(0, 0, 0);
const QColor Blue(0, 0, 255);
const QColor Yellow(255, 255, 0);
const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor GridBackground(70, 70, 70);
const QColor CountColour(255, 128, 255);

const FontSpec DigitFont{QStringLiteral("Times New Roman"), 70, 400};
const FontSpec LabelFont{QStringLiteral("Arial"), 14, 400};
const FontSpec CountFont{QStringLiteral("Times New Roman"), 120, 400};

// Rectangles by their edges, right and bottom just outside, as the drawing is specified.
QRect edges(int left, int top, int right, int bottom)
{
    return {left, top, right - left, bottom - top};
}

QRect shrunk(const QRect &r, int by)
{
    return edges(r.x() + by, r.y() + by, r.x() + r.width() - by, r.y() + r.height() - by);
}

// The arrowhead at P2 of the line from P1: its tip three pixels beyond P2, ten long, ten wide.
void drawArrowHead(DeviceContext &dc, QPoint p1, QPoint p2)
{
    ArrowHead head;
    // Rings so large that both ends of a link meet leave no direction to point in.
    if (!arrowHead({p1.x(), p1.y()}, {p2.x(), p2.y()}, 3, 10, 5, head)) return;
    auto point = [](LinkPoint p) { return QPoint(p.x, p.y); };
    dc.polygon({point(head.tip), point(head.wing1), point(head.base), point(head.wing2), point(head.tip)});
}

} // namespace

DiagramRenderer::DiagramRenderer(QSize client, DiagramTexts texts) : mClient(client), mTexts(texts)
{
    const int c = client.height() / 3;
    mCellSize = c;
    for (int n = 1; n <= 9; ++n) {
        const GridCell cell = cellOf(n);
        mCellRect[std::size_t(n)] = QRect(cell.column * c, cell.row * c, c, c);
    }
}

QRect DiagramRenderer::panelRect() const
{
    return edges(3 * mCellSize, 0, mClient.width(), mClient.height() * 2 / 3);
}

QColor DiagramRenderer::colour(QColor plain) const
{
    if (!mLowColour) return plain;
    // A palette-relative colour: the nearest of the diagram's own colours.
    QColor best = Palette.front();
    int bestDistance = std::numeric_limits<int>::max();
    for (const QColor &entry : Palette) {
        const int dr = entry.red() - plain.red(), dg = entry.green() - plain.green(),
                  db = entry.blue() - plain.blue();
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = entry;
        }
    }
    return best;
}

QColor DiagramRenderer::colour(Rgb rgb) const
{
    return colour(QColor(rgb.red, rgb.green, rgb.blue));
}

void DiagramRenderer::drawDiagram(DeviceContext &dc, const DiagramStats &stats, DiagramMode mode)
{
    drawBackground(dc);
    drawCounts(dc, stats, mode);
}

void DiagramRenderer::drawBackground(DeviceContext &dc)
{
    const int w = mClient.width();
    const int h = mClient.height();
    const int c = mCellSize;
    dc.fillRect(QRect(0, 0, 3 * c, 3 * c), colour(GridBackground));
    {
        auto step = dc.scope();
        dc.selectPen(Pen::solid(5, colour(Black)));
        const QPoint lines[8][2] = {{{0, 0}, {0, 3 * c}},         {{0, 0}, {3 * c, 0}},
                                    {{0, c}, {3 * c, c}},         {{0, 2 * c}, {3 * c, 2 * c}},
                                    {{3 * c, 0}, {3 * c, 3 * c}}, {{0, 3 * c}, {3 * c, 3 * c}},
                                    {{c, 0}, {c, 3 * c}},         {{2 * c, 0}, {2 * c, 3 * c}}};
        for (const auto &line : lines) {
            dc.moveTo(line[0]);
            dc.lineTo(line[1]);
        }
    }
    {
        // Opaque on the default white: each digit stands on a white box the size of its text.
        auto step = dc.scope();
        dc.selectFont(DigitFont);
        for (int n : DrawingOrder) {
            dc.setTextColour(colour(NumberColours[std::size_t(n)].colour));
            dc.drawText(QString::number(n), cellRect(n), dt::Center | dt::VCenter | dt::SingleLine);
        }
    }
    {
        auto step = dc.scope();
        dc.selectBrush(Brush::solid(colour(Blue)));
        dc.rectangle(3 * c, 0, w, h);
    }
    drawLabels(dc);
}

void DiagramRenderer::drawCounts(DeviceContext &dc, const DiagramStats &stats, DiagramMode mode)
{
    mOuterRingRect.fill(QRect());
    {
        auto step = dc.scope();
        dc.selectBrush(Brush::hollowBrush());
        for (int n = 1; n <= 9; ++n) {
            const int count = stats.counts[std::size_t(n)];
            if (count <= 0) continue;
            auto ring = [&](int shrink) {
                const QRect r = shrunk(cellRect(n), shrink);
                drawRing(dc, r, dc.pen().width, dc.pen().colour);
                mOuterRingRect[std::size_t(n)] = shrunk(r, -4);
            };
            if (count <= 9) {
                dc.selectPen(Pen::solid(2, colour(Blue)));
                for (int j = 1; j <= count; ++j)
                    ring(45 - 4 * j);
            } else {
                const Rings rings = ringsOf(count);
                dc.selectPen(Pen::solid(3, colour(Red)));
                for (int k = 1; k <= rings.tens; ++k)
                    ring(45 - 4 * k);
                dc.selectPen(Pen::solid(2, colour(Blue)));
                for (int j = 1; j <= rings.units; ++j)
                    ring(44 - 4 * (rings.tens + j));
            }
        }
    }
    // The labels left the background transparent: the gaps of the dotted links show what lies below.
    auto step = dc.scope();
    dc.setBackgroundMode(BackgroundMode::Transparent);
    for (const DiagramLink &link : DiagramLinkTable)
        if (linkVisible(stats, mode, link)) drawLink(dc, stats, link);
}

void DiagramRenderer::drawRing(DeviceContext &dc, const QRect &box, int penWidth, QColor colour)
{
    if (!mRingTarget || dc.device() != mRingTarget) {
        dc.ellipse(box);
        return;
    }
    const QRgb value = colour.rgb();
    const int width = mRingTarget->width();
    for (const Span &span : ringPixels(box, penWidth)) {
        auto *line = reinterpret_cast<QRgb *>(mRingTarget->scanLine(span.y));
        std::fill(line + std::max(0, span.left), line + std::min(width, span.right), value);
    }
}

const std::vector<DiagramRenderer::Span> &DiagramRenderer::ringPixels(const QRect &box, int penWidth)
{
    const std::array<int, 5> key{box.x(), box.y(), box.width(), box.height(), penWidth};
    if (auto found = mRingPixels.find(key); found != mRingPixels.end()) return found->second;
    // The ring drawn once on its own, in white on black, where it lies in the picture; only the area
    // it can reach is read and cleared again.
    if (mRingScratch.size() != mRingTarget->size()) {
        mRingScratch = QImage(mRingTarget->size(), QImage::Format_RGB32);
        mRingScratch.fill(Qt::black);
    }
    {
        DeviceContext dc(&mRingScratch);
        dc.selectBrush(Brush::hollowBrush());
        dc.selectPen(Pen::solid(penWidth, Qt::white));
        dc.ellipse(box);
    }
    const QRect reach =
        box.adjusted(-penWidth - 2, -penWidth - 2, penWidth + 2, penWidth + 2) & mRingScratch.rect();
    std::vector<Span> spans;
    const QRgb black = QColor(Qt::black).rgb();
    for (int y = reach.top(); y <= reach.bottom(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(mRingScratch.scanLine(y));
        for (int x = reach.left(); x <= reach.right();) {
            if (line[x] == black) {
                ++x;
                continue;
            }
            const int left = x;
            while (x <= reach.right() && line[x] != black)
                line[x++] = black;
            spans.push_back({y, left, x});
        }
    }
    return mRingPixels.emplace(key, std::move(spans)).first->second;
}

void DiagramRenderer::drawLabels(DeviceContext &dc)
{
    auto step = dc.scope();
    dc.selectFont(LabelFont);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(colour(Yellow));
    for (int n = 1; n <= 9; ++n)
        dc.textOut(3 * mCellSize + 5, 15 * (n - 1), Cp1250Text((*mTexts.labels)[std::size_t(n)]));
}

void DiagramRenderer::drawLink(DeviceContext &dc, const DiagramStats &stats, const DiagramLink &link)
{
    const QRect &ringA = mOuterRingRect[std::size_t(link.a)];
    const QRect &ringB = mOuterRingRect[std::size_t(link.b)];
    const LinkEnds line = linkEnds({ringA.x(), ringA.y(), ringA.width(), ringA.height()},
                                   {ringB.x(), ringB.y(), ringB.width(), ringB.height()});
    const QPoint s(line.start.x, line.start.y);
    const QPoint e(line.end.x, line.end.y);
    const QColor linkColour = colour(link.colour);
    auto step = dc.scope();
    dc.selectPen(link.dotted() ? Pen::dotted(linkColour) : Pen::insideFrame(2, linkColour));
    dc.moveTo(s);
    dc.lineTo(e);

    const ArrowEnds ends = arrowEnds(stats, link);
    dc.selectPen(Pen::solid(1, linkColour));
    dc.selectBrush(Brush::solid(linkColour));
    if (ends.atB) drawArrowHead(dc, s, e);
    if (ends.atA) drawArrowHead(dc, e, s);
}

void DiagramRenderer::drawPanel(DeviceContext &dc, const DiagramStats &stats, int number)
{
    const QRect panel = panelRect();
    dc.selectPen(Pen::null());
    dc.selectBrush(Brush::solid(colour(Blue)));
    dc.rectangle(panel);
    if (number == 0) {
        drawLabels(dc);
        return;
    }
    const int c = mCellSize;
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(colour(Lime));
    dc.selectFont(LabelFont);
    dc.drawText(Cp1250Text((*mTexts.keywords)[std::size_t(number)]),
                edges(3 * c, 0, mClient.width(), mClient.height()), dt::Left | dt::Top | dt::WordBreak);
    dc.selectFont(CountFont);
    dc.setTextColour(colour(CountColour));
    dc.drawText(QString::number(stats.counts[std::size_t(number)]), edges(3 * c, c, 4 * c, 2 * c),
                dt::Center | dt::VCenter | dt::SingleLine);
}

} // namespace zv
