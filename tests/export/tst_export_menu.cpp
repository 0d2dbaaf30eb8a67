// The two commands of the main window's "&HTML" menu: the page of the person typed in the window,
// refused without a name, and the web-site dialog.
#include "../main_window/main_window_fixture.h"

#include "app/czorvandel_dlg.h"
#include "app/settings_store.h"
#include "export/web_site_dialog.h"
#include "platform/menu_template.h"
#include "platform/seam.h"
#include "res/app_templates.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QtTest>

using namespace zv;
using namespace zv::main_ids;

namespace {

struct Window {
    QTemporaryDir folder;
    fixture::RecordingRegistry registry{folder.filePath("registry.reg")};
    std::unique_ptr<CZorvandelDlg> dlg;

    // The installation records its folder before the program starts.
    void install(const QString &installFolder)
    {
        std::string text = cp1250::fromUtf8(installFolder.toStdString());
        text += '\0';
        registry.file().createKey(RegistryRoot::CurrentUser, settings::KeyPath);
        registry.file().setValue(RegistryRoot::CurrentUser, settings::KeyPath, settings::installFolderName(),
                                 {RegSz, text});
    }
    bool show()
    {
        dlg = std::make_unique<CZorvandelDlg>(registry);
        dlg->show();
        return QTest::qWaitForWindowExposed(dlg.get());
    }
    void type(int id, const QString &text) { fixture::typeText(dlg->control<QLineEdit>(id), text); }
    void command(int id) { menuCommand(dlg->menuBar(), id)->trigger(); }
};

} // namespace

class TestExportMenu : public QObject {
    Q_OBJECT

    ScopedSeam mSeam; // no export waits

  private slots:
    void initTestCase()
    {
        fixture::installPictures();
        mSeam.exportPause = [](int) {};
    }

    void pageRefusedWithoutName()
    {
        fixture::Desktop desktop;
        QTemporaryDir install;
        Window w;
        w.install(install.path());
        QVERIFY(w.show());
        w.type(Day, "5");
        w.command(menu_ids::HtmlPage);
        QCOMPARE(desktop.ownBoxes.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(desktop.ownBoxes[0].text),
                 QString(87, ' ') + "Vytvořit html stránku bez uvedení jména nemá valný smysl.");
        QCOMPARE(QString::fromStdString(desktop.ownBoxes[0].caption), QString("Zorvandel v1.0"));
        QVERIFY(desktop.opened.isEmpty());
        QCOMPARE(QDir(install.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }

    // The page of the typed person below the recorded installation folder, with the diagram window's
    // picture beside it, opened in the browser.
    void pageOfTheTypedPerson()
    {
        fixture::Desktop desktop;
        QTemporaryDir install;
        Window w;
        w.install(install.path());
        QVERIFY(w.show());
        w.type(FirstName, "Jan");
        w.type(Surname, "Novák");
        w.type(Day, "21");
        w.type(Month, "3");
        w.type(Year, "1985");
        w.command(menu_ids::HtmlPage);
        const QString folder = install.path() + "/Html/Jan  Novák";
        QCOMPARE(desktop.opened, QStringList{folder + "/Jan  Novák.htm"});
        QVERIFY(desktop.ownBoxes.empty());
        QFile page(desktop.opened[0]);
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray html = page.readAll();
        QVERIFY(html.contains(QByteArray::fromStdString(cp1250::fromUtf8(
            "<TITLE>Charakteristika jména Jan  Novák, datum narození: 21.3.1985</TITLE>\r\n"))));
        // The heading shows the day as typed, beside the psyche number of day 21.
        QVERIFY(html.contains(
            QByteArray::fromStdString(cp1250::fromUtf8("Číslo psychiky 3 (21.den v měsíci):"))));
        const QImage picture(folder + "/zvdiagram.bmp");
        QCOMPARE(picture.size(), QSize(406, 405));
    }

    void webSiteDialog()
    {
        fixture::Desktop desktop;
        Window w;
        QVERIFY(w.show());
        QString title;
        QTimer::singleShot(0, [&] {
            if (auto *dialog = qobject_cast<WebSiteDialog *>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                QTest::keyClick(dialog, Qt::Key_Escape);
            }
        });
        w.command(menu_ids::WebSite);
        QCOMPARE(title, QString("Tvorba webové stránky"));
        QVERIFY(desktop.opened.isEmpty());
    }
};

QTEST_MAIN(TestExportMenu)
#include "tst_export_menu.moc"
