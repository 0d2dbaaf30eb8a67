// The name finder and the name variants windows as a person uses them: opened from the main window's
// menu, typed into key by key, clicked; their rows against zorvandel-cli find and the core's rules.
#include "../main_window/main_window_fixture.h"

#include "app/czorvandel_dlg.h"
#include "core/name_finder.h"
#include "core/reduction.h"
#include "descriptions/description_texts.h"
#include "diagram/diagram_window.h"
#include "finder/name_finder_window.h"
#include "finder/name_rows.h"
#include "finder/name_variants_window.h"
#include "finder/small_diagram.h"
#include "platform/menu_template.h"
#include "platform/qt_text.h"
#include "res/app_templates.h"
#include "res/finder_templates.h"

#include <QAccessible>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace zv;
using fixture::Desktop;
using fixture::RecordingRegistry;

namespace {

struct Window {
    QTemporaryDir folder;
    RecordingRegistry registry{folder.filePath(QStringLiteral("registry.reg"))};
    std::unique_ptr<CZorvandelDlg> dlg;

    Window()
    {
        dlg = std::make_unique<CZorvandelDlg>(registry);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
    }
    QLineEdit *edit(int id) const { return dlg->control<QLineEdit>(id); }
    QString label(int id) const { return dlg->control<QLabel>(id)->text(); }
    void command(int id) const { menuCommand(dlg->menuBar(), id)->trigger(); }
    template <typename T>
    T *opened() const
    {
        const auto windows = dlg->findChildren<T *>();
        return windows.isEmpty() ? nullptr : windows.last();
    }
};

// zorvandel-cli find's rows: "name|number|adds" each.
QStringList cliRows(const QString &surname, const QString &middle)
{
    QProcess p;
    p.start(qEnvironmentVariable("ZV_CLI"), {"find", "--surname", surname, "--middle", middle});
    if (!p.waitForFinished(30000)) qFatal("zorvandel-cli did not finish");
    QStringList rows;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        if (line.isEmpty()) continue;
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        QStringList adds;
        for (const QJsonValue &v : o["adds"].toArray())
            adds << QString::number(v.toInt());
        rows << o["firstName"].toString() + "|" + o["nameNumber"].toString() + "|" + adds.join(", ");
    }
    return rows;
}

QStringList windowRows(const NameFinderWindow *finder)
{
    QStringList rows;
    const QTreeWidget *list = finder->list();
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = list->topLevelItem(i);
        rows << item->text(0) + "|" + item->text(2) + "|" + item->text(3);
    }
    return rows;
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

void saveScreenshot(QWidget *window, const char *name)
{
    // For a person to look at: ZV_SCREENSHOT_DIR=... runs of this test keep the windows' pictures.
    const QString folder = qEnvironmentVariable("ZV_SCREENSHOT_DIR");
    if (!folder.isEmpty()) window->grab().save(folder + "/" + name + ".png");
}

} // namespace

