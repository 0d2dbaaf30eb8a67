#pragma once
// The name diagram of one name variant in small: the 3 x 3 grid of the diagram with each number's
// count in its cell, in the number's colour. A count that differs from the reference (the first
// variant's) stands white on red.
#include "diagram/model/diagram_stats.h"

#include <QFrame>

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

    static const QColor DifferenceColour;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    DiagramStats mStats;
    std::optional<DiagramStats> mReference;
};

} // namespace zv
