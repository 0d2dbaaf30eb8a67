// Which libraries a start of zorvandel-cli loads, as the dynamic loader reports them (LD_DEBUG=files):
// the commands that draw nothing, the help and the parser's refusals run on QtCore alone; "diagram",
// "page" and "site" load QtGui but no widgets and no printer; "print" loads what it draws with. And a
// module that cannot be loaded is a message and an exit status, not a crash.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QString err;
    QSet<QString> loaded; // file names of every object the loader mapped, without their folders
};

// Runs the program (ZV_CLI unless another path is given) with the loader's trace of the files it maps
// written into the folder `trace`.
Run cli(const QStringList &arguments, const QString &trace, const QByteArray &input = {},
        const QString &program = qEnvironmentVariable("ZV_CLI"))
{
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_DEBUG", "files");
    environment.insert("LD_DEBUG_OUTPUT", trace + "/ld");
    p.setProcessEnvironment(environment);
    p.setWorkingDirectory(trace);
    p.start(program, arguments);
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) qFatal("zorvandel-cli did not finish");
    Run r{p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2,
          p.readAllStandardOutput(),
          QString::fromUtf8(p.readAllStandardError()),
          {}};
    // "   1234:\tfile=libQt6Core.so.6 [0];  needed by ..." and "file=/path/module.so [0];  dynamically
    // loaded by ...", one file of lines per process (ld.PID).
    static const QRegularExpression fileLine(QStringLiteral("\\bfile=(\\S+) \\["));
    for (const QString &name : QDir(trace).entryList({"ld.*"}, QDir::Files)) {
        QFile f(trace + '/' + name);
        if (!f.open(QIODevice::ReadOnly)) qFatal("the loader's trace cannot be read");
        for (auto m = fileLine.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
            r.loaded.insert(m.next().captured(1).section('/', -1));
        f.remove();
    }
    return r;
}

bool loads(const Run &r, const QString &prefix)
{
    for (const QString &file : r.loaded)
        if (file.startsWith(prefix)) return true;
    return false;
}

// What comes with QtGui, QtWidgets and QtPrintSupport: the display servers' clients, OpenGL, fonts.
const QStringList ScreenLibraries{"libQt6Gui.so",    "libQt6Widgets.so", "libQt6PrintSupport.so",
                                  "libQt6DBus.so",   "libEGL.so",        "libGLX.so",
                                  "libOpenGL.so",    "libX11.so",        "libxcb.so",
                                  "libxkbcommon.so", "libfontconfig.so", "libfreetype.so",
                                  "libharfbuzz.so",  "libpng16.so",      "libcups.so"};

const QStringList WidgetLibraries{"libQt6Widgets.so", "libQt6PrintSupport.so", "libcups.so"};

const QStringList JanNovak{"--first", "Jan",     "--surname", "Novák",  "--day",
                           "5",       "--month", "12",        "--year", "1970"};

} // namespace

