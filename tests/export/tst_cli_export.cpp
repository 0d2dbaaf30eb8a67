// zorvandel-cli page and site: the same files as the menu commands, their refusals and their errors.
#include "expected_pages.h"

#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run cli(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess p;
    p.start(qEnvironmentVariable("ZV_CLI"), arguments);
    if (!input.isEmpty()) p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) qFatal("zorvandel-cli did not finish");
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing: ") + path.toUtf8() + ">";
    return file.readAll();
}

QString dataFolder()
{
    return qEnvironmentVariable("XDG_DATA_HOME") + "/Zorvandel";
}

// What the installation leaves in the data folder.
void installPictures()
{
    QDir().mkpath(dataFolder());
    for (const char *name : {"zvpozadi.gif", "zvnadpis.gif"}) {
        QFile::remove(dataFolder() + "/" + name);
        QVERIFY(QFile::copy(qEnvironmentVariable("ZV_SOURCE_DIR") + "/res/data/" + name,
                            dataFolder() + "/" + name));
    }
}

const QString WebAddress = "https://www.zorvandel.cz/";

} // namespace

class TestCliExport : public QObject {
    Q_OBJECT

  private slots:
    void init()
    {
        QDir(dataFolder()).removeRecursively();
        QDir().mkpath(dataFolder());
    }

    void page()
    {
        QTemporaryDir install;
        const Run r = cli({"page", "--first", "Jan", "--surname", "Novák", "--day", "5", "--month", "12",
                           "--year", "1970", "--install-folder", install.path()});
        QCOMPARE(r.status, 0);
        const QString page = install.path() + "/Html/Jan  Novák/Jan  Novák.htm";
        QCOMPARE(r.out, page + "\n");
        QCOMPARE(readFile(page),
                 expected::page({"Jan  Novák",
                                 "5.12.1970",
                                 "7",
                                 "5",
                                 "7",
                                 "5",
                                 {0, 3, 1, 0, 1, 2, 1, 0, 0, 0},
                                 {"", "37.5", "12.5", "0.0", "12.5", "25.0", "12.5", "0.0", "0.0", "0.0"}}));
        // The diagram window's picture: a BMP of the 406 x 405 pixels the window's first paint captures.
        const QByteArray picture = readFile(install.path() + "/Html/Jan  Novák/zvdiagram.bmp");
        QVERIFY(picture.startsWith("BM"));
        QCOMPARE(qFromLittleEndian<qint32>(picture.constData() + 18), 406);
        QCOMPARE(qFromLittleEndian<qint32>(picture.constData() + 22), 405);
    }

