// The main window's diagram commands, used as a person uses them: the person typed into the real main
// window, the buttons clicked and the menu items chosen, the diagram windows that open.
#include "../main_window/main_window_fixture.h"

#include "app/czorvandel_dlg.h"
#include "diagram/diagram_window.h"
#include "platform/menu_template.h"
#include "platform/qt_text.h"
#include "res/app_templates.h"

#include <QLineEdit>
#include <QMenuBar>

#include <memory>

using namespace zv;
using fixture::Desktop;
using fixture::RecordingRegistry;

namespace {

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
    void type(int id, const QString &keys) { fixture::typeText(dlg->control<QLineEdit>(id), keys); }
    void command(int id)
    {
        if (id == main_ids::NameDiagram || id == main_ids::MaleFemale)
            QTest::mouseClick(dlg->control(id), Qt::LeftButton);
        else
            menuCommand(dlg->menuBar(), id)->trigger();
    }
    QList<DiagramWindow *> diagrams() const { return dlg->findChildren<DiagramWindow *>(); }
};

} // namespace

class TestDiagramCommands : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { fixture::installPictures(); }

    void opensADiagram_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("birthDate");
        QTest::newRow("button 1000") << int(main_ids::NameDiagram) << int(DiagramMode::Full)
                                     << u("Jan  Novák (úplný diagram jména)") << "5.12.1970";
        QTest::newRow("menu 32775") << int(menu_ids::NameDiagram) << int(DiagramMode::Full)
                                    << u("Jan  Novák (úplný diagram jména)") << "5.12.1970";
        QTest::newRow("button 1004") << int(main_ids::MaleFemale) << int(DiagramMode::MaleFemale)
                                     << u("Jan  Novák (zobrazení sil mužských a ženských čísel)") << "";
        QTest::newRow("menu 32776") << int(menu_ids::MaleFemale) << int(DiagramMode::MaleFemale)
                                    << u("Jan  Novák (zobrazení sil mužských a ženských čísel)") << "";
    }

    void opensADiagram()
    {
        QFETCH(int, command);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, birthDate);
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::FirstName, u("Jan"));
        w.type(main_ids::Surname, u("Novák"));
        w.type(main_ids::Day, u("5"));
        w.type(main_ids::Month, u("12"));
        w.type(main_ids::Year, u("1970"));
        w.command(command);
        QCOMPARE(w.diagrams().size(), 1);
        DiagramWindow *diagram = w.diagrams().front();
        QVERIFY(diagram->isVisible());
        QCOMPARE(diagram->windowTitle(), title);
        QCOMPARE(int(diagram->mode()), mode);
        QCOMPARE(diagram->fullName(), fromQString(u("Jan  Novák")));
        QCOMPARE(diagram->birthDateText(), fromQString(birthDate));
        QCOMPARE(diagram->stats().total, 8);
        QVERIFY(desktop.ownBoxes.empty());

        // Each command opens a new window; the open one keeps its name when the fields change.
        w.type(main_ids::FirstName, u("a"));
        w.command(command);
        QCOMPARE(w.diagrams().size(), 2);
        QCOMPARE(diagram->fullName(), fromQString(u("Jan  Novák")));
        QVERIFY(QTest::qWaitForWindowExposed(diagram));
        QVERIFY(diagram->bitmapState() == DiagramWindow::BitmapState::Written);
    }

    void refusesWithoutAName_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("message");
        const QString full = u("Nejdříve uveďte nějaké jméno, aby se mohl diagram jména vytvořit.");
        const QString maleFemale = u("Nemůžu vytvořit diagram jména, protože není uvedeno.");
        QTest::newRow("button 1000") << int(main_ids::NameDiagram) << full;
        QTest::newRow("menu 32775") << int(menu_ids::NameDiagram) << full;
        QTest::newRow("button 1004") << int(main_ids::MaleFemale) << maleFemale;
        QTest::newRow("menu 32776") << int(menu_ids::MaleFemale) << maleFemale;
    }

    void refusesWithoutAName()
    {
        QFETCH(int, command);
        QFETCH(QString, message);
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::Day, u("5"));
        w.command(command);
        QVERIFY(w.diagrams().isEmpty());
        QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(desktop.ownBoxes[0].caption), u("Zorvandel v1.0"));
        QCOMPARE(QString::fromStdString(desktop.ownBoxes[0].text), QString(87, QLatin1Char(' ')) + message);
    }

    void aNameOfDigitsOpensAWindowThatVanishes()
    {
        Desktop desktop;
        Window w;
        QVERIFY(w.open());
        w.type(main_ids::FirstName, u("123"));
        w.command(main_ids::NameDiagram);
        QCOMPARE(w.diagrams().size(), 1);
        QPointer<DiagramWindow> diagram = w.diagrams().front();
        QTRY_VERIFY(diagram.isNull());
        QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(desktop.ownBoxes[0].caption),
                 u("Zorvandel v1.0 - textová chyba uživatele"));
    }
};

QTEST_MAIN(TestDiagramCommands)
#include "tst_diagram_commands.moc"
