// The HTML export when the disk works against it: a read-only installation or site folder, a disk
// that fills up in the middle of a page, names that try to leave their folder, long Czech names and
// characters that Windows-1250 lacks. Each ends in the page where it belongs or in a failure that
// names the file; none is reported as success.
#include "fault_helpers.h"

#include "core/cp1250.h"
#include "core/product.h"
#include "diagram/model/diagram_stats.h"
#include "export/html_page_dialog.h"
#include "export/page_writer.h"
#include "export/site_writer.h"
#include "platform/data_folder.h"
#include "platform/message_box.h"
#include "platform/seam.h"

#include <QtTest>

#include <QTemporaryDir>

using namespace zv;

namespace {

std::string cp(const QString &text)
{
    return cp1250::fromUnicode(std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()),
                                                   static_cast<std::size_t>(text.size())));
}

// The diagram step without its window: the counts only, no picture.
DiagramPicture countsOnly(const std::string &fullName, const std::string &)
{
    return DiagramPicture(countDiagramLetters(fullName), false);
}

PageJob singleJob(const QString &installFolder, const QString &first, const QString &middle,
                  const QString &surname)
{
    PageJob job;
    job.page.fullName = cp(first + ' ' + middle + ' ' + surname);
    job.page.birthDateText = "5.12.1970";
    job.page.nameNumberText = "7";
    job.page.psycheNumberText = "5";
    job.page.destinyNumberText = "7";
    job.installFolder = installFolder;
    job.mainDayText = "5";
    return job;
}

struct SitePages : SiteProgress {
    PageResult runPage(const PageJob &job) override
    {
        PageProgress quiet;
        return writePage(job, countsOnly, quiet);
    }
};

qint64 fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

} // namespace

class TestFaultsExport : public QObject {
    Q_OBJECT

    ScopedSeam mSeam; // no export waits

  private slots:
    void initTestCase()
    {
        QVERIFY2(faults::honourFileModes(), "file modes cannot be made to hold here");
        mSeam.exportPause = [](int) {};
        mStart = QDir::currentPath();
        // The two pictures a site copies, as the installation leaves them in the data folder.
        QVERIFY(QDir().mkpath(dataFolder()));
        for (const char *picture : {SiteBackgroundPicture, SiteTitlePicture}) {
            QFile file(dataFolder() + '/' + picture);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("GIF89a");
        }
    }
    void cleanup() { QDir::setCurrent(mStart); } // the writer enters folders as it goes

    void readOnlyInstallFolder_data()
    {
        QTest::addColumn<QString>("readOnly"); // the folder made read-only, below the installation
        QTest::newRow("installation folder") << "";
        QTest::newRow("its Html folder") << "Html";
        QTest::newRow("the person's folder") << "Html/Jan  Novák";
    }
    void readOnlyInstallFolder()
    {
        QFETCH(QString, readOnly);
        QTemporaryDir install;
        const QString folder = install.path() + (readOnly.isEmpty() ? QString() : '/' + readOnly);
        QVERIFY(QDir().mkpath(folder));
        const QStringList before = faults::everythingBelow(install.path());
        faults::setMode(folder, 0555);

        PageProgress progress;
        const PageResult r = writePage(singleJob(install.path(), "Jan", "", "Novák"), countsOnly, progress);
        faults::setMode(folder, 0755);

        QVERIFY(!r.ok);
        QVERIFY(r.failedFile.endsWith("/Jan  Novák.htm"));
        QVERIFY(fileErrorMessage(r.failedFile).contains(r.failedFile));
        QCOMPARE(faults::everythingBelow(install.path()), before);
    }

