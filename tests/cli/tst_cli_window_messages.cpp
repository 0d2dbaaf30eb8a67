// zorvandel-cli page and site when a diagram window cannot write its picture: the window's message
// goes to standard error instead of a box nobody could answer, and the command fails with status 1.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>

namespace {

struct Run {
    int status = -1; // -1: still running after 20 s, and ended
    QByteArray out;
    QString err;
};

// The command with every file it writes limited to `fileSize` bytes (no limit when negative).
Run cli(const QStringList &arguments, qint64 fileSize)
{
    QProcess process;
    if (fileSize >= 0) {
        process.setChildProcessModifier([fileSize] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{rlim_t(fileSize), rlim_t(fileSize)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    process.start(qEnvironmentVariable("ZV_CLI"), arguments);
    Run run;
    if (!process.waitForFinished(20000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// A page of Jan Novák is a few kilobytes, his diagram picture nearly 500: this much lets the page
// through and stops the picture.
constexpr qint64 RoomForThePageOnly = 100000;

} // namespace

class TestCliWindowMessages : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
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

    void pictureThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("fault");
        for (const char *command : {"page", "site"}) {
            QTest::addRow("%s, disk full after the page", command) << command << "full disk";
            QTest::addRow("%s, a folder in the picture's place", command) << command << "folder";
        }
    }
    void pictureThatCannotBeWritten()
    {
        QFETCH(QString, command);
        QFETCH(QString, fault);
        QTemporaryDir folder;
        const QString pageFolder = command == "page" ? folder.path() + "/Html/Jan  Novák"
                                                     : folder.path() + "/Zorvandel WWW/Jan  Novák";
        const QString picture = pageFolder + "/zvdiagram.bmp";
        if (fault == "folder") QVERIFY(QDir().mkpath(picture));

        const QStringList arguments =
            command == "page"
                ? QStringList{"page",       "--first", "Jan", "--surname", "Novák", "--day",
                              "5",          "--month", "12",  "--year",    "1970",  "--install-folder",
                              folder.path()}
                : QStringList{"site", "--folder", folder.path(), "--person", "Jan,,Novák,5,12,1970"};
        const Run run = cli(arguments, fault == "full disk" ? RoomForThePageOnly : -1);

        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains("Bitmapu diagramu se nepodařilo zapsat do souboru\n" + picture + "\n"),
                 qPrintable(run.err));
        // The rest of the page was written; only its picture is missing.
        QVERIFY(QFileInfo(pageFolder + "/Jan  Novák.htm").size() > 1000);
        if (fault == "full disk") QVERIFY(!QFileInfo::exists(picture));
        QVERIFY(run.out.isEmpty());
    }

    void pageWithItsPicture()
    {
        // The same page with room for its picture: no message, the page's path, success.
        QTemporaryDir folder;
        const Run run = cli({"page", "--first", "Jan", "--surname", "Novák", "--day", "5", "--month", "12",
                             "--year", "1970", "--install-folder", folder.path()},
                            1 << 20);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, (folder.path() + "/Html/Jan  Novák/Jan  Novák.htm\n").toUtf8());
        QVERIFY(QFileInfo(folder.path() + "/Html/Jan  Novák/zvdiagram.bmp").size() == 54 + 1220 * 405);
    }
};

QTEST_GUILESS_MAIN(TestCliWindowMessages)
#include "tst_cli_window_messages.moc"
