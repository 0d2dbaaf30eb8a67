// The manual pages and the bash completion against the program: every command and option that
// zorvandel-cli's own help lists is in zorvandel-cli(1) and offered by Tab, Tab offers nothing the
// program refuses, the values offered for --mode and --depth are accepted, file arguments complete
// to files (and "-"), and both pages render without a warning.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments, const QString &folder = QString())
{
    QProcess p;
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.start(program, arguments);
    Run r;
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString cli()
{
    return qEnvironmentVariable("ZV_CLI");
}

QString source(const QString &relative)
{
    return qEnvironmentVariable("ZV_SOURCE_DIR") + "/" + relative;
}

// The commands that `zorvandel-cli --help` lists under "Příkazy:".
QStringList listedCommands()
{
    const Run help = run(cli(), {"--help"});
    QStringList commands;
    bool inList = false;
    for (const QString &line : help.out.split('\n')) {
        if (line.startsWith(QString::fromUtf8("Příkazy:"))) {
            inList = true;
            continue;
        }
        if (!inList) continue;
        const QRegularExpressionMatch m = QRegularExpression("^  ([a-z][a-z-]*)  ").match(line);
        if (!m.hasMatch()) break;
        commands << m.captured(1);
    }
    return commands;
}

// The long options a command's --help names.
QSet<QString> optionsOf(const QString &command)
{
    const Run help = run(cli(), {command, "--help"});
    QSet<QString> options;
    for (auto it = QRegularExpression("(?<![\\w-])(--[a-z][a-z-]*)").globalMatch(help.out); it.hasNext();)
        options.insert(it.next().captured(1));
    return options;
}

// What Tab offers for the words (the last one is being completed), from the completion script in a
// plain bash.
QStringList completion(const QStringList &words, const QString &folder = QString())
{
    QString array;
    for (const QString &w : words)
        array += " '" + QString(w).replace("'", "'\\''") + "'";
    const QString script = "source '" + source("docs/completion/zorvandel-cli") +
                           "'\n"
                           "COMP_WORDS=(" +
                           array + ")\nCOMP_CWORD=" + QString::number(words.size() - 1) +
                           "\n_zorvandel_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n";
    const Run r = run("bash", {"--norc", "--noprofile", "-c", script}, folder);
    QStringList offered = r.out.split('\n', Qt::SkipEmptyParts);
    offered.sort();
    return offered;
}

// The rendered page, as `man -l` shows it, and the warnings groff gives on the way.
Run renderedPage(const QString &page)
{
    QProcess p;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("MANWIDTH", "100");
    environment.insert("LC_ALL", "C.UTF-8");
    p.setProcessEnvironment(environment);
    p.start("man", {"--warnings", "-E", "UTF-8", "-l", source("docs/man/" + page)});
    Run r;
    if (!p.waitForFinished(60000)) return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace

class TestCliDocumentation : public QObject {
    Q_OBJECT

  private slots:
    void everyCommandIsDocumentedAndCompleted()
    {
        const QStringList commands = listedCommands();
        QVERIFY2(commands.size() >= 6, qPrintable(commands.join(' ')));
        const Run page = renderedPage("zorvandel-cli.1");
        QCOMPARE(page.exitCode, 0);
        QStringList offered = completion({"zorvandel-cli", ""});
        QStringList expected = commands;
        expected.sort();
        QCOMPARE(offered, expected);
        for (const QString &command : commands) {
            // A subsection of its own, its name alone on the line.
            QVERIFY2(QRegularExpression("\\n   " + command + "\\n").match(page.out).hasMatch(),
                     qPrintable(command));
        }
    }

    void everyOptionIsDocumentedAndCompleted_data()
    {
        QTest::addColumn<QString>("command");
        for (const QString &command : listedCommands())
            QTest::newRow(qPrintable(command)) << command;
    }

    void everyOptionIsDocumentedAndCompleted()
    {
        QFETCH(QString, command);
        const QSet<QString> options = optionsOf(command);
        QVERIFY(options.contains("--help"));
        const QString page = renderedPage("zorvandel-cli.1").out;
        // The command's part of the page: from its subsection to the next one.
        const qsizetype start = page.indexOf("\n   " + command + "\n");
        QVERIFY(start >= 0);
        const qsizetype end = page.indexOf(QRegularExpression("\\n(   [a-z]|[A-ZÁ-Ž])"), start + 2);
        const QString part = page.mid(start, end - start);
        for (const QString &option : options) {
            if (option == "--help" || option == "--help-all") continue;
            const bool personOption =
                QStringList{"--first", "--middle", "--surname", "--day", "--month", "--year"}.contains(
                    option) &&
                command != "find";
            // The six options of a person are described once, under "Osoba".
            QVERIFY2(personOption ? page.contains(option) : part.contains(option), qPrintable(option));
        }
        // Tab offers exactly what the program takes.
        const QStringList offered = completion({"zorvandel-cli", command, "--"});
        QStringList expected = options.values();
        expected.sort();
        QCOMPARE(offered, expected);
    }

    void theProgramsOwnOptions()
    {
        const QStringList offered = completion({"zorvandel-cli", "-"});
        for (const QString &option : offered) {
            const Run r = run(cli(), {option});
            QVERIFY2(r.exitCode == 0, qPrintable(option + ": " + r.err));
        }
        QVERIFY(offered.contains("--version"));
    }

    // The offered values are the ones the program accepts, and it refuses another.
    void modeAndDepthValues_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("--mode") << "--mode" << QStringList{"full", "male-female"};
        QTest::newRow("--depth") << "--depth" << QStringList{"16", "24", "32", "8"};
    }

    void modeAndDepthValues()
    {
        QFETCH(QString, option);
        QFETCH(QStringList, values);
        QCOMPARE(completion({"zorvandel-cli", "diagram", "--first", "Jan", option, ""}), values);
        QCOMPARE(completion({"zorvandel-cli", "diagram", option, "m"}),
                 option == "--mode" ? QStringList{"male-female"} : QStringList{});
        QTemporaryDir folder;
        for (const QString &value : values) {
            const Run r =
                run(cli(), {"diagram", "--first", "Jan", option, value, "--out", folder.path() + "/d.bmp"});
            QVERIFY2(r.exitCode == 0, qPrintable(value + ": " + r.err));
        }
        const Run refused =
            run(cli(), {"diagram", "--first", "Jan", option, "bogus", "--out", folder.path() + "/d.bmp"});
        QVERIFY(refused.exitCode != 0);
        if (option == "--mode")
            QCOMPARE(completion({"zorvandel-cli", "print", "--mode", ""}),
                     QStringList({"full", "male-female"}));
    }

    // Files for the options that read or write one, with "-" for standard input or output; folders
    // for the folders; nothing for free text.
    void fileArguments_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("expected");
        const QStringList filesAndDash{"-", "lidé.csv", "moje obrázky", "moje.bmp"};
        QTest::newRow("numbers --csv") << QStringList{"numbers", "--csv", ""} << filesAndDash;
        QTest::newRow("site --csv") << QStringList{"site", "--csv", ""} << filesAndDash;
        QTest::newRow("find --names") << QStringList{"find", "--names", ""} << filesAndDash;
        QTest::newRow("diagram --out")
            << QStringList{"diagram", "--out", "mo"} << QStringList{"moje obrázky", "moje.bmp"};
        QTest::newRow("print --pdf") << QStringList{"print", "--pdf", ""} << filesAndDash;
        QTest::newRow("print --png") << QStringList{"print", "--png", "l"} << QStringList{"lidé.csv"};
        QTest::newRow("page --install-folder")
            << QStringList{"page", "--install-folder", ""} << QStringList{"moje obrázky"};
        QTest::newRow("site --folder") << QStringList{"site", "--folder", "m"} << QStringList{"moje obrázky"};
        QTest::newRow("--surname") << QStringList{"find", "--surname", ""} << QStringList{};
        QTest::newRow("--height") << QStringList{"print", "--height", ""} << QStringList{};
    }

    void fileArguments()
    {
        QFETCH(QStringList, words);
        QFETCH(QStringList, expected);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("moje obrázky"));
        for (const char *name : {"lidé.csv", "moje.bmp"}) {
            QFile f(folder.path() + "/" + QString::fromUtf8(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QCOMPARE(completion(QStringList{"zorvandel-cli"} + words, folder.path()), expected);
    }

    void pagesRenderWithoutWarnings_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("zorvandel(1)") << "zorvandel.1"
                                      << "ZORVANDEL(1)";
        QTest::newRow("zorvandel-cli(1)") << "zorvandel-cli.1"
                                          << "ZORVANDEL-CLI(1)";
    }

    void pagesRenderWithoutWarnings()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        const Run r = renderedPage(page);
        QCOMPARE(r.exitCode, 0);
        QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
        QVERIFY(r.out.startsWith(title));
        for (const char *section : {"JMÉNO", "POUŽITÍ", "POPIS", "NÁVRATOVÁ HODNOTA", "SOUBORY", "PŘÍKLADY"})
            QVERIFY2(r.out.contains("\n" + QString::fromUtf8(section) + "\n"), section);
    }

    // Both pages name the product's version, as the program gives it.
    void pagesNameTheVersion()
    {
        const QString version = run(cli(), {"--version"}).out.trimmed().section(' ', -1);
        QVERIFY(!version.isEmpty());
        for (const char *page : {"zorvandel.1", "zorvandel-cli.1"}) {
            const QString footer = renderedPage(page).out.trimmed().split('\n').last();
            QVERIFY2(footer.startsWith("Zorvandel " + version + " "), qPrintable(footer));
        }
    }

    // The exit statuses the page lists are the ones the program gives.
    void exitStatuses()
    {
        const QString page = renderedPage("zorvandel-cli.1").out;
        const qsizetype start = page.indexOf(QString::fromUtf8("\nNÁVRATOVÁ HODNOTA\n"));
        QVERIFY(start >= 0);
        const QString part = page.mid(start, page.indexOf("\nPROSTŘEDÍ\n", start) - start);
        for (const char *status : {"0", "1", "2", "64"})
            QVERIFY2(QRegularExpression("\\n       " + QString(status) + "\\s").match(part).hasMatch(),
                     status);
        QCOMPARE(run(cli(), {"numbers", "--first", "Jan"}).exitCode, 0);
        QCOMPARE(run(cli(), {"numbers", "--day", "32"}).exitCode, 2);
        QCOMPARE(run(cli(), {"numbers", "--no-such-option"}).exitCode, 64);
        QCOMPARE(run(cli(), {"numbers", "--csv", "/no/such/file.csv"}).exitCode, 1);
    }
};

QTEST_GUILESS_MAIN(TestCliDocumentation)
#include "tst_cli_documentation.moc"
