#pragma once
// A push button that paints itself and changes its colours (and its icon) while the pointer is over
// it. Flat by default: no border at rest, a thin raised edge while hovered, a sunken one while pressed.
#include <QColor>
#include <QPixmap>
#include <QPushButton>

#include <string>
#include <string_view>

namespace zv {

class HoverButton : public QPushButton {
    Q_OBJECT

  public:
    enum IconPlacement { IconLeft = 0, IconAbove = 1, IconRight = 2 };

    explicit HoverButton(QWidget *parent = nullptr);
    explicit HoverButton(const QString &text, QWidget *parent = nullptr);

    // An invalid colour stands for the system colour (button face or button text).
    void setNormalBackground(QColor colour = QColor(), bool repaint = true);
    void setNormalText(QColor colour = QColor(), bool repaint = true);
    void setHoverBackground(QColor colour = QColor(), bool repaint = true);
    void setHoverText(QColor colour = QColor(), bool repaint = true);
    QColor normalBackground() const;
    QColor normalText() const;
    QColor hoverBackground() const;
    QColor hoverText() const;

    // A flat button follows the pointer; one that is not flat ignores it. This is the button's own
    // flatness, apart from QPushButton's flat property, which it does not read.
    void setFlat(bool on);
    bool isFlat() const { return mFlat; }
    void setIconPlacement(int placement); // other values than the three keep the old placement
    int iconPlacement() const { return mIconPlacement; }
    void setShowText(bool on);
    bool showsText() const { return mShowText; }
    void setDrawBorder(bool on) { mDrawBorder = on; } // takes effect at the next paint
    bool drawsBorder() const { return mDrawBorder; }
    void setFlatFocus(bool on, bool repaint = true);
    bool drawsFlatFocus() const { return mDrawFlatFocus; }
    // The icon shown while hovered or pressed, and the one shown otherwise (the same when none).
    // The icon size is the hover icon's.
    void setIcon(const QPixmap &hover, const QPixmap &normal = QPixmap());
    // The same with the program's icon resources at their natural size; 0 for no normal icon. They
    // are read when first needed (a button that is never shown never reads them).
    void setIcon(int hoverId, int normalId = 0);
    QPixmap hoverIcon() const
    {
        readIcons();
        return mHoverIcon;
    }
    QPixmap normalIcon() const
    {
        readIcons();
        return mNormalIcon;
    }
    // Windows-1250 text; an inactive tooltip keeps its text but does not show.
    void setTooltipText(std::string_view text, bool activate = true);
    std::string tooltipText() const { return mTooltipText; }
    // Draw the parent's picture instead of a background fill.
    void drawTransparent(bool repaint = false);
    bool isTransparent() const { return mTransparent; }

    bool isMouseOver() const { return mMouseOver; }

  protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

  private:
    void pointerAt(bool inside, bool leftButtonDown);
    void readIcons() const;

    QColor mNormalBackground;
    QColor mNormalText;
    QColor mHoverBackground;
    QColor mHoverText;
    bool mFlat = true;
    bool mDrawBorder = true;
    bool mDrawFlatFocus = false;
    bool mShowText = true;
    int mIconPlacement = IconLeft;
    bool mMouseOver = false;
    bool mTransparent = false;
    mutable QPixmap mHoverIcon;
    mutable QPixmap mNormalIcon;
    mutable int mHoverIconId = 0; // icon resources still to be read, 0 for none
    mutable int mNormalIconId = 0;
    std::string mTooltipText;
};

} // namespace zv
