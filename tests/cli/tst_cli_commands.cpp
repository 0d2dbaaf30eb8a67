// zorvandel-cli as a shell user meets it: each command's help, paths relative to the folder the
// command was started in, and what a refused site row says.
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

Run cli(const QStringList &arguments, const QString &workingFolder = {})
{
    QProcess p;
    if (!workingFolder.isEmpty()) p.setWorkingDirectory(workingFolder);
    p.start(qEnvironmentVariable("ZV_CLI"), arguments);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) qFatal("zorvandel-cli did not finish");
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

const QStringList JanNovak{"--first", "Jan",     "--surname", "Novák",  "--day",
                           "5",       "--month", "12",        "--year", "1970"};

} // namespace

class TestCliCommands : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QVERIFY(QFileInfo(qEnvironmentVariable("ZV_CLI")).isExecutable());
        // The pictures the installation leaves in the data folder, which a site needs.
        const QString from = qEnvironmentVariable("ZV_SOURCE_DIR") + "/res/data";
        const QString to = qEnvironmentVariable("XDG_DATA_HOME") + "/Zorvandel";
        QVERIFY(QDir().mkpath(to));
        for (const char *name : {"zvpozadi.gif", "zvnadpis.gif"}) {
            QFile::remove(to + '/' + name);
            QVERIFY(QFile::copy(from + '/' + name, to + '/' + name));
        }
    }

    // The usage line of a command's help is the line to type: the program, then the command.
    void helpNamesItsCommand_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"numbers", "texts", "diagram", "page", "site", "print"})
            QTest::newRow(command) << command;
    }
    void helpNamesItsCommand()
    {
        QFETCH(QString, command);
        const Run r = cli({command, "--help"});
        QCOMPARE(r.status, 0);
        const QString firstLine = QString::fromUtf8(r.out.left(r.out.indexOf('\n')));
        QCOMPARE(firstLine, "Usage: " + qEnvironmentVariable("ZV_CLI") + ' ' + command + " [options]");
        QVERIFY(r.err.isEmpty());
    }

    // --help-all, which the help offers, answers with the help and runs nothing.
    void helpAllIsHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usage");
        const QString program = qEnvironmentVariable("ZV_CLI");
        QTest::newRow("program") << QStringList{"--help-all"} << program + " [options] PŘÍKAZ [VOLBY]";
        QTest::newRow("numbers") << QStringList{"numbers", "--help-all", "--first", "Jan"}
                                 << program + " numbers [options]";
        QTest::newRow("diagram") << QStringList{"diagram", "--first", "Jan", "--out", "pic.bmp", "--help-all"}
                                 << program + " diagram [options]";
    }
    void helpAllIsHelp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, usage);
        QTemporaryDir start;
        const Run r = cli(arguments, start.path());
        QCOMPARE(r.status, 0);
        QCOMPARE(QString::fromUtf8(r.out.left(r.out.indexOf('\n'))), "Usage: " + usage);
        QVERIFY(r.out.contains("--help-all"));
        QVERIFY(r.err.isEmpty());
        QVERIFY(QDir(start.path()).isEmpty());
    }

    // A relative path is taken from the folder the command was started in, whatever folder the
    // program makes current while it works.
    void relativePaths_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("written"); // relative to the starting folder
        QTest::addColumn<bool>("printsPath");
        QTest::newRow("diagram") << QStringList{"diagram", "--out", "pic.bmp"} + JanNovak << "pic.bmp"
                                 << false;
        QTest::newRow("page") << QStringList{"page", "--install-folder", "inst"} + JanNovak
                              << "inst/Html/Jan  Novák/Jan  Novák.htm" << true;
        QTest::newRow("site") << QStringList{"site", "--folder", "web", "--person", "Jan,,Novák,5,12,1970"}
                              << "web/Zorvandel WWW/index.htm" << true;
        QTest::newRow("site, folder below") << QStringList{"site", "--folder", "a/b", "--person", "Eva,,,,,"}
                                            << "a/b/Zorvandel WWW/Eva/Eva.htm" << false;
    }
    void relativePaths()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, written);
        QFETCH(bool, printsPath);
        QTemporaryDir start;
        const Run r = cli(arguments, start.path());
        QVERIFY2(r.status == 0, qPrintable(r.err));
        const QString expected = start.path() + '/' + written;
        QVERIFY2(QFileInfo(expected).size() > 0, qPrintable(expected));
        if (printsPath) QCOMPARE(QString::fromUtf8(r.out), expected + '\n');
        // Nothing went to the data folder instead.
        const QString data = qEnvironmentVariable("XDG_DATA_HOME") + "/Zorvandel/";
        QVERIFY(!QFileInfo::exists(data + written.section('/', 0, 0)));
    }

    // The picture beside a page or a site's page is the one a diagram window writes on the usual
    // display of 24 bits per pixel, as "diagram" writes it unless told another depth.
    void pagePictureIsTheDiagramsPicture_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("picture"); // relative to the starting folder
        QTest::newRow("page") << QStringList{"page", "--install-folder", "inst"} + JanNovak
                              << "inst/Html/Jan  Novák/zvdiagram.bmp";
        QTest::newRow("site") << QStringList{"site", "--folder", "web", "--person", "Jan,,Novák,5,12,1970"}
                              << "web/Zorvandel WWW/Jan  Novák/zvdiagram.bmp";
    }
    void pagePictureIsTheDiagramsPicture()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, picture);
        QTemporaryDir start;
        const Run diagram = cli(QStringList{"diagram", "--out", "pic.bmp"} + JanNovak, start.path());
        QVERIFY2(diagram.status == 0, qPrintable(diagram.err));
        const Run r = cli(arguments, start.path());
        QVERIFY2(r.status == 0, qPrintable(r.err));

        QFile expected(start.path() + "/pic.bmp");
        QFile written(start.path() + '/' + picture);
        QVERIFY(expected.open(QIODevice::ReadOnly));
        QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(written.fileName()));
        const QByteArray bytes = written.readAll();
        QVERIFY(bytes.size() > 30);
        QCOMPARE(int(quint8(bytes[28])), 24);    // bits per pixel
        QCOMPARE(bytes.size(), 54 + 1220 * 405); // 406 × 405, rows of 1218 bytes padded to 1220
        QVERIFY(bytes == expected.readAll());
    }

    // A row of many fields is refused with the number it has, not the number the reader kept.
    void siteRowOfManyFields()
    {
        QTemporaryDir chosen;
        const QString row = QString("a,").repeated(99) + "a"; // 100 fields
        const Run r = cli({"site", "--folder", chosen.path(), "--person", "Jan,,Novák,,,", "--person", row});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err, QString("zorvandel-cli site: řádek 2: Osoba nemá šest polí (má jich 100).\n"));
        QVERIFY(r.out.isEmpty());
        QVERIFY(QDir(chosen.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliCommands)
#include "tst_cli_commands.moc"
