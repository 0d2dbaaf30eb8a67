#include "diagram/pie_chart_control.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zv {

PieChartControl::PieChartControl(QWidget *parent) : QFrame(parent)
{
    setCursor(Qt::CrossCursor);
    // Every pixel is painted, frame and client alike: nothing of the window behind needs drawing first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PieChartControl::removeAllSlices()
{
    mSlices.clear();
}

bool PieChartControl::addSlice(QColor colour, QColor textColour, int angle, std::string label)
{
    mSlices.push_back({colour, textColour, std::max(0, angle), std::move(label)});
    update();
    return true;
}

void PieChartControl::computeChartRect() const
{
    const QRect client(QPoint(0, 0), clientRect().size());
    const int w = client.width();
    const int h = client.height();
    const int s = std::min(w, h);
    mChartRect = QRect((w - s) / 2 + client.left(), h + client.top() - s, s, s);
    mChartRectFor = client.size();
}

QRect PieChartControl::chartRect() const
{
    if (mChartRect.isEmpty() || mChartRectFor != clientRect().size()) computeChartRect();
    return mChartRect;
}

QPoint PieChartControl::angleToPoint(int angle, bool labelPosition) const
{
    while (angle < 0)
        angle += 360;
    while (angle >= 360)
        angle -= 360;
    const double radians = angle * 3.1415926535 / 180;
    const QRect chart = chartRect();
    const int left = chart.x(), right = chart.x() + chart.width();
    const int top = chart.y(), bottom = chart.y() + chart.height();
    double r = chart.height() / 2.0;
    if (labelPosition) r = r * 3 / 5;
    const double x = (left + right) / 2.0 + std::sin(radians) * r;
    const double y = (top + bottom) / 2.0 - std::cos(radians) * r;
    return {static_cast<int>(x), static_cast<int>(y)};
}

QString PieChartControl::percentText(int angle)
{
    const double percent = angle * 100 / 360.0;
    return QString::number(static_cast<long long>(std::round(percent))) + QLatin1Char('%');
}

QImage PieChartControl::renderClient() const
{
    // At the screen's own resolution, so that a finer screen gets a finer chart.
    const QSize size = clientRect().size().expandedTo(QSize(1, 1));
    QImage image(size * devicePixelRatio(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio());
    DeviceContext dc(&image);
    const QRect chart = chartRect();
    dc.fillRect(QRect(QPoint(0, 0), size), palette().color(QPalette::Button));
    {
        auto step = dc.scope();
        dc.selectPen(Pen::null());
        dc.selectBrush(Brush::solid(DiscColour));
        dc.ellipse(chart);
    }
    int current = StartAngle;
    QPoint p0 = angleToPoint(current);
    const QRect box = chart;
    for (const PieSlice &slice : mSlices) {
        current += slice.angle;
        const QPoint p1 = angleToPoint(current);
        {
            auto step = dc.scope();
            dc.selectPen(Pen::null());
            dc.selectBrush(Brush::solid(slice.colour));
            if (p1 != p0)
                dc.pie(box.x(), box.y(), box.x() + box.width(), box.y() + box.height(), p1.x(), p1.y(),
                       p0.x(), p0.y());
        }
        if (slice.angle > 25) {
            auto step = dc.scope();
            dc.selectFont(LabelFont);
            dc.setBackgroundMode(BackgroundMode::Transparent);
            dc.setTextColour(slice.textColour);
            const QPoint at = angleToPoint(current - slice.angle / 2, true);
            const QString text = percentText(slice.angle);
            const QSize extent = dc.textExtent(text);
            dc.textOut(at.x() - extent.width() / 2, at.y() - extent.height() / 2, text);
        }
        p0 = p1;
    }
    dc.selectPen(Pen::solid(3, OutlineColour));
    dc.selectBrush(Brush::hollowBrush());
    dc.ellipse(chart);
    return image;
}

void PieChartControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    drawFrame(&painter);
    painter.drawImage(clientRect().topLeft(), renderClient());
}

} // namespace zv
