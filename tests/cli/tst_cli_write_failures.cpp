// zorvandel-cli when the files it writes cannot be written: a full disk (a limit on the size of any
// file the command writes), links, FIFOs and files planted where it creates or writes. Each command
// exits 1 and names the file; an earlier output stays byte for byte as it was, nothing outside the
// chosen folder changes, and nothing waits for ever.
#include "../faults/fault_helpers.h"

#include <QtTest>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

struct Run {
    int status = -1; // -1: still running after 20 s, and ended
    QByteArray out;
    QString err;
};

// The command with every file it writes limited to `fileSize` bytes (no limit when negative).
Run cli(const QStringList &arguments, qint64 fileSize = -1,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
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

// Every file below a folder with its bytes, and every folder and link by its name.
QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> files;
    for (const QString &name : faults::everythingBelow(folder)) {
        const QFileInfo info(folder + '/' + name);
        if (info.isSymLink()) {
            files.insert(name, "-> " + info.symLinkTarget().toUtf8());
        } else if (info.isFile()) {
            QFile file(info.filePath());
            files.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : "<unreadable>");
        } else {
            files.insert(name, info.isDir() ? "<folder>" : "<other>");
        }
    }
    return files;
}

const QStringList Jan{"--first", "Jan", "--surname", "Novák", "--month", "12", "--year", "1970"};

// What each command writes into `folder`, for a person born on `day`.
QStringList command(const QString &name, const QString &folder, const QString &day)
{
    if (name == "page")
        return QStringList{"page"} + Jan + QStringList{"--day", day, "--install-folder", folder};
    if (name == "site")
        return {"site",
                "--folder",
                folder,
                "--person",
                "Jan,,Novák," + day + ",12,1970",
                "--person",
                "Eva,,Malá," + day + ",1,1980"};
    if (name == "diagram")
        return QStringList{"diagram", "--first",        "Jan", "--surname", day == "5" ? "Novák" : "Nováková",
                           "--out",   folder + "/d.bmp"};
    if (name == "png")
        return QStringList{"print"} + Jan +
               QStringList{"--day", day, "--birth-date", "--png", folder + "/d.png", "--height", "1200"};
    return QStringList{"print"} + Jan + QStringList{"--day", day, "--birth-date", "--pdf", folder + "/d.pdf"};
}

qint64 largestFile(const QString &folder)
{
    qint64 largest = 0;
    for (const QString &name : faults::everythingBelow(folder))
        largest = std::max(largest, QFileInfo(folder + '/' + name).size());
    return largest;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(bytes);
}

} // namespace

class TestCliWriteFailures : public QObject {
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

