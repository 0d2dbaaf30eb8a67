// Opening a diagram window until its "zvdiagram.bmp" is written, beside the bare work of the same size:
// an empty 531 x 405 picture drawn and written with Qt's own BMP writer. Also the paint alone, the
// hover panel, the bitmap's capture and file, and a batch's picture drawn without a window.
#include "diagram/diagram_window.h"
#include "diagram/dib_image.h"
#include "diagram/offscreen_diagram.h"
#include "platform/qt_text.h"
#include "platform/seam.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

#include <array>

#include <benchmark/benchmark.h>

using namespace zv;

namespace {

const std::string &janNovak()
{
    static const std::string name = fromQString(QString::fromUtf8("Jan  Novák"));
    return name;
}

QString scratchFolder()
{
    static QTemporaryDir dir;
    return dir.path();
}

} // namespace

static void openDiagramToBitmapWritten(benchmark::State &state)
{
    const QString path = scratchFolder() + "/zvdiagram.bmp";
    for (auto _ : state) {
        QPointer<DiagramWindow> window =
            new DiagramWindow(janNovak(), "5.12.1970", DiagramMode::Full, true, nullptr);
        window->setBitmapPath(path);
        window->paintNow();
        benchmark::DoNotOptimize(window->bitmapState());
        delete window.data();
    }
}
BENCHMARK(openDiagramToBitmapWritten)->Unit(benchmark::kMillisecond);

static void referenceEmptyPictureWrittenByQt(benchmark::State &state)
{
    const QString path = scratchFolder() + "/reference.bmp";
    for (auto _ : state) {
        QImage image(531, 405, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(image.rect(), QColor(70, 70, 70));
        painter.end();
        benchmark::DoNotOptimize(image.save(path, "BMP"));
    }
}
BENCHMARK(referenceEmptyPictureWrittenByQt)->Unit(benchmark::kMillisecond);

static void diagramRepaint(benchmark::State &state)
{
    DiagramWindow window(janNovak(), "5.12.1970", DiagramMode::Full, false, nullptr);
    window.setBitmapPath(scratchFolder() + "/repaint.bmp");
    window.paintNow();
    QImage image(window.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        window.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(diagramRepaint)->Unit(benchmark::kMillisecond);

static void hoverBetweenTwoCells(benchmark::State &state)
{
    DiagramWindow window(janNovak(), "5.12.1970", DiagramMode::Full, false, nullptr);
    window.setBitmapPath(scratchFolder() + "/hover.bmp");
    window.paintNow();
    const int top = window.clientRect().top();
    const QPointF cells[2] = {QPointF(337, 337 + top), QPointF(202, 202 + top)};
    int i = 0;
    for (auto _ : state) {
        i ^= 1;
        QMouseEvent move(QEvent::MouseMove, cells[i], cells[i], Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &move);
        benchmark::DoNotOptimize(window.shownNumber());
    }
}
BENCHMARK(hoverBetweenTwoCells)->Unit(benchmark::kMicrosecond);

static void captureAndWrite(benchmark::State &state)
{
    QImage client(531, 405, QImage::Format_RGB32);
    client.fill(QColor(70, 70, 70));
    const QString path = scratchFolder() + "/capture.bmp";
    for (auto _ : state)
        benchmark::DoNotOptimize(captureDiagramBitmap(client, 24).writeBmpFile(path));
}
BENCHMARK(captureAndWrite)->Unit(benchmark::kMillisecond);

// One person of a batch export: the diagram drawn in the reused off-screen picture and its file's bytes,
// people taking turns so that each picture differs from the last.
static void offscreenPictureOfABatch(benchmark::State &state)
{
    const std::array<DiagramStats, 3> people = {
        countDiagramLetters(janNovak()),
        countDiagramLetters(fromQString(QString::fromUtf8("Marie Terezie Nováková"))),
        countDiagramLetters(fromQString(QString::fromUtf8("Ondřej Přemysl Žďárský")))};
    OffscreenDiagram diagram;
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            diagram.fileBytes(people[i++ % people.size()], DiagramMode::Full, 24).size());
}
BENCHMARK(offscreenPictureOfABatch)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScopedSeam display;
    display.displayBitsPerPixel = 24;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