    void fullDiskInTheMiddleOfAPage()
    {
        // The whole page once, for its size; then a disk that takes one byte less.
        QTemporaryDir install;
        PageProgress progress;
        const PageJob job = singleJob(install.path(), "Jan", "", "Novák");
        const PageResult whole = writePage(job, countsOnly, progress);
        QVERIFY(whole.ok);
        const qint64 size = fileSize(whole.pagePath);
        QVERIFY(size > 1000);

        // The earlier page stays whole, byte for byte, and nothing is left beside it.
        const QByteArray earlier = readAll(whole.pagePath);
        const QStringList files = faults::everythingBelow(install.path());
        for (const qint64 limit : {qint64(0), qint64(100), size / 2, size - 1}) {
            PageResult r;
            {
                faults::FullDisk disk(static_cast<rlim_t>(limit));
                QVERIFY(disk.active());
                r = writePage(job, countsOnly, progress);
            }
            QVERIFY2(!r.ok, qPrintable(QString::number(limit)));
            QCOMPARE(r.failedFile, whole.pagePath);
            QCOMPARE(r.error.error, EFBIG);
            QCOMPARE(readAll(whole.pagePath), earlier);
            QCOMPARE(faults::everythingBelow(install.path()), files);
        }
        // Exactly enough room is enough.
        QVERIFY(QFile::remove(whole.pagePath));
        faults::FullDisk disk(static_cast<rlim_t>(size));
        const PageResult r = writePage(job, countsOnly, progress);
        QVERIFY(r.ok);
        QCOMPARE(fileSize(r.pagePath), size);
    }

