#include "segment_display.h"

#include "platform/device_context.h"

#include <QPainter>

#include <ctime>

namespace zv {

namespace {

constexpr unsigned Top = 0x80;
constexpr unsigned UpperRight = 0x40;
constexpr unsigned LowerRight = 0x20;
constexpr unsigned Bottom = 0x10;
constexpr unsigned LowerLeft = 0x08;
constexpr unsigned UpperLeft = 0x04;
constexpr unsigned Middle = 0x02;
constexpr unsigned AllSegments = 0xFE;

// The lit segments of the digits 0..9.
constexpr unsigned DigitSegments[10] = {0xFC, 0x60, 0xDA, 0xF2, 0x66, 0xB6, 0xBE, 0xE0, 0xFE, 0xF6};

unsigned segmentsOf(char c)
{
    if (c >= '0' && c <= '9') return DigitSegments[c - '0'];
    return c == '-' ? Middle : 0;
}

} // namespace

SegmentDisplay::SegmentDisplay(QWidget *parent) : QLabel(parent)
{
    // Every pixel is painted from the off-screen picture; nothing needs erasing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SegmentDisplay::setBackgroundColour(QColor colour)
{
    mBackgroundColour = colour.isValid() ? colour : palette().color(QPalette::Button);
    redraw();
}

void SegmentDisplay::setSegmentColour(QColor colour)
{
    mSegmentColour = colour.isValid() ? colour : palette().color(QPalette::ButtonText);
    redraw();
}

void SegmentDisplay::setOffSegmentColour(QColor colour)
{
    mOffSegmentColour = colour;
    mOffSegmentColourSet = true;
    redraw();
}

QColor SegmentDisplay::offSegmentColour() const
{
    if (mOffSegmentColourSet) return mOffSegmentColour;
    return QColor(mSegmentColour.red() / 3, mSegmentColour.green() / 3, mSegmentColour.blue() / 3);
}

void SegmentDisplay::showTime(const char *format)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[128] = {};
    const std::size_t n = std::strftime(buffer, sizeof buffer, format, &local);
    setText(std::string_view(buffer, n));
}

void SegmentDisplay::setText(std::string_view text)
{
    mText.assign(text);
    update();
}

void SegmentDisplay::redraw()
{
    setText(std::string(mText));
}

void SegmentDisplay::paintEvent(QPaintEvent *)
{
    // Through an off-screen picture, so that the clock does not flicker seven times a second.
    const QRect client(QPoint(0, 0), size());
    if (client.isEmpty()) return;
    // At the screen's own resolution, so that a finer screen gets finer segments.
    QImage buffer(client.size() * devicePixelRatio(), QImage::Format_RGB32);
    buffer.setDevicePixelRatio(devicePixelRatio());
    {
        DeviceContext dc(&buffer);
        paintDisplay(dc, client);
    }
    QPainter painter(this);
    painter.drawImage(0, 0, buffer);
}

void SegmentDisplay::paintDisplay(DeviceContext &dc, const QRect &client)
{
    auto step = dc.scope();
    dc.fillRect(client, mBackgroundColour);
    if (!mMetricsComputed) {
        const int h = client.y() + client.height();
        mThickness = std::max(1, static_cast<int>(h * 0.06));
        mLength = std::max(1, static_cast<int>(h * 0.35));
        mMetricsComputed = true;
    }
    const int t = mThickness;
    const int length = mLength;
    int x = 0;
    for (std::size_t i = 0; i < mText.size(); ++i) {
        const char c = mText[i];
        if (i > 0) {
            if (c == ':')
                x += length + t;
            else if (mText[i - 1] == ':')
                x += length + 1;
            else
                x += length + 4 * t;
        }
        if (mDrawOffSegments && c != ':') drawCharacter(dc, x, AllSegments, offSegmentColour());
        dc.selectPen(Pen::solid(t, mSegmentColour));
        if (c == '.') {
            dc.moveTo(x + 2 * t, 2 * length + 4 * t);
            dc.lineTo(x + length / 2, 2 * length + 4 * t);
        } else if (c == ':') {
            dc.moveTo(x + 4 * t, length);
            dc.lineTo(x + length / 2 + 2 * t, length);
            dc.moveTo(x + 4 * t, 2 * length + t);
            dc.lineTo(x + length / 2 + 2 * t, 2 * length + t);
        } else {
            drawCharacter(dc, x, segmentsOf(c), mSegmentColour);
        }
    }
}

void SegmentDisplay::drawCharacter(DeviceContext &dc, int x, unsigned mask, QColor colour) const
{
    const int t = mThickness;
    const int l = mLength;
    dc.selectPen(Pen::solid(t, colour));
    auto segment = [&](unsigned bit, int x1, int y1, int x2, int y2) {
        if (!(mask & bit)) return;
        dc.moveTo(x1, y1);
        dc.lineTo(x2, y2);
    };
    segment(Top, x + 2 * t, t, x + l, t);
    segment(UpperRight, x + l + t, 2 * t, x + l + t, l + 2 * t);
    segment(LowerRight, x + l + t, l + 4 * t, x + l + t, 2 * l + 3 * t);
    segment(Bottom, x + 2 * t, 2 * l + 4 * t, x + l, 2 * l + 4 * t);
    segment(LowerLeft, x + t, l + 4 * t, x + t, 2 * l + 3 * t);
    segment(UpperLeft, x + t, 2 * t, x + t, l + 2 * t);
    segment(Middle, x + 2 * t, l + 3 * t, x + l, l + 3 * t);
}

} // namespace zv
