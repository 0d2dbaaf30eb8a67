#include "controls/hover_button.h"

#include "controls/widget_font.h"
#include "platform/device_context.h"
#include "platform/qt_text.h"
#include "res/built_in_pictures.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOption>

namespace zv {

HoverButton::HoverButton(QWidget *parent) : QPushButton(parent)
{
    setMouseTracking(true);
}

HoverButton::HoverButton(const QString &text, QWidget *parent) : HoverButton(parent)
{
    setText(text);
}

void HoverButton::setNormalBackground(QColor colour, bool repaint)
{
    mNormalBackground = colour;
    if (repaint) update();
}

void HoverButton::setNormalText(QColor colour, bool repaint)
{
    mNormalText = colour;
    if (repaint) update();
}

void HoverButton::setHoverBackground(QColor colour, bool repaint)
{
    mHoverBackground = colour;
    if (repaint) update();
}

void HoverButton::setHoverText(QColor colour, bool repaint)
{
    mHoverText = colour;
    if (repaint) update();
}

QColor HoverButton::normalBackground() const
{
    return mNormalBackground.isValid() ? mNormalBackground : palette().color(QPalette::Button);
}

QColor HoverButton::normalText() const
{
    return mNormalText.isValid() ? mNormalText : palette().color(QPalette::ButtonText);
}

QColor HoverButton::hoverBackground() const
{
    return mHoverBackground.isValid() ? mHoverBackground : palette().color(QPalette::Button);
}

QColor HoverButton::hoverText() const
{
    return mHoverText.isValid() ? mHoverText : palette().color(QPalette::ButtonText);
}

void HoverButton::setFlat(bool on)
{
    mFlat = on;
    if (!on) mMouseOver = false;
    update();
}

void HoverButton::setIconPlacement(int placement)
{
    if (placement >= IconLeft && placement <= IconRight) mIconPlacement = placement;
    update();
}

void HoverButton::setShowText(bool on)
{
    mShowText = on;
    update();
}

void HoverButton::setFlatFocus(bool on, bool repaint)
{
    mDrawFlatFocus = on;
    if (repaint) update();
}

void HoverButton::setIcon(const QPixmap &hover, const QPixmap &normal)
{
    mHoverIconId = mNormalIconId = 0;
    mHoverIcon = hover;
    mNormalIcon = normal.isNull() ? hover : normal;
    repaint();
}

void HoverButton::setIcon(int hoverId, int normalId)
{
    mHoverIcon = mNormalIcon = QPixmap();
    mHoverIconId = hoverId;
    mNormalIconId = normalId;
    repaint();
}

void HoverButton::readIcons() const
{
    if (mHoverIconId == 0 && mNormalIconId == 0) return;
    const QPixmap hover = mHoverIconId != 0 ? iconPixmap(mHoverIconId) : QPixmap();
    const QPixmap normal = mNormalIconId > 0 ? iconPixmap(mNormalIconId) : QPixmap();
    mHoverIconId = mNormalIconId = 0;
    mHoverIcon = hover;
    mNormalIcon = normal.isNull() ? hover : normal;
}

void HoverButton::setTooltipText(std::string_view text, bool activate)
{
    mTooltipText = std::string(text);
    setToolTip(activate ? toQString(mTooltipText) : QString());
}

void HoverButton::drawTransparent(bool repaint)
{
    mTransparent = true;
    if (repaint) update();
}

void HoverButton::pointerAt(bool inside, bool leftButtonDown)
{
    if (!isFlat()) return;
    if (inside) {
        // A drag that began elsewhere does not light the button, nor does an inactive program.
        if (mMouseOver || leftButtonDown || !QApplication::activeWindow()) return;
        mMouseOver = true;
        update();
    } else if (mMouseOver) {
        mMouseOver = false;
        update();
    }
}

void HoverButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    pointerAt(true, QApplication::mouseButtons() & Qt::LeftButton);
}

void HoverButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    pointerAt(false, QApplication::mouseButtons() & Qt::LeftButton);
}

void HoverButton::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    pointerAt(rect().contains(event->position().toPoint()), event->buttons() & Qt::LeftButton);
}

void HoverButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Fast repeated clicks are each a click: the second press of a double click is a press.
    mousePressEvent(event);
}

void HoverButton::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    if (isFlat() && mMouseOver) {
        mMouseOver = false;
        update();
    }
}

