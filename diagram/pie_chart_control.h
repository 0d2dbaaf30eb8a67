#pragma once
// A pie of coloured slices, each given as a whole number of degrees clockwise from 12 o'clock, with
// the percentage written on every slice wider than 25 degrees. Drawn through one off-screen picture of
// the control's client area (inside its frame), copied in one step, so it never flickers.
#include "platform/device_context.h"

#include <QColor>
#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <string>
#include <vector>

namespace zv {

struct PieSlice {
    QColor colour;     // the fill
    QColor textColour; // its percentage
    int angle = 0;     // degrees, >= 0
    std::string label; // Windows-1250; not drawn, kept for the caller
};

class PieChartControl : public QFrame {
    Q_OBJECT

  public:
    explicit PieChartControl(QWidget *parent = nullptr);

    // Removes every slice; repaints nothing by itself.
    void removeAllSlices();
    // Appends a slice and asks for a repaint once the current event has been handled.
    bool addSlice(QColor colour, QColor textColour, int angle, std::string label = {});
    const std::vector<PieSlice> &slices() const { return mSlices; }

    // The client area: inside the frame, in the control's own coordinates.
    QRect clientRect() const { return contentsRect(); }
    // The square the pie is inscribed in, in client coordinates: as wide as the client area's shorter
    // side, centred horizontally and standing on the bottom edge.
    QRect chartRect() const;
    // The point at this angle on the pie's edge, or at three fifths of its radius for a label; client
    // coordinates.
    QPoint angleToPoint(int angle, bool labelPosition = false) const;
    // The percentage written on a slice: angle * 100 / 360, a half rounded away from zero, and "%".
    static QString percentText(int angle);

    // Draws the client area as the control shows it.
    QImage renderClient() const;

    static constexpr int StartAngle = 0;
    static inline const QColor DiscColour{0, 0, 255};
    static inline const QColor OutlineColour{255, 0, 0};
    static inline const FontSpec LabelFont{QStringLiteral("Arial"), 13, 400};

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void computeChartRect() const;

    std::vector<PieSlice> mSlices;
    mutable QRect mChartRect; // computed when first needed, again once the client area's size changed
    mutable QSize mChartRectFor;
};

} // namespace zv