class TestCliLibraries : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(qEnvironmentVariable("ZV_CLI")).isExecutable());
        QVERIFY(mTrace.isValid());
        QFile people(mTrace.path() + "/people.csv");
        QVERIFY(people.open(QIODevice::WriteOnly));
        people.write("Jan,,Novák,5,12,1970\nMarie,Terezie,Nováková,1,1,1980\nEva,,Nová,32,1,1990\n");
        people.close();
        QFile names(mTrace.path() + "/names.txt");
        QVERIFY(names.open(QIODevice::WriteOnly));
        names.write("Adam\nEva\nJosef\n");
        names.close();
        // The pictures a site needs in the data folder.
        const QString from = qEnvironmentVariable("ZV_SOURCE_DIR") + "/res/data";
        const QString to = qEnvironmentVariable("XDG_DATA_HOME") + "/Zorvandel";
        QVERIFY(QDir().mkpath(to));
        for (const char *name : {"zvpozadi.gif", "zvnadpis.gif"}) {
            QFile::remove(to + '/' + name);
            QVERIFY(QFile::copy(from + '/' + name, to + '/' + name));
        }
    }

    // Nothing that draws: QtCore and what it needs, nothing of a screen.
    void commandsWithoutPicturesLoadNoScreen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("status");
        QTest::newRow("numbers") << (QStringList{"numbers"} + JanNovak) << QByteArray() << 0;
        QTest::newRow("numbers --csv FILE")
            << QStringList{"numbers", "--csv", "people.csv"} << QByteArray() << 2;
        QTest::newRow("numbers --csv -, one job")
            << QStringList{"numbers", "--jobs", "1", "--csv", "-"} << QByteArray("Eva,,Nová,1,2,2000\n") << 0;
        QTest::newRow("numbers refused") << QStringList{"numbers", "--day", "32"} << QByteArray() << 2;
        QTest::newRow("texts") << QStringList{"texts"} << QByteArray() << 0;
        QTest::newRow("find") << QStringList{"find", "--surname", "Novák", "--names", "names.txt"}
                              << QByteArray() << 0;
        QTest::newRow("find from the built-in list")
            << QStringList{"find", "--surname", "Novák", "--number", "5"} << QByteArray() << 0;
        QTest::newRow("--help") << QStringList{"--help"} << QByteArray() << 0;
        QTest::newRow("--version") << QStringList{"--version"} << QByteArray() << 0;
        QTest::newRow("numbers --help") << QStringList{"numbers", "--help"} << QByteArray() << 0;
        QTest::newRow("no command") << QStringList{} << QByteArray() << 64;
        QTest::newRow("unknown command") << QStringList{"drawings"} << QByteArray() << 64;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << QByteArray() << 64;
        QTest::newRow("numbers, unknown option") << QStringList{"numbers", "--bogus"} << QByteArray() << 64;
    }
    void commandsWithoutPicturesLoadNoScreen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        const Run r = cli(arguments, mTrace.path(), input);
        QCOMPARE(r.status, status);
        // The trace saw the program's libraries at all.
        QVERIFY2(loads(r, "libQt6Core.so"), qPrintable(QStringList(r.loaded.values()).join(' ')));
        for (const QString &library : ScreenLibraries)
            QVERIFY2(!loads(r, library), qPrintable(library + " loaded"));
        QVERIFY(!loads(r, "zorvandel-cli-"));
    }

    // The pictures and pages draw with QtGui, in their module, without widgets or the printer.
    void picturesLoadNoWidgets_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("diagram") << (QStringList{"diagram", "--out", "d.bmp"} + JanNovak);
        QTest::newRow("diagram on 8 bits")
            << (QStringList{"diagram", "--out", "d8.bmp", "--depth", "8"} + JanNovak);
        QTest::newRow("page") << (QStringList{"page", "--install-folder", "install"} + JanNovak);
        QTest::newRow("site") << QStringList{"site", "--folder", "site", "--csv", "people.csv"};
    }
    void picturesLoadNoWidgets()
    {
        QFETCH(QStringList, arguments);
        const Run r = cli(arguments, mTrace.path());
        QVERIFY2(r.status == 0 || (arguments.first() == "site" && r.status == 2), qPrintable(r.err));
        QVERIFY(loads(r, "zorvandel-cli-pictures.so"));
        QVERIFY(loads(r, "libQt6Gui.so"));
        for (const QString &library : WidgetLibraries)
            QVERIFY2(!loads(r, library), qPrintable(library + " loaded"));
        QVERIFY(!loads(r, "zorvandel-cli-print.so"));
    }

    // "print" loads the widgets and the printer it draws through.
    void printLoadsThePrinter()
    {
        const Run r =
            cli(QStringList{"print", "--png", "p.png", "--height", "200"} + JanNovak, mTrace.path());
        QCOMPARE(r.status, 0);
        QVERIFY(loads(r, "zorvandel-cli-print.so"));
        QVERIFY(loads(r, "libQt6PrintSupport.so"));
        QVERIFY(loads(r, "libQt6Widgets.so"));
        QVERIFY(!loads(r, "zorvandel-cli-pictures.so"));
    }

    // A copy of the program without its modules beside it, or with one that is no library, says which
    // file it could not load and ends with exit status 1, writing nothing.
    void missingModuleIsReported_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QByteArray>("contents"); // empty: no such file
        QTest::addColumn<QString>("output");
        const QByteArray none;
        const QByteArray text("not a library\n");
        QTest::newRow("diagram, missing") << (QStringList{"diagram", "--out", "m.bmp"} + JanNovak)
                                          << "zorvandel-cli-pictures.so" << none << "m.bmp";
        QTest::newRow("page, missing") << (QStringList{"page", "--install-folder", "m"} + JanNovak)
                                       << "zorvandel-cli-pictures.so" << none << "m";
        QTest::newRow("print, missing") << (QStringList{"print", "--pdf", "m.pdf"} + JanNovak)
                                        << "zorvandel-cli-print.so" << none << "m.pdf";
        QTest::newRow("site, no library")
            << QStringList{"site", "--folder", "m", "--person", "Jan,,Novák,1,1,1990"}
            << "zorvandel-cli-pictures.so" << text << "m";
        QTest::newRow("print, no library")
            << (QStringList{"print", "--png", "m.png", "--height", "100"} + JanNovak)
            << "zorvandel-cli-print.so" << text << "m.png";
    }
    void missingModuleIsReported()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, module);
        QFETCH(QByteArray, contents);
        QFETCH(QString, output);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QVERIFY(QDir().mkpath(prefix.path() + "/bin"));
        const QString program = prefix.path() + "/bin/zorvandel-cli";
        QVERIFY(QFile::copy(qEnvironmentVariable("ZV_CLI"), program));
        const QString modulePath = prefix.path() + "/lib/zorvandel/" + module;
        if (!contents.isEmpty()) {
            QVERIFY(QDir().mkpath(prefix.path() + "/lib/zorvandel"));
            QFile f(modulePath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(contents);
        }
        const Run r = cli(arguments, prefix.path(), {}, program);
        QCOMPARE(r.status, 1);
        QVERIFY(r.out.isEmpty());
        const QString expected =
            "zorvandel-cli " + arguments.first() + ": knihovnu " + modulePath + " nelze načíst (";
        QVERIFY2(r.err.startsWith(expected), qPrintable(r.err));
        QVERIFY2(r.err.endsWith(").\n"), qPrintable(r.err));
        QCOMPARE(r.err.count('\n'), 1);
        QVERIFY(!QFileInfo::exists(prefix.path() + '/' + output));
        // The commands that draw nothing run as ever.
        QCOMPARE(cli({"numbers", "--first", "Jan"}, prefix.path(), {}, program).status, 0);
    }

    // Started through a link from another folder (a home installation's ~/.local/bin, say), the program
    // finds its modules beside the file it really is.
    void modulesAreFoundThroughALink()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString link = folder.path() + "/zorvandel-cli";
        QVERIFY(QFile::link(qEnvironmentVariable("ZV_CLI"), link));
        const Run r = cli(QStringList{"diagram", "--out", "-"} + JanNovak, folder.path(), {}, link);
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith("BM"));
        QVERIFY(r.err.isEmpty());
    }

  private:
    QTemporaryDir mTrace;
};

QTEST_GUILESS_MAIN(TestCliLibraries)
#include "tst_cli_libraries.moc"
