// The main window's three number commands, used as a person uses them: the person typed into the
// real main window, the buttons clicked and the menu items chosen, the description windows that open
// read as they are shown.
#include "../main_window/main_window_fixture.h"

#include "app/czorvandel_dlg.h"
#include "descriptions/description_dialog.h"
#include "descriptions/description_texts.h"
#include "platform/menu_template.h"
#include "platform/qt_text.h"
#include "res/app_templates.h"
#include "res/description_templates.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>

using namespace zv;
using fixture::Desktop;
using fixture::RecordingRegistry;

namespace {

const QString Spaces87(87, QLatin1Char(' '));

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

struct Window {
    QTemporaryDir folder;
    RecordingRegistry registry{folder.filePath(QStringLiteral("registry.reg"))};
    std::unique_ptr<CZorvandelDlg> dlg;

    bool open()
    {
        dlg = std::make_unique<CZorvandelDlg>(registry);
        dlg->show();
        return QTest::qWaitForWindowExposed(dlg.get());
    }
    QLineEdit *edit(int id) const { return dlg->control<QLineEdit>(id); }
    void type(int id, const QString &keys) { fixture::typeText(edit(id), keys); }
    QString label(int id) const { return dlg->control<QLabel>(id)->text(); }
    // A button of the window, or an item of its menu.
    void command(int id)
    {
        if (id >= main_ids::NameDiagram && id <= main_ids::Author)
            QTest::mouseClick(dlg->control(id), Qt::LeftButton);
        else
            menuCommand(dlg->menuBar(), id)->trigger();
    }
    template <typename Dialog>
    QList<Dialog *> windows() const
    {
        return dlg->findChildren<Dialog *>();
    }
    // The one window of this kind that is open.
    template <typename Dialog>
    Dialog *window() const
    {
        const QList<Dialog *> all = windows<Dialog>();
        return all.size() == 1 ? all.front() : nullptr;
    }
};

QString shown(QLabel *label)
{
    return label ? label->text() : QStringLiteral("(no label)");
}

} // namespace