class TestFinderWindows : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { fixture::installPictures(); }

    void finderFollowsEveryKeyStroke()
    {
        Desktop desktop;
        Window w;
        fixture::typeText(w.edit(main_ids::Surname), QString::fromUtf8("Dvořáková"));
        w.command(menu_ids::NameFinder);
        NameFinderWindow *finder = w.opened<NameFinderWindow>();
        QVERIFY(finder);
        QVERIFY(QTest::qWaitForWindowExposed(finder));
        QCOMPARE(finder->windowTitle(), QString::fromUtf8("Hledání jména"));
        auto *surname = finder->control<QLineEdit>(finder_ids::Surname);
        QCOMPARE(surname->text(), QString::fromUtf8("Dvořáková"));
        QCOMPARE(windowRows(finder), cliRows(QString::fromUtf8("Dvořáková"), ""));
        QCOMPARE(finder->list()->topLevelItemCount(), 371);
        saveScreenshot(finder, "finder");

        // A new surname, key by key: the list is the one for each prefix, at each key stroke.
        surname->selectAll();
        QTest::keyClick(surname, Qt::Key_Delete);
        auto *number = finder->control<QComboBox>(finder_ids::Number);
        number->setFocus();
        QTest::keyClick(number, Qt::Key_Down); // "1"
        QTest::keyClick(number, Qt::Key_Down); // "2"
        QCOMPARE(number->currentText(), QString("2"));
        const QString typed = QString::fromUtf8("Marešová");
        for (int i = 1; i <= typed.size(); ++i) {
            const int before = finder->refreshCount();
            fixture::typeText(surname, typed.mid(i - 1, 1));
            QCOMPARE(finder->refreshCount(), before + 1);
            FinderQuery query;
            query.surname = fromQString(typed.left(i));
            query.nameNumber = 2;
            const FinderRows expected = findRows(calendarCandidates(), query);
            QCOMPARE(finder->list()->topLevelItemCount(), static_cast<int>(expected.rows.size()));
            QCOMPARE(finder->control<QLabel>(finder_ids::Count)->text(),
                     QString::fromUtf8("Nalezeno jmen: %1").arg(expected.rows.size()));
            for (int r = 0; r < finder->list()->topLevelItemCount(); ++r)
                QCOMPARE(finder->list()->topLevelItem(r)->text(2), QString("2"));
        }

        // A double click puts the name into the main window, whose numbers change with it.
        QVERIFY(finder->list()->topLevelItemCount() > 2);
        const QString before = w.label(main_ids::NameNumberValue);
        QTreeWidgetItem *item = finder->list()->topLevelItem(1);
        const QRect place = finder->list()->visualItemRect(item);
        QTest::mouseClick(finder->list()->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(finder->list()->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(w.edit(main_ids::FirstName)->text(), item->text(0));
        QCOMPARE(w.edit(main_ids::Surname)->text(), QString::fromUtf8("Dvořáková")); // its own surname stays
        const int expectedNumber =
            nameNumber(nameSum(fromQString(item->text(0))), 0, nameSum(fixture::cp("Dvořáková")));
        QCOMPARE(w.label(main_ids::NameNumberValue), QString::number(expectedNumber));
        // Before, the surname alone: 4+4+6+9+1+2+6+4+1 = 37 -> 1.
        QCOMPARE(before, QString("1"));

        // Enter on another row does the same.
        QTest::keyClick(finder->list(), Qt::Key_Down);
        const QString next = finder->list()->currentItem()->text(0);
        QVERIFY(next != item->text(0));
        QTest::keyClick(finder->list(), Qt::Key_Return);
        QCOMPARE(w.edit(main_ids::FirstName)->text(), next);
        QVERIFY(finder->isVisible()); // the window stays for the next name

        // "&Diagram" opens that person's diagram.
        QTest::mouseClick(finder->control<QPushButton>(finder_ids::Diagram), Qt::LeftButton);
        DiagramWindow *diagram = w.opened<DiagramWindow>();
        QVERIFY(diagram);
        QCOMPARE(QString::fromStdString(cp1250::toUtf8(diagram->fullName())),
                 next + QString::fromUtf8("  Marešová"));
        diagram->close();
    }

    void finderFiltersAndOwnList()
    {
        Desktop desktop;
        Window w;
        w.command(menu_ids::NameFinder);
        NameFinderWindow *finder = w.opened<NameFinderWindow>();
        QVERIFY(finder);
        auto *surname = finder->control<QLineEdit>(finder_ids::Surname);
        fixture::typeText(surname, QString::fromUtf8("Novák"));
        QTest::mouseClick(finder->control<QWidget>(finder_ids::Male), Qt::LeftButton);
        QTest::mouseClick(finder->control<QWidget>(finder_ids::FillMissing), Qt::LeftButton);
        const QStringList rows = windowRows(finder);
        QVERIFY(rows.contains("Petr|5|7, 9"));
        QVERIFY(rows.contains("Hugo|6|3, 7, 8"));
        QVERIFY(!rows.join(' ').contains("Jan|"));   // Jan brings nothing missing
        QVERIFY(!rows.join(' ').contains("Lucie|")); // a woman's name

        QTemporaryDir dir;
        QFile file(dir.filePath("names.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Kevin\nPetr\nAbcdefghijklmnopqrstu\n\xC3\x91uno\n");
        file.close();
        // "Načíst jména ze souboru...", the file chosen in the open dialog.
        QString asked;
        desktop.seam.openFileName = [&](QWidget *, const QString &title) {
            asked = title;
            return file.fileName();
        };
        QTest::mouseClick(finder->control<QPushButton>(finder_ids::LoadNames), Qt::LeftButton);
        QCOMPARE(asked, QString::fromUtf8("Načíst jména ze souboru"));
        // Kevin: 2+5+4+9+5 = 25, with Novák's 18 -> 7; of his letters only the 9 is new. Petr is
        // the calendar's already.
        QVERIFY(windowRows(finder).contains("Kevin|7|9"));
        QCOMPARE(windowRows(finder).filter("Petr|").size(), 1);
        QCOMPARE(
            finder->control<QLabel>(finder_ids::Refused)->text(),
            QString::fromUtf8("Vynecháno ze souboru: 2 (delší než 20 znaků nebo se znakem, který pole Jméno "
                              "nepřijme)"));

        // A file that cannot be read is named in the standard message box; the list stays.
        const int rowsBefore = finder->list()->topLevelItemCount();
        desktop.seam.openFileName = [&](QWidget *, const QString &) { return dir.filePath("missing.txt"); };
        QTest::mouseClick(finder->control<QPushButton>(finder_ids::LoadNames), Qt::LeftButton);
        QCOMPARE(desktop.boxes.size(), std::size_t(1));
        QCOMPARE(desktop.boxes[0].text,
                 QString::fromUtf8("Soubor %1 nelze přečíst.").arg(dir.filePath("missing.txt")));
        QCOMPARE(desktop.boxes[0].caption, QString("Zorvandel"));
        QCOMPARE(finder->list()->topLevelItemCount(), rowsBefore);
        QVERIFY(desktop.ownBoxes.empty());

        // The 21st letter of the surname is refused with the main window's message.
        surname->clear();
        fixture::typeText(surname, "Abcdefghijklmnopqrstu");
        QCOMPARE(surname->text(), QString("Abcdefghijklmnopqrst"));
        QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(desktop.ownBoxes[0].text)
                    .endsWith(QString::fromUtf8("Tak dlouhé příjmení není možné použít.")));
    }

    void variantsFollowTyping()
    {
        Desktop desktop;
        Window w;
        fixture::typeText(w.edit(main_ids::FirstName), "Jana");
        fixture::typeText(w.edit(main_ids::Surname), QString::fromUtf8("Dvořáková"));
        fixture::typeText(w.edit(main_ids::Day), "14");
        fixture::typeText(w.edit(main_ids::Month), "7");
        fixture::typeText(w.edit(main_ids::Year), "1988");
        w.command(menu_ids::NameVariants);
        NameVariantsWindow *variants = w.opened<NameVariantsWindow>();
        QVERIFY(variants);
        QVERIFY(QTest::qWaitForWindowExposed(variants));
        QCOMPARE(variants->windowTitle(), QString::fromUtf8("Varianty jména"));
        QCOMPARE(variants->control<QLabel>(variants_ids::Date)->text(), QString("14.7.1988"));
        QCOMPARE(variants->nameEdit(0, NameField::First)->text(), QString("Jana"));
        QCOMPARE(variants->nameEdit(0, NameField::Surname)->text(), QString::fromUtf8("Dvořáková"));
        // Jana Dvořáková: 1+1+5+1 + 4+4+6+9+1+2+6+4+1 = 8 + 37 = 45 -> 9.
        const auto numberOf = [&](int row) {
            return variants->control<QLabel>(variants_ids::rowControl(row, variants_ids::NumberOffset))
                ->text();
        };
        QCOMPARE(numberOf(0), w.label(main_ids::NameNumberValue) + " (" +
                                  toQString(planetName(w.label(main_ids::NameNumberValue).toInt())) + ")");
        QVERIFY(numberOf(0).startsWith("9 ("));

        // Row 2, key by key: its number and small diagram follow each key stroke.
        QLineEdit *first = variants->nameEdit(1, NameField::First);
        QLineEdit *last = variants->nameEdit(1, NameField::Surname);
        fixture::typeText(first, "Jana");
        const QString surname = QString::fromUtf8("Hrubá");
        for (int i = 1; i <= surname.size(); ++i) {
            fixture::typeText(last, surname.mid(i - 1, 1));
            const std::string name = fromQString(surname.left(i));
            const int expected = nameNumber(nameSum("Jana"), 0, nameSum(name));
            QVERIFY(numberOf(1).startsWith(QString::number(expected)));
            const DiagramStats stats = countDiagramLetters(fullName("Jana", "", name));
            QCOMPARE(variants->diagram(1)->stats().counts, stats.counts);
            QCOMPARE(
                variants->control<QLabel>(variants_ids::rowControl(1, variants_ids::LettersOffset))->text(),
                QString::number(stats.total));
        }
        // Dvořáková has 4 6 9 1 2; Hrubá has 8 9 3 2 1: the variant gains 3 and 8, loses 4 and 6.
        SmallDiagram *small = variants->diagram(1);
        QVERIFY(small->differs(3) && small->differs(8) && small->differs(4) && small->differs(6));
        QVERIFY(!small->differs(7));
        QCOMPARE(variants->differencesText(), QString::fromUtf8("2. varianta: získá 3, 8, ztratí 4, 6."));
        // The marked cell is drawn in the marking colour.
        const QImage picture = small->grab().toImage();
        QCOMPARE(picture.pixelColor(small->cellRect(3).topLeft() + QPoint(1, 1)),
                 SmallDiagram::DifferenceColour);
        QVERIFY(picture.pixelColor(small->cellRect(7).topLeft() + QPoint(1, 1)) !=
                SmallDiagram::DifferenceColour);
        saveScreenshot(variants, "variants");

        // "Do hlavního okna" carries the row over; the main window's numbers follow.
        QTest::mouseClick(
            variants->control<QPushButton>(variants_ids::rowControl(1, variants_ids::MainWindowOffset)),
            Qt::LeftButton);
        QCOMPARE(w.edit(main_ids::FirstName)->text(), QString("Jana"));
        QCOMPARE(w.edit(main_ids::Surname)->text(), surname);
        QCOMPARE(w.edit(main_ids::MiddleName)->text(), QString());
        QCOMPARE(w.label(main_ids::NameNumberValue),
                 QString::number(nameNumber(nameSum("Jana"), 0, nameSum(fromQString(surname)))));

        // The 21st letter is refused with the main window's message.
        QLineEdit *middle = variants->nameEdit(2, NameField::Middle);
        fixture::typeText(middle, "Abcdefghijklmnopqrstu");
        QCOMPARE(middle->text(), QString("Abcdefghijklmnopqrst"));
        QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));

        // Alt+D in row 2 opens its full diagram, with the main window's date: the access keys are the
        // buttons' of the row being typed in.
        variants->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(variants));
        last->setFocus();
        QCOMPARE(variants->accessKeysRow(), 1);
        const auto buttonText = [&](int row) {
            return variants
                ->control<QPushButton>(variants_ids::rowControl(row, variants_ids::DiagramButtonOffset))
                ->text();
        };
        QCOMPARE(buttonText(1), QString("&Diagram"));
        QCOMPARE(buttonText(0), QString("Diagram"));
        QTest::keyClick(last, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(w.opened<DiagramWindow>());
        DiagramWindow *diagram = w.opened<DiagramWindow>();
        QVERIFY(diagram);
        QCOMPARE(QString::fromStdString(cp1250::toUtf8(diagram->fullName())),
                 QString::fromUtf8("Jana  Hrubá"));
        QCOMPARE(QString::fromStdString(diagram->birthDateText()), QString("14.7.1988"));
        // The small diagram is that window's grid, drawn by the same renderer, before it is scaled.
        diagram->paintNow();
        const QImage grid = small->fullSizeGrid();
        QCOMPARE(grid.size(), QSize(3 * diagram->cellSize(), 3 * diagram->cellSize()));
        QCOMPARE(
            diagram->surface().copy(QRect(QPoint(0, 0), grid.size())).convertToFormat(QImage::Format_RGB32),
            grid.convertToFormat(QImage::Format_RGB32));
        diagram->close();
    }

    void screenReaderNames()
    {
        Desktop desktop;
        Window w;
        w.command(menu_ids::NameFinder);
        w.command(menu_ids::NameVariants);
        QList<QWidget *> windows = {w.opened<NameFinderWindow>(), w.opened<NameVariantsWindow>()};
        int checked = 0;
        for (QWidget *window : windows) {
            QVERIFY(window);
            for (QWidget *child : window->findChildren<QWidget *>()) {
                const bool field = qobject_cast<QLineEdit *>(child) || qobject_cast<QComboBox *>(child) ||
                                   qobject_cast<QTreeWidget *>(child) ||
                                   qobject_cast<SmallDiagram *>(child) ||
                                   qobject_cast<QAbstractButton *>(child);
                if (!field || !child->isVisibleTo(window)) continue;
                QVERIFY2(!accessibleName(child).isEmpty(), qPrintable(child->objectName()));
                ++checked;
            }
        }
        // The finder: two edits, the number, three choices and the check box, the list, two buttons; each
        // variant row: three edits, the diagram and two buttons.
        QCOMPARE(checked, 2 + 1 + 4 + 1 + 2 + 4 * (3 + 1 + 2));
        QCOMPARE(accessibleName(w.opened<NameVariantsWindow>()->nameEdit(2, NameField::Surname)),
                 QString::fromUtf8("Příjmení, 3. řádek"));
    }
};

QTEST_MAIN(TestFinderWindows)
#include "tst_finder_windows.moc"
