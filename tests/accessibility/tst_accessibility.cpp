// What a screen reader finds in the program's windows: the main window's accessibility tree after a
// person is typed (the three numbers named by their captions, the fields, the buttons and the link
// with the actions a screen reader offers), the clock and the progress bar.
#include "../main_window/main_window_fixture.h"
#include "app/czorvandel_dlg.h"
#include "controls/accessibility.h"
#include "controls/text_progress_ctrl.h"
#include "diagram/diagram_window.h"
#include "res/app_templates.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTime>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using namespace zv;
using namespace zv::main_ids;
using fixture::Desktop;

namespace {

struct Window {
    QTemporaryDir folder;
    fixture::RecordingRegistry registry{folder.filePath(QStringLiteral("registry.reg"))};
    std::unique_ptr<CZorvandelDlg> dlg = std::make_unique<CZorvandelDlg>(registry);

    bool show()
    {
        dlg->show();
        return QTest::qWaitForWindowExposed(dlg.get());
    }
    void type(int id, const QString &text) { fixture::typeText(dlg->control<QLineEdit>(id), text); }
    QAccessibleInterface *root() const { return QAccessible::queryAccessibleInterface(dlg.get()); }
};

// Every interface below the root, depth first, as a screen reader walks the tree.
void walk(QAccessibleInterface *node, const std::function<void(QAccessibleInterface *)> &visit)
{
    if (!node) return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit);
}

QList<QAccessibleInterface *> find(QAccessibleInterface *root,
                                   const std::function<bool(QAccessibleInterface *)> &match)
{
    QList<QAccessibleInterface *> found;
    walk(root, [&](QAccessibleInterface *node) {
        if (match(node)) found << node;
    });
    return found;
}

// The object whose label (the caption beside it) has this text.
QAccessibleInterface *labelledBy(QAccessibleInterface *root, const QString &caption)
{
    const auto found = find(root, [&](QAccessibleInterface *node) {
        const auto labels = node->relations(QAccessible::Label);
        for (const auto &relation : labels)
            if (relation.first->text(QAccessible::Name) == caption) return true;
        return false;
    });
    return found.size() == 1 ? found.front() : nullptr;
}

