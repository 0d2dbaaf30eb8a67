#include "finder/small_diagram.h"

#include "diagram/diagram_renderer.h"
#include "diagram/model/diagram_tables.h"
#include "platform/device_context.h"
#include "res/diagram_templates.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace zv {

const QColor SmallDiagram::DifferenceColour(255, 0, 0);

SmallDiagram::SmallDiagram(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::NoFrame);
    setStats({}, std::nullopt);
}

void SmallDiagram::setStats(const DiagramStats &stats, const std::optional<DiagramStats> &reference)
{
    mStats = stats;
    mReference = reference;
    // Drawn as the diagram window draws its client area, of which the grid square is kept.
    const QSize client = dialogUnitsToPixels(diagramWindowTemplate().size);
    DiagramRenderer renderer(client);
    QImage picture(client, QImage::Format_RGB32);
    picture.fill(QColor(255, 255, 255));
    {
        DeviceContext dc(&picture);
        renderer.drawDiagram(dc, mStats, DiagramMode::Full);
    }
    const int grid = 3 * renderer.cellSize();
    mGrid = picture.copy(0, 0, grid, grid);
    update();
}

bool SmallDiagram::differs(int number) const
{
    const auto n = static_cast<std::size_t>(number);
    return mReference && mReference->counts[n] != mStats.counts[n];
}

int SmallDiagram::side() const
{
    return std::min(width(), height());
}

QRect SmallDiagram::cellRect(int number) const
{
    const GridCell at = cellOf(number);
    const int s = side();
    const int left = at.column * s / 3;
    const int top = at.row * s / 3;
    return {left, top, (at.column + 1) * s / 3 - left, (at.row + 1) * s / 3 - top};
}

void SmallDiagram::paintEvent(QPaintEvent *)
{
    // Scaled smoothly at the screen's resolution: the rings stay rings, one device pixel or more.
    const int s = side();
    const qreal ratio = devicePixelRatioF();
    QImage small = mGrid.scaled(QSize(qRound(s * ratio), qRound(s * ratio)), Qt::IgnoreAspectRatio,
                                Qt::SmoothTransformation);
    small.setDevicePixelRatio(ratio);
    {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), small);
    }
    DeviceContext dc(this);
    for (int n = 1; n <= 9; ++n) {
        if (!differs(n)) continue;
        const QRect r = cellRect(n);
        dc.frameRect(r, DifferenceColour);
        dc.frameRect(r.adjusted(1, 1, -1, -1), DifferenceColour);
    }
}

} // namespace zv
