#pragma once
// A static control that shows a short text (digits, colons, points, minus signs) as a seven-segment
// display: lit segments in one colour, unlit ones dimmer, on a solid background. The main window's
// clock.
#include <QColor>
#include <QLabel>

#include <string>
#include <string_view>

namespace zv {

class DeviceContext;

class SegmentDisplay : public QLabel {
    Q_OBJECT
  public:
    explicit SegmentDisplay(QWidget *parent = nullptr);

    // An invalid colour stands for the system's colour: the button face for the background, the
    // button text for the segments.
    void setBackgroundColour(QColor colour);
    void setSegmentColour(QColor colour);
    void setOffSegmentColour(QColor colour);
    QColor backgroundColour() const { return mBackgroundColour; }
    QColor segmentColour() const { return mSegmentColour; }
    // The colour unlit segments are drawn in: the one set, or a third of the segment colour.
    QColor offSegmentColour() const;

    // The text becomes the current local time in a strftime format ("%H:%M:%S").
    void showTime(const char *format);
    void setText(std::string_view text);
    const std::string &text() const { return mText; }

    // The segment thickness and length, fixed at the first paint from the height (0 before).
    int segmentThickness() const { return mThickness; }
    int segmentLength() const { return mLength; }

    // Draws the display as it looks at the given height (the metrics are computed on first use).
    void paintDisplay(DeviceContext &dc, const QRect &client);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    void redraw();
    void drawCharacter(DeviceContext &dc, int x, unsigned mask, QColor colour) const;

    std::string mText = "0";
    QColor mBackgroundColour = Qt::black;
    QColor mSegmentColour = QColor(0, 255, 0);
    QColor mOffSegmentColour;
    bool mOffSegmentColourSet = false;
    bool mDrawOffSegments = true;
    bool mMetricsComputed = false;
    int mThickness = 0;
    int mLength = 0;
};

} // namespace zv