QAccessibleInterface *named(QAccessibleInterface *root, QAccessible::Role role, const QString &name)
{
    const auto found = find(root, [&](QAccessibleInterface *node) {
        return node->role() == role && node->text(QAccessible::Name) == name && !node->state().invisible;
    });
    return found.size() == 1 ? found.front() : nullptr;
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        fixture::installPictures();
        installControlAccessibility(); // as the program's main does
    }

    void threeNumbersReadAsText_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QStringList>("numbers"); // name, psyche, destiny
        QTest::newRow("Jan Novák, 5.12.1970") << "Jan"
                                              << ""
                                              << "Novák"
                                              << "5"
                                              << "12"
                                              << "1970" << QStringList{"7", "5", "7"};
        QTest::newRow("Eva, day 28") << "Eva"
                                     << ""
                                     << ""
                                     << "28"
                                     << ""
                                     << "" << QStringList{"1", "1", "1"};
        QTest::newRow("Ťapka, day 31") << "Ťapka"
                                       << ""
                                       << ""
                                       << "31"
                                       << ""
                                       << "" << QStringList{"2", "4", "4"};
        QTest::newRow("digits only") << "123"
                                     << ""
                                     << ""
                                     << ""
                                     << ""
                                     << "" << QStringList{"0", "X", "X"};
        QTest::newRow("middle name, month only") << ""
                                                 << "Eva"
                                                 << ""
                                                 << ""
                                                 << "1"
                                                 << "" << QStringList{"1", "X", "1"};
    }

    void threeNumbersReadAsText()
    {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, surname);
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QStringList, numbers);
        Desktop desktop;
        Window w;
        QVERIFY(w.show());
        w.type(FirstName, first);
        w.type(MiddleName, middle);
        w.type(Surname, surname);
        w.type(Day, day);
        w.type(Month, month);
        w.type(Year, year);

        QAccessibleInterface *root = w.root();
        QVERIFY(root);
        QCOMPARE(root->text(QAccessible::Name), QString("Zorvandel v1.0"));
        const char *captions[] = {"Číslo jména:", "Číslo psychiky:", "Číslo osudu:"};
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface *number = labelledBy(root, QString::fromUtf8(captions[i]));
            QVERIFY2(number, captions[i]);
            QCOMPARE(number->role(), QAccessible::StaticText);
            QCOMPARE(number->text(QAccessible::Name), numbers[i]);
            QVERIFY(!number->state().invisible);
        }
        // The fields are named by their captions and read out what was typed.
        const std::pair<const char *, QString> fields[] = {
            {"Jméno", first}, {"Příjmení", surname}, {"Druhé jméno", middle}, {"Den/měsíc/rok", day}};
        for (const auto &[caption, typed] : fields) {
            QAccessibleInterface *field = labelledBy(root, QString::fromUtf8(caption));
            QVERIFY2(field, caption);
            QCOMPARE(field->role(), QAccessible::EditableText);
            QCOMPARE(field->text(QAccessible::Value), typed);
        }
    }

    void buttonsAreNamedAndPressable()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.show());
        QAccessibleInterface *root = w.root();
        for (const char *name : {"Diagram jména", "Číslo jména", "Číslo psychiky", "Číslo osudu",
                                 "Muži a ženy", "Nastavení", "Autor"}) {
            QAccessibleInterface *button = named(root, QAccessible::PushButton, QString::fromUtf8(name));
            QVERIFY2(button, name);
            QVERIFY(button->actionInterface());
            QVERIFY(
                button->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        }
        // A screen reader's press runs the command: without a name the diagram is refused.
        QAccessibleInterface *diagram =
            named(root, QAccessible::PushButton, QString::fromUtf8("Diagram jména"));
        diagram->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(desktop.ownBoxes.size(), size_t(1));
        QCOMPARE(desktop.ownBoxes[0].text,
                 std::string(87, ' ') + "Nejdříve uveďte nějaké jméno, aby se mohl diagram jména vytvořit.");
    }

    void linkOpensItsAddress()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.show());
        QAccessibleInterface *link = named(w.root(), QAccessible::Link, QStringLiteral("EMAIL"));
        QVERIFY(link);
        QVERIFY(link->text(QAccessible::Description).startsWith("mailto:"));
        QVERIFY(!link->state().traversed);
        QVERIFY(link->actionInterface());
        QCOMPARE(link->actionInterface()->actionNames(),
                 QStringList{QAccessibleActionInterface::pressAction()});
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(desktop.opened, QStringList{link->text(QAccessible::Description)});
        QVERIFY(link->state().traversed);
    }

    void clockReadsTheTime()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.show());
        QAccessibleInterface *clock = named(w.root(), QAccessible::Clock, QString::fromUtf8("Čas"));
        QVERIFY(clock);
        QTRY_VERIFY(!clock->text(QAccessible::Value).isEmpty() && clock->text(QAccessible::Value) != "0");
        const QTime shown = QTime::fromString(clock->text(QAccessible::Value), "HH:mm:ss");
        QVERIFY2(shown.isValid(), qPrintable(clock->text(QAccessible::Value)));
        QVERIFY(qAbs(shown.secsTo(QTime::currentTime())) <= 2);
    }

    // Without a mouse: Tab walks the fields, then the buttons and the e-mail link in the template's
    // order, Space presses the button that has the focus, and an access key presses its button.
    void keyboardAlone()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.show());
        w.dlg->activateWindow();
        w.dlg->control<QLineEdit>(FirstName)->setFocus();
        QCoreApplication::processEvents();
        const int order[] = {FirstName,  Surname,     MiddleName, Day,          Month,
                             Year,       NameDiagram, NameNumber, PsycheNumber, DestinyNumber,
                             MaleFemale, Settings,    Author,     EmailLink,    FirstName};
        for (int id : order) {
            QCOMPARE(QApplication::focusWidget(), w.dlg->control(id));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // From the surname back to "Číslo osudu" with Shift+Tab, and pressed: refused without a date.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), w.dlg->control(DestinyNumber));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_COMPARE(desktop.ownBoxes.size(), size_t(1));
        QCOMPARE(desktop.ownBoxes[0].text,
                 std::string(87, ' ') +
                     "Nemůžu zobrazit informace o čísle osudu, neexistuje žádný údaj o dni narození.");
        // Alt+D: the name diagram, refused without a name.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(desktop.ownBoxes.size(), size_t(2));
        QCOMPARE(desktop.ownBoxes[1].text,
                 std::string(87, ' ') + "Nejdříve uveďte nějaké jméno, aby se mohl diagram jména vytvořit.");
        // Keys that a button shares with the menu bar press the button, as in a dialog on Windows:
        // Alt+O is "Číslo &osudu", not "&Okno"...
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(desktop.ownBoxes.size(), size_t(3));
        QCOMPARE(desktop.ownBoxes[2].text, desktop.ownBoxes[0].text);
        // ... and Alt+N opens the settings.
        QString opened;
        QTimer::singleShot(0, [&opened] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            opened = QApplication::activeModalWidget()->windowTitle().trimmed();
            QApplication::activeModalWidget()->close();
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        QTRY_COMPARE(opened, QString::fromUtf8("Nastavení programu"));
    }

    // A diagram window's figure as a screen reader finds it below the window: nine numbers with their
    // counts and keywords, and the links this kind of diagram draws, named as their arrows point.
    // J a n N o v á k: three letters of 1, one each of 2, 4 and 6, two of 5.
    void diagramWindowNumbersAndLinks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("links"); // "name: colour"
        QTest::newRow("full") << int(DiagramMode::Full)
                              << QStringList{"1 → 2: světle zelená",  "1 → 4: oranžová",
                                             "1 → 5: azurová",        "2 ↔ 4: tečkovaná šedá",
                                             "2 ↔ 6: tečkovaná šedá", "5 → 2: zelená",
                                             "5 → 4: žlutá",          "5 → 6: žlutá"};
        // Male and female numbers: the cross through 5 and the diamond of the even ones only.
        QTest::newRow("male and female")
            << int(DiagramMode::MaleFemale)
            << QStringList{"1 → 5: azurová", "2 ↔ 4: tečkovaná šedá", "2 ↔ 6: tečkovaná šedá"};
    }
    void diagramWindowNumbersAndLinks()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, links);
        auto *window =
            new DiagramWindow(fixture::cp("Jan  Novák"), "5.12.1970", DiagramMode(mode), false, nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window);
        QVERIFY(root);
        QStringList numbers, found;
        std::vector<int> counts;
        QString keywordsOfOne;
        for (int i = 0; i < root->childCount(); ++i) {
            QAccessibleInterface *child = root->child(i);
            QVERIFY(child);
            QCOMPARE(root->indexOfChild(child), i);
            QCOMPARE(child->parent(), root);
            const QString name = child->text(QAccessible::Name);
            if (QRegularExpression("^\\d\\. ").match(name).hasMatch()) {
                numbers << name;
                QVERIFY(child->valueInterface());
                counts.push_back(child->valueInterface()->currentValue().toInt());
                QCOMPARE(child->text(QAccessible::Value), QString::number(counts.back()));
                if (name.startsWith("1. ")) keywordsOfOne = child->text(QAccessible::Description);
            } else if (QRegularExpression("^\\d [→↔] \\d$").match(name).hasMatch()) {
                found << name + ": " + child->text(QAccessible::Description);
            }
        }
        QCOMPARE(numbers, (QStringList{"1. Osobní potenciál", "2. Pocity", "3. Osobní kreativita",
                                       "4. Logika a instinkty", "5. Smysly a rozmach", "6. Teorie a intuice",
                                       "7. Stanovení hranic", "8. Transformace", "9. Duchovní kreativita"}));
        QCOMPARE(counts, (std::vector<int>{3, 1, 0, 1, 2, 1, 0, 0, 0}));
        QCOMPARE(keywordsOfOne, QString("Bytí, Ego, Vůdcovství, Osobní potenciál, Osobní identita"));
        found.sort();
        QCOMPARE(found, links);
        window->close();
    }

    void progressBarReadsItsValue()
    {
        TextProgressCtrl bar;
        bar.setRange(0, 100);
        bar.setValue(40);
        bar.setShowPercent(true);
        bar.resize(200, 20);
        bar.show();
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(&bar);
        QVERIFY(node);
        QCOMPARE(node->role(), QAccessible::ProgressBar);
        QVERIFY(node->valueInterface());
        QCOMPARE(node->valueInterface()->currentValue().toInt(), 40);
        QCOMPARE(node->valueInterface()->maximumValue().toInt(), 100);
        QCOMPARE(node->text(QAccessible::Value), QString("40%"));
        // A bar that draws a text of its own is read by that text; one without any by its number.
        bar.setTextMode(TextProgressCtrl::PositionText);
        bar.setTextFormat(QStringLiteral("Stránka %d"));
        QCOMPARE(node->text(QAccessible::Value), QString("Stránka 40"));
        bar.setShowPercent(false);
        bar.setTextMode(TextProgressCtrl::NoText);
        QCOMPARE(node->text(QAccessible::Value), QString("40"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
