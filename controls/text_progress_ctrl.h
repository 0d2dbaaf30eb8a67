#pragma once
// A progress bar that paints itself: a solid background, a bar filled with a colour gradient and a
// centred text (the percentage, for example) that changes colour where the bar passes under it.
// Range and position are the QProgressBar's own; a position outside the range shows no bar.
#include <QBrush>
#include <QColor>
#include <QMargins>
#include <QProgressBar>

#include <optional>
#include <vector>

namespace zv {

class DeviceContext;

class TextProgressCtrl : public QProgressBar {
    Q_OBJECT

  public:
    enum TextMode { NoText = 0x0, PercentText = 0x100, PositionText = 0x200, FormatOnlyText = 0x300 };

    explicit TextProgressCtrl(QWidget *parent = nullptr);

    // None of the setters repaint by themselves.
    void setBackgroundColour(QColor colour);
    // An invalid overBackground means the same colour as overBar.
    void setTextColours(QColor overBar, QColor overBackground = QColor());
    // Exactly two colours: the bar starts with the first and reaches the second at full width.
    void setGradientColours(QColor first, QColor second);
    // Two or more colours spread evenly over the full width; fewer than two are refused.
    bool setGradientColours(const std::vector<QColor> &colours);
    // A brush replaces the background colour or the gradient; none goes back to them.
    void setBackgroundBrush(std::optional<QBrush> brush) { mBackgroundBrush = std::move(brush); }
    void setBarBrush(std::optional<QBrush> brush) { mBarBrush = std::move(brush); }
    // On: the text is the percentage ("%d%%"); off: no text.
    void setShowPercent(bool on);
    // The text is the format with "%d" standing for the value of the mode ("%%" is a per-cent sign);
    // an empty format takes the mode's own ("%d%%", "%d", nothing).
    void setTextMode(TextMode mode) { mTextMode = mode; }
    void setTextFormat(const QString &format) { mFormat = format; }
    // Margins between the control's edge and the bar area.
    void setBorders(QMargins borders) { mBorders = borders; }
    // A one-pixel frame around the control, as a bordered window has.
    void setBorder(bool on) { mBorder = on; }

    QColor backgroundColour() const { return mBackgroundColour; }
    QColor textOverBarColour() const { return mTextOverBar; }
    QColor textOverBackgroundColour() const { return mTextOverBackground; }
    const std::vector<QColor> &gradientColours() const { return mGradientColours; }
    TextMode textMode() const { return mTextMode; }
    QString textFormat() const { return mFormat; }
    QMargins borders() const { return mBorders; }
    bool hasBorder() const { return mBorder; }

    // The text as drawn now; empty when none is drawn.
    QString text() const override;
    // The bar area inside the frame and the margins.
    QRect barArea() const;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    struct Span {
        int start = 0;
        int end = 0;
    };
    QRect toClient(const QRect &area, Span span) const;
    void drawMultiGradient(DeviceContext &dc, const QRect &area, Span span, Span clip) const;
    void drawGradient(DeviceContext &dc, const QRect &area, Span segment, Span clip, QColor from,
                      QColor to) const;
    void drawText(DeviceContext &dc, const QRect &area, Span full, Span bar) const;

    std::vector<QColor> mGradientColours;
    std::optional<QBrush> mBarBrush;
    QColor mBackgroundColour;
    std::optional<QBrush> mBackgroundBrush;
    QColor mTextOverBar;
    QColor mTextOverBackground;
    TextMode mTextMode = NoText;
    QString mFormat;
    QMargins mBorders;
    bool mBorder = false;
};

// "%d" becomes the value and "%%" a per-cent sign; everything else is kept as written.
QString formatProgressText(const QString &format, int value);

} // namespace zv
