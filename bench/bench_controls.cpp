// Painting the self-painting controls once, beside a plain QPainter fill of the same area.
#include "controls/colour_label.h"
#include "controls/hover_button.h"
#include "controls/text_progress_ctrl.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace zv;

static void webSiteProgress(benchmark::State &state)
{
    TextProgressCtrl bar;
    bar.resize(644, 37);
    bar.setBorder(true);
    bar.setTextColours(QColor(255, 255, 255), QColor(0, 0, 127));
    bar.setGradientColours(QColor(0, 0, 127), QColor(0, 0, 0));
    bar.setRange(0, 100);
    bar.setValue(static_cast<int>(state.range(0)));
    bar.setBackgroundColour(QColor(255, 255, 0));
    bar.setShowPercent(true);
    QImage image(bar.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        bar.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(webSiteProgress)->Arg(37)->Arg(100)->Unit(benchmark::kMicrosecond);

static void gradientLabel(benchmark::State &state)
{
    ColourLabel label;
    label.resize(static_cast<int>(state.range(0)), 20);
    label.setBackgroundColour(QColor(255, 0, 0), QColor(0, 0, 0), true);
    label.setTextColour(QColor(255, 255, 255)).setText("Diagram jména");
    QImage image(label.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        label.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(gradientLabel)->Arg(50)->Arg(300)->Unit(benchmark::kMicrosecond);

static void hoverButton(benchmark::State &state)
{
    HoverButton button(QStringLiteral("&Tisknout"));
    button.resize(75, 23);
    button.setNormalBackground(QColor(255, 0, 0));
    button.setHoverBackground(QColor(255, 255, 255));
    QImage image(button.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        button.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(hoverButton)->Unit(benchmark::kMicrosecond);

// Reference: one QPainter fill of the progress bar's area.
static void referenceFill(benchmark::State &state)
{
    QImage image(644, 37, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(255, 255, 0));
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(referenceFill)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
