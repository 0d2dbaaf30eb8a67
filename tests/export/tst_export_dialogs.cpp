// The progress window of the HTML page and the web-site dialog, used as a person uses them: typed
// fields, clicked buttons, the folder tree opened down to a folder, the boxes that come up.
#include "controls/hover_button.h"
#include "controls/text_progress_ctrl.h"
#include "core/cp1250.h"
#include "export/folder_tree_ctrl.h"
#include "export/html_page_dialog.h"
#include "export/web_site_dialog.h"
#include "platform/data_folder.h"
#include "platform/message_box.h"
#include "platform/seam.h"
#include "platform/shell.h"
#include "res/export_templates.h"

#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace zv;

namespace {

std::string cp(const QString &utf8)
{
    return cp1250::fromUtf8(utf8.toStdString());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

DiagramStats fakeDiagram(const std::string &fullName, const std::string &)
{
    QDir().mkpath(dataFolder());
    QFile file(dataFolder() + "/zvdiagram.bmp");
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write("BM");
    return countDiagramLetters(fullName);
}

struct Box {
    QString caption;
    QString text;
    bool operator==(const Box &o) const { return caption == o.caption && text == o.text; }
};

// Types a text as key strokes; letters outside ASCII come as the text of a key the keyboard has no
// code for, as a Czech keyboard layout delivers them.
void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// What a person sees while the page is written: at each new progress value, the window and the
// step shown.
struct Seen {
    int value;
    bool visible;
    QString step;
};

} // namespace

Q_DECLARE_METATYPE(Box)

namespace QTest {
template <>
char *toString(const Box &box)
{
    return qstrdup(qPrintable("[" + box.caption + "] " + box.text));
}
} // namespace QTest

class TestExportDialogs : public QObject {
    Q_OBJECT

    QList<Box> mBoxes;
    QStringList mOpened;
    int mShellResult = ShellOpened;
    QList<int> mPauses;
    std::optional<ScopedSeam> mSeam; // the desktop of one test

  private slots:
    void init()
    {
        mBoxes.clear();
        mOpened.clear();
        mPauses.clear();
        mShellResult = ShellOpened;
        mSeam.emplace();
        mSeam->messageBox = [this](const MessageBoxRequest &r) {
            mBoxes << Box{r.caption, r.text};
            return IdOk;
        };
        mSeam->shellOpen = [this](const QString &target) {
            mOpened << target;
            return mShellResult;
        };
        mSeam->exportPause = [this](int ms) { mPauses << ms; };
        QDir(dataFolder()).removeRecursively();
        QDir().mkpath(dataFolder());
    }

    void cleanup() { mSeam.reset(); }