void HoverButton::paintEvent(QPaintEvent *)
{
    readIcons();
    DeviceContext dc(this);
    const QPalette &pal = palette();
    const bool pressed = isDown();
    const bool focused = hasFocus();
    const bool disabled = !isEnabled();
    const bool flat = isFlat();
    const bool hot = mMouseOver || pressed;
    QRect item = rect();

    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.selectFont(fontSpecOf(font(), logicalDpiY()));
    if (!flat && (focused || isDefault())) {
        dc.frameRect(item, Qt::black);
        item.adjust(1, 1, -1, -1);
    }

    const QColor background = hot ? hoverBackground() : normalBackground();
    if (!mTransparent) dc.fillRect(item, background);

    const int l = item.x();
    const int t = item.y();
    const int r = item.x() + item.width();
    const int b = item.y() + item.height();
    if (pressed) {
        if (!flat)
            dc.frameRect(item, pal.color(QPalette::Dark));
        else if (mDrawBorder)
            dc.draw3dRect(item, pal.color(QPalette::Dark), pal.color(QPalette::Light));
    } else if (!flat) {
        auto polyline = [&dc](QColor colour, QPoint a, QPoint corner, QPoint end) {
            dc.selectPen(Pen::solid(1, colour));
            dc.moveTo(a);
            dc.lineTo(corner);
            dc.lineTo(end);
        };
        auto scope = dc.scope();
        polyline(pal.color(QPalette::Light), {l, b - 1}, {l, t}, {r, t});
        polyline(pal.color(QPalette::Midlight), {l + 1, b - 1}, {l + 1, t + 1}, {r, t + 1});
        polyline(pal.color(QPalette::Shadow), {l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1});
        polyline(pal.color(QPalette::Dark), {l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t});
    } else if (mMouseOver && mDrawBorder) {
        dc.draw3dRect(item, pal.color(QPalette::Light), pal.color(QPalette::Dark));
    }

    const QString caption = mShowText ? text() : QString();
    QRect captionRect = item;

    if (!mHoverIcon.isNull()) {
        const int iconWidth = mHoverIcon.width();
        const int iconHeight = mHoverIcon.height();
        QPoint at(item.x() + (item.width() - iconWidth) / 2, item.y() + (item.height() - iconHeight) / 2);
        switch (mIconPlacement) {
        case IconLeft:
            if (!caption.isEmpty()) {
                at.setX(item.x() + 3);
                captionRect.setLeft(captionRect.left() + iconWidth + 3);
            }
            break;
        case IconAbove:
            if (!caption.isEmpty()) {
                at.setY(item.y());
                captionRect.setTop(captionRect.top() + iconHeight);
            }
            break;
        case IconRight:
            if (!caption.isEmpty()) {
                captionRect =
                    QRect(3, captionRect.y(), captionRect.width() - iconWidth - 6, captionRect.height());
                at.setX(width() - iconWidth - 3);
            }
            break;
        }
        if (pressed) at += QPoint(1, 1);
        QPixmap icon = hot ? mHoverIcon : mNormalIcon;
        if (disabled) {
            QStyleOption option;
            option.initFrom(this);
            icon = style()->generatedIconPixmap(QIcon::Disabled, icon, &option);
        }
        dc.drawImage(at, icon.toImage());
    }

    if (!caption.isEmpty()) {
        QRect measured(0, 0, captionRect.width(), captionRect.height());
        dc.drawText(caption, measured, dt::SingleLine | dt::CalcRect);
        QRect textRect(captionRect.x() + (captionRect.width() - measured.width()) / 2,
                       captionRect.y() + (captionRect.height() - measured.height()) / 2, measured.width(),
                       measured.height());
        if (pressed) textRect.translate(1, 1);
        if (disabled) {
            // Greyed as an embossed text: a highlight copy beneath and to the right of a shadow one.
            dc.setTextColour(pal.color(QPalette::Light));
            dc.drawText(caption, textRect.translated(1, 1), dt::SingleLine);
            dc.setTextColour(pal.color(QPalette::Dark));
        } else {
            dc.setTextColour(hot ? hoverText() : normalText());
            dc.setBackgroundColour(background);
        }
        dc.drawText(caption, textRect, dt::SingleLine);
    }

    if (focused && (!flat || mDrawFlatFocus)) dc.drawFocusRect(item.adjusted(3, 3, -3, -3));
}

} // namespace zv
