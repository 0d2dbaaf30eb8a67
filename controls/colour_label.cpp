#include "controls/colour_label.h"

#include "controls/widget_font.h"
#include "platform/mul_div.h"
#include "platform/qt_text.h"

#include <QPaintEvent>

#include <algorithm>

namespace zv {

ColourLabel::ColourLabel(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ColourLabel::ColourLabel(std::string_view text, QWidget *parent) : ColourLabel(parent)
{
    QLabel::setText(toQString(text));
}

ColourLabel &ColourLabel::setBackgroundColour(QColor colour, QColor end, bool gradient)
{
    mBackgroundColour = colour.toRgb();
    mBackgroundColourEnd = end.toRgb();
    mGradient = gradient;
    mSolidBackground = !gradient;
    update();
    return *this;
}

ColourLabel &ColourLabel::setTextColour(QColor colour)
{
    mTextColour = colour;
    update();
    return *this;
}

ColourLabel &ColourLabel::setText(std::string_view text)
{
    return setText(toQString(text));
}

ColourLabel &ColourLabel::setText(const QString &text)
{
    QLabel::setText(text);
    update();
    return *this;
}

ColourLabel &ColourLabel::setFontBold(bool on)
{
    fontDescription().weight = on ? 700 : 400;
    return fontChanged();
}

ColourLabel &ColourLabel::setFontName(const QString &face)
{
    fontDescription().face = face;
    return fontChanged();
}

ColourLabel &ColourLabel::setFontUnderline(bool on)
{
    fontDescription().underline = on;
    return fontChanged();
}

ColourLabel &ColourLabel::setFontItalic(bool on)
{
    fontDescription().italic = on;
    return fontChanged();
}

ColourLabel &ColourLabel::setFontSize(int points)
{
    // A point font in tenths of a point on the screen: its em size, rounded as the screen rounds it.
    fontDescription().height = -std::abs(mulDiv(logicalDpiY(), points * 10, 720));
    return fontChanged();
}

ColourLabel &ColourLabel::setSunken(bool on)
{
    mSunken = on;
    updateFrame();
    return *this;
}

ColourLabel &ColourLabel::setBorder(bool on)
{
    mBorder = on;
    updateFrame();
    return *this;
}

ColourLabel &ColourLabel::setTransparent(bool on)
{
    mTransparent = on;
    setAttribute(Qt::WA_OpaquePaintEvent, !on);
    update();
    return *this;
}

QColor ColourLabel::textColour() const
{
    return mTextColour.value_or(palette().color(QPalette::WindowText));
}

FontSpec ColourLabel::fontSpec() const
{
    return mFont ? *mFont : fontSpecOf(font(), logicalDpiY());
}

bool ColourLabel::isSunken() const
{
    // A sunken panel, or a box that is sunken too: the template's border around a sunken edge.
    return mSunken || (frameShadow() == QFrame::Sunken &&
                       (frameShape() == QFrame::Panel || frameShape() == QFrame::Box));
}

bool ColourLabel::hasBorder() const
{
    return mBorder || frameShape() == QFrame::Box;
}

QRect ColourLabel::clientRect() const
{
    const int edge = (hasBorder() ? 1 : 0) + (isSunken() ? 1 : 0);
    return rect().adjusted(edge, edge, -edge, -edge);
}

FontSpec &ColourLabel::fontDescription()
{
    if (!mFont) mFont = fontSpecOf(font(), logicalDpiY());
    return *mFont;
}

ColourLabel &ColourLabel::fontChanged()
{
    // The widget's own font follows, so that size hints measure what is drawn.
    QLabel::setFont(makeFont(*mFont));
    update();
    return *this;
}

void ColourLabel::updateFrame()
{
    const int edge = (mBorder ? 1 : 0) + (mSunken ? 1 : 0);
    setContentsMargins(edge, edge, edge, edge);
    update();
}

unsigned ColourLabel::textFlags() const
{
    const Qt::Alignment align = alignment();
    unsigned flags = dt::Left;
    if (align & Qt::AlignHCenter)
        flags = dt::Center | dt::WordBreak;
    else if (align & Qt::AlignRight)
        flags = dt::Right | dt::WordBreak;
    else if (wordWrap())
        flags = dt::Left | dt::WordBreak;
    if (align & Qt::AlignVCenter) {
        flags = (flags & ~dt::Right) | dt::Center;
        if (!text().contains(QLatin1String("\r\n"))) flags |= dt::VCenter | dt::SingleLine;
    }
    return flags;
}

void ColourLabel::gradientFill(DeviceContext &dc, const QRect &area, QColor from, QColor to)
{
    const int width = area.width();
    if (width <= 0 || area.height() <= 0) return;
    const int bands = std::min(100, width);
    const int divisor = bands < 2 ? 1 : bands;
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const int stepRed = (b.red() - a.red()) * 256 / divisor;
    const int stepGreen = (b.green() - a.green()) * 256 / divisor;
    const int stepBlue = (b.blue() - a.blue()) * 256 / divisor;
    int red = a.red() * 256;
    int green = a.green() * 256;
    int blue = a.blue() * 256;
    const int bandWidth = width / bands;
    const int end = area.x() + width;
    int left = area.x();
    for (int i = 0; i < bands; ++i) {
        const int right = i == bands - 1 ? end : left + bandWidth;
        dc.fillRect(QRect(left, area.y(), right - left, area.height()),
                    QColor(red / 256, green / 256, blue / 256));
        red += stepRed;
        green += stepGreen;
        blue += stepBlue;
        left = right;
    }
}

void ColourLabel::paintEvent(QPaintEvent *)
{
    DeviceContext dc(this);
    QRect frame = rect();
    if (hasBorder()) {
        dc.frameRect(frame, palette().color(QPalette::Shadow));
        frame.adjust(1, 1, -1, -1);
    }
    if (isSunken()) dc.draw3dRect(frame, palette().color(QPalette::Dark), palette().color(QPalette::Light));

    const QRect client = clientRect();
    if (client.isEmpty()) return;
    dc.setClipRect(client);
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextColour(textColour());
    dc.selectFont(fontSpec());

    if (!mTransparent) {
        if (mGradient)
            gradientFill(dc, client, mBackgroundColour, mBackgroundColourEnd);
        else
            dc.fillRect(client, mSolidBackground ? mBackgroundColour : palette().color(QPalette::Button));
    }
    dc.drawText(text(), client, textFlags());
}

} // namespace zv