    void nameThatTriesToLeaveItsFolder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("fileName"); // the page's folder and file name, as it lands
        QTest::newRow("up") << ".."
                            << ""
                            << ""
                            << "..  ";
        QTest::newRow("up and over") << "../../evil"
                                     << ""
                                     << ""
                                     << ".._.._evil  ";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << ""
                                  << ""
                                  << "_etc_passwd  ";
        QTest::newRow("backslashes") << ""
                                     << "..\\..\\x"
                                     << ""
                                     << " .._.._x ";
        QTest::newRow("up in every part") << ".."
                                          << ".."
                                          << ".."
                                          << ".. .. ..";
        QTest::newRow("slash only") << "/"
                                    << "/"
                                    << "/"
                                    << "_ _ _";
        QTest::newRow("dot") << ""
                             << "."
                             << ""
                             << " . ";
    }
    void nameThatTriesToLeaveItsFolder()
    {
        QFETCH(QString, first);
        QFETCH(QString, middle);
        QFETCH(QString, surname);
        QFETCH(QString, fileName);
        QTemporaryDir outer;
        const QString install = outer.path() + "/install";
        QVERIFY(QDir().mkpath(install));
        PageProgress progress;
        const PageResult r = writePage(singleJob(install, first, middle, surname), countsOnly, progress);
        QVERIFY(r.ok);
        QCOMPARE(r.pagePath, install + "/Html/" + fileName + '/' + fileName + ".htm");
        QCOMPARE(faults::everythingBelow(outer.path()),
                 (QStringList{"install", "install/Html", "install/Html/" + fileName,
                              "install/Html/" + fileName + '/' + fileName + ".htm"}));
    }

    void longCzechNamesAndForeignCharacters_data()
    {
        QTest::addColumn<QString>("name");     // each of the three names
        QTest::addColumn<QString>("fileName"); // the name as it lands on the disk
        const QString czech = QStringLiteral("ěščřžýáíéúůďťňóĚŠČŘŽÝÁÍÉÚŮĎŤŇÓäöüÄÖÜĺľŕĹĽŔ");
        for (int start = 0; start + 20 <= czech.size(); start += 10)
            QTest::newRow(qPrintable(czech.mid(start, 20))) << czech.mid(start, 20) << czech.mid(start, 20);
        QTest::newRow("Greek and an emoji") << QStringLiteral("Ωmega😀Ж") << QStringLiteral("?mega??");
        QTest::newRow("a control character") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
    }
    void longCzechNamesAndForeignCharacters()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QTemporaryDir install;
        PageProgress progress;
        const PageResult r = writePage(singleJob(install.path(), name, name, name), countsOnly, progress);
        QVERIFY(r.ok);
        const QString full = fileName + ' ' + fileName + ' ' + fileName;
        QCOMPARE(r.pagePath, install.path() + "/Html/" + full + '/' + full + ".htm");
        QVERIFY(QFileInfo(r.pagePath).isFile());
        QCOMPARE(faults::everythingBelow(install.path()),
                 (QStringList{"Html", "Html/" + full, "Html/" + full + '/' + full + ".htm"}));
    }

    void readOnlySiteFolder()
    {
        QTemporaryDir chosen;
        faults::setMode(chosen.path(), 0555);
        SitePages pages;
        const SiteResult r =
            writeSite(chosen.path(), {cp("Jan  Novák, 5.11.1970")}, product::WebAddress, pages);
        faults::setMode(chosen.path(), 0755);
        QVERIFY(!r.ok);
        QCOMPARE(r.failedIndex, chosen.path() + "/Zorvandel WWW/index.htm");
        QVERIFY(fileErrorMessage(r.failedIndex).contains(r.failedIndex));
        QCOMPARE(faults::everythingBelow(chosen.path()), QStringList());
    }

    void readOnlySiteSubfolder()
    {
        // The site's own folder exists from an earlier export and is read-only now.
        QTemporaryDir chosen;
        const QString site = chosen.path() + "/Zorvandel WWW";
        QVERIFY(QDir().mkpath(site));
        faults::setMode(site, 0555);
        SitePages pages;
        const SiteResult r =
            writeSite(chosen.path(), {cp("Jan  Novák, 5.11.1970")}, product::WebAddress, pages);
        faults::setMode(site, 0755);
        QVERIFY(!r.ok);
        QCOMPARE(r.failedIndex, site + "/index.htm");
        QCOMPARE(faults::everythingBelow(chosen.path()), QStringList{"Zorvandel WWW"});
    }

    void fullDiskDuringASite_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::newRow("nothing fits") << qint64(0);
        QTest::newRow("a little") << qint64(300);
        QTest::newRow("the index's head") << qint64(2000);
    }
    void fullDiskDuringASite()
    {
        QFETCH(qint64, limit);
        QTemporaryDir chosen;
        const std::vector<std::string> lines = {cp("Jan  Novák, 5.11.1970"), cp("Eva, X.X.X")};
        SitePages pages;
        SiteResult r;
        {
            faults::FullDisk disk(static_cast<rlim_t>(limit));
            QVERIFY(disk.active());
            r = writeSite(chosen.path(), lines, product::WebAddress, pages);
        }
        QVERIFY(!r.ok);
        QVERIFY(!r.failedIndex.isEmpty() || !r.failedPages.empty());
    }

    void siteLinesThatTryToLeaveTheFolder()
    {
        // Lines the dialog would never let through, as a hand-edited list might hold them.
        QTemporaryDir outer;
        const QString chosen = outer.path() + "/chosen";
        QVERIFY(QDir().mkpath(chosen));
        SitePages pages;
        const SiteResult r = writeSite(chosen, {"../../evil, 1.1.1", "/etc/x, X.X.X", "..\\y, 2.2.2"},
                                       product::WebAddress, pages);
        QVERIFY(r.ok);
        for (const QString &entry : faults::everythingBelow(outer.path()))
            QVERIFY2(entry == "chosen" || entry.startsWith("chosen/Zorvandel WWW"), qPrintable(entry));
        QVERIFY(QFileInfo(chosen + "/Zorvandel WWW/.._.._evil/.._.._evil.htm").isFile());
        QVERIFY(QFileInfo(chosen + "/Zorvandel WWW/_etc_x/_etc_x.htm").isFile());
        QVERIFY(QFileInfo(chosen + "/Zorvandel WWW/.._y/.._y.htm").isFile());
    }

    void pictureThatCannotBeWrittenIsNotAnotherPersons()
    {
        // The data folder holds the picture of the person exported before and cannot be written
        // now: the page of the next person must not show that picture as its own.
        QTemporaryDir home;
        const QByteArray xdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        QStringList boxes;
        ScopedSeam seam;
        seam.messageBox = [&boxes](const MessageBoxRequest &request) {
            boxes << request.text;
            return IdOk;
        };
        QTemporaryDir install;
        PageProgress progress;
        const PageResult eva =
            writePage(singleJob(install.path(), "Eva", "", ""), diagramWindowStep(nullptr), progress);
        QVERIFY(eva.ok);
        const QByteArray evasPicture = readAll(eva.pageFolder + "/zvdiagram.bmp");
        QVERIFY(evasPicture.startsWith("BM"));

        faults::setMode(dataFolder(), 0555);
        const PageResult jan =
            writePage(singleJob(install.path(), "Jan", "", "Novák"), diagramWindowStep(nullptr), progress);
        faults::setMode(dataFolder(), 0755);
        qputenv("XDG_DATA_HOME", xdg);

        QVERIFY(QFileInfo(jan.pagePath).isFile());
        QVERIFY(readAll(jan.pageFolder + "/zvdiagram.bmp") != evasPicture);
    }

  private:
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString mStart;
};

QTEST_MAIN(TestFaultsExport)
#include "tst_faults_export.moc"
