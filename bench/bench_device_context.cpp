// Drawing through DeviceContext against the same figures drawn with plain QPainter calls: the price
// of pixel-exact pens, rings and text on a diagram-sized bitmap.
#include "platform/device_context.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int C = 135; // the diagram's cell on its 531 x 405 client area

const int cellColumn[10] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2};
const int cellRow[10] = {0, 2, 1, 0, 2, 1, 0, 2, 1, 0};

void diagramWithContext(benchmark::State &state)
{
    QImage image(540, 405, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        zv::DeviceContext dc(&image);
        dc.selectPen(zv::Pen::solid(5, Qt::black));
        for (int i = 0; i <= 3; ++i) {
            dc.moveTo(i * C, 0);
            dc.lineTo(i * C, 3 * C);
            dc.moveTo(0, i * C);
            dc.lineTo(3 * C, i * C);
        }
        dc.selectFont(zv::FontSpec{QStringLiteral("Times New Roman"), 70});
        for (int n = 1; n <= 9; ++n)
            dc.drawText(QString::number(n), QRect(cellColumn[n] * C, cellRow[n] * C, C, C),
                        zv::dt::Center | zv::dt::VCenter | zv::dt::SingleLine);
        dc.selectPen(zv::Pen::solid(2, Qt::blue));
        dc.selectBrush(zv::Brush::hollowBrush());
        for (int n = 1; n <= 9; ++n)
            for (int j = 1; j <= 3; ++j) {
                const int s = 45 - 4 * j;
                const int l = cellColumn[n] * C, t = cellRow[n] * C;
                dc.ellipse(l + s, t + s, l + C - s, t + C - s);
            }
        dc.selectPen(zv::Pen::insideFrame(2, Qt::red));
        for (int n = 1; n <= 8; ++n) {
            dc.moveTo(cellColumn[n] * C + C / 2, cellRow[n] * C + C / 2);
            dc.lineTo(cellColumn[n + 1] * C + C / 2, cellRow[n + 1] * C + C / 2);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(diagramWithContext)->Unit(benchmark::kMicrosecond);

void diagramWithQPainter(benchmark::State &state)
{
    QImage image(540, 405, QImage::Format_RGB32);
    QFont digits(QStringLiteral("Liberation Serif"));
    digits.setPixelSize(63);
    digits.setStyleStrategy(QFont::NoAntialias);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (int i = 0; i <= 3; ++i) {
            p.drawLine(i * C, 0, i * C, 3 * C);
            p.drawLine(0, i * C, 3 * C, i * C);
        }
        p.setFont(digits);
        for (int n = 1; n <= 9; ++n)
            p.drawText(QRect(cellColumn[n] * C, cellRow[n] * C, C, C), Qt::AlignCenter, QString::number(n));
        p.setPen(QPen(Qt::blue, 2));
        p.setBrush(Qt::NoBrush);
        for (int n = 1; n <= 9; ++n)
            for (int j = 1; j <= 3; ++j) {
                const int s = 45 - 4 * j;
                p.drawEllipse(QRect(cellColumn[n] * C + s, cellRow[n] * C + s, C - 2 * s, C - 2 * s));
            }
        p.setPen(QPen(Qt::red, 2));
        for (int n = 1; n <= 8; ++n)
            p.drawLine(cellColumn[n] * C + C / 2, cellRow[n] * C + C / 2, cellColumn[n + 1] * C + C / 2,
                       cellRow[n + 1] * C + C / 2);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(diagramWithQPainter)->Unit(benchmark::kMicrosecond);

// The pie chart's nine slices without outline, as the control draws them.
void pieWithContext(benchmark::State &state)
{
    QImage image(125, 109, QImage::Format_RGB32);
    const int angles[9] = {40, 40, 80, 0, 40, 40, 40, 40, 40};
    for (auto _ : state) {
        zv::DeviceContext dc(&image);
        dc.selectPen(zv::Pen::null());
        int current = 0;
        const double r = 54.5;
        auto point = [&](int a) {
            const double rad = a * M_PI / 180.0;
            return QPoint(int(62 + r * std::cos(rad)), int(54 - r * std::sin(rad)));
        };
        for (int a : angles) {
            dc.selectBrush(zv::Brush::solid(QColor::fromHsv(current % 360, 255, 255)));
            const QPoint p0 = point(current), p1 = point(current + a);
            if (p0 != p1) dc.pie(8, 0, 117, 109, p1.x(), p1.y(), p0.x(), p0.y());
            current += a;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(pieWithContext)->Unit(benchmark::kMicrosecond);

void pieWithQPainter(benchmark::State &state)
{
    QImage image(125, 109, QImage::Format_RGB32);
    const int angles[9] = {40, 40, 80, 0, 40, 40, 40, 40, 40};
    for (auto _ : state) {
        QPainter p(&image);
        p.setPen(Qt::NoPen);
        int current = 0;
        for (int a : angles) {
            p.setBrush(QColor::fromHsv(current % 360, 255, 255));
            if (a > 0) p.drawPie(QRect(8, 0, 109, 109), -current * 16, -a * 16);
            current += a;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(pieWithQPainter)->Unit(benchmark::kMicrosecond);

// Hairlines: the print preview's grid and links.
void hairlinesWithContext(benchmark::State &state)
{
    QImage image(300, 300, QImage::Format_RGB32);
    for (auto _ : state) {
        zv::DeviceContext dc(&image);
        for (int i = 0; i < 100; ++i) {
            dc.moveTo(i, 0);
            dc.lineTo(299 - i, 299);
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(hairlinesWithContext)->Unit(benchmark::kMicrosecond);

void hairlinesWithQPainter(benchmark::State &state)
{
    QImage image(300, 300, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 0));
        for (int i = 0; i < 100; ++i)
            p.drawLine(i, 0, 299 - i, 299);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(hairlinesWithQPainter)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