    void fullDiskKeepsTheEarlierOutput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("room"); // how much a file may take
        for (const char *name : {"page", "site", "diagram", "png", "pdf"})
            for (const char *room : {"nothing", "one block", "half the largest file"})
                QTest::addRow("%s, %s", name, room) << name << room;
    }
    void fullDiskKeepsTheEarlierOutput()
    {
        QFETCH(QString, name);
        QFETCH(QString, room);
        // The new output once with room, for its size.
        QTemporaryDir scratch;
        QCOMPARE(cli(command(name, scratch.path(), "6")).status, 0);
        const qint64 limit = room == "nothing"     ? 0
                             : room == "one block" ? 4096
                                                   : largestFile(scratch.path()) / 2;

        QTemporaryDir folder;
        const Run earlier = cli(command(name, folder.path(), "5"));
        QCOMPARE(earlier.status, 0);
        const auto before = contents(folder.path());
        QVERIFY(!before.isEmpty());

        const Run run = cli(command(name, folder.path(), "6"), limit);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(folder.path() + '/'), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        // Every file is the earlier one or whole in its new form, never torn; nothing else is left.
        const auto after = contents(folder.path());
        const auto whole = contents(scratch.path());
        QCOMPARE(after.keys(), before.keys());
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            QVERIFY2(it.value() == before.value(it.key()) || it.value() == whole.value(it.key()),
                     qPrintable(it.key()));
        // The page, the picture and the printed page are the earlier ones: nothing new was complete.
        const QString main = name == "page"      ? "Html/Jan  Novák/Jan  Novák.htm"
                             : name == "diagram" ? "d.bmp"
                             : name == "png"     ? "d.png"
                             : name == "pdf"     ? "d.pdf"
                                                 : "Zorvandel WWW/Jan  Novák/Jan  Novák.htm";
        QCOMPARE(after.value(main), before.value(main));
    }

    void pageWithItsPicture()
    {
        // The page with room for its picture: no message, the page's path, success.
        QTemporaryDir folder;
        const Run run = cli({"page", "--first", "Jan", "--surname", "Novák", "--day", "5", "--month", "12",
                             "--year", "1970", "--install-folder", folder.path()},
                            1 << 20);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, (folder.path() + "/Html/Jan  Novák/Jan  Novák.htm\n").toUtf8());
        QVERIFY(QFileInfo(folder.path() + "/Html/Jan  Novák/zvdiagram.bmp").size() == 54 + 1220 * 405);
    }

    void plantedLinks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("planted"); // below the chosen folder
        QTest::addColumn<bool>("toFolder");   // the link points at a folder, else at a file
        QTest::newRow("page: Html") << "page"
                                    << "Html" << true;
        QTest::newRow("page: Html/NAME") << "page"
                                         << "Html/Jan  Novák" << true;
        QTest::newRow("page: NAME.htm") << "page"
                                        << "Html/Jan  Novák/Jan  Novák.htm" << false;
        QTest::newRow("page: zvdiagram.bmp") << "page"
                                             << "Html/Jan  Novák/zvdiagram.bmp" << false;
        QTest::newRow("site: Zorvandel WWW") << "site"
                                             << "Zorvandel WWW" << true;
        QTest::newRow("site: index.htm") << "site"
                                         << "Zorvandel WWW/index.htm" << false;
        QTest::newRow("site: zvpozadi.gif") << "site"
                                            << "Zorvandel WWW/zvpozadi.gif" << false;
        QTest::newRow("site: a person's folder") << "site"
                                                 << "Zorvandel WWW/Jan  Novák" << true;
        QTest::newRow("site: a person's page") << "site"
                                               << "Zorvandel WWW/Jan  Novák/Jan  Novák.htm" << false;
        QTest::newRow("site: a person's picture") << "site"
                                                  << "Zorvandel WWW/Jan  Novák/zvdiagram.bmp" << false;
        QTest::newRow("diagram --out") << "diagram"
                                       << "d.bmp" << false;
        QTest::newRow("print --png") << "png"
                                     << "d.png" << false;
        QTest::newRow("print --pdf") << "pdf"
                                     << "d.pdf" << false;
    }
    void plantedLinks()
    {
        QFETCH(QString, name);
        QFETCH(QString, planted);
        QFETCH(bool, toFolder);
        QTemporaryDir outer;
        const QString chosen = outer.filePath("chosen");
        const QString elsewhere = outer.filePath("elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        writeFile(elsewhere + "/victim", "somebody's file");
        const QString link = chosen + '/' + planted;
        QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
        QVERIFY(QFile::link(toFolder ? elsewhere : elsewhere + "/victim", link));
        const auto before = contents(outer.path());

        const Run run = cli(command(name, chosen, "5"));
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(link), qPrintable(run.err));
        QVERIFY(run.out.isEmpty());
        // Nothing outside the chosen folder has changed, and the link is still there.
        const auto after = contents(outer.path());
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            if (!it.key().startsWith("chosen/")) QCOMPARE(after.value(it.key()), it.value());
        for (const QString &key : after.keys())
            QVERIFY2(key.startsWith("chosen") || before.contains(key), qPrintable(key));
        QVERIFY(QFileInfo(link).isSymLink());
    }

    void chosenFolderMayBeALink()
    {
        // The folder the user names is the user's choice: the output lands in the link's target.
        QTemporaryDir outer;
        QVERIFY(QDir().mkpath(outer.filePath("real")));
        QVERIFY(QFile::link(outer.filePath("real"), outer.filePath("chosen")));
        QCOMPARE(cli(command("site", outer.filePath("chosen"), "5")).status, 0);
        QVERIFY(QFileInfo(outer.filePath("real/Zorvandel WWW/index.htm")).isFile());
        QCOMPARE(cli(command("page", outer.filePath("chosen"), "5")).status, 0);
        QVERIFY(QFileInfo(outer.filePath("real/Html/Jan  Novák/Jan  Novák.htm")).isFile());
    }

    void plantedFifos_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("planted");
        QTest::newRow("page: NAME.htm") << "page"
                                        << "Html/Jan  Novák/Jan  Novák.htm";
        QTest::newRow("page: zvdiagram.bmp") << "page"
                                             << "Html/Jan  Novák/zvdiagram.bmp";
        QTest::newRow("site: index.htm") << "site"
                                         << "Zorvandel WWW/index.htm";
        QTest::newRow("site: a person's page") << "site"
                                               << "Zorvandel WWW/Jan  Novák/Jan  Novák.htm";
        QTest::newRow("site: zvpozadi.gif") << "site"
                                            << "Zorvandel WWW/zvpozadi.gif";
        QTest::newRow("site: Zorvandel WWW") << "site"
                                             << "Zorvandel WWW";
        QTest::newRow("diagram --out") << "diagram"
                                       << "d.bmp";
        QTest::newRow("print --pdf") << "pdf"
                                     << "d.pdf";
    }
    void plantedFifos()
    {
        QFETCH(QString, name);
        QFETCH(QString, planted);
        QTemporaryDir chosen;
        const QString fifo = chosen.path() + '/' + planted;
        QVERIFY(QDir().mkpath(QFileInfo(fifo).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
        const Run run = cli(command(name, chosen.path(), "5"));
        QVERIFY2(run.status != -1, "the command waits for ever");
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(fifo), qPrintable(run.err));
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
    }

    void sitePictureThatIsNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("a FIFO") << "fifo";
        QTest::newRow("a folder") << "folder";
    }
    void sitePictureThatIsNoFile()
    {
        // The data folder's picture is not a file: the site is refused before anything is written
        // (the program asks to be installed again), and nothing waits on the FIFO.
        QFETCH(QString, kind);
        QTemporaryDir data;
        const QString folder = data.path() + "/Zorvandel";
        QVERIFY(QDir().mkpath(folder));
        const QString from = qEnvironmentVariable("ZV_SOURCE_DIR") + "/res/data";
        for (const QString &file : QDir(from).entryList(QDir::Files))
            QVERIFY(QFile::copy(from + '/' + file, folder + '/' + file));
        const QString picture = folder + "/zvnadpis.gif";
        QVERIFY(QFile::remove(picture));
        if (kind == "fifo") QCOMPARE(::mkfifo(QFile::encodeName(picture).constData(), 0666), 0);
        if (kind == "folder") QVERIFY(QDir().mkdir(picture));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", data.path());
        QTemporaryDir chosen;
        const Run run = cli(command("site", chosen.path(), "5"), -1, environment);
        QVERIFY2(run.status != -1, "the command waits for ever");
        QCOMPARE(run.status, 2);
        QVERIFY(faults::everythingBelow(chosen.path()).isEmpty());
    }

    void killedSiteRewrite()
    {
        // "site" itself, pictures and all, killed at six moments of rewriting 300 people (the writer's
        // own test kills 2,000 at twenty): index.htm and every page and picture stay whole, old or new.
        const bool shm = QFileInfo("/dev/shm").isDir() && QFileInfo("/dev/shm").isWritable() &&
                         QStorageInfo(QStringLiteral("/dev/shm")).bytesAvailable() > (qint64(1) << 30);
        QTemporaryDir dir((shm ? QStringLiteral("/dev/shm") : QDir::tempPath()) + "/zv-cli-kill-XXXXXX");
        QVERIFY(dir.isValid());
        const auto csv = [&](int shift) {
            const QString path = dir.filePath(QString("people-%1.csv").arg(shift));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly)) return QString();
            for (int i = 0; i < 300; ++i)
                file.write(QString("Jan,,Novák%1%2,%3,11,1970\n")
                               .arg(QChar('a' + i % 26))
                               .arg(QChar('a' + i / 26))
                               .arg((i + shift) % 28 + 1)
                               .toUtf8());
            return path;
        };
        const QString earlier = csv(0), later = csv(7);
        QCOMPARE(cli({"site", "--folder", dir.filePath("a"), "--csv", earlier}).status, 0);
        QCOMPARE(cli({"site", "--folder", dir.filePath("b"), "--csv", later}).status, 0);
        const auto a = contents(dir.filePath("a/Zorvandel WWW"));
        const auto b = contents(dir.filePath("b/Zorvandel WWW"));
        QCOMPARE(a.size(), 1 + 2 + 300 * 3); // index, two pictures, a folder, page and picture each
        QVERIFY(a.value("index.htm") != b.value("index.htm"));

        const QString site = dir.filePath("site");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(cli({"site", "--folder", site, "--csv", earlier}).status, 0);
        const qint64 rewrite = clock.elapsed();
        for (int moment = 0; moment < 6; ++moment) {
            QProcess process;
            process.start(qEnvironmentVariable("ZV_CLI"),
                          {"site", "--folder", site, "--csv", moment % 2 == 0 ? later : earlier});
            QVERIFY(process.waitForStarted());
            QThread::msleep(static_cast<unsigned long>(rewrite * (2 * moment + 1) / 12));
            process.kill();
            QVERIFY(process.waitForFinished());
            QMap<QString, QByteArray> now;
            const auto all = contents(site + "/Zorvandel WWW");
            for (auto it = all.cbegin(); it != all.cend(); ++it)
                if (!QFileInfo(it.key()).fileName().startsWith('.')) now.insert(it.key(), it.value());
            QCOMPARE(now.keys(), a.keys());
            for (auto it = now.cbegin(); it != now.cend(); ++it)
                QVERIFY2(it.value() == a.value(it.key()) || it.value() == b.value(it.key()),
                         qPrintable(QString("moment %1: %2").arg(moment).arg(it.key())));
        }
    }

    void heightBound()
    {
        // The page of height H is trunc(H x 0.7070707) wide, 4 bytes a pixel: 19484 gives 13776 x 19484
        // pixels, 1,073,646,336 bytes, the last within 1 GiB; 19485 would take 1,073,779,380.
        QTemporaryDir folder;
        for (const char *height : {"60000", "75000", "19485"}) {
            const Run run = cli(QStringList{"print"} + Jan +
                                QStringList{"--png", folder.filePath("d.png"), "--height", height});
            QCOMPARE(run.status, 64);
            QVERIFY2(run.err.contains("19484"), qPrintable(run.err));
            QVERIFY(!QFileInfo::exists(folder.filePath("d.png")));
        }
    }
};

QTEST_GUILESS_MAIN(TestCliWriteFailures)
#include "tst_cli_write_failures.moc"
