#pragma once
// The name diagram of one name variant in small: the grid of the diagram window with its digits, the
// rings of the counts and the links, drawn by the diagram renderer at the diagram window's size and
// scaled down to the widget. A cell whose count differs from the reference (the first variant's) is
// framed in red.
#include "diagram/model/diagram_stats.h"

#include <QFrame>
#include <QImage>

#include <optional>

namespace zv {

class SmallDiagram : public QFrame {
    Q_OBJECT

  public:
    explicit SmallDiagram(QWidget *parent = nullptr);

    void setStats(const DiagramStats &stats, const std::optional<DiagramStats> &reference);
    const DiagramStats &stats() const { return mStats; }
    bool differs(int number) const;
    // The cell of the number 1..9, in the widget's coordinates.
    QRect cellRect(int number) const;
    // The grid as the renderer drew it, before it is scaled (the diagram window's grid square).
    const QImage &fullSizeGrid() const { return mGrid; }

    static const QColor DifferenceColour;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    int side() const;

    DiagramStats mStats;
    std::optional<DiagramStats> mReference;
    QImage mGrid;
};

} // namespace zv