    void pageWindowShowsEveryStep()
    {
        QTemporaryDir install;
        HtmlPageDialog dialog;
        dialog.setFullName(cp("Jan  Novák"));
        dialog.setBirthDateText("5.12.1970");
        dialog.setNameNumberText("7");
        dialog.setPsycheNumberText("5");
        dialog.setDestinyNumberText("7");
        dialog.setInstallFolder(install.path());
        dialog.setDayText("5");
        dialog.setDiagramStep(fakeDiagram);
        QCOMPARE(dialog.windowTitle(), QString("Tvorba HTML"));
        QCOMPARE(dialog.size(), QSize(513, 81));
        QCOMPARE(dialog.stepLabel()->text(), QString("Probíhá tvorba souboru *.htm"));

        QList<Seen> seen;
        connect(dialog.progressBar(), &QProgressBar::valueChanged, this, [&](int value) {
            seen << Seen{value, dialog.isVisible(), dialog.stepLabel()->text()};
        });
        dialog.exec();

        QList<int> values;
        for (const Seen &s : seen) {
            values << s.value;
            QVERIFY(s.visible);
        }
        QCOMPARE(values, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        QCOMPARE(seen[0].step, QString("Vytvářím složku pro uložení htm souboru ..."));
        QCOMPARE(seen[4].step, QString("Výpočet čísel..."));
        QCOMPARE(seen[9].step, QString("Dokončování vytváření HTML souboru..."));
        QCOMPARE(mPauses, QList<int>{300});
        QCOMPARE(dialog.pos(), QPoint(40, 40));
        const QString page = install.path() + "/Html/Jan  Novák/Jan  Novák.htm";
        QVERIFY(QFileInfo(page).isFile());
        QVERIFY(QFileInfo(install.path() + "/Html/Jan  Novák/zvdiagram.bmp").isFile());
        QCOMPARE(mOpened, QStringList{page});
        QVERIFY(mBoxes.isEmpty());
        QVERIFY(!dialog.isVisible()); // it closed itself
    }

    void noBrowserForPages()
    {
        QTemporaryDir install;
        mShellResult = ShellNoAssociation;
        HtmlPageDialog dialog;
        dialog.setFullName(cp("Eva  Malá"));
        dialog.setBirthDateText("X.X.X");
        dialog.setNameNumberText("1");
        dialog.setPsycheNumberText("X");
        dialog.setDestinyNumberText("X");
        dialog.setInstallFolder(install.path());
        dialog.setDiagramStep(fakeDiagram);
        dialog.exec();
        QCOMPARE(mOpened.size(), 1);
        QCOMPARE(mBoxes, (QList<Box>{{"Zorvandel",
                                      "Nemůžu otevřít výchozí prohlížeč souborů *.htm. Není instalován nebo "
                                      "asociován s typem souboru."}}));
        QVERIFY(QFileInfo(mOpened[0]).isFile());
    }

    // A page that cannot be written: a box names the file, the progress stops short of 100, no
    // browser starts, and the window stays until it is closed with Escape.
    void unwritablePageKeepsTheWindow()
    {
        QTemporaryDir install;
        const QString page = install.path() + "/Html/Jan  Novák/Jan  Novák.htm";
        QVERIFY(QDir().mkpath(page)); // a folder where the file belongs
        HtmlPageDialog dialog;
        dialog.setFullName(cp("Jan  Novák"));
        dialog.setBirthDateText("5.12.1970");
        dialog.setNameNumberText("7");
        dialog.setPsycheNumberText("5");
        dialog.setDestinyNumberText("7");
        dialog.setInstallFolder(install.path());
        dialog.setDiagramStep(fakeDiagram);
        bool visibleAfterError = false;
        QTimer::singleShot(200, &dialog, [&] {
            visibleAfterError = dialog.isVisible();
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        dialog.exec();
        QVERIFY(visibleAfterError);
        QCOMPARE(mBoxes.size(), 1);
        QVERIFY2(mBoxes[0].text.contains(page), qPrintable(mBoxes[0].text));
        QCOMPARE(dialog.progressBar()->value(), 10);
        QVERIFY(mOpened.isEmpty());
        QVERIFY(mPauses.isEmpty());
    }

    // A link or a FIFO where the page writes is refused in the standard box that names it; nothing
    // is written through it and nothing waits on it.
    void pageWindowRefusesPlantedNames_data()
    {
        QTest::addColumn<QString>("planted"); // below the installation folder
        QTest::addColumn<QString>("kind");    // "folder link", "file link" or "fifo"
        QTest::newRow("Html") << "Html"
                              << "folder link";
        QTest::newRow("the person's folder") << "Html/Jan  Novák"
                                             << "folder link";
        QTest::newRow("the page") << "Html/Jan  Novák/Jan  Novák.htm"
                                  << "file link";
        QTest::newRow("the picture") << "Html/Jan  Novák/zvdiagram.bmp"
                                     << "file link";
        QTest::newRow("a FIFO for the page") << "Html/Jan  Novák/Jan  Novák.htm"
                                             << "fifo";
    }
    void pageWindowRefusesPlantedNames()
    {
        QFETCH(QString, planted);
        QFETCH(QString, kind);
        QTemporaryDir outer;
        const QString install = outer.filePath("install");
        const QString elsewhere = outer.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        writeFile(elsewhere + "/victim", "somebody's file");
        const QString path = install + '/' + planted;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        else
            QVERIFY(QFile::link(kind == "folder link" ? elsewhere : elsewhere + "/victim", path));

        HtmlPageDialog dialog;
        dialog.setFullName(cp("Jan  Novák"));
        dialog.setBirthDateText("5.12.1970");
        dialog.setNameNumberText("7");
        dialog.setPsycheNumberText("5");
        dialog.setDestinyNumberText("7");
        dialog.setInstallFolder(install);
        dialog.setDayText("5");
        dialog.setDiagramStep(fakeDiagram);
        QTimer::singleShot(200, &dialog, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); });
        dialog.exec();
        QCOMPARE(mBoxes.size(), 1);
        QCOMPARE(mBoxes[0].caption, QString("Zorvandel"));
        QVERIFY2(mBoxes[0].text.contains(path), qPrintable(mBoxes[0].text));
        QVERIFY(mOpened.isEmpty());
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"victim"});
        QFile victim(elsewhere + "/victim");
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("somebody's file"));
    }

    void siteWindowRefusesPlantedNames_data()
    {
        QTest::addColumn<QString>("planted"); // below the chosen folder
        QTest::addColumn<QString>("kind");
        QTest::newRow("Zorvandel WWW") << "Zorvandel WWW"
                                       << "folder link";
        QTest::newRow("index.htm") << "Zorvandel WWW/index.htm"
                                   << "file link";
        QTest::newRow("zvpozadi.gif") << "Zorvandel WWW/zvpozadi.gif"
                                      << "file link";
        QTest::newRow("a FIFO for index.htm") << "Zorvandel WWW/index.htm"
                                              << "fifo";
        QTest::newRow("a FIFO for zvnadpis.gif") << "Zorvandel WWW/zvnadpis.gif"
                                                 << "fifo";
    }
    void siteWindowRefusesPlantedNames()
    {
        QFETCH(QString, planted);
        QFETCH(QString, kind);
        writeFile(dataFolder() + "/zvpozadi.gif", "GIF89a");
        writeFile(dataFolder() + "/zvnadpis.gif", "GIF89a");
        QTemporaryDir chosenFolder;
        QTemporaryDir elsewhereFolder;
        const QString chosen = chosenFolder.path();
        const QString elsewhere = elsewhereFolder.path();
        writeFile(elsewhere + "/victim", "somebody's file");
        const QString path = chosen + '/' + planted;
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
        else
            QVERIFY(QFile::link(kind == "folder link" ? elsewhere : elsewhere + "/victim", path));

        WebSiteDialog dialog;
        dialog.setDiagramStep(fakeDiagram);
        dialog.show();
        typeText(dialog.edit(export_ids::Surname), "Novák");
        QTest::mouseClick(dialog.control<QPushButton>(export_ids::Add), Qt::LeftButton);
        openFolder(dialog.folderTree(), chosen);
        QTest::mouseClick(dialog.createButton(), Qt::LeftButton);

        QCOMPARE(mBoxes.size(), 1);
        QCOMPARE(mBoxes[0].caption, QString("Zorvandel"));
        QVERIFY2(mBoxes[0].text.contains(path), qPrintable(mBoxes[0].text));
        QVERIFY(dialog.isVisible());
        QVERIFY(mOpened.isEmpty());
        QCOMPARE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"victim"});
        QFile victim(elsewhere + "/victim");
        QVERIFY(victim.open(QIODevice::ReadOnly));
        QCOMPARE(victim.readAll(), QByteArray("somebody's file"));
        QVERIFY(!QFileInfo::exists(chosen + "/Zorvandel WWW/Novák"));
    }

    void siteDialogLayout()
    {
        WebSiteDialog dialog;
        QCOMPARE(dialog.windowTitle(), QString("Tvorba webové stránky"));
        QCOMPARE(dialog.size(), QSize(645, 349));
        QCOMPARE(dialog.createButton()->text(), QString("Vytvoř web"));
        QCOMPARE(dialog.createButton()->normalBackground(), QColor(255, 0, 0));
        QCOMPARE(dialog.createButton()->hoverBackground(), QColor(255, 255, 255));
        QCOMPARE(dialog.progressBar()->backgroundColour(), QColor(255, 255, 0));
        QCOMPARE(dialog.progressBar()->textOverBackgroundColour(), QColor(0, 0, 127));
        QCOMPARE(dialog.progressBar()->text(), QString("0%"));
        QCOMPARE(dialog.edit(export_ids::FirstName)->maxLength(), 20);
        QCOMPARE(dialog.edit(export_ids::Day)->maxLength(), 2);
        QCOMPARE(dialog.edit(export_ids::Year)->maxLength(), 4);
        QCOMPARE(dialog.folderTree()->topLevelItem(0)->text(0), QString("/"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = dialog.grab().toImage();
        // The create button is red at rest; the progress bar is yellow without a bar.
        const QRect button = dialog.createButton()->geometry();
        QCOMPARE(QColor(shot.pixel(button.center().x(), button.top() + 3)), QColor(255, 0, 0));
        const QRect bar = dialog.progressBar()->geometry();
        QCOMPARE(QColor(shot.pixel(bar.left() + 5, bar.center().y())), QColor(255, 255, 0));
    }

    // Fields typed, "&Přidat ->" clicked; the boxes in order, the list sorted, the fields emptied.
    void adding_data()
    {
        QTest::addColumn<QStringList>("fields"); // first, surname, middle, day, month, year
        QTest::addColumn<QList<Box>>("boxes");
        QTest::addColumn<QStringList>("list");
        const Box noName{"Chyba !", "Není uvedeno žádné jméno. Nemá smysl vytvářet stránku beze jména."};
        const Box letters{"Chybné údaje.",
                          "V polích se jmény jsou nesprávné znaky. Vyplňujte prosím pouze česká písmena."};
        const Box date{"Chyba !", "Uvedli jste špatné údaje v polích s datem. Zkuste to znovu."};
        QTest::newRow("surname") << QStringList{"", "Novák", "", "", "", ""} << QList<Box>{}
                                 << QStringList{"Novák, X.X.X"};
        QTest::newRow("no name") << QStringList{"", "", "", "5", "5", "1970"} << QList<Box>{noName}
                                 << QStringList{};
        QTest::newRow("digit") << QStringList{"Jan1", "Novák", "", "", "", ""} << QList<Box>{letters}
                               << QStringList{};
        QTest::newRow("day 05") << QStringList{"Jan", "Novák", "", "05", "", ""} << QList<Box>{date}
                                << QStringList{};
        QTest::newRow("day 5") << QStringList{"Jan", "Novák", "", "5", "", ""} << QList<Box>{}
                               << QStringList{"Jan  Novák, 5.X.X"};
        QTest::newRow("letters and date")
            << QStringList{"", "", "Ja n", "32", "", ""} << QList<Box>{letters, date} << QStringList{};
    }

    void adding()
    {
        QFETCH(QStringList, fields);
        QFETCH(QList<Box>, boxes);
        QFETCH(QStringList, list);
        WebSiteDialog dialog;
        dialog.show();
        const int ids[] = {export_ids::FirstName, export_ids::Surname, export_ids::MiddleName,
                           export_ids::Day,       export_ids::Month,   export_ids::Year};
        for (int i = 0; i < 6; ++i)
            typeText(dialog.edit(ids[i]), fields[i]);
        QTest::mouseClick(dialog.control<QPushButton>(export_ids::Add), Qt::LeftButton);
        QCOMPARE(mBoxes, boxes);
        QStringList shown;
        for (int i = 0; i < dialog.list()->count(); ++i)
            shown << dialog.list()->item(i)->text();
        QCOMPARE(shown, list);
        for (int id : ids)
            QVERIFY(dialog.edit(id)->text().isEmpty());
    }

    void sortedListAndRemoving()
    {
        WebSiteDialog dialog;
        dialog.show();
        const auto add = [&](const QString &first, const QString &surname) {
            typeText(dialog.edit(export_ids::FirstName), first);
            typeText(dialog.edit(export_ids::Surname), surname);
            QTest::mouseClick(dialog.control<QPushButton>(export_ids::Add), Qt::LeftButton);
        };
        add("Zdeněk", "Horák");
        add("Čeněk", "Malý");
        add("Adam", "Veselý");
        add("Cyril", "Novák");
        add("Adam", "Veselý");
        const auto shown = [&] {
            QStringList lines;
            for (int i = 0; i < dialog.list()->count(); ++i)
                lines << dialog.list()->item(i)->text();
            return lines;
        };
        QCOMPARE(shown(), (QStringList{"Adam  Veselý, X.X.X", "Adam  Veselý, X.X.X", "Cyril  Novák, X.X.X",
                                       "Čeněk  Malý, X.X.X", "Zdeněk  Horák, X.X.X"}));
        QVERIFY(mBoxes.isEmpty());

        // Nothing selected: nothing happens.
        dialog.list()->clearSelection();
        dialog.list()->setCurrentItem(nullptr);
        QTest::mouseClick(dialog.control<QPushButton>(export_ids::Remove), Qt::LeftButton);
        QCOMPARE(shown().size(), 5);
        const QRect third = dialog.list()->visualItemRect(dialog.list()->item(3));
        QTest::mouseClick(dialog.list()->viewport(), Qt::LeftButton, {}, third.center());
        QTest::mouseClick(dialog.control<QPushButton>(export_ids::Remove), Qt::LeftButton);
        QCOMPARE(shown(), (QStringList{"Adam  Veselý, X.X.X", "Adam  Veselý, X.X.X", "Cyril  Novák, X.X.X",
                                       "Zdeněk  Horák, X.X.X"}));
        // As in the list box, the removed line takes the selection with it: a second click removes
        // nothing, and no line is shown selected.
        QVERIFY(dialog.list()->selectedItems().isEmpty());
        QTest::mouseClick(dialog.control<QPushButton>(export_ids::Remove), Qt::LeftButton);
        QCOMPARE(shown().size(), 4);
    }

    void details()
    {
        WebSiteDialog dialog;
        dialog.show();
        QTest::mouseClick(dialog.control<QPushButton>(export_ids::Details), Qt::LeftButton);
        QCOMPARE(mBoxes, (QList<Box>{{"Pracuje se...", "Tato možnost ještě není implementována."}}));
        QVERIFY(dialog.isVisible());
    }

    void checksBeforeWriting()
    {
        QTemporaryDir chosen;
        WebSiteDialog dialog;
        dialog.show();
        QTest::mouseClick(dialog.createButton(), Qt::LeftButton);
        typeText(dialog.edit(export_ids::Surname), "Novák");
        QTest::mouseClick(dialog.control<QPushButton>(export_ids::Add), Qt::LeftButton);
        QTest::mouseClick(dialog.createButton(), Qt::LeftButton);
        openFolder(dialog.folderTree(), chosen.path());
        QTest::mouseClick(dialog.createButton(), Qt::LeftButton); // the pictures are missing
        QCOMPARE(
            mBoxes,
            (QList<Box>{
                {"Neúplné údaje", "Nejsou uvedena žádná jména v seznamu. Nemůžu vytvořit webovou stránku."},
                {"Neúplné údaje", "Nebyla zvolena složka, do které se má vytvořit webová stránka"},
                {"Doporučení reinstalace.", "Přeinstalujte prosím tento program, při běhu došlo "
                                            "k chybě, která brání pokračování programu."}}));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.list()->count(), 1);
        QVERIFY(!QFileInfo::exists(chosen.path() + "/Zorvandel WWW"));
    }

    void writingTheSite()
    {
        QTemporaryDir chosen;
        writeFile(dataFolder() + "/zvpozadi.gif", "GIF89a");
        writeFile(dataFolder() + "/zvnadpis.gif", "GIF89a");
        WebSiteDialog dialog;
        dialog.setDiagramStep(fakeDiagram);
        dialog.show();
        const auto add = [&](const QString &first, const QString &surname, const QString &day) {
            typeText(dialog.edit(export_ids::FirstName), first);
            typeText(dialog.edit(export_ids::Surname), surname);
            typeText(dialog.edit(export_ids::Day), day);
            QTest::mouseClick(dialog.control<QPushButton>(export_ids::Add), Qt::LeftButton);
        };
        add("Karel", "Novák", "21");
        add("Eva", "Malá", "");
        add("Jan", "Dvořák", "5");
        openFolder(dialog.folderTree(), chosen.path());
        QList<int> values;
        connect(dialog.progressBar(), &QProgressBar::valueChanged, this, [&](int v) { values << v; });
        QTest::mouseClick(dialog.createButton(), Qt::LeftButton);

        QVERIFY(mBoxes.isEmpty());
        QCOMPARE(values, (QList<int>{5, 33, 66, 100}));
        QCOMPARE(mPauses, (QList<int>{300, 800, 300, 800, 300, 800, 500}));
        const QString www = chosen.path() + "/Zorvandel WWW";
        QCOMPARE(mOpened, QStringList{www + "/index.htm"});
        for (const QString name : {"Eva  Malá", "Jan  Dvořák", "Karel  Novák"})
            QVERIFY2(QFileInfo(www + "/" + name + "/" + name + ".htm").isFile(), qPrintable(name));
        QFile index(www + "/index.htm");
        QVERIFY(index.open(QIODevice::ReadOnly));
        const QString html = QString::fromStdU16String(cp1250::toUnicode(index.readAll().toStdString()));
        const qsizetype eva = html.indexOf(">Eva  Malá</FONT>");
        const qsizetype jan = html.indexOf(">Jan  Dvořák</FONT>");
        const qsizetype karel = html.indexOf(">Karel  Novák</FONT>");
        QVERIFY(eva > 0 && eva < jan && jan < karel);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.progressBar()->text(), QString("100%"));
    }

    // No program opens the index: the box says so, and the site stays on disk.
    void siteWithoutBrowser()
    {
        QTemporaryDir chosen;
        writeFile(dataFolder() + "/zvpozadi.gif", "GIF89a");
        writeFile(dataFolder() + "/zvnadpis.gif", "GIF89a");
        mShellResult = ShellNoAssociation;
        WebSiteDialog dialog;
        dialog.setDiagramStep(fakeDiagram);
        dialog.show();
        typeText(dialog.edit(export_ids::Surname), "Novák");
        QTest::mouseClick(dialog.control<QPushButton>(export_ids::Add), Qt::LeftButton);
        openFolder(dialog.folderTree(), chosen.path());
        QTest::mouseClick(dialog.createButton(), Qt::LeftButton);
        QCOMPARE(mBoxes, (QList<Box>{{"Zorvandel", "Nemůžu otevřít výchozí prohlížeč souborů *.htm. Není "
                                                   "instalován nebo asociován s typem souboru."}}));
        QVERIFY(QFileInfo(chosen.path() + "/Zorvandel WWW/Novák/Novák.htm").isFile());
        QVERIFY(QFileInfo(chosen.path() + "/Zorvandel WWW/index.htm").isFile());
    }

  private:
    // Opens the tree down to a folder, as a person clicks the expand marks, and selects it.
    void openFolder(FolderTreeCtrl *tree, const QString &path)
    {
        const QString target = QDir(path).canonicalPath();
        QTreeWidgetItem *item = nullptr;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QString top = tree->topLevelItem(i)->text(0);
            const QString prefix = top.endsWith('/') ? top : top + '/';
            if ((target.startsWith(prefix) || target == top) && (!item || top.size() > item->text(0).size()))
                item = tree->topLevelItem(i);
        }
        QVERIFY(item);
        const QStringList parts = target.mid(item->text(0).size()).split('/', Qt::SkipEmptyParts);
        for (const QString &part : parts) {
            tree->expandItem(item);
            QTreeWidgetItem *next = nullptr;
            for (int i = 0; i < item->childCount(); ++i)
                if (item->child(i)->text(0) == part) next = item->child(i);
            QVERIFY2(next, qPrintable(part));
            item = next;
        }
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        QCOMPARE(tree->fullPathOf(tree->currentItem()), target);
    }
};

QTEST_MAIN(TestExportDialogs)
#include "tst_export_dialogs.moc"
