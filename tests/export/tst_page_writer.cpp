// The page writer and the site writer without their windows: the files byte for byte, the folders,
// the steps in order, and what happens when a file cannot be written.
#include "expected_pages.h"

#include "core/cp1250.h"
#include "core/product.h"
#include "export/html_page_dialog.h"
#include "export/page_writer.h"
#include "export/site_writer.h"
#include "platform/czech_order.h"
#include "platform/data_folder.h"
#include "platform/seam.h"

#include <QtTest>

#include <QTemporaryDir>

#include <numeric>

using namespace zv;

namespace {

std::string cp(const QString &utf8)
{
    return cp1250::fromUtf8(utf8.toStdString());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing: ") + path.toUtf8() + ">";
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

// Stands for the diagram window: writes a picture that names the person into the data folder, as
// the window's first paint does, unless the name has no letter at all.
struct FakeDiagram {
    QStringList names;
    DiagramStats operator()(const std::string &fullName, const std::string &)
    {
        names << QString::fromStdString(cp1250::toUtf8(fullName));
        const DiagramStats stats = countDiagramLetters(fullName);
        if (stats.total > 0) {
            QDir().mkpath(dataFolder());
            writeFile(dataFolder() + "/zvdiagram.bmp", "BM picture of " + names.last().toUtf8());
        }
        return stats;
    }
};

struct Recorder : PageProgress {
    QStringList steps;
    QList<int> values;
    QList<int> pauses;
    void stepText(const QString &text) override { steps << text; }
    void progress(int value) override { values << value; }
    void pause(int ms) override { pauses << ms; }
};

PageJob singleJob(const QString &installFolder, const QString &first, const QString &middle,
                  const QString &surname, const QString &day, const QString &month, const QString &year,
                  const QString &nameNumber, const QString &psyche, const QString &destiny)
{
    PageJob job;
    const auto orX = [](const QString &s, const char *x) { return s.isEmpty() ? QString(x) : s; };
    job.page.fullName = cp(first + " " + middle + " " + surname);
    job.page.birthDateText = cp(orX(day, "X") + "." + orX(month, "X") + "." + orX(year, "X"));
    job.page.nameNumberText = cp(nameNumber);
    job.page.psycheNumberText = cp(psyche);
    job.page.destinyNumberText = cp(destiny);
    job.installFolder = installFolder;
    job.mainDayText = cp(day);
    return job;
}

std::array<QString, 10> shares(std::initializer_list<std::pair<int, const char *>> given)
{
    std::array<QString, 10> s;
    s.fill("0.0");
    for (const auto &[n, text] : given)
        s[static_cast<std::size_t>(n)] = text;
    return s;
}

std::array<int, 10> counts(std::initializer_list<std::pair<int, int>> given)
{
    std::array<int, 10> c{};
    for (const auto &[n, count] : given)
        c[static_cast<std::size_t>(n)] = count;
    return c;
}

struct SiteRecorder : SiteProgress {
    FakeDiagram diagram;
    QList<int> values;
    QList<int> pauses;
    QStringList pages;
    PageResult runPage(const PageJob &job) override
    {
        Recorder quiet;
        const PageResult r = writePage(job, std::ref(diagram), quiet);
        pages << r.pagePath;
        pauses << quiet.pauses;
        return r;
    }
    void progress(int value) override { values << value; }
    void pause(int ms) override { pauses << ms; }
};

} // namespace

Q_DECLARE_METATYPE(expected::Person)

class TestPageWriter : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        QDir(dataFolder()).removeRecursively();
        QVERIFY(QDir().mkpath(dataFolder()));
    }

    // The two pictures a site copies, as the installation leaves them.
    static void installSitePictures()
    {
        writeFile(dataFolder() + "/zvpozadi.gif", "GIF89a background");
        writeFile(dataFolder() + "/zvnadpis.gif", "GIF89a title");
    }

    void singlePage_data()
    {
        QTest::addColumn<QStringList>("fields"); // first, middle, surname, day, month, year
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<expected::Person>("page");

        QTest::newRow("no middle name")
            << QStringList{"Jan", "", "Novák", "5", "12", "1970"} << QStringList{"7", "5", "7"}
            << expected::Person{"Jan  Novák",
                                "5.12.1970",
                                "7",
                                "5",
                                "7",
                                "5",
                                counts({{1, 3}, {2, 1}, {4, 1}, {5, 2}, {6, 1}}),
                                shares({{1, "37.5"}, {2, "12.5"}, {4, "12.5"}, {5, "25.0"}, {6, "12.5"}})};
        // The psyche heading shows the day as typed; its text is the one of day 21.
        QTest::newRow("middle name, day 21")
            << QStringList{"Jan", "Karel", "Novák", "21", "3", "1985"} << QStringList{"9", "3", "2"}
            << expected::Person{"Jan Karel Novák",
                                "21.3.1985",
                                "9",
                                "3",
                                "2",
                                "21",
                                counts({{1, 4}, {2, 2}, {3, 1}, {4, 1}, {5, 3}, {6, 1}, {9, 1}}),
                                shares({{1, "30.8"},
                                        {2, "15.4"},
                                        {3, "7.7"},
                                        {4, "7.7"},
                                        {5, "23.1"},
                                        {6, "7.7"},
                                        {9, "7.7"}})};
        // Without a date the psyche and destiny blocks are left out: the name table stays open and
        // the file ends without </BODY>.
        QTest::newRow("no date") << QStringList{"Eva", "", "Malá", "", "", ""} << QStringList{"1", "X", "X"}
                                 << expected::Person{
                                        "Eva  Malá",
                                        "X.X.X",
                                        "1",
                                        "X",
                                        "X",
                                        "",
                                        counts({{1, 3}, {3, 1}, {4, 2}, {5, 1}}),
                                        shares({{1, "42.9"}, {3, "14.3"}, {4, "28.6"}, {5, "14.3"}})};
        QTest::newRow("day only") << QStringList{"Petr", "", "Svoboda", "7", "", ""}
                                  << QStringList{"2", "7", "7"}
                                  << expected::Person{
                                         "Petr  Svoboda",
                                         "7.X.X",
                                         "2",
                                         "7",
                                         "7",
                                         "7",
                                         counts({{1, 2}, {2, 2}, {4, 2}, {5, 1}, {6, 2}, {7, 1}, {9, 1}}),
                                         shares({{1, "18.2"},
                                                 {2, "18.2"},
                                                 {4, "18.2"},
                                                 {5, "9.1"},
                                                 {6, "18.2"},
                                                 {7, "9.1"},
                                                 {9, "9.1"}})};
        // Every Czech letter; the t with caron counts nothing.
        QTest::newRow("every Czech letter")
            << QStringList{"ÁáČčĎďÉéĚěÍíŇňÓó", "ŘřŠšŤťÚúŮů", "ÝýŽž", "31", "12", "1999"}
            << QStringList{"3", "4", "8"}
            << expected::Person{"ÁáČčĎďÉéĚěÍíŇňÓó ŘřŠšŤťÚúŮů ÝýŽž",
                                "31.12.1999",
                                "3",
                                "4",
                                "8",
                                "31",
                                counts({{1, 4}, {3, 6}, {4, 2}, {5, 6}, {6, 2}, {7, 2}, {8, 2}, {9, 4}}),
                                shares({{1, "14.3"},
                                        {3, "21.4"},
                                        {4, "7.1"},
                                        {5, "21.4"},
                                        {6, "7.1"},
                                        {7, "7.1"},
                                        {8, "7.1"},
                                        {9, "14.3"}})};
        // A first name alone: the name ends in two spaces, and so do the folder and the file.
        QTest::newRow("first name only")
            << QStringList{"Ola", "", "", "", "", "2000"} << QStringList{"1", "X", "2"}
            << expected::Person{"Ola  ",
                                "X.X.2000",
                                "1",
                                "X",
                                "2",
                                "",
                                counts({{6, 1}, {3, 1}, {1, 1}}),
                                shares({{1, "33.3"}, {3, "33.3"}, {6, "33.3"}})};
    }

    void singlePage()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, numbers);
        QFETCH(expected::Person, page);
        QTemporaryDir install;
        const PageJob job = singleJob(install.path(), fields[0], fields[1], fields[2], fields[3], fields[4],
                                      fields[5], numbers[0], numbers[1], numbers[2]);
        FakeDiagram diagram;
        Recorder progress;
        const PageResult r = writePage(job, std::ref(diagram), progress);
        QVERIFY(r.ok);
        const QString folder = install.path() + "/Html/" + page.fullName;
        QCOMPARE(r.pagePath, folder + "/" + page.fullName + ".htm");
        QCOMPARE(readFile(r.pagePath), expected::page(page));
        QCOMPARE(readFile(folder + "/zvdiagram.bmp"), "BM picture of " + page.fullName.toUtf8());
        QCOMPARE(diagram.names, QStringList{page.fullName});
    }

    void stepsInOrder()
    {
        QTemporaryDir install;
        FakeDiagram diagram;
        Recorder progress;
        writePage(singleJob(install.path(), "Jan", "", "Novák", "5", "12", "1970", "7", "5", "7"),
                  std::ref(diagram), progress);
        QCOMPARE(progress.values, (QList<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
        QCOMPARE(progress.steps,
                 (QStringList{"Vytvářím složku pro uložení htm souboru ...",
                              "Vytvářím hlavičku htm souboru...", "Vytváření diagramu jména ...",
                              "Tvoří se bitmapový obrázek...", "Výpočet čísel...", "Výpočet statistiky...",
                              "Tvorba definice čísla jména...", "Tvorba definice čísla psychiky...",
                              "Tvorba definice čísla osudu...", "Dokončování vytváření HTML souboru..."}));
        QCOMPARE(progress.pauses, QList<int>{300});
    }

    // Exporting the same person twice overwrites the page and the picture.
    void secondExportOverwrites()
    {
        QTemporaryDir install;
        FakeDiagram diagram;
        Recorder progress;
        const PageJob job = singleJob(install.path(), "Jan", "", "Novák", "5", "12", "1970", "7", "5", "7");
        const PageResult first = writePage(job, std::ref(diagram), progress);
        const QByteArray written = readFile(first.pagePath);
        writeFile(first.pageFolder + "/zvdiagram.bmp", "old");
        writeFile(first.pagePath, written + "something left over from before");
        const PageResult second = writePage(job, std::ref(diagram), progress);
        QCOMPARE(second.pagePath, first.pagePath);
        QCOMPARE(readFile(second.pagePath), written);
        QCOMPARE(readFile(second.pageFolder + "/zvdiagram.bmp"), QByteArray("BM picture of Jan  Novák"));
    }

    // "/" and "\" in a name would reach outside the "Html" folder: they become "_" in the folder and
    // file names, while the page shows the name as typed, escaped.
    void nameWithSlashesAndMarkup()
    {
        QTemporaryDir install;
        FakeDiagram diagram;
        Recorder progress;
        const PageJob job =
            singleJob(install.path(), "../a/b", "<&>", "x\\\"y", "5", "12", "1970", "1", "5", "7");
        const PageResult r = writePage(job, std::ref(diagram), progress);
        QVERIFY(r.ok);
        QCOMPARE(r.pagePath, install.path() + "/Html/.._a_b <&> x_\"y/.._a_b <&> x_\"y.htm");
        QVERIFY(QFileInfo(r.pagePath).isFile());
        QCOMPARE(QDir(install.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"Html"});
        const QByteArray html = readFile(r.pagePath);
        QVERIFY(
            html.contains("<TITLE>Charakteristika jm\xE9na ../a/b &lt;&amp;&gt; x\\&quot;y, datum narozen\xED"
                          ": 5.12.1970</TITLE>\r\n"));
        QVERIFY(html.contains("\r\n              <B>../a/b &lt;&amp;&gt; x\\&quot;y</B><BR>\r\n"));
        QVERIFY(!html.contains("<&>"));
    }

    // The folder "Html" is recognised only in this exact case; a file of that name is no folder.
    void installFolderChoice_data()
    {
        QTest::addColumn<QString>("existing"); // "dir:NAME" or "file:NAME" made beforehand
        QTest::addColumn<QString>("pageFolder");
        QTest::newRow("Html exists") << "dir:Html"
                                     << "Html/Jan  Novák";
        QTest::newRow("Html is made") << ""
                                      << "Html/Jan  Novák";
        QTest::newRow("html beside it") << "dir:html"
                                        << "Html/Jan  Novák";
        QTest::newRow("a file Html") << "file:Html"
                                     << "Jan  Novák";
    }

    void installFolderChoice()
    {
        QFETCH(QString, existing);
        QFETCH(QString, pageFolder);
        QTemporaryDir install;
        if (existing.startsWith("dir:")) QVERIFY(QDir(install.path()).mkdir(existing.mid(4)));
        if (existing.startsWith("file:")) writeFile(install.path() + "/" + existing.mid(5), "not a folder");
        FakeDiagram diagram;
        Recorder progress;
        const PageResult r =
            writePage(singleJob(install.path(), "Jan", "", "Novák", "5", "12", "1970", "7", "5", "7"),
                      std::ref(diagram), progress);
        QVERIFY(r.ok);
        QCOMPARE(r.pageFolder, install.path() + "/" + pageFolder);
        QVERIFY(QFileInfo(r.pagePath).isFile());
    }

    // Without an installation folder the page goes below the data folder, the program's own folder,
    // whatever folder the process happens to be in.
    void missingInstallFolder()
    {
        QTemporaryDir current;
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(current.path()));
        FakeDiagram diagram;
        Recorder progress;
        const PageResult r =
            writePage(singleJob("žádný údaj", "Jan", "", "Novák", "5", "12", "1970", "7", "5", "7"),
                      std::ref(diagram), progress);
        QDir::setCurrent(before);
        QVERIFY(r.ok);
        QCOMPARE(r.pagePath, dataFolder() + "/Jan  Novák/Jan  Novák.htm");
        QVERIFY(QFileInfo(r.pagePath).isFile());
        QVERIFY(QDir(current.path()).isEmpty());
    }

    // A name without a single letter makes no picture; the one in the data folder belongs to
    // somebody else and is not copied. The statistics show 0 and 0.0 everywhere.
    void noLetterNoPicture()
    {
        QTemporaryDir install;
        writeFile(dataFolder() + "/zvdiagram.bmp", "another person's picture");
        FakeDiagram diagram;
        Recorder progress;
        const PageResult r = writePage(singleJob(install.path(), "123", "", "", "", "", "", "0", "X", "X"),
                                       std::ref(diagram), progress);
        QVERIFY(r.ok);
        QVERIFY(!QFileInfo::exists(r.pageFolder + "/zvdiagram.bmp"));
        QCOMPARE(readFile(r.pagePath), expected::page({"123  ", "X.X.X", "0", "X", "X", "", {}, shares({})}));
    }

    // A window that could not write its picture leaves another person's in the data folder: the
    // page goes without a picture rather than with that one.
    void pictureNotWritten()
    {
        QTemporaryDir install;
        writeFile(dataFolder() + "/zvdiagram.bmp", "another person's picture");
        Recorder progress;
        const auto failingWindow = [](const std::string &fullName, const std::string &) {
            return DiagramPicture(countDiagramLetters(fullName), false);
        };
        const PageResult r =
            writePage(singleJob(install.path(), "Jan", "", "Novák", "5", "12", "1970", "7", "5", "7"),
                      failingWindow, progress);
        QVERIFY(r.ok);
        QVERIFY(!QFileInfo::exists(r.pageFolder + "/zvdiagram.bmp"));
        QVERIFY(readFile(r.pagePath)
                    .contains("Rel.\xE8"
                              "etnost: 37.5%"));
    }

    // A page file that cannot be created or written stops the export at that step: nothing after it
    // is done and the progress never reaches 100.
    void unwritablePage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("lastProgress");
        QTest::newRow("a folder in the file's place") << "folder" << 10;
        QTest::newRow("a full disk") << "full" << 10;
    }

    void unwritablePage()
    {
        QFETCH(QString, how);
        QFETCH(int, lastProgress);
        QTemporaryDir install;
        const QString folder = install.path() + "/Html/Jan  Novák";
        QVERIFY(QDir().mkpath(folder));
        const QString page = folder + "/Jan  Novák.htm";
        if (how == "folder") QVERIFY(QDir().mkdir(page));
        if (how == "full") {
            if (!QFileInfo::exists("/dev/full")) QSKIP("no /dev/full here");
            QVERIFY(QFile::link("/dev/full", page));
        }
        FakeDiagram diagram;
        Recorder progress;
        const PageResult r =
            writePage(singleJob(install.path(), "Jan", "", "Novák", "5", "12", "1970", "7", "5", "7"),
                      std::ref(diagram), progress);
        QVERIFY(!r.ok);
        QCOMPARE(r.failedFile, page);
        QCOMPARE(progress.values.last(), lastProgress);
        QVERIFY(diagram.names.isEmpty()); // the steps after it were not done
        QVERIFY(!QFileInfo::exists(folder + "/zvdiagram.bmp"));
        QVERIFY(fileErrorMessage(r.failedFile).contains(page));
    }

    // A site page turns the psyche and destiny numbers 0 into "X" and leaves their blocks out.
    void sitePageZeroNumbers()
    {
        QTemporaryDir site;
        FakeDiagram diagram;
        Recorder progress;
        const SitePerson person = sitePersonOf(cp("Novák, X.X.X"));
        const PageResult r = writePage(sitePageJob(person, site.path()), std::ref(diagram), progress);
        QVERIFY(r.ok);
        QCOMPARE(r.pagePath, site.path() + "/Novák/Novák.htm");
        QCOMPARE(readFile(r.pagePath),
                 expected::page({"Novák", "X.X.X", "9", "X", "X", "",
                                 counts({{1, 1}, {2, 1}, {4, 1}, {5, 1}, {6, 1}}),
                                 shares({{1, "20.0"}, {2, "20.0"}, {4, "20.0"}, {5, "20.0"}, {6, "20.0"}})}));
    }

    void sitePerson_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QList<int>>("numbers"); // day, month, year, name, psyche, destiny
        QTest::newRow("surname only") << "Novák, X.X.X"
                                      << "Novák" << QList<int>{0, 0, 0, 9, 0, 0};
        QTest::newRow("no middle name") << "Jan  Novák, 5.11.1970"
                                        << "Jan  Novák" << QList<int>{5, 11, 1970, 7, 5, 6};
        QTest::newRow("no first name") << "Karel Novák, 21.3.X"
                                       << "Karel  Novák" << QList<int>{21, 3, 0, 2, 3, 6};
        QTest::newRow("three names") << "Jan Karel Novák, 31.12.10000"
                                     << "Jan Karel Novák" << QList<int>{31, 12, 10000, 9, 4, 8};
    }

    void sitePerson()
    {
        QFETCH(QString, line);
        QFETCH(QString, pageName);
        QFETCH(QList<int>, numbers);
        const SitePerson p = sitePersonOf(cp(line));
        QCOMPARE(QString::fromStdString(cp1250::toUtf8(p.pageName)), pageName);
        QCOMPARE((QList<int>{p.day, p.month, p.year, p.nameNumber, p.psycheNumber, p.destinyNumber}),
                 numbers);
    }

    void addChecks_data()
    {
        QTest::addColumn<QStringList>("fields"); // first, surname, middle, day, month, year
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("namesAfter");
        const QString noName = "Není uvedeno žádné jméno. Nemá smysl vytvářet stránku beze jména.";
        const QString letters =
            "V polích se jmény jsou nesprávné znaky. Vyplňujte prosím pouze česká písmena.";
        const QString date = "Uvedli jste špatné údaje v polích s datem. Zkuste to znovu.";
        QTest::newRow("surname only") << QStringList{"", "Novák", "", "", "", ""} << QStringList{}
                                      << "Novák, X.X.X" << QStringList{"", "Novák", ""};
        QTest::newRow("no middle name") << QStringList{"Jan", "Novák", "", "5", "11", "1970"} << QStringList{}
                                        << "Jan  Novák, 5.11.1970" << QStringList{"Jan", "Novák", ""};
        QTest::newRow("no first name") << QStringList{"", "Novák", "Karel", "", "2", ""} << QStringList{}
                                       << "Karel Novák, X.2.X" << QStringList{"", "Novák", "Karel"};
        QTest::newRow("no name") << QStringList{"", "", "", "5", "5", "1970"} << QStringList{noName} << ""
                                 << QStringList{"", "", ""};
        QTest::newRow("digit in a name") << QStringList{"Jan2", "Novák", "", "", "", ""}
                                         << QStringList{letters} << "" << QStringList{"", "Novák", ""};
        QTest::newRow("space in a name") << QStringList{"Jan", "Nov ák", "", "", "", ""}
                                         << QStringList{letters} << "" << QStringList{"Jan", "", ""};
        QTest::newRow("t with caron") << QStringList{"Šťěpán", "Novák", "", "", "", ""}
                                      << QStringList{letters} << "" << QStringList{"", "Novák", ""};
        QTest::newRow("every letter of the table")
            << QStringList{"ÁáČčĎďÉéĚěÍíŇňÓóŘřŠš", "ÚúŮůÝýŽžWwQqXx", "", "", "", ""} << QStringList{}
            << "ÁáČčĎďÉéĚěÍíŇňÓóŘřŠš  ÚúŮůÝýŽžWwQqXx, X.X.X"
            << QStringList{"ÁáČčĎďÉéĚěÍíŇňÓóŘřŠš", "ÚúŮůÝýŽžWwQqXx", ""};
        QTest::newRow("day 05") << QStringList{"Jan", "Novák", "", "05", "", ""} << QStringList{date} << ""
                                << QStringList{"Jan", "Novák", ""};
        QTest::newRow("day 5") << QStringList{"Jan", "Novák", "", "5", "", ""} << QStringList{}
                               << "Jan  Novák, 5.X.X" << QStringList{"Jan", "Novák", ""};
        QTest::newRow("day 32") << QStringList{"Jan", "Novák", "", "32", "1", "1"} << QStringList{date} << ""
                                << QStringList{"Jan", "Novák", ""};
        QTest::newRow("day 31 in February")
            << QStringList{"Jan", "Novák", "", "31", "2", "2000"} << QStringList{} << "Jan  Novák, 31.2.2000"
            << QStringList{"Jan", "Novák", ""};
        QTest::newRow("month 13") << QStringList{"Jan", "Novák", "", "1", "13", ""} << QStringList{date} << ""
                                  << QStringList{"Jan", "Novák", ""};
        QTest::newRow("year 10000") << QStringList{"Jan", "Novák", "", "", "", "10000"} << QStringList{}
                                    << "Jan  Novák, X.X.10000" << QStringList{"Jan", "Novák", ""};
        QTest::newRow("year 0") << QStringList{"Jan", "Novák", "", "", "", "0"} << QStringList{date} << ""
                                << QStringList{"Jan", "Novák", ""};
        QTest::newRow("5a") << QStringList{"Jan", "Novák", "", "5a", "", ""} << QStringList{date} << ""
                            << QStringList{"Jan", "Novák", ""};
        QTest::newRow("leading space") << QStringList{"Jan", "Novák", "", " 5", "", ""} << QStringList{date}
                                       << "" << QStringList{"Jan", "Novák", ""};
        QTest::newRow("all three") << QStringList{"", "", "", "0", "", ""} << QStringList{noName, date} << ""
                                   << QStringList{"", "", ""};
        QTest::newRow("letters and date") << QStringList{"J.", "", "", "40", "", ""}
                                          << QStringList{letters, date} << "" << QStringList{"", "", ""};
    }

    void addChecks()
    {
        QFETCH(QStringList, fields);
        QFETCH(QStringList, messages);
        QFETCH(QString, entry);
        QFETCH(QStringList, namesAfter);
        SiteFields f{cp(fields[0]), cp(fields[1]), cp(fields[2]),
                     cp(fields[3]), cp(fields[4]), cp(fields[5])};
        const SiteAddResult r = checkSitePerson(f);
        QStringList shown;
        for (const SiteMessage &m : r.messages)
            shown << QString::fromUtf8(m.text);
        QCOMPARE(shown, messages);
        QCOMPARE(r.entry.has_value(), !entry.isEmpty());
        if (r.entry) QCOMPARE(QString::fromStdString(cp1250::toUtf8(*r.entry)), entry);
        QCOMPARE((QStringList{QString::fromStdString(cp1250::toUtf8(f.firstName)),
                              QString::fromStdString(cp1250::toUtf8(f.surname)),
                              QString::fromStdString(cp1250::toUtf8(f.middleName))}),
                 namesAfter);
    }

    // Alphabetical as in Czech: Č after C, Ch after H, case aside.
    void listOrder()
    {
        QStringList lines{"Zeman, X.X.X", "čapek, X.X.X", "Chalupa, X.X.X", "Cibulka, X.X.X",
                          "Hora, X.X.X",  "adam, X.X.X",  "Bílek, X.X.X"};
        std::sort(lines.begin(), lines.end(),
                  [](const QString &a, const QString &b) { return listEntryLess(cp(a), cp(b)); });
        QCOMPARE(lines, (QStringList{"adam, X.X.X", "Bílek, X.X.X", "Cibulka, X.X.X", "čapek, X.X.X",
                                     "Hora, X.X.X", "Chalupa, X.X.X", "Zeman, X.X.X"}));
    }

    // The command line's site sorts by a key made once per line: the same order as listEntryLess,
    // lines that differ in case only by their bytes, equal lines in their places.
    void listOrderByKeys()
    {
        const QStringList given{"Zeman, X.X.X",        "jan novák, 1.1.2000", "Jan Novák, 1.1.2000",
                                "Jan Novak, 1.1.2000", "Chalupa, X.X.X",      "Čapek, X.X.X",
                                "Capek, X.X.X",        "Hora, X.X.X",         "Jan Novák, 1.1.2000"};
        std::vector<std::string> lines;
        for (const QString &line : given)
            lines.push_back(cp(line));
        QStringList sorted;
        for (std::size_t i : czechOrder(lines))
            sorted << given[int(i)];
        QCOMPARE(sorted, (QStringList{"Capek, X.X.X", "Čapek, X.X.X", "Hora, X.X.X", "Chalupa, X.X.X",
                                      "Jan Novak, 1.1.2000", "Jan Novák, 1.1.2000", "Jan Novák, 1.1.2000",
                                      "jan novák, 1.1.2000", "Zeman, X.X.X"}));

        // Many lines with repeats, accents, case and "ch": both ways give one order.
        const QStringList firsts{"Jan",   "jan",   "Ondřej", "Ondrej", "Chrudoš",
                                 "Cyril", "Čeněk", "Adam",   "ádam"};
        const QStringList lasts{"Novák",  "Novak",  "NOVÁK", "Hrubý", "Chudý",
                                "Ťoupal", "Toupal", "Šír",   "Sír"};
        lines.clear();
        for (int i = 0; i < 500; ++i)
            lines.push_back(cp(firsts[(i * 7) % firsts.size()] + " " + lasts[(i * 5 + i / 9) % lasts.size()] +
                               ", " + QString::number(i % 3 + 1) + ".1.2000"));
        std::vector<std::size_t> expected(lines.size());
        std::iota(expected.begin(), expected.end(), std::size_t(0));
        std::stable_sort(expected.begin(), expected.end(),
                         [&](std::size_t a, std::size_t b) { return listEntryLess(lines[a], lines[b]); });
        QVERIFY(czechOrder(lines) == expected);
    }

    void site()
    {
        QTemporaryDir chosen;
        writeFile(dataFolder() + "/zvpozadi.gif", "GIF89a background");
        writeFile(dataFolder() + "/zvnadpis.gif", "GIF89a title");
        const std::vector<std::string> lines{cp("Jan  Novák, 5.11.1970"), cp("Karel Novák, 21.3.X"),
                                             cp("Novák, X.X.X")};
        SiteRecorder progress;
        const SiteResult r = writeSite(chosen.path(), lines, product::WebAddress, progress);
        QVERIFY(r.ok);
        const QString www = chosen.path() + "/Zorvandel WWW";
        QCOMPARE(r.indexPath, www + "/index.htm");
        QCOMPARE(
            readFile(r.indexPath),
            expected::index({{"Jan  Novák", "5.11.1970"}, {"Karel  Novák", "21.3.X"}, {"Novák", "X.X.X"}},
                            "https://www.zorvandel.cz/"));
        QCOMPARE(readFile(www + "/zvpozadi.gif"), QByteArray("GIF89a background"));
        QCOMPARE(readFile(www + "/zvnadpis.gif"), QByteArray("GIF89a title"));
        QCOMPARE(progress.pages,
                 (QStringList{www + "/Jan  Novák/Jan  Novák.htm", www + "/Karel  Novák/Karel  Novák.htm",
                              www + "/Novák/Novák.htm"}));
        QCOMPARE(readFile(www + "/Karel  Novák/zvdiagram.bmp"), QByteArray("BM picture of Karel  Novák"));
        QCOMPARE(readFile(www + "/Jan  Novák/Jan  Novák.htm"),
                 expected::page({"Jan  Novák", "5.11.1970", "7", "5", "6", "5",
                                 counts({{1, 3}, {2, 1}, {4, 1}, {5, 2}, {6, 1}}),
                                 shares({{1, "37.5"}, {2, "12.5"}, {4, "12.5"}, {5, "25.0"}, {6, "12.5"}})}));
        QCOMPARE(progress.values, (QList<int>{5, 33, 66, 100, 100}));
        QCOMPARE(progress.pauses, (QList<int>{300, 800, 300, 800, 300, 800, 500}));
    }

    // Two equal lines write the same page twice and two equal rows.
    void sameLineTwice()
    {
        installSitePictures();
        QTemporaryDir chosen;
        const std::vector<std::string> lines{cp("Jan  Novák, 5.11.1970"), cp("Jan  Novák, 5.11.1970")};
        SiteRecorder progress;
        const SiteResult r = writeSite(chosen.path(), lines, product::WebAddress, progress);
        QVERIFY(r.ok);
        QCOMPARE(readFile(r.indexPath),
                 expected::index({{"Jan  Novák", "5.11.1970"}, {"Jan  Novák", "5.11.1970"}},
                                 "https://www.zorvandel.cz/"));
        QCOMPARE(progress.pages.size(), 2);
    }

    // A page that fails does not stop the site: its row is still in the index.
    void failingPageKeepsItsRow()
    {
        installSitePictures();
        QTemporaryDir chosen;
        const QString www = chosen.path() + "/Zorvandel WWW";
        QVERIFY(QDir().mkpath(www + "/Eva  Malá/Eva  Malá.htm")); // a folder where the page belongs
        const std::vector<std::string> lines{cp("Eva  Malá, X.X.X"), cp("Jan  Novák, 5.11.1970")};
        SiteRecorder progress;
        const SiteResult r = writeSite(chosen.path(), lines, product::WebAddress, progress);
        QVERIFY(!r.ok);
        QVERIFY(r.failedIndex.isEmpty());
        QCOMPARE(r.failedPages, std::vector<QString>{www + "/Eva  Malá/Eva  Malá.htm"});
        QCOMPARE(readFile(r.indexPath), expected::index({{"Eva  Malá", "X.X.X"}, {"Jan  Novák", "5.11.1970"}},
                                                        "https://www.zorvandel.cz/"));
        QVERIFY(QFileInfo(www + "/Jan  Novák/Jan  Novák.htm").isFile());
    }

    // Ten thousand people: every one has a row, and the progress ends at 100 after the last.
    void tenThousandPeople()
    {
        struct Counting : SiteProgress {
            int pages = 0;
            int pauses = 0;
            QList<int> values;
            PageResult runPage(const PageJob &job) override
            {
                ++pages;
                PageResult r;
                r.ok = job.siteMode;
                return r;
            }
            void progress(int value) override { values << value; }
            void pause(int ms) override { pauses += ms == 800; }
        } progress;
        installSitePictures();
        QTemporaryDir chosen;
        std::vector<std::string> lines;
        for (int i = 0; i < 10000; ++i)
            lines.push_back(cp("Jan  Novák, " + QString::number(i % 31 + 1) + ".1.2000"));
        const SiteResult r = writeSite(chosen.path(), lines, product::WebAddress, progress);
        QVERIFY(r.ok);
        QCOMPARE(progress.pages, 10000);
        QCOMPARE(progress.pauses, 10000);
        QCOMPARE(progress.values.size(), 10002);
        QCOMPARE(progress.values[1], 0); // 1 / 10000 of the way
        QCOMPARE(progress.values[100], 1);
        QCOMPARE(progress.values.last(), 100);
        const QByteArray index = readFile(r.indexPath);
        QCOMPARE(index.count("<TR>"), 10000);
        QVERIFY(index.contains("TITLE=\"Datum narozen\xED: 31.1.2000\""));
        QVERIFY(index.endsWith("</HTML>\r\n\r\n"));
    }

    // The pictures of a site's people drawn ahead on other threads are the pictures drawn one by one:
    // in the list's order, for more people than are drawn ahead at a time, with names repeated and a
    // name without a letter; a name asked for out of turn is drawn at once, and the list goes on after it.
    void picturesDrawnAhead_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("24 bits") << 24;
        QTest::newRow("16 bits") << 16;
        QTest::newRow("32 bits") << 32;
    }

    void picturesDrawnAhead()
    {
        QFETCH(int, depth);
        ScopedSeam seam;
        seam.displayBitsPerPixel = depth;
        const QStringList firsts{"Jan", "Marie", "Ludmila", "Ondřej", "Eva"};
        const QStringList surnames{"Novák", "Nováková", "Chocholoušková", "Žďárský", "Malá", "Dvořák", "Ox"};
        std::vector<std::string> names;
        for (int i = 0; i < 40; ++i)
            names.push_back(cp(firsts[i % firsts.size()] + "  " + surnames[i % surnames.size()]));
        names[7] = cp("  "); // no letter: no picture
        names[8] = names[9]; // the same name twice in a row
        const DiagramStep ahead = batchDiagramStep(names);
        const DiagramStep oneByOne = batchDiagramStep();
        const auto same = [](const DiagramPicture &a, const DiagramPicture &b) {
            return a.written == b.written && a.stats.counts == b.stats.counts &&
                   a.stats.total == b.stats.total && a.bitmapFile == b.bitmapFile;
        };
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (i == 20) {
                // Out of turn: a name further on, then one not in the list at all.
                QVERIFY(same(ahead(names[30], "1.1.2000"), oneByOne(names[30], "1.1.2000")));
                QVERIFY(
                    same(ahead(cp("Karel  Čapek"), "1.1.2000"), oneByOne(cp("Karel  Čapek"), "1.1.2000")));
            }
            const DiagramPicture got = ahead(names[i], "1.1.2000");
            const DiagramPicture expected = oneByOne(names[i], "1.1.2000");
            QVERIFY2(same(got, expected), qPrintable(QString::number(i)));
            QCOMPARE(got.written, i != 7);
            if (i != 7) QVERIFY(got.bitmapFile.startsWith("BM"));
        }
        // A step let go of before the end of its list stops its threads.
        std::vector<std::string> many(200, cp("Jan  Novák"));
        {
            const DiagramStep unfinished = batchDiagramStep(many);
            QVERIFY(same(unfinished(many[0], ""), oneByOne(many[0], "")));
        }
    }

    // A site folder that cannot be made: the index cannot be written, nothing else is done.
    void unwritableSiteFolder()
    {
        QTemporaryDir chosen;
        writeFile(chosen.path() + "/Zorvandel WWW", "a file in the folder's place");
        SiteRecorder progress;
        const SiteResult r =
            writeSite(chosen.path(), {cp("Jan  Novák, 5.11.1970")}, product::WebAddress, progress);
        QVERIFY(!r.ok);
        QCOMPARE(r.failedIndex, chosen.path() + "/Zorvandel WWW/index.htm");
        QVERIFY(progress.pages.isEmpty());
        QCOMPARE(progress.values, QList<int>{5});
    }

    // The root of the file system as the chosen folder gives "/Zorvandel WWW", as a drive gives
    // "C:\Zorvandel WWW".
    void siteFolderName()
    {
        QCOMPARE(siteFolderOf("/"), QString("/Zorvandel WWW"));
        QCOMPARE(siteFolderOf("/home/jan"), QString("/home/jan/Zorvandel WWW"));
    }

    void sitePictures()
    {
        QVERIFY(!sitePicturesPresent());
        writeFile(dataFolder() + "/zvpozadi.gif", "GIF89a");
        QVERIFY(!sitePicturesPresent());
        writeFile(dataFolder() + "/zvnadpis.gif", "GIF89a");
        QVERIFY(sitePicturesPresent());
    }

    void escaping()
    {
        QCOMPARE(escapeHtml("a<b>&\"c'"), std::string("a&lt;b&gt;&amp;&quot;c'"));
        QCOMPARE(fileNameOf("a/b\\c"), std::string("a_b_c"));
    }
};

QTEST_MAIN(TestPageWriter)
#include "tst_page_writer.moc"
