#include "diagram/diagram_window.h"
#include "platform/seam.h"
#include "print/diagram_print_dialog.h"

#include "controls/hover_button.h"
#include "core/cp1250.h"
#include "pdf_tools.h"
#include "platform/menu_template.h"
#include "platform/printer.h"
#include "print_pixels.h"
#include "res/print_templates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace zv;
using namespace print_pixels;

namespace {

constexpr int PrintCommand = 32773;

// Clicks "&Tisk" on the window's menu bar; inside the modal print dialog the check runs. The command
// returns before the dialog opens, as every command that opens a modal window.
void printFromTheMenu(DiagramWindow &window, const std::function<void(DiagramPrintDialog &)> &check,
                      bool *seen)
{
    *seen = false;
    auto *poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, [poll, &check, seen] {
        auto *dialog = qobject_cast<DiagramPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->deleteLater();
        poll->stop();
        *seen = true;
        check(*dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    poll->start(10);
    QMenuBar *bar = window.menuBar();
    QAction *print = menuCommand(bar, PrintCommand);
    QVERIFY(print);
    QCOMPARE(print->text(), QString("&Tisk"));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(print).center());
    QVERIFY(!*seen);
    QTRY_VERIFY(*seen);
}

} // namespace

class TestPrintFromDiagram : public QObject {
    Q_OBJECT

  private slots:
    void theDiagramHandsOverItsData()
    {
        auto *window =
            new DiagramWindow(cp1250::fromUtf8("Jan  Novák"), "5.12.1970", DiagramMode::Full, false, nullptr);
        QPointer<DiagramWindow> alive(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        bool seen = false;
        printFromTheMenu(
            *window,
            [window](DiagramPrintDialog &dialog) {
                QCOMPARE(dialog.parentWidget(), window); // owned by the diagram window
                QCOMPARE(dialog.diagram().fullName, cp1250::fromUtf8("Jan  Novák"));
                QCOMPARE(dialog.diagram().birthDateText, std::string("5.12.1970"));
                QCOMPARE(dialog.diagram().mode, DiagramMode::Full);
                // J a n N o v á k: three of 1, one each of 2, 4 and 6, two of 5.
                QCOMPARE(dialog.diagram().counts, (std::array<int, 10>{0, 3, 1, 0, 1, 2, 1, 0, 0, 0}));
                QVERIFY(dialog.control(print_ids::IncludeBirthDate)->isEnabled());
                const QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
                keep(image, "from-the-diagram");
                QCOMPARE(at(image, 65, 55), rgb(0, 0, 0));
                QCOMPARE(at(image, 119, 144), rgb(70, 70, 70));
            },
            &seen);
        QVERIFY(seen);
        // Cancelling printing leaves the diagram window as it was.
        QVERIFY(alive);
        QVERIFY(window->isVisible());
        window->close();
    }

    void aMaleFemaleDiagramPrintsItsOwnSubtitle()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("muzi a zeny.pdf");
        ScopedSeam printing;
        printing.printDialog = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        auto *window =
            new DiagramWindow(cp1250::fromUtf8("Eva  Nováková"), "", DiagramMode::MaleFemale, false, nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        bool seen = false;
        printFromTheMenu(
            *window,
            [](DiagramPrintDialog &dialog) {
                QCOMPARE(dialog.diagram().mode, DiagramMode::MaleFemale);
                QCOMPARE(dialog.diagram().birthDateText, std::string());
                QTest::mouseClick(dialog.printButton(), Qt::LeftButton);
                QVERIFY(!dialog.isVisible());
            },
            &seen);
        QVERIFY(seen);
        QVERIFY(pdf_tools::text(path).contains("(zobrazení sil mužských a ženských čísel)"));
        QCOMPARE(pdf_tools::info(path, "Title"), QString("Zorvandel v1.0 - Eva  Nováková"));
        window->close();
    }
};

QTEST_MAIN(TestPrintFromDiagram)
#include "tst_print_from_diagram.moc"
