// zorvandel-cli when the disk works against it: a read-only folder, a disk that is full after a few
// bytes, an input that is a folder, names that try to leave their folder and characters Windows-1250
// lacks. A failure exits 1 and names the file; a success prints a path inside the folder it was given.
#include "fault_helpers.h"

#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// The command with the disk limited to `fileSize` bytes a file (no limit when negative). A command
// still running after `waitMs` is ended and gives the status -1.
Run cli(const QStringList &arguments, qint64 fileSize = -1, const QString &stdoutFile = QString(),
        int waitMs = 20000)
{
    QProcess process;
    if (fileSize >= 0) {
        process.setChildProcessModifier([fileSize] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(fileSize), rlim_t(fileSize)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    if (!stdoutFile.isEmpty()) process.setStandardOutputFile(stdoutFile);
    process.start(qEnvironmentVariable("ZV_CLI"), arguments);
    Run run;
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

const QStringList JanNovak = {"--first", "Jan",     "--surname", "Novák",  "--day",
                              "5",       "--month", "12",        "--year", "1970"};

} // namespace

class TestFaultsCli : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY2(faults::honourFileModes(), "file modes cannot be made to hold here");
        QVERIFY(QFileInfo(qEnvironmentVariable("ZV_CLI")).isExecutable());
        // The pictures the installation leaves in the data folder, which a site needs.
        const QString from = qEnvironmentVariable("ZV_SOURCE_DIR") + "/res/data";
        const QString to = qEnvironmentVariable("XDG_DATA_HOME") + "/Zorvandel";
        QVERIFY(QDir().mkpath(to));
        for (const QString &name : QDir(from).entryList(QDir::Files)) {
            QFile::remove(to + '/' + name);
            QVERIFY(QFile::copy(from + '/' + name, to + '/' + name));
        }
    }

    void pageIntoAReadOnlyInstallation()
    {
        QTemporaryDir install;
        faults::setMode(install.path(), 0555);
        const Run run = cli(QStringList{"page"} + JanNovak + QStringList{"--install-folder", install.path()});
        faults::setMode(install.path(), 0755);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(install.path()), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(faults::everythingBelow(install.path()), QStringList());
    }

    void pageOnAFullDisk_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::newRow("nothing fits") << qint64(0);
        QTest::newRow("the head of the page fits") << qint64(3000);
    }
    void pageOnAFullDisk()
    {
        QFETCH(qint64, limit);
        QTemporaryDir install;
        const Run run = cli(QStringList{"page"} + JanNovak + QStringList{"--install-folder", install.path()},
                            limit, QString(), 10000);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(install.path() + "/Html/Jan  Novák/"), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    void siteIntoAReadOnlyFolder()
    {
        QTemporaryDir chosen;
        faults::setMode(chosen.path(), 0555);
        const Run run = cli({"site", "--folder", chosen.path(), "--person", "Jan,,Novák,5,11,1970"});
        faults::setMode(chosen.path(), 0755);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(chosen.path()), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        QCOMPARE(faults::everythingBelow(chosen.path()), QStringList());
    }

    void siteOnAFullDisk_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::newRow("nothing fits") << qint64(0);
        QTest::newRow("the index's head") << qint64(2000);
    }
    void siteOnAFullDisk()
    {
        QFETCH(qint64, limit);
        QTemporaryDir chosen;
        const Run run = cli(
            {"site", "--folder", chosen.path(), "--person", "Jan,,Novák,5,11,1970", "--person", "Eva,,,,,"},
            limit, QString(), 10000);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(chosen.path() + "/Zorvandel WWW/"), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    void numbersIntoAFullFile()
    {
        // Standard output is a file on a full disk: the lost output is an error, not a success.
        QTemporaryDir dir;
        const Run run = cli(QStringList{"numbers"} + JanNovak, 10, dir.filePath("out.json"));
        QCOMPARE(run.status, 1);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(QFileInfo(dir.filePath("out.json")).size() <= 10);
    }

    void csvThatIsAFolderOrUnreadable_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("unreadable") << "mode 000";
        QTest::newRow("missing") << "missing";
    }
    void csvThatIsAFolderOrUnreadable()
    {
        QFETCH(QString, how);
        QTemporaryDir dir;
        const QString path = dir.filePath("people.csv");
        if (how == "folder") QVERIFY(QDir().mkdir(path));
        if (how == "mode 000") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("Jan,,Novák,5,12,1970\n");
            file.close();
            faults::setMode(path, 0);
        }
        const Run run = cli({"numbers", "--csv", path});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(path), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
    }

    void namesThatTryToLeaveTheirFolder_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("up and over") << "../../evil"
                                     << ".._.._evil  ";
        QTest::newRow("absolute") << "/etc/passwd"
                                  << "_etc_passwd  ";
        QTest::newRow("backslashes") << "..\\..\\x"
                                     << ".._.._x  ";
        QTest::newRow("outside Windows-1250") << "Ωmega😀"
                                              << "?mega?  ";
        QTest::newRow("20 Czech letters") << "ŘeřichaŽluťoučkýKůňá"
                                          << "ŘeřichaŽluťoučkýKůňá  ";
    }
    void namesThatTryToLeaveTheirFolder()
    {
        QFETCH(QString, first);
        QFETCH(QString, fileName);
        QTemporaryDir outer;
        const QString install = outer.path() + "/install";
        QVERIFY(QDir().mkpath(install));
        const Run run = cli({"page", "--first", first, "--install-folder", install});
        QCOMPARE(run.status, 0);
        const QString page = install + "/Html/" + fileName + '/' + fileName + ".htm";
        QCOMPARE(QString::fromUtf8(run.out).trimmed(), page);
        QVERIFY(QFileInfo(page).isFile());
        for (const QString &entry : faults::everythingBelow(outer.path()))
            QVERIFY2(entry == "install" || entry.startsWith("install/Html"), qPrintable(entry));
    }
};

QTEST_GUILESS_MAIN(TestFaultsCli)
#include "tst_faults_cli.moc"
