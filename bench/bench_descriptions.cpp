// Opening a description window as the main window opens it, up to its first paint, and closing it
// again; beside it a plain QDialog of the same size with one QPlainTextEdit holding the same text,
// shown, painted and deleted the same way.
#include "descriptions/description_dialog.h"
#include "descriptions/description_texts.h"
#include "descriptions/description_windows.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

namespace {

// What a first paint of the window costs: everything drawn into an image of its size.
void paintOnce(QWidget *window, QImage &image)
{
    window->render(&image);
    benchmark::DoNotOptimize(image.bits());
}

void destinyWindow(benchmark::State &state)
{
    QImage image(462, 366, QImage::Format_RGB32);
    for (auto _ : state) {
        zv::DestinyNumberDialog *dialog = zv::openDestinyNumberDialog("Osud", 5, "5", "X.X.1994", nullptr);
        paintOnce(dialog, image);
        delete dialog;
    }
}
BENCHMARK(destinyWindow)->Unit(benchmark::kMicrosecond);

void nameWindow(benchmark::State &state)
{
    QImage image(504, 224, QImage::Format_RGB32);
    for (auto _ : state) {
        zv::NameNumberDialog *dialog =
            zv::openNameNumberDialog("Jan  Nov\xe1k", 7, "Jan  Nov\xe1k ((7))", nullptr);
        paintOnce(dialog, image); // the number, the planet and the text come with this paint
        delete dialog;
    }
}
BENCHMARK(nameWindow)->Unit(benchmark::kMicrosecond);

// Reference: a QDialog of the destiny window's size with one read-only edit of the same text.
void referencePlainDialog(benchmark::State &state)
{
    QImage image(462, 366, QImage::Format_RGB32);
    const QString text = zv::toQString(zv::destinyText(5));
    for (auto _ : state) {
        auto *dialog = new QDialog;
        dialog->setFixedSize(462, 366);
        auto *edit = new QPlainTextEdit(dialog);
        edit->setGeometry(27, 117, 411, 231);
        edit->setReadOnly(true);
        edit->setPlainText(text);
        dialog->show();
        paintOnce(dialog, image);
        delete dialog;
    }
}
BENCHMARK(referencePlainDialog)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
