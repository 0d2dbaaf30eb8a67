// zorvandel-cli as a shell user meets it: each command's help and the parser's errors in Czech, paths
// relative to the folder the command was started in, "-" as standard output for the file options, a
// quiet standard error outside a desktop session, and what a refused site row says.
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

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
        for (const char *command : {"numbers", "texts", "diagram", "page", "site", "print", "find"})
            QTest::newRow(command) << command;
    }
    void helpNamesItsCommand()
    {
        QFETCH(QString, command);
        const Run r = cli({command, "--help"});
        QCOMPARE(r.status, 0);
        const QString firstLine = QString::fromUtf8(r.out.left(r.out.indexOf('\n')));
        QCOMPARE(firstLine, "Použití: " + qEnvironmentVariable("ZV_CLI") + ' ' + command + " [volby]");
        QVERIFY(r.err.isEmpty());
    }

    // --help-all, which the help offers, answers with the help and runs nothing.
    void helpAllIsHelp_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("usage");
        const QString program = qEnvironmentVariable("ZV_CLI");
        QTest::newRow("program") << QStringList{"--help-all"} << program + " [volby] PŘÍKAZ [VOLBY]";
        QTest::newRow("numbers") << QStringList{"numbers", "--help-all", "--first", "Jan"}
                                 << program + " numbers [volby]";
        QTest::newRow("diagram") << QStringList{"diagram", "--first", "Jan", "--out", "pic.bmp", "--help-all"}
                                 << program + " diagram [volby]";
    }
    void helpAllIsHelp()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, usage);
        QTemporaryDir start;
        const Run r = cli(arguments, start.path());
        QCOMPARE(r.status, 0);
        QCOMPARE(QString::fromUtf8(r.out.left(r.out.indexOf('\n'))), "Použití: " + usage);
        QVERIFY(r.out.contains("--help-all"));
        QVERIFY(r.err.isEmpty());
        QVERIFY(QDir(start.path()).isEmpty());
    }

    // Every help speaks Czech, the parser's own lines and the names of the option values too.
    void helpIsCzech_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("program") << QStringList{"--help"};
        for (const char *command : {"numbers", "texts", "diagram", "page", "site", "print", "find"})
            QTest::newRow(command) << QStringList{command, "--help"};
    }
    void helpIsCzech()
    {
        QFETCH(QStringList, arguments);
        const Run r = cli(arguments);
        QCOMPARE(r.status, 0);
        const QString help = QString::fromUtf8(r.out);
        QVERIFY(help.contains("\nVolby:\n"));
        QVERIFY(help.contains(QRegularExpression("-h, --help +Vypíše tuto nápovědu.\n")));
        QVERIFY(help.contains(QRegularExpression("--help-all +Vypíše tutéž nápovědu.\n")));
        // The English of Qt's parser and the value names the options had.
        static const QRegularExpression english(
            "Usage|Options|Arguments|Displays|options|<(file|folder|row|bits|pixels|mode|day|month|year)>");
        const QRegularExpressionMatch found = english.match(help);
        QVERIFY2(!found.hasMatch(), qPrintable(found.captured()));
    }

    // The parser's errors in Czech, after the program's name and the command as every other message;
    // nothing is written, the status is that of a usage error.
    void parserErrorsAreCzech_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message"); // the first line of standard error
        QTest::newRow("unknown option") << QStringList{"diagram", "--frist", "Jan", "--out", "pic.bmp"}
                                        << "zorvandel-cli diagram: neznámá volba „frist“.";
        QTest::newRow("unknown options")
            << QStringList{"numbers", "-xy"} << "zorvandel-cli numbers: neznámé volby: x, y.";
        QTest::newRow("missing value") << QStringList{"print", "--first", "Jan", "--pdf"}
                                       << "zorvandel-cli print: chybí hodnota za „--pdf“.";
        QTest::newRow("unexpected value") << QStringList{"print", "--no-name=ano", "--pdf", "p.pdf"}
                                          << "zorvandel-cli print: nečekaná hodnota za „--no-name“.";
        QTest::newRow("program, unknown option")
            << QStringList{"--frist"} << "zorvandel-cli: neznámá volba „frist“.";
    }
    void parserErrorsAreCzech()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryDir start;
        const Run r = cli(arguments, start.path());
        QCOMPARE(r.status, 64);
        QCOMPARE(r.err.section('\n', 0, 0), message);
        QVERIFY(r.out.isEmpty());
        QVERIFY(QDir(start.path()).isEmpty());
    }

    // Without a desktop session (no XDG_RUNTIME_DIR, no display) the commands that draw through the
    // windows' classes write nothing of Qt's own to standard error.
    void noToolkitLinesWithoutSession_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("diagram") << QStringList{"diagram", "--out", "pic.bmp"} + JanNovak;
        QTest::newRow("page") << QStringList{"page", "--install-folder", "inst"} + JanNovak;
        QTest::newRow("print, PDF") << QStringList{"print", "--pdf", "p.pdf"} + JanNovak;
        QTest::newRow("print, PNG") << QStringList{"print", "--png", "p.png", "--height", "200"} + JanNovak;
        QTest::newRow("numbers") << QStringList{"numbers"} + JanNovak;
    }
    void noToolkitLinesWithoutSession()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir start;
        QProcess p;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"XDG_RUNTIME_DIR", "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(name);
        p.setProcessEnvironment(environment);
        p.setWorkingDirectory(start.path());
        p.start(qEnvironmentVariable("ZV_CLI"), arguments);
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(p.exitCode() == 0, qPrintable(err));
        QCOMPARE(err, QString());
    }

    // "-" for a file option is standard output, as "--csv -" is standard input: what goes through a
    // pipe into the next program is the file the option writes otherwise, and no file named "-" is left.
    void dashIsStandardOutput_data()
    {
        QTest::addColumn<QStringList>("arguments"); // with FILE where the file or "-" stands
        QTest::addColumn<QString>("reader");        // the program at the other end of the pipe
        QTest::addColumn<QStringList>("readerArguments");
        QTest::addColumn<QString>("readerSays");
        QTest::newRow("bitmap") << QStringList{"diagram", "--out", "FILE"} + JanNovak << "identify"
                                << QStringList{"-format", "%m %wx%h\n", "-"} << "BMP3 406x405";
        QTest::newRow("PDF") << QStringList{"print", "--pdf", "FILE"} + JanNovak << "pdfinfo"
                             << QStringList{"fd://0"} << "Pages:           1";
        QTest::newRow("PNG") << QStringList{"print", "--png", "FILE", "--height", "297"} + JanNovak
                             << "identify" << QStringList{"-format", "%m %wx%h\n", "-"} << "PNG 210x297";
    }
    void dashIsStandardOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reader);
        QFETCH(QStringList, readerArguments);
        QFETCH(QString, readerSays);
        QTemporaryDir start;
        QProcess writer, other;
        writer.setWorkingDirectory(start.path());
        writer.setStandardOutputProcess(&other);
        QStringList toStdout = arguments;
        toStdout.replace(toStdout.indexOf("FILE"), "-");
        other.start(reader, readerArguments);
        QVERIFY2(other.waitForStarted(), qPrintable(reader + " (scripts/deps installs it)"));
        writer.start(qEnvironmentVariable("ZV_CLI"), toStdout);
        QVERIFY(writer.waitForFinished(60000));
        QVERIFY2(writer.exitCode() == 0, writer.readAllStandardError().constData());
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(other.exitCode(), 0);
        QVERIFY2(QString::fromUtf8(other.readAllStandardOutput()).contains(readerSays),
                 qPrintable(readerSays));
        QVERIFY(QDir(start.path()).isEmpty());

        // The very bytes of the file (a PDF apart from its creation time).
        QProcess piped;
        piped.setWorkingDirectory(start.path());
        piped.start(qEnvironmentVariable("ZV_CLI"), toStdout);
        QVERIFY(piped.waitForFinished(60000));
        QByteArray out = piped.readAllStandardOutput();
        QStringList toFile = arguments;
        toFile.replace(toFile.indexOf("FILE"), "file");
        const Run r = cli(toFile, start.path());
        QCOMPARE(r.status, 0);
        QFile file(start.path() + "/file");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray written = file.readAll();
        static const QRegularExpression date(
            "/CreationDate \\(D:[0-9]+Z?\\)"); // Qt writes UTC: D:YYYYMMDDHHmmSSZ
        if (written.startsWith("%PDF")) {
            out = QString::fromLatin1(out).replace(date, "").toLatin1();
            written = QString::fromLatin1(written).replace(date, "").toLatin1();
        }
        QVERIFY(!out.isEmpty());
        QCOMPARE(out.size(), written.size());
        QVERIFY(out == written);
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

    // A name with a control character would name a folder with it: the site refuses the row.
    void siteRefusesControlCharacters()
    {
        QTemporaryDir chosen;
        const Run r = cli({"site", "--folder", chosen.path(), "--person", "Jan,,Novák,,,", "--person",
                           "Eva,,No\tvá,1,1,2000"});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err,
                 QString("zorvandel-cli site: řádek 2: Příjmení nesmí obsahovat řídicí znak (U+0009).\n"));
        QVERIFY(QDir(chosen.path()).isEmpty());

        QTemporaryFile csv;
        QVERIFY(csv.open());
        csv.write("\"Jan\nPetr\",,Novák,,,\n");
        csv.close();
        const Run quoted = cli({"site", "--folder", chosen.path(), "--csv", csv.fileName()});
        QCOMPARE(quoted.status, 2);
        QCOMPARE(
            quoted.err,
            QString("zorvandel-cli site: řádek 1: Křestní jméno nesmí obsahovat řídicí znak (U+000A).\n"));
        QVERIFY(QDir(chosen.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCliCommands)
#include "tst_cli_commands.moc"
