// One key stroke in the main window, from the key event to the labels holding the new numbers:
// the record refreshed from the nine controls, the rule run, the labels set. Beside it the same key
// stroke into a bare QLineEdit whose change sets one QLabel, and a key stroke into a date field.
#include "app/czorvandel_dlg.h"
#include "platform/reg_file_backend.h"
#include "res/app_templates.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Alternately types a letter and takes it back, so that the field never reaches its limit. With
// painted, every key stroke is followed by the paints it asked for.
void typeAndTakeBack(QWidget *edit, benchmark::State &state, char letter, bool painted = false)
{
    bool back = false;
    for (auto _ : state) {
        const int key = back ? Qt::Key_Backspace : Qt::Key_A + (letter - 'a');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier,
                        back ? QString() : QString(QLatin1Char(letter)));
        QApplication::sendEvent(edit, &press);
        if (painted) QCoreApplication::processEvents();
        back = !back;
    }
}

struct MainWindow {
    QTemporaryDir folder;
    zv::RegFileBackend registry{(folder.path() + QStringLiteral("/registry.reg")).toStdString()};
    std::unique_ptr<zv::CZorvandelDlg> dlg;

    MainWindow()
    {
        dlg = std::make_unique<zv::CZorvandelDlg>(registry);
        dlg->show();
        QCoreApplication::processEvents();
    }
};

void mainWindowNameKeyStroke(benchmark::State &state)
{
    MainWindow w;
    auto *edit = w.dlg->control<QLineEdit>(zv::main_ids::FirstName);
    edit->setText(QStringLiteral("Jan"));
    typeAndTakeBack(edit, state, 'a', state.range(0) != 0);
    // "Jan" is 7, "Jana" 8: the label must follow the last stroke.
    const QString shown = w.dlg->control<QLabel>(zv::main_ids::NameNumberValue)->text();
    if (shown != (edit->text() == QStringLiteral("Jan") ? QStringLiteral("7") : QStringLiteral("8")))
        state.SkipWithError("the name number does not follow the key strokes");
}
BENCHMARK(mainWindowNameKeyStroke)->ArgName("painted")->Arg(0)->Arg(1);

void mainWindowYearKeyStroke(benchmark::State &state)
{
    MainWindow w;
    auto *edit = w.dlg->control<QLineEdit>(zv::main_ids::Year);
    bool back = false;
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, back ? int(Qt::Key_Backspace) : int(Qt::Key_7), Qt::NoModifier,
                        back ? QString() : QStringLiteral("7"));
        QApplication::sendEvent(edit, &press);
        back = !back;
    }
}
BENCHMARK(mainWindowYearKeyStroke);

void referenceLineEditToLabel(benchmark::State &state)
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *label = new QLabel(&window);
    label->move(0, 40);
    QObject::connect(edit, &QLineEdit::textChanged, label,
                     [label](const QString &text) { label->setText(QString::number(text.size())); });
    window.show();
    QCoreApplication::processEvents();
    typeAndTakeBack(edit, state, 'a', state.range(0) != 0);
}
BENCHMARK(referenceLineEditToLabel)->ArgName("painted")->Arg(0)->Arg(1);

} // namespace

int main(int argc, char **argv)
{
    // Offscreen, with settings and data of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    QApplication application(argc, argv);
    QDir().mkpath(home.path() + QStringLiteral("/data/Zorvandel"));
    QFile::copy(QStringLiteral(ZV_SOURCE_DIR "/res/data/zorvandel plocha.bmp"),
                home.path() + QStringLiteral("/data/Zorvandel/zorvandel plocha.bmp"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
