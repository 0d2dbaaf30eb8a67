#include "controls/text_progress_ctrl.h"

#include "controls/widget_font.h"
#include "platform/device_context.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace zv {

namespace {

// to - from in extended precision: the difference of two ints need not fit an int.
long double rangeSpan(int from, int to)
{
    return static_cast<long double>(to) - static_cast<long double>(from);
}

} // namespace

QString formatProgressText(const QString &format, int value)
{
    QString out;
    out.reserve(format.size() + 8);
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'%' && i + 1 < format.size()) {
            const QChar next = format.at(i + 1);
            if (next == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            if (next == u'd') {
                out += QString::number(value);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

TextProgressCtrl::TextProgressCtrl(QWidget *parent) : QProgressBar(parent)
{
    const QPalette &pal = palette();
    mGradientColours = {pal.color(QPalette::Highlight), pal.color(QPalette::Highlight)};
    mBackgroundColour = pal.color(QPalette::Button);
    mTextOverBar = pal.color(QPalette::HighlightedText);
    mTextOverBackground = pal.color(QPalette::ButtonText);
    setTextVisible(false);
    // The paint covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextProgressCtrl::setBackgroundColour(QColor colour)
{
    mBackgroundColour = colour;
}

void TextProgressCtrl::setTextColours(QColor overBar, QColor overBackground)
{
    mTextOverBar = overBar;
    mTextOverBackground = overBackground.isValid() ? overBackground : overBar;
}

void TextProgressCtrl::setGradientColours(QColor first, QColor second)
{
    mGradientColours = {first, second};
}

bool TextProgressCtrl::setGradientColours(const std::vector<QColor> &colours)
{
    if (colours.size() < 2) return false;
    mGradientColours = colours;
    return true;
}

void TextProgressCtrl::setShowPercent(bool on)
{
    mFormat = on ? QStringLiteral("%d%%") : QString();
    mTextMode = on ? PercentText : NoText;
}

QRect TextProgressCtrl::barArea() const
{
    QRect client = rect();
    if (mBorder) client.adjust(1, 1, -1, -1);
    return client.marginsRemoved(mBorders);
}

QString TextProgressCtrl::text() const
{
    if (mTextMode == NoText) return {};
    const int lower = minimum();
    const int upper = maximum();
    const int position = value();
    int shown = 0;
    if (mTextMode == PercentText) {
        // An empty range has no percentage to show.
        if (upper != lower)
            shown = static_cast<int>(rangeSpan(lower, position) * 100 / rangeSpan(lower, upper));
    } else if (mTextMode == PositionText) {
        shown = position;
    }
    QString format = mFormat;
    if (format.isEmpty()) {
        if (mTextMode == PercentText)
            format = QStringLiteral("%d%%");
        else if (mTextMode == PositionText)
            format = QStringLiteral("%d");
    }
    return formatProgressText(format, shown);
}

QRect TextProgressCtrl::toClient(const QRect &area, Span span) const
{
    if (orientation() == Qt::Vertical)
        return QRect(area.x(), area.y() + area.height() - span.end, area.width(), span.end - span.start);
    return QRect(area.x() + span.start, area.y(), span.end - span.start, area.height());
}

void TextProgressCtrl::paintEvent(QPaintEvent *)
{
    DeviceContext dc(this);
    QRect client = rect();
    if (mBorder) {
        dc.frameRect(client, Qt::black);
        client.adjust(1, 1, -1, -1);
    }
    if (mBackgroundBrush)
        dc.painter().fillRect(client, *mBackgroundBrush);
    else
        dc.fillRect(client, mBackgroundColour);

    const QRect area = client.marginsRemoved(mBorders);
    const int lower = minimum();
    const int upper = maximum();
    const int position = value();
    if (position < lower || position > upper || area.isEmpty()) return;

    const int length = orientation() == Qt::Vertical ? area.height() : area.width();
    const Span full{0, length};
    Span bar{0, 0};
    if (upper != lower)
        bar.end = static_cast<int>(rangeSpan(lower, position) * length / rangeSpan(lower, upper));

    if (mBarBrush) {
        if (bar.end > bar.start) dc.painter().fillRect(toClient(area, bar), *mBarBrush);
    } else {
        drawMultiGradient(dc, area, full, bar);
    }
    drawText(dc, area, full, bar);
}

void TextProgressCtrl::drawMultiGradient(DeviceContext &dc, const QRect &area, Span span, Span clip) const
{
    const int segments = static_cast<int>(mGradientColours.size()) - 1;
    const float segmentWidth = static_cast<float>(span.end - span.start) / static_cast<float>(segments);
    for (int i = 0; i < segments; ++i) {
        const int start = span.start + static_cast<int>(static_cast<float>(i) * segmentWidth);
        const int end = i == segments - 1
                            ? span.end
                            : span.start + static_cast<int>(static_cast<float>(i + 1) * segmentWidth);
        if (end < clip.start) continue;
        drawGradient(dc, area, {start, end}, clip, mGradientColours[static_cast<std::size_t>(i)],
                     mGradientColours[static_cast<std::size_t>(i) + 1]);
        if (end >= clip.end) break;
    }
}

void TextProgressCtrl::drawGradient(DeviceContext &dc, const QRect &area, Span segment, Span clip,
                                    QColor from, QColor to) const
{
    const QColor a = from.toRgb();
    const QColor b = to.toRgb();
    const int dr = b.red() - a.red();
    const int dg = b.green() - a.green();
    const int db = b.blue() - a.blue();
    const int width = segment.end - segment.start;
    int steps = std::min(std::max({std::abs(dr), std::abs(dg), std::abs(db)}), width);
    // A display of few colours shows one band rather than a dithered mess.
    if (steps < 1 || dc.bitsPerPixel() < 8) steps = 1;
    const float bandWidth = static_cast<float>(width) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        const int start = segment.start + static_cast<int>(static_cast<float>(i) * bandWidth);
        const int end = i == steps - 1
                            ? segment.end
                            : segment.start + static_cast<int>(static_cast<float>(i + 1) * bandWidth);
        if (end <= clip.start) continue;
        const Span drawn{std::max(start, clip.start), std::min(end, clip.end)};
        if (drawn.end > drawn.start) {
            const QColor colour(a.red() + i * dr / steps, a.green() + i * dg / steps,
                                a.blue() + i * db / steps);
            dc.fillRect(toClient(area, drawn), colour);
        }
        if (end >= clip.end) break;
    }
}

void TextProgressCtrl::drawText(DeviceContext &dc, const QRect &area, Span full, Span bar) const
{
    const QString shown = text();
    if (shown.isEmpty()) return;
    auto scope = dc.scope();
    dc.selectFont(fontSpecOf(font(), logicalDpiY()));
    dc.setBackgroundMode(BackgroundMode::Transparent);
    dc.setTextAlign(ta::Bottom | ta::Center);
    const QSize extent = dc.textExtent(shown);
    // The text's bottom centre, so that the text sits in the middle of the bar area.
    const QPoint at(area.x() + area.width() / 2, area.y() + area.height() / 2 + extent.height() / 2);

    dc.setClipRect(toClient(area, full));
    dc.setTextColour(mTextOverBackground);
    dc.textOut(at.x(), at.y(), shown);
    if (mTextOverBar != mTextOverBackground && bar.end > bar.start) {
        dc.setClipRect(toClient(area, bar));
        dc.setTextColour(mTextOverBar);
        dc.textOut(at.x(), at.y(), shown);
    }
}

} // namespace zv
