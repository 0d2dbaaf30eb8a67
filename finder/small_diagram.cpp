#include "finder/small_diagram.h"

#include "diagram/model/diagram_tables.h"
#include "platform/device_context.h"

#include <QPaintEvent>

#include <algorithm>

namespace zv {

const QColor SmallDiagram::DifferenceColour(255, 0, 0);

namespace {

QColor qcolour(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

} // namespace

SmallDiagram::SmallDiagram(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
}

void SmallDiagram::setStats(const DiagramStats &stats, const std::optional<DiagramStats> &reference)
{
    mStats = stats;
    mReference = reference;
    update();
}

bool SmallDiagram::differs(int number) const
{
    const auto n = static_cast<std::size_t>(number);
    return mReference && mReference->counts[n] != mStats.counts[n];
}

QRect SmallDiagram::cellRect(int number) const
{
    const int cell = (std::min(width(), height()) - 1) / 3;
    const GridCell at = cellOf(number);
    return {1 + at.column * cell, 1 + at.row * cell, cell - 1, cell - 1};
}

void SmallDiagram::paintEvent(QPaintEvent *)
{
    DeviceContext dc(this);
    const int cell = (std::min(width(), height()) - 1) / 3;
    const int side = 3 * cell + 1;
    dc.fillRect(QRect(0, 0, side, side), QColor(255, 255, 255));
    {
        // The grid's lines, as the diagram draws them, one pixel wide.
        auto step = dc.scope();
        dc.selectPen(Pen::solid(1, QColor(0, 0, 0)));
        for (int i = 0; i <= 3; ++i) {
            dc.moveTo(i * cell, 0);
            dc.lineTo(i * cell, side);
            dc.moveTo(0, i * cell);
            dc.lineTo(side, i * cell);
        }
    }
    auto step = dc.scope();
    dc.selectFont(FontSpec{QStringLiteral("Arial"), -std::max(8, cell * 2 / 3), 700});
    dc.setBackgroundMode(BackgroundMode::Transparent);
    for (int n : DrawingOrder) {
        const QRect r = cellRect(n);
        const int count = mStats.counts[static_cast<std::size_t>(n)];
        if (differs(n)) {
            dc.fillRect(r, DifferenceColour);
            dc.setTextColour(QColor(255, 255, 255));
        } else {
            dc.setTextColour(count > 0 ? qcolour(NumberColours[static_cast<std::size_t>(n)].colour)
                                       : QColor(192, 192, 192));
        }
        dc.drawText(QString::number(count), r, dt::Center | dt::VCenter | dt::SingleLine);
    }
}

} // namespace zv
