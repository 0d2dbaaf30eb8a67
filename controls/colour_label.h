#pragma once
// A static text that paints itself: its own text colour, a solid or left-to-right gradient
// background, its own font, optionally transparent, sunken or bordered.
#include "platform/device_context.h"

#include <QColor>
#include <QLabel>

#include <optional>
#include <string_view>

namespace zv {

// The text is laid out as a static control's style lays it out, read from the label's alignment and
// word wrap: left-aligned with or without wrap, Qt::AlignHCenter or Qt::AlignRight with wrap.
// Qt::AlignVCenter stands for the centre-image style: the text is then centred horizontally, and
// vertically too when it has no "\r\n". A new label starts as a plain static: top left, wrapping.
//
// Every setter stores its value, repaints and returns the label, so that calls can be chained.
class ColourLabel : public QLabel {
    Q_OBJECT

  public:
    explicit ColourLabel(QWidget *parent = nullptr);
    explicit ColourLabel(std::string_view text, QWidget *parent = nullptr);

    // Without gradient the background is a solid fill of colour; with it a gradient from colour at
    // the left to end at the right.
    ColourLabel &setBackgroundColour(QColor colour, QColor end = QColor(0, 0, 0), bool gradient = false);
    ColourLabel &setTextColour(QColor colour);
    ColourLabel &setText(std::string_view text); // Windows-1250
    ColourLabel &setText(const char *text) { return setText(std::string_view(text)); }
    ColourLabel &setText(const QString &text);
    ColourLabel &setFontBold(bool on);
    ColourLabel &setFontName(const QString &face);
    ColourLabel &setFontUnderline(bool on);
    ColourLabel &setFontItalic(bool on);
    ColourLabel &setFontSize(int points);
    ColourLabel &setSunken(bool on);
    ColourLabel &setBorder(bool on);
    // A transparent label draws no background: the parent shows through it.
    ColourLabel &setTransparent(bool on);

    QColor textColour() const;
    QColor backgroundColour() const { return mBackgroundColour; }
    QColor backgroundColourEnd() const { return mBackgroundColourEnd; }
    bool hasSolidBackground() const { return mSolidBackground; }
    bool isGradient() const { return mGradient; }
    bool isTransparent() const { return mTransparent; }
    // Set here or given as the label's frame (a panel frame is sunken, a box frame is a border).
    bool isSunken() const;
    bool hasBorder() const;
    // The font the label draws with.
    FontSpec fontSpec() const;
    // The area inside the border and the sunken edge.
    QRect clientRect() const;

    // At most 100 bands of equal width (the last one takes the rest) from `from` to `to`.
    static void gradientFill(DeviceContext &dc, const QRect &area, QColor from, QColor to);

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    FontSpec &fontDescription();
    ColourLabel &fontChanged();
    void updateFrame();
    unsigned textFlags() const;

    std::optional<QColor> mTextColour; // none: the palette's window text
    bool mSolidBackground = false;     // none: the palette's button face
    QColor mBackgroundColour = QColor(0, 0, 0);
    QColor mBackgroundColourEnd = QColor(0, 0, 0);
    bool mGradient = false;
    bool mTransparent = false;
    bool mSunken = false;
    bool mBorder = false;
    std::optional<FontSpec> mFont; // copied from the widget's font on first use
};

} // namespace zv
