#include "platform/seam.h"
#include "print/diagram_print_dialog.h"

#include "../faults/fault_helpers.h"
#include "controls/hover_button.h"
#include "core/cp1250.h"
#include "diagram/model/diagram_stats.h"
#include "pdf_tools.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "print_pixels.h"
#include "res/print_templates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <QtTest>

using namespace zv;
using namespace print_pixels;

namespace {

FigureData janNovak(const char *birthDate = "5.12.1970", DiagramMode mode = DiagramMode::Full)
{
    FigureData data;
    data.fullName = cp1250::fromUtf8("Jan  Novák");
    data.birthDateText = birthDate;
    data.counts = countDiagramLetters(data.fullName).counts;
    data.mode = mode;
    return data;
}

FigureData everyNumber()
{
    FigureData data;
    data.fullName = "Abcdefghi";
    data.birthDateText = "1.1.2000";
    data.counts = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12};
    return data;
}

QAbstractButton *box(DiagramPrintDialog &dialog, int id)
{
    return dialog.control<QAbstractButton>(id);
}

QImage picture(DiagramPrintDialog &dialog, const char *name)
{
    QImage image = dialog.grab().toImage().convertToFormat(QImage::Format_RGB32);
    keep(image, QString::fromLatin1(name));
    return image;
}

const QRect Page = DiagramPrintDialog::PreviewRect;
const QRgb White = rgb(255, 255, 255);
const QRgb Black = rgb(0, 0, 0);
const QRgb DarkGrey = rgb(70, 70, 70);
const QRgb Red = rgb(255, 0, 0);

bool colourful(QRgb p)
{
    return !(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
}

} // namespace

class TestPrintDialog : public QObject {
    Q_OBJECT

  private slots:
    void template159()
    {
        DiagramPrintDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Tisk diagramu jména (doporučený formát A4)"));
        QCOMPARE(dialog.size(), QSize(513, 400));
        QVERIFY(dialog.printButton());
        QCOMPARE(dialog.printButton()->text(), QString("&Tisknout"));
        QCOMPARE(dialog.control<QAbstractButton>(IdCancel)->text(), QString("St&orno"));
        QCOMPARE(dialog.control<QLabel>(print_ids::BirthDateHint)->text(), QString("(pokud je uvedeno)"));
        // 235, 20 dialog units and 92 x 10.
        QCOMPARE(box(dialog, print_ids::IncludeName)->geometry(), QRect(353, 33, 138, 16));
    }