    // A name without a single letter makes no picture: the one in the data folder is another
    // person's and stays out of the page's folder. The diagram's message goes to stderr.
    void pageWithoutLetters()
    {
        QTemporaryDir install;
        QFile other(dataFolder() + "/zvdiagram.bmp");
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("BM another person");
        other.close();
        const Run r = cli({"page", "--first", "123", "--install-folder", install.path()});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err,
                 QString("V textovém poli není ani jeden smysluplný znak, ze kterého by mohl být vytvořen "
                         "diagram jména\n"));
        QCOMPARE(r.out, install.path() + "/Html/123  /123  .htm\n");
        QVERIFY(!QFileInfo::exists(install.path() + "/Html/123  /zvdiagram.bmp"));
        QCOMPARE(readFile(r.out.trimmed()),
                 expected::page({"123  ",
                                 "X.X.X",
                                 "0",
                                 "X",
                                 "X",
                                 "",
                                 {},
                                 {"", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"}}));
    }

    // A name with "<" and "/" stays inside the "Html" folder and is escaped in the page.
    void pageOfAnOddName()
    {
        QTemporaryDir install;
        const Run r = cli({"page", "--first", "a/b", "--surname", "<c>", "--install-folder", install.path()});
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, install.path() + "/Html/a_b  <c>/a_b  <c>.htm\n");
        QVERIFY(readFile(r.out.trimmed()).contains("<B>a/b  &lt;c&gt;</B><BR>"));
    }

    void pageRefused()
    {
        QTemporaryDir install;
        const Run r = cli({"page", "--day", "5", "--install-folder", install.path()});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err, QString("Vytvořit html stránku bez uvedení jména nemá valný smysl.\n"));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(QDir(install.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
        QCOMPARE(cli({"page", "--first", "Jan"}).status, 64);
    }

    void pageNotWritable()
    {
        QTemporaryDir install;
        const QString page = install.path() + "/Html/Jan  /Jan  .htm";
        QVERIFY(QDir().mkpath(page));
        const Run r = cli({"page", "--first", "Jan", "--install-folder", install.path()});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(page), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }

    void site_data()
    {
        QTest::addColumn<bool>("csv");
        QTest::newRow("--person") << false;
        QTest::newRow("--csv") << true;
    }

    void site()
    {
        QFETCH(bool, csv);
        installPictures();
        QTemporaryDir chosen;
        const QStringList rows{"Karel,,Novák,21,3,", ",,Malá,,,", "Jan,Karel,Novák,31,12,10000",
                               "Čeněk,,Bílý,5,,"};
        QStringList arguments{"site", "--folder", chosen.path()};
        QByteArray input;
        if (csv) {
            arguments << "--csv"
                      << "-";
            input = rows.join("\n").toUtf8() + "\n";
        } else {
            for (const QString &row : rows)
                arguments << "--person" << row;
        }
        const Run r = cli(arguments, input);
        QCOMPARE(r.status, 0);
        const QString www = chosen.path() + "/Zorvandel WWW";
        QCOMPARE(r.out, www + "/index.htm\n");
        // The list's order: alphabetical, Č after C.
        QCOMPARE(readFile(www + "/index.htm"), expected::index({{"Čeněk  Bílý", "5.X.X"},
                                                                {"Jan Karel Novák", "31.12.10000"},
                                                                {"Karel  Novák", "21.3.X"},
                                                                {"Malá", "X.X.X"}},
                                                               WebAddress));
        QCOMPARE(readFile(www + "/zvnadpis.gif"),
                 readFile(qEnvironmentVariable("ZV_SOURCE_DIR") + "/res/data/zvnadpis.gif"));
        QCOMPARE(readFile(www + "/Malá/Malá.htm"),
                 expected::page({"Malá",
                                 "X.X.X",
                                 "9",
                                 "X",
                                 "X",
                                 "",
                                 {0, 2, 0, 1, 1, 0, 0, 0, 0, 0},
                                 {"", "50.0", "0.0", "25.0", "25.0", "0.0", "0.0", "0.0", "0.0", "0.0"}}));
        QCOMPARE(
            readFile(www + "/Karel  Novák/Karel  Novák.htm"),
            expected::page({"Karel  Novák",
                            "21.3.X",
                            "2",
                            "3",
                            "6",
                            "21",
                            {0, 2, 2, 1, 1, 2, 1, 0, 0, 1},
                            {"", "20.0", "20.0", "10.0", "10.0", "20.0", "10.0", "0.0", "0.0", "10.0"}}));
    }

    void siteRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters")
            << QStringList{"--person", "Jan,,Novák,,,", "--person", "Jan2,,Novák,,,"} << 2
            << "řádek 2: V polích se jmény jsou nesprávné znaky. Vyplňujte prosím pouze česká "
               "písmena.";
        QTest::newRow("day 05") << QStringList{"--person", "Jan,,Novák,05,,"} << 2
                                << "řádek 1: Uvedli jste špatné údaje v polích s datem. Zkuste to znovu.";
        QTest::newRow("no name")
            << QStringList{"--person", ",,,5,5,1970"} << 2
            << "řádek 1: Není uvedeno žádné jméno. Nemá smysl vytvářet stránku beze jména.";
        QTest::newRow("five fields") << QStringList{"--person", "Jan,,Novák,,"} << 2 << "řádek 1: ";
        QTest::newRow("neither") << QStringList{} << 64 << "";
        QTest::newRow("both") << QStringList{"--person", "Jan,,Novák,,,", "--csv", "-"} << 64 << "";
    }

    void siteRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        installPictures();
        QTemporaryDir chosen;
        const Run r = cli(QStringList{"site", "--folder", chosen.path()} + arguments);
        QCOMPARE(r.status, status);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
        QCOMPARE(QDir(chosen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }

    void siteWithoutPictures()
    {
        QTemporaryDir chosen;
        const Run r = cli({"site", "--folder", chosen.path(), "--person", "Jan,,Novák,,,"});
        QCOMPARE(r.status, 2);
        QCOMPARE(r.err, QString("Přeinstalujte prosím tento program, při běhu došlo k chybě, která brání "
                                "pokračování programu.\n"));
        QCOMPARE(QDir(chosen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }

    // A site folder that cannot be made: exit 1 naming index.htm, nothing printed.
    void siteNotWritable()
    {
        installPictures();
        QTemporaryDir chosen;
        QFile blocker(chosen.path() + "/Zorvandel WWW");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const Run r = cli({"site", "--folder", chosen.path(), "--person", "Jan,,Novák,,,"});
        QCOMPARE(r.status, 1);
        QVERIFY2(r.err.contains(chosen.path() + "/Zorvandel WWW/index.htm"), qPrintable(r.err));
        QVERIFY(r.out.isEmpty());
    }
};

QTEST_MAIN(TestCliExport)
#include "tst_cli_export.moc"
