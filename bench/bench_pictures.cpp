// The clock's repaint (seven times a second), the main window's background picture stretched over
// its client area, decoding that picture, and the message box's shape and paint; beside a plain
// copy of the same picture and a plain fill of the clock's area.
#include "app/message_box_dialog.h"
#include "diagram/c_picture.h"
#include "diagram/segment_display.h"
#include "platform/device_context.h"
#include "res/built_in_pictures.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

using namespace zv;

namespace {

// bench/run works from the source root.
const char *const BackgroundFile = "res/data/zorvandel plocha.bmp";

} // namespace

static void segmentClock(benchmark::State &state)
{
    SegmentDisplay clock;
    clock.resize(130, 35);
    clock.setOffSegmentColour(QColor(0, 0, 255));
    clock.setBackgroundColour(QColor(0, 0, 128));
    clock.setSegmentColour(QColor(255, 0, 0));
    clock.setText("12:34:56");
    QImage image(clock.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        clock.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(segmentClock)->Unit(benchmark::kMicrosecond);

// The same drawing without the widget around it.
static void segmentClockDrawing(benchmark::State &state)
{
    SegmentDisplay clock;
    clock.setOffSegmentColour(QColor(0, 0, 255));
    clock.setBackgroundColour(QColor(0, 0, 128));
    clock.setSegmentColour(QColor(255, 0, 0));
    clock.setText("12:34:56");
    QImage image(130, 35, QImage::Format_RGB32);
    for (auto _ : state) {
        DeviceContext dc(&image);
        clock.paintDisplay(dc, image.rect());
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(segmentClockDrawing)->Unit(benchmark::kMicrosecond);

// Reference: one QPainter fill of the clock's area.
static void referenceClockFill(benchmark::State &state)
{
    QImage image(130, 35, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(0, 0, 128));
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(referenceClockFill)->Unit(benchmark::kMicrosecond);

static void backgroundPicture(benchmark::State &state)
{
    CPicture picture;
    if (!picture.loadFile(BackgroundFile)) {
        state.SkipWithError("run from the source root");
        return;
    }
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    QImage image(w, h, QImage::Format_RGB32);
    for (auto _ : state) {
        DeviceContext dc(&image);
        picture.render(&dc, QRect(0, 0, w, h));
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(backgroundPicture)->Args({633, 374})->Args({1280, 987})->Unit(benchmark::kMicrosecond);

// Reference: the same picture copied unscaled with a plain QPainter.
static void referencePictureCopy(benchmark::State &state)
{
    const QImage source(QString::fromLatin1(BackgroundFile));
    if (source.isNull()) {
        state.SkipWithError("run from the source root");
        return;
    }
    QImage image(source.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.drawImage(0, 0, source);
        painter.end();
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(referencePictureCopy)->Unit(benchmark::kMicrosecond);

static void loadBackgroundFile(benchmark::State &state)
{
    CPicture picture;
    for (auto _ : state) {
        const bool loaded = picture.loadFile(BackgroundFile);
        benchmark::DoNotOptimize(loaded);
        if (!loaded) {
            state.SkipWithError("run from the source root");
            return;
        }
    }
}
BENCHMARK(loadBackgroundFile)->Unit(benchmark::kMicrosecond);

static void messageBoxShape(benchmark::State &state)
{
    const QImage picture = bitmapResource(152);
    for (auto _ : state) {
        const QRegion region = nonWhiteRegion(picture);
        benchmark::DoNotOptimize(region.rectCount());
    }
}
BENCHMARK(messageBoxShape)->Unit(benchmark::kMicrosecond);

static void messageBoxPaint(benchmark::State &state)
{
    MessageBoxDialog box;
    box.setText(std::string(87, ' ') + "Zadejte den narozeni, mesic a rok.");
    QImage image(box.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        box.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(messageBoxPaint)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