class TestDescriptionCommands : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { fixture::installPictures(); }

    // Only a surname: the full name and the title start with two spaces, and the number, the planet
    // and the text come with the window's first paint.
    void nameWindowWithOnlyASurname_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("button 1001") << int(main_ids::NameNumber);
        QTest::newRow("menu 32778") << int(menu_ids::NameNumber);
    }
    void nameWindowWithOnlyASurname()
    {
        QFETCH(int, command);
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::Surname, u("Novák")); // 5 + 6 + 4 + 1 + 2 = 18, name number 9
        w.command(command);
        QVERIFY(desktop.ownBoxes.empty());
        NameNumberDialog *dialog = w.window<NameNumberDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), u("  Novák ((9))"));
        QCOMPARE(shown(dialog->valueStatic(name_number_ids::FullName)), u("  Novák"));
        QCOMPARE(shown(dialog->valueStatic(name_number_ids::Number)), QString());
        QCOMPARE(dialog->characteristicEdit()->toPlainText(), QString());

        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->grab();
        QCOMPARE(shown(dialog->valueStatic(name_number_ids::Number)), u("9"));
        QCOMPARE(shown(dialog->valueStatic(name_number_ids::Planet)), u("Neptun"));
        QCOMPARE(dialog->characteristicEdit()->toPlainText(), toQString(nameNumberTexts()[9]));
    }

    void nameWindowOfAWholeName()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::FirstName, u("Jan"));
        w.type(main_ids::Surname, u("Novák")); // 7 + 18 = 25, name number 7
        w.command(main_ids::NameNumber);
        NameNumberDialog *dialog = w.window<NameNumberDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), u("Jan  Novák ((7))"));
        dialog->grab();
        QCOMPARE(shown(dialog->valueStatic(name_number_ids::Number)), u("7"));
        QCOMPARE(shown(dialog->valueStatic(name_number_ids::Planet)), u("Saturn"));
        QCOMPARE(dialog->characteristicEdit()->toPlainText(), toQString(nameNumberTexts()[7]));
    }

    // Day 28: psyche number 1 and the day's own text; the empty month and year read "X" in the date,
    // and in the main window's copy of the person afterwards.
    void psycheWindowForDay28_data()
    {
        QTest::addColumn<int>("command");
        QTest::newRow("button 1002") << int(main_ids::PsycheNumber);
        QTest::newRow("menu 32779") << int(menu_ids::PsycheNumber);
    }
    void psycheWindowForDay28()
    {
        QFETCH(int, command);
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::Day, u("28"));
        w.command(command);
        QVERIFY(desktop.ownBoxes.empty());
        PsycheNumberDialog *dialog = w.window<PsycheNumberDialog>();
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), u("Číslo psychiky {1} pro narození v 28. dni v měsíci"));
        QCOMPARE(shown(dialog->valueStatic(psyche_number_ids::Date)), u("28.X.X"));
        QCOMPARE(shown(dialog->valueStatic(psyche_number_ids::Number)), u("1"));
        QCOMPARE(dialog->characteristicEdit()->toPlainText(), toQString(psycheTexts()[28]));
        QCOMPARE(w.dlg->record().monthText, std::string("X"));
        QCOMPARE(w.dlg->record().yearText, std::string("X"));
        QCOMPARE(w.dlg->record().dayText, std::string("28"));
    }

    void psycheDates_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("psyche");
        QTest::newRow("a whole date") << "5"
                                      << "12"
                                      << "1970"
                                      << "5.12.1970" << 5;
        QTest::newRow("no year") << "31"
                                 << "1"
                                 << ""
                                 << "31.1.X" << 4;
        QTest::newRow("no month") << "9"
                                  << ""
                                  << "2001"
                                  << "9.X.2001" << 9;
        QTest::newRow("day 29") << "29"
                                << "2"
                                << ""
                                << "29.2.X" << 2;
        QTest::newRow("day 2") << "2"
                               << ""
                               << ""
                               << "2.X.X" << 2;
        QTest::newRow("day 00 as typed: no text") << "00"
                                                  << ""
                                                  << ""
                                                  << "00.X.X" << 0;
    }
    void psycheDates()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, date);
        QFETCH(int, psyche);
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::Day, day);
        w.type(main_ids::Month, month);
        w.type(main_ids::Year, year);
        w.command(main_ids::PsycheNumber);
        PsycheNumberDialog *dialog = w.window<PsycheNumberDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(),
                 u("Číslo psychiky {%1} pro narození v %2. dni v měsíci").arg(psyche).arg(day));
        QCOMPARE(shown(dialog->valueStatic(psyche_number_ids::Date)), date);
        QCOMPARE(shown(dialog->valueStatic(psyche_number_ids::Number)), QString::number(psyche));
        QCOMPARE(dialog->characteristicEdit()->toPlainText(),
                 toQString(psycheTexts()[std::size_t(day.toInt())]));
        QCOMPARE(w.dlg->record().monthText, month.isEmpty() ? std::string("X") : month.toStdString());
        QCOMPARE(w.dlg->record().yearText, year.isEmpty() ? std::string("X") : year.toStdString());
    }

    // Days 2 and 29 share the psyche number 2 and still read differently.
    void daysWithOneNumberHaveTheirOwnTexts()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::Day, u("2"));
        w.command(main_ids::PsycheNumber);
        w.type(main_ids::Day, u("9")); // now 29
        w.command(main_ids::PsycheNumber);
        const QList<PsycheNumberDialog *> windows = w.windows<PsycheNumberDialog>();
        QCOMPARE(windows.size(), 2);
        QStringList texts;
        for (PsycheNumberDialog *dialog : windows) {
            QCOMPARE(shown(dialog->valueStatic(psyche_number_ids::Number)), u("2"));
            texts << dialog->characteristicEdit()->toPlainText();
        }
        texts.sort();
        QStringList expected{toQString(psycheTexts()[2]), toQString(psycheTexts()[29])};
        expected.sort();
        QCOMPARE(texts, expected);
        QVERIFY(texts[0] != texts[1]);
    }

    void destinyDates_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("destiny");
        // 5 121 970: 5 + 1 + 2 + 1 + 9 + 7 + 0 = 25, 2 + 5 = 7
        QTest::newRow("a whole date") << "5"
                                      << "12"
                                      << "1970"
                                      << "5.12.1970" << 7;
        // 1 + 9 + 7 + 0 = 17, 1 + 7 = 8
        QTest::newRow("only a year") << ""
                                     << ""
                                     << "1970"
                                     << "X.X.1970" << 8;
        QTest::newRow("only a day") << "5"
                                    << ""
                                    << ""
                                    << "5.X.X" << 5;
        QTest::newRow("only a month") << ""
                                      << "11"
                                      << ""
                                      << "X.11.X" << 2;
        // 3 + 1 + 1 + 2 = 7
        QTest::newRow("day and month") << "31"
                                       << "12"
                                       << ""
                                       << "31.12.X" << 7;
        // 5 + 1 + 9 + 7 + 0 = 22, 2 + 2 = 4
        QTest::newRow("day and year") << "5"
                                      << ""
                                      << "1970"
                                      << "5.X.1970" << 4;
    }
    void destinyDates()
    {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, date);
        QFETCH(int, destiny);
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::Day, day);
        w.type(main_ids::Month, month);
        w.type(main_ids::Year, year);
        for (int command : {int(main_ids::DestinyNumber), int(menu_ids::DestinyNumber)}) {
            w.command(command);
            QVERIFY(desktop.ownBoxes.empty());
        }
        const QList<DestinyNumberDialog *> windows = w.windows<DestinyNumberDialog>();
        QCOMPARE(windows.size(), 2);
        for (DestinyNumberDialog *dialog : windows) {
            QVERIFY(dialog->isVisible());
            QCOMPARE(dialog->windowTitle(),
                     u("Číslo osudu [%1] pro osobu narozenou %2").arg(destiny).arg(date));
            QCOMPARE(shown(dialog->valueStatic(destiny_number_ids::Date)), date);
            QCOMPARE(shown(dialog->valueStatic(destiny_number_ids::Number)), QString::number(destiny));
            QCOMPARE(dialog->characteristicEdit()->toPlainText(),
                     toQString(destinyTexts()[std::size_t(destiny)]));
        }
        QCOMPARE(w.dlg->record().monthText, month.isEmpty() ? std::string("X") : month.toStdString());
        QCOMPARE(w.dlg->record().yearText, year.isEmpty() ? std::string("X") : year.toStdString());
        QCOMPARE(w.label(main_ids::DestinyNumberValue), QString::number(destiny));
    }

    // The "X" lives in the window's copy of the person only: the edits stay empty and the numbers go on
    // being counted from what is typed.
    void missingMonthStaysOutOfTheNumbers()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::Day, u("1"));
        w.type(main_ids::Year, u("1970")); // 1 + 1 + 9 + 7 + 0 = 18, destiny 9
        QCOMPARE(w.label(main_ids::DestinyNumberValue), u("9"));
        w.command(main_ids::PsycheNumber);
        w.command(main_ids::DestinyNumber);
        QCOMPARE(w.dlg->record().monthText, std::string("X"));
        QCOMPARE(w.edit(main_ids::Month)->text(), QString());
        QCOMPARE(w.label(main_ids::DestinyNumberValue), u("9"));
        QTest::keyClick(w.edit(main_ids::Year), Qt::Key_Backspace);
        w.type(main_ids::Year, u("2")); // 1972: 1 + 1 + 9 + 7 + 2 = 20, destiny 2
        QCOMPARE(w.label(main_ids::DestinyNumberValue), u("2"));
        QCOMPARE(w.dlg->record().monthText, std::string());
        w.command(main_ids::DestinyNumber);
        QCOMPARE(w.windows<DestinyNumberDialog>().size(), 2);
        bool found = false;
        for (DestinyNumberDialog *dialog : w.windows<DestinyNumberDialog>())
            found |= dialog->windowTitle() == u("Číslo osudu [2] pro osobu narozenou 1.X.1972");
        QVERIFY(found);
    }

    void refusals_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("typedYear");
        QTest::addColumn<QString>("message");
        const QString name = Spaces87 + u("Nemůžu zobrazit informace o číslu jména, protože není zadáno.");
        const QString psyche = Spaces87 + u("Nemůžu zobrazit informace o čísle psychiky, protože neexistuje "
                                            "údaj o dni v měsíci, kdy se osoba narodila.");
        const QString destiny =
            Spaces87 + u("Nemůžu zobrazit informace o čísle osudu, neexistuje žádný údaj o dni narození.");
        QTest::newRow("name number without a name") << int(main_ids::NameNumber) << "1970" << name;
        QTest::newRow("menu: name number without a name") << int(menu_ids::NameNumber) << "" << name;
        QTest::newRow("psyche number with a year but no day")
            << int(main_ids::PsycheNumber) << "1970" << psyche;
        QTest::newRow("menu: psyche number without a day") << int(menu_ids::PsycheNumber) << "" << psyche;
        QTest::newRow("destiny number without a date") << int(main_ids::DestinyNumber) << "" << destiny;
        QTest::newRow("menu: destiny number without a date") << int(menu_ids::DestinyNumber) << "" << destiny;
    }
    void refusals()
    {
        QFETCH(int, command);
        QFETCH(QString, typedYear);
        QFETCH(QString, message);
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::Year, typedYear);
        w.command(command);
        QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(desktop.ownBoxes[0].text), message);
        QCOMPARE(QString::fromStdString(desktop.ownBoxes[0].caption), u("Zorvandel v1.0"));
        QVERIFY(w.dlg->findChildren<DescriptionDialog *>().isEmpty());
        QCOMPARE(w.dlg->record().monthText, std::string());
    }

    // Each press opens a window of its own, which keeps the person as it was; closing one leaves the
    // other.
    void twoPressesTwoWindows()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::FirstName, u("Eva")); // 5 + 4 + 1 = 10, name number 1
        w.command(main_ids::NameNumber);
        w.type(main_ids::FirstName, u("n")); // Evan: 10 + 5 = 15, name number 6
        w.command(menu_ids::NameNumber);
        const QList<NameNumberDialog *> windows = w.windows<NameNumberDialog>();
        QCOMPARE(windows.size(), 2);
        QPointer<NameNumberDialog> eva = windows[0]->nameNumber() == 1 ? windows[0] : windows[1];
        QPointer<NameNumberDialog> evan = eva == windows[0] ? windows[1] : windows[0];
        QCOMPARE(eva->windowTitle(), u("Eva   ((1))"));
        QCOMPARE(evan->windowTitle(), u("Evan   ((6))"));
        evan->grab();
        QCOMPARE(shown(evan->valueStatic(name_number_ids::Planet)), u("Venuše a Uran"));
        w.type(main_ids::FirstName, u("a"));
        eva->grab();
        QCOMPARE(shown(eva->valueStatic(name_number_ids::FullName)), u("Eva  "));
        QCOMPARE(shown(eva->valueStatic(name_number_ids::Planet)), u("Slunce"));

        QVERIFY(QTest::qWaitForWindowExposed(evan));
        evan->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(evan));
        QTest::keyClick(evan, Qt::Key_Escape);
        QTRY_VERIFY(!evan);
        QVERIFY(eva && eva->isVisible());
        QVERIFY(w.dlg->isVisible());
        QVERIFY(desktop.boxes.empty()); // no exit question: only the description window went
    }
};

QTEST_MAIN(TestDescriptionCommands)
#include "tst_description_commands.moc"