    void optionsStartAtTheirDefaults_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("checked");
        QTest::newRow("name") << print_ids::IncludeName << "Zahrnout do tisku &jméno" << true;
        QTest::newRow("date") << print_ids::IncludeBirthDate << "Zahrnout &datum narození" << false;
        QTest::newRow("statistics") << print_ids::IncludeStatistics << "&Statistika diagramu" << false;
        QTest::newRow("colour") << print_ids::ColourVersion << "&Barevná verze tisku" << true;
        QTest::newRow("black and white") << print_ids::BlackAndWhite << "&Černobílá verze" << false;
        QTest::newRow("white background") << print_ids::WhiteBackground << "Bílé &pozadí" << false;
        QTest::newRow("preview") << print_ids::ShowPreview << "Zobrazovat &náhled" << true;
    }
    void optionsStartAtTheirDefaults()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(bool, checked);
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        QCOMPARE(box(dialog, id)->text(), text);
        QVERIFY(box(dialog, id)->isCheckable());
        QCOMPARE(box(dialog, id)->isChecked(), checked);
    }

    void dateOptionNeedsADate_data()
    {
        QTest::addColumn<QString>("birthDate");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("no part") << "X.X.X" << false;
        QTest::newRow("no day") << "X.5.1990" << true;
        QTest::newRow("full date") << "5.12.1970" << true;
    }
    void dateOptionNeedsADate()
    {
        QFETCH(QString, birthDate);
        QFETCH(bool, enabled);
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak(birthDate.toLatin1().constData()));
        QCOMPARE(box(dialog, print_ids::IncludeBirthDate)->isEnabled(), enabled);
        QCOMPARE(dialog.control(print_ids::BirthDateHint)->isEnabled(), enabled);
        QVERIFY(box(dialog, print_ids::IncludeName)->isEnabled());
    }

    void focusStartsOnTheFirstOption()
    {
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QCOMPARE(dialog.focusWidget(), box(dialog, print_ids::IncludeName));
        // Tab goes through the options in their order, then the two buttons.
        const int order[] = {print_ids::IncludeBirthDate,
                             print_ids::IncludeStatistics,
                             print_ids::ColourVersion,
                             print_ids::BlackAndWhite,
                             print_ids::WhiteBackground,
                             print_ids::ShowPreview,
                             IdOk,
                             IdCancel};
        for (int id : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(controlId(QApplication::focusWidget()), id);
        }
    }

    void printButtonColours()
    {
        DiagramPrintDialog dialog;
        QCOMPARE(dialog.printButton()->normalBackground(), QColor(255, 0, 0));
        QCOMPARE(dialog.printButton()->hoverBackground(), QColor(255, 255, 255));
        dialog.show();
        const QImage image = picture(dialog, "print-button");
        const QRect button = dialog.printButton()->geometry();
        QCOMPARE(at(image, button.x() + 3, button.y() + 3), Red);
    }

    void previewPage()
    {
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        const QImage image = picture(dialog, "preview");
        // A one-pixel black frame around the white page (65, 55) - (275, 352).
        QCOMPARE(at(image, 65, 55), Black);
        QCOMPARE(at(image, 274, 351), Black);
        QCOMPARE(at(image, 170, 55), Black);
        QCOMPARE(at(image, 66, 56), White);
        QCOMPARE(at(image, 273, 350), White);
        QVERIFY(at(image, 275, 200) != Black);
        QVERIFY(at(image, 170, 352) != Black);
        // The grid of 3 x 35 pixels from (117, 142) on its dark grey square; its lines are black.
        QCOMPARE(at(image, 119, 144), DarkGrey);
        QCOMPARE(at(image, 220, 245), DarkGrey);
        QCOMPARE(at(image, 117, 150), Black);
        QCOMPARE(at(image, 152, 150), Black);
        QCOMPARE(at(image, 187, 150), Black);
        QCOMPARE(at(image, 222, 150), Black);
        QCOMPARE(at(image, 125, 177), Black);
        QCOMPARE(at(image, 116, 150), White);
        QCOMPARE(at(image, 223, 150), White);
        // Jan Novák's digits and rings make colours inside the grid.
        QVERIFY(count(image, rgb(0, 0, 255), QRect(117, 142, 105, 105)) > 0);
    }

    void whiteBackgroundClick()
    {
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        QTest::mouseClick(box(dialog, print_ids::WhiteBackground), Qt::LeftButton);
        QVERIFY(dialog.options().whiteBackground);
        QVERIFY(box(dialog, print_ids::WhiteBackground)->isChecked());
        QImage image = picture(dialog, "white-background");
        QCOMPARE(at(image, 119, 144), White);
        QCOMPARE(at(image, 220, 245), White);
        QTest::mouseClick(box(dialog, print_ids::WhiteBackground), Qt::LeftButton);
        image = picture(dialog, "dark-background");
        QCOMPARE(at(image, 119, 144), DarkGrey);
    }

    void theTwoVariantsArePaired()
    {
        DiagramPrintDialog dialog;
        dialog.setDiagram(everyNumber());
        dialog.show();
        QAbstractButton *colour = box(dialog, print_ids::ColourVersion);
        QAbstractButton *grey = box(dialog, print_ids::BlackAndWhite);
        QVERIFY(!boundingBox(picture(dialog, "colour"), colourful, Page).isNull());

        QTest::mouseClick(grey, Qt::LeftButton);
        QVERIFY(grey->isChecked());
        QVERIFY(!colour->isChecked());
        QVERIFY(dialog.options().blackAndWhite);
        const QImage blackAndWhite = picture(dialog, "black-and-white");
        QVERIFY(boundingBox(blackAndWhite, colourful, Page).isNull());
        QVERIFY(count(blackAndWhite, rgb(150, 150, 150), Page) > 0);
        QVERIFY(count(blackAndWhite, rgb(128, 128, 128), Page) > 0);

        // Pressing the pressed variant once more lets it go and presses the other.
        QTest::mouseClick(grey, Qt::LeftButton);
        QVERIFY(!grey->isChecked());
        QVERIFY(colour->isChecked());
        QTest::mouseClick(colour, Qt::LeftButton);
        QVERIFY(!colour->isChecked());
        QVERIFY(grey->isChecked());
        QTest::mouseClick(colour, Qt::LeftButton);
        QVERIFY(colour->isChecked());
        QVERIFY(!grey->isChecked());
        QVERIFY(!dialog.options().blackAndWhite);
        QVERIFY(!boundingBox(picture(dialog, "colour-again"), colourful, Page).isNull());

        // The space bar on a focused variant does what a click does.
        grey->setFocus();
        QTest::keyClick(grey, Qt::Key_Space);
        QVERIFY(grey->isChecked());
        QVERIFY(!colour->isChecked());
    }

    // A pressed push-like variant is drawn pushed in, as Windows draws a checked push-like check box:
    // a sunken edge (grey, then black at the top and left; white, then light grey at the bottom and
    // right) around a face dithered with white. One that is not pressed is a raised button (white,
    // then light grey at the top and left; black, then grey at the bottom and right) on a plain face.
    void pressedVariantsAreSunken_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("clickFirst"); // click the other one of its pair, or itself, first
        QTest::newRow("Barevná verze tisku") << int(print_ids::ColourVersion) << false;
        QTest::newRow("Černobílá verze") << int(print_ids::BlackAndWhite) << true;
        QTest::newRow("Bílé pozadí") << int(print_ids::WhiteBackground) << true;
        QTest::newRow("Zobrazovat náhled") << int(print_ids::ShowPreview) << false;
    }
    void pressedVariantsAreSunken()
    {
        QFETCH(int, id);
        QFETCH(bool, clickFirst);
        DiagramPrintDialog dialog;
        dialog.setDiagram(everyNumber());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QAbstractButton *button = box(dialog, id);
        if (clickFirst) QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(button->isChecked());
        dialog.setFocus(); // no focus rectangle in the way
        const QRect r = button->geometry();
        const QRgb face = dialog.palette().color(QPalette::Button).rgb() & 0xffffff;
        const QRgb Grey = rgb(128, 128, 128), Light = rgb(223, 223, 223);
        auto looksPressed = [&](const QImage &image) {
            const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
            QVERIFY(at(image, l, t) == Grey && at(image, l + 5, t) == Grey && at(image, l, t + 5) == Grey);
            QVERIFY(at(image, l + 1, t + 1) == Black && at(image, l + 6, t + 1) == Black);
            QVERIFY(at(image, rr, b) == White && at(image, rr - 5, b) == White &&
                    at(image, rr, t + 3) == White);
            QVERIFY(at(image, rr - 1, b - 1) == Light && at(image, rr - 6, b - 1) == Light);
            // The dither: white and the face in turn, one pixel each, across a row inside the edge.
            const int y = t + 3;
            int alternating = 0;
            for (int x = l + 3; x < l + 12; ++x)
                if ((at(image, x, y) == White) != (at(image, x + 1, y) == White) &&
                    (at(image, x, y) == face || at(image, x + 1, y) == face))
                    ++alternating;
            QCOMPARE(alternating, 9);
        };
        auto looksRaised = [&](const QImage &image) {
            const int l = r.left(), t = r.top(), rr = r.right(), b = r.bottom();
            QVERIFY(at(image, l, t) == White && at(image, l + 5, t) == White);
            QVERIFY(at(image, l + 1, t + 1) == Light);
            QVERIFY(at(image, rr, b) == Black && at(image, rr - 5, b) == Black);
            QVERIFY(at(image, rr - 1, b - 1) == Grey);
            QCOMPARE(at(image, l + 3, t + 3), face);
            QCOMPARE(at(image, l + 4, t + 3), face);
        };
        const QImage pressed = picture(dialog, "pressed-variant");
        looksPressed(pressed);
        if (QTest::currentTestFailed()) return;
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->isChecked());
        dialog.setFocus();
        looksRaised(picture(dialog, "released-variant"));
    }

    // On screen a button repaints itself at once between taking its new state and reporting the
    // click; the dialog painted behind it must not put the old options back in that moment.
    void clicksOnTheShownDialog_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("statistics");
        QTest::addColumn<bool>("colour");
        QTest::addColumn<bool>("blackAndWhite");
        QTest::addColumn<bool>("whiteBackground");
        QTest::newRow("name") << print_ids::IncludeName << false << false << true << false << false;
        QTest::newRow("statistics") << print_ids::IncludeStatistics << true << true << true << false << false;
        QTest::newRow("black and white")
            << print_ids::BlackAndWhite << true << false << false << true << false;
        QTest::newRow("colour") << print_ids::ColourVersion << true << false << false << true << false;
        QTest::newRow("white background")
            << print_ids::WhiteBackground << true << false << true << false << true;
    }
    void clicksOnTheShownDialog()
    {
        QFETCH(int, id);
        DiagramPrintDialog dialog;
        dialog.setDiagram(everyNumber());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::qWait(50);
        auto screen = [&dialog] {
            QTest::qWait(50);
            return dialog.windowHandle()
                ->screen()
                ->grabWindow(dialog.winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage before = screen();
        QTest::mouseClick(box(dialog, id), Qt::LeftButton);
        QApplication::processEvents();
        QTEST(box(dialog, print_ids::IncludeName)->isChecked(), "name");
        QTEST(box(dialog, print_ids::IncludeStatistics)->isChecked(), "statistics");
        QTEST(box(dialog, print_ids::ColourVersion)->isChecked(), "colour");
        QTEST(box(dialog, print_ids::BlackAndWhite)->isChecked(), "blackAndWhite");
        QTEST(box(dialog, print_ids::WhiteBackground)->isChecked(), "whiteBackground");
        QTEST(dialog.options().includeName, "name");
        QTEST(dialog.options().blackAndWhite, "blackAndWhite");
        QTEST(dialog.options().whiteBackground, "whiteBackground");
        QFETCH(bool, blackAndWhite);
        // What the screen shows: the window's own pixels, not a fresh rendering of the widgets. Every
        // one of these options changes the page.
        const QImage image = screen();
        keep(image, QStringLiteral("shown-dialog-click"));
        QVERIFY(image.copy(Page) != before.copy(Page));
        QCOMPARE(boundingBox(image, colourful, Page).isNull(), blackAndWhite);

        // The same key on the focused option, once more, gives the first state back.
        box(dialog, id)->setFocus();
        QTest::keyClick(box(dialog, id), Qt::Key_Space);
        QApplication::processEvents();
        QVERIFY(box(dialog, print_ids::IncludeName)->isChecked());
        QVERIFY(!box(dialog, print_ids::IncludeStatistics)->isChecked());
        QVERIFY(box(dialog, print_ids::ColourVersion)->isChecked());
        QVERIFY(!box(dialog, print_ids::BlackAndWhite)->isChecked());
        QVERIFY(!box(dialog, print_ids::WhiteBackground)->isChecked());
    }

    void previewOff()
    {
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        QTest::mouseClick(box(dialog, print_ids::ShowPreview), Qt::LeftButton);
        QVERIFY(!dialog.options().showPreview);
        QImage image = picture(dialog, "preview-off");
        // Only the red words on white, no frame.
        QCOMPARE(colours(image, Page), (QSet<QRgb>{White, Red}));
        const QRect words = boundingBox(
            image, [](QRgb p) { return p == 0xff0000; }, Page);
        QVERIFY(qAbs(words.center().x() - (65 + 275) / 2) <= 2);
        QVERIFY(qAbs(words.center().y() - (55 + 352) / 2) <= 3);
        QVERIFY(words.width() > 150 && words.height() < 20);
        // The options still answer.
        QTest::mouseClick(box(dialog, print_ids::IncludeStatistics), Qt::LeftButton);
        QVERIFY(dialog.options().includeStatistics);
        image = picture(dialog, "preview-off-statistics");
        QCOMPARE(colours(image, Page), (QSet<QRgb>{White, Red}));
        QTest::mouseClick(box(dialog, print_ids::ShowPreview), Qt::LeftButton);
        image = picture(dialog, "preview-on-statistics");
        QCOMPARE(at(image, 65, 55), Black);
        // Nine statistics lines from y 264, column 1 from x 105.
        QVERIFY(count(image, Black, QRect(105, 264, 60, 45)) > 20);
    }

    void printsToAPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("diagram.pdf");
        int asked = 0;
        ScopedSeam printing;
        printing.printDialog = [&](QPrinter &printer) {
            ++asked;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        QTest::mouseClick(box(dialog, print_ids::IncludeStatistics), Qt::LeftButton);
        QTest::mouseClick(box(dialog, print_ids::ShowPreview), Qt::LeftButton);
        QTest::mouseClick(dialog.printButton(), Qt::LeftButton);
        QCOMPARE(asked, 1);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"diagram.pdf"});

        QCOMPARE(pdf_tools::info(path, "Title"), QString("Zorvandel v1.0 - Jan  Novák"));
        QCOMPARE(pdf_tools::info(path, "Pages"), QString("1"));
        const QString text = pdf_tools::text(path);
        QVERIFY2(text.contains("Novák"), qPrintable(text));
        QVERIFY(text.contains("(úplný diagram jména)"));
        QVERIFY(text.contains("absolutní četnost: 3,"));
        QVERIFY(text.contains("relativní četnost (%): 37.5"));
        // The preview was off; the page is printed in full all the same.
        const QImage page = pdf_tools::page(path, 50);
        QVERIFY(!page.isNull());
        QVERIFY(count(page, rgb(0, 0, 255)) > 0);
        QVERIFY(count(page, DarkGrey) > 0);
    }

    // The page prints in the variant that is pressed, also when "&Tisknout" follows the click before
    // the preview had a chance to repaint.
    void theVariantPressedJustBeforePrinting_data()
    {
        QTest::addColumn<bool>("blackAndWhite");
        QTest::newRow("black and white") << true;
        QTest::newRow("colour again") << false;
    }
    void theVariantPressedJustBeforePrinting()
    {
        QFETCH(bool, blackAndWhite);
        QTemporaryDir dir;
        const QString path = dir.filePath("diagram.pdf");
        ScopedSeam printing;
        printing.printDialog = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        DiagramPrintDialog dialog;
        dialog.setDiagram(everyNumber());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (!blackAndWhite) {
            QTest::mouseClick(box(dialog, print_ids::BlackAndWhite), Qt::LeftButton);
            QVERIFY(boundingBox(picture(dialog, "black-and-white-first"), colourful, Page).isNull());
        }
        QTest::mouseClick(box(dialog, blackAndWhite ? print_ids::BlackAndWhite : print_ids::ColourVersion),
                          Qt::LeftButton);
        QTest::mouseClick(dialog.printButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        const QImage page = pdf_tools::page(path, 50);
        QVERIFY(!page.isNull());
        QCOMPARE(boundingBox(page, colourful).isNull(), blackAndWhite);
    }

    void documentNameKeepsTheNameWithoutIt()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("bez jména.pdf");
        ScopedSeam printing;
        printing.printDialog = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        QTest::mouseClick(box(dialog, print_ids::IncludeName), Qt::LeftButton);
        QVERIFY(!dialog.options().includeName);
        QTest::keyClick(&dialog, Qt::Key_Return); // Enter presses "&Tisknout"
        QVERIFY(!dialog.isVisible());
        QCOMPARE(pdf_tools::info(path, "Title"), QString("Zorvandel v1.0 - Jan  Novák"));
        QVERIFY(!pdf_tools::text(path).contains("Novák"));
    }

    // The four variants look like push buttons but are check boxes: Enter on one of them presses the
    // default button "&Tisknout" and leaves the option as it was; only "St&orno" takes Enter itself.
    void enterOnAFocusedControl_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("prints");
        QTest::newRow("name") << print_ids::IncludeName << true;
        QTest::newRow("colour") << print_ids::ColourVersion << true;
        QTest::newRow("black and white") << print_ids::BlackAndWhite << true;
        QTest::newRow("white background") << print_ids::WhiteBackground << true;
        QTest::newRow("preview") << print_ids::ShowPreview << true;
        QTest::newRow("cancel") << int(IdCancel) << false;
    }
    void enterOnAFocusedControl()
    {
        QFETCH(int, id);
        QFETCH(bool, prints);
        int asked = 0;
        ScopedSeam printing;
        printing.printDialog = [&](QPrinter &) {
            ++asked;
            return false; // the printer's choice cancelled: the dialog stays to be looked at
        };
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto *focused = dialog.control<QAbstractButton>(id);
        focused->setFocus();
        const bool wasChecked = focused->isChecked();
        QTest::keyClick(focused, Qt::Key_Return);
        QCOMPARE(asked, prints ? 1 : 0);
        QCOMPARE(dialog.isVisible(), prints);
        QCOMPARE(focused->isChecked(), wasChecked);
        QVERIFY(box(dialog, print_ids::ColourVersion)->isChecked());
        QVERIFY(!box(dialog, print_ids::BlackAndWhite)->isChecked());
    }

    void cancellingThePrinterKeepsTheDialog()
    {
        int asked = 0;
        ScopedSeam printing;
        printing.printDialog = [&](QPrinter &) {
            ++asked;
            return false;
        };
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        QTest::mouseClick(box(dialog, print_ids::BlackAndWhite), Qt::LeftButton);
        QTest::mouseClick(dialog.printButton(), Qt::LeftButton);
        QCOMPARE(asked, 1);
        QVERIFY(dialog.isVisible());
        QVERIFY(box(dialog, print_ids::BlackAndWhite)->isChecked());
        QVERIFY(!box(dialog, print_ids::ColourVersion)->isChecked());
        QTest::mouseClick(dialog.printButton(), Qt::LeftButton);
        QCOMPARE(asked, 2);
        QVERIFY(dialog.isVisible());
        // "St&orno" closes it without printing.
        QTest::mouseClick(dialog.control<QAbstractButton>(IdCancel), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(asked, 2);
    }

    void aPageThatCannotBeFinished_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("out of disk")
            << sp::OutOfDisk
            << "Na disku není dostatek místa k ukončení tiskové úlohy. Uvolněte více "
               "místa na disku a pak pokus opakujte.";
        QTest::newRow("out of memory")
            << sp::OutOfMemory << "Nedostatek paměti. Ukončete nějakou aplikaci a pokus zopakujte.";
        // A printer would drop the job in silence; a file is named.
        QTest::newRow("other") << sp::Error << "Soubor %1 nelze zapsat.";
    }
    void aPageThatCannotBeFinished()
    {
        QFETCH(int, result);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QStringList shown;
        ScopedSeam printing;
        printing.printDialog = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("diagram.pdf"));
            return true;
        };
        printing.pageEnd = [&](int) { return result; };
        printing.messageBox = [&](const MessageBoxRequest &request) {
            shown << request.caption + " | " + request.text;
            return IdOk;
        };
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        QTest::mouseClick(dialog.printButton(), Qt::LeftButton);
        // The document is aborted: nothing under the chosen name, no part left either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        if (message.contains("%1")) message = message.arg(dir.filePath("diagram.pdf"));
        QCOMPARE(shown, QStringList{"Zorvandel | " + message});
        QVERIFY(!dialog.isVisible());
    }

    void aFileThatCannotBeWrittenIsNamed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("chybí/diagram.pdf");
        QStringList shown;
        ScopedSeam printing;
        printing.printDialog = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        printing.messageBox = [&](const MessageBoxRequest &request) {
            shown << request.caption + " | " + request.text;
            return IdOk;
        };
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        QTest::mouseClick(dialog.printButton(), Qt::LeftButton);
        QCOMPARE(shown, QStringList{"Zorvandel | Soubor " + path + " nelze zapsat."});
        QVERIFY(!dialog.isVisible());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // "Tisk" to a PDF file whose name holds a link, a FIFO or a folder: refused in a box that names it,
    // the linked file untouched, nothing waits; and a full disk keeps the earlier PDF as it was.
    void aPlantedNameOrAFullDiskKeepsWhatWasThere_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a file") << "link";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
        QTest::newRow("full disk") << "full";
    }
    void aPlantedNameOrAFullDiskKeepsWhatWasThere()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath("diagram.pdf");
        const QString victim = dir.filePath("victim.pdf");
        {
            QFile file(kind == "full" ? path : victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("an earlier file");
        }
        if (kind == "link") QVERIFY(QFile::link(victim, path));
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        if (kind == "folder") QVERIFY(QDir().mkdir(path));
        QStringList shown;
        ScopedSeam printing;
        printing.printDialog = [&](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            return true;
        };
        printing.messageBox = [&](const MessageBoxRequest &request) {
            shown << request.caption + " | " + request.text;
            return IdOk;
        };
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        {
            faults::FullDisk disk(kind == "full" ? 2000 : RLIM_INFINITY);
            QVERIFY(disk.active());
            QTest::mouseClick(dialog.printButton(), Qt::LeftButton);
        }
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith("Zorvandel | Soubor " + path + " nelze zapsat"), qPrintable(shown[0]));
        QFile kept(kind == "full" ? path : victim);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("an earlier file"));
        QCOMPARE(
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            kind == "full" ? QStringList{"diagram.pdf"} : (QStringList{"diagram.pdf", "victim.pdf"}));
    }

    void theStandardPrintDialogOffersAPdfFile()
    {
        // No printer is installed here: Qt's own print dialog still prints to a PDF file.
        QTemporaryDir dir;
        const QString path = dir.filePath("z dialogu.pdf");
        QStringList printers;
        bool sawDialog = false;
        QString suggested;
        // The program works in its data folder, below the home folder; the user has a Documents folder.
        const QString testFolder = QDir::currentPath();
        const QString programFolder = qEnvironmentVariable("XDG_DATA_HOME") + "/Zorvandel";
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(QDir().mkpath(programFolder) && QDir().mkpath(documents));
        QVERIFY(QDir::setCurrent(programFolder));
        const auto back = qScopeGuard([&] { QDir::setCurrent(testFolder); });
        QTimer::singleShot(0, [&] {
            auto *print = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!print) return;
            sawDialog = true;
            if (auto *file = print->findChild<QLineEdit *>("filename")) suggested = file->text();
            auto *choice = print->findChild<QComboBox *>("printers");
            if (choice) {
                for (int i = 0; i < choice->count(); ++i)
                    printers << choice->itemText(i);
                // Never a real printer, should one be installed.
                choice->setCurrentIndex(choice->findText(QPrintDialog::tr("Print to File (PDF)")));
            }
            if (auto *file = print->findChild<QLineEdit *>("filename")) file->setText(path);
            print->accept();
        });
        DiagramPrintDialog dialog;
        dialog.setDiagram(janNovak());
        dialog.show();
        QTest::mouseClick(dialog.printButton(), Qt::LeftButton);
        QVERIFY(sawDialog);
        // Qt's own text, in the language the dialog speaks.
        QVERIFY2(printers.contains(QPrintDialog::tr("Print to File (PDF)")), qPrintable(printers.join(", ")));
        QVERIFY2(QPrintDialog::tr("Print to File (PDF)") != QStringLiteral("Print to File (PDF)"),
                 qPrintable(printers.join(", ")));
        QVERIFY(!dialog.isVisible());
        QVERIFY(QFile::exists(path));
        QCOMPARE(pdf_tools::info(path, "Title"), QString("Zorvandel v1.0 - Jan  Novák"));
        // The file it suggests lies where a user looks for it, not in the program's current folder.
        QVERIFY2(QFileInfo(suggested).absolutePath() == documents || QDir(suggested) == QDir(documents),
                 qPrintable(suggested));
        QCOMPARE(QDir::currentPath(), programFolder);
    }
};

QTEST_MAIN(TestPrintDialog)
#include "tst_print_dialog.moc"
