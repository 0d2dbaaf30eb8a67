// zorvandel-cli print: the printed page as a picture and as a PDF through the print job.
#include "pdf_tools.h"
#include "print_pixels.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace print_pixels;

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run runProgram(const QString &program, const QStringList &arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000)) qFatal("%s did not finish", qPrintable(program));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

Run cli(const QStringList &arguments)
{
    return runProgram(qEnvironmentVariable("ZV_CLI"), QStringList{"print"} + arguments);
}

const QStringList JanNovak{"--first", "Jan",     "--surname", "Novák",  "--day",
                           "5",       "--month", "12",        "--year", "1970"};
const QStringList OlgaKuba{"--first", "Olga", "--surname", "Kuba"};

const QRgb White = rgb(255, 255, 255);
const QRgb Black = rgb(0, 0, 0);
const QRgb DarkGrey = rgb(70, 70, 70);
const QRgb Blue = rgb(0, 0, 255);

bool ink(QRgb p)
{
    return p != 0xffffff;
}

bool colourful(QRgb p)
{
    return !(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p));
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

} // namespace

class TestCliPrint : public QObject {
    Q_OBJECT

  private slots:
    void pngOfTheA4PageAt600Dpi()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("page.png");
        const Run run =
            cli(JanNovak + QStringList{"--statistics", "--birth-date", "--png", path, "--height", "6814"});
        QCOMPARE(run.status, 0);
        QCOMPARE(run.err, QString());
        const QImage page = QImage(path).convertToFormat(QImage::Format_RGB32);
        // The page's width is trunc(6814 x 0.7070707).
        QCOMPARE(page.size(), QSize(4817, 6814));

        // Grid origin (1204, 2345), cell 803, grid pen 22 centred on each line.
        const int L = 1204, T = 2345, c = 803;
        for (int i = 0; i <= 3; ++i) {
            QCOMPARE(at(page, L + i * c - 11, T + 30), Black);
            QCOMPARE(at(page, L + i * c + 10, T + 30), Black);
            QVERIFY(at(page, L + i * c - 12, T + 30) != Black);
            QVERIFY(at(page, L + i * c + 11, T + 30) != Black);
            QCOMPARE(at(page, L + 30, T + i * c - 11), Black);
            QCOMPARE(at(page, L + 30, T + i * c + 10), Black);
            QVERIFY(at(page, L + 30, T + i * c - 12) != Black);
            QVERIFY(at(page, L + 30, T + i * c + 11) != Black);
        }
        QCOMPARE(at(page, L + 40, T + 40), DarkGrey);

        // The three rings of 1 (the bottom left cell): the cell shrunk by 275 and grown by 22, 45
        // and 68, drawn with the unit pen of 11 pixels; dark grey between them.
        const int cell1Left = L, middle = T + 2 * c + 401;
        for (int inset : {253, 230, 207}) {
            QCOMPARE(at(page, cell1Left + inset, middle), Blue);
            QCOMPARE(at(page, cell1Left + inset - 5, middle), Blue);
            QCOMPARE(at(page, cell1Left + inset + 5, middle), Blue);
            QCOMPARE(at(page, cell1Left + inset - 12, middle), DarkGrey);
        }
        QCOMPARE(at(page, cell1Left + 207 - 30, middle), DarkGrey);

        // The name's band 917..1881, the subtitle ending at 1537, the date at 1697.
        QVERIFY(!boundingBox(page, ink, QRect(0, 1300, 4817, 180)).isNull());
        QVERIFY(!boundingBox(page, ink, QRect(0, 1492, 4817, 45)).isNull());
        QVERIFY(!boundingBox(page, ink, QRect(0, 1606, 4817, 91)).isNull());
        QVERIFY(boundingBox(page, ink, QRect(0, 0, 4817, 1280)).isNull());
        // Nine lines of statistics from 5110, 114 pixels apart, column 1 at 917, column 2 at 2522.
        const QRect column1 = boundingBox(page, ink, QRect(0, 4800, 2522, 2014));
        QVERIFY(column1.left() >= 917 && column1.left() < 937);
        QVERIFY(column1.top() >= 5110 && column1.top() < 5150);
        QVERIFY(column1.bottom() > 5110 + 8 * 114 && column1.bottom() < 5110 + 9 * 114);
        QVERIFY(!boundingBox(page, ink, QRect(2522, 5110, 2295, 114)).isNull());
    }

    void pngOptions_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("name");
        QTest::addColumn<bool>("colours");
        QTest::addColumn<QRgb>("gridBackground");
        QTest::newRow("defaults") << QStringList() << true << true << DarkGrey;
        QTest::newRow("no name") << QStringList{"--no-name"} << false << true << DarkGrey;
        QTest::newRow("black and white") << QStringList{"--black-and-white"} << true << false << DarkGrey;
        QTest::newRow("white background") << QStringList{"--white-background"} << true << true << White;
    }
    void pngOptions()
    {
        QFETCH(QStringList, options);
        QFETCH(bool, name);
        QFETCH(bool, colours);
        QFETCH(QRgb, gridBackground);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.png");
        // 594 rows: two pixels per page unit; the grid at (105, 148 + 56), cells of 70.
        QCOMPARE(cli(JanNovak + options + QStringList{"--png", path, "--height", "594"}).status, 0);
        const QImage page = QImage(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(page.size(), QSize(420, 594));
        // The name of 18 pixels centred in the band 80..164; the subtitle ends at 134.
        QCOMPARE(!boundingBox(page, ink, QRect(0, 100, 420, 28)).isNull(), name);
        QCOMPARE(!boundingBox(page, colourful).isNull(), colours);
        QCOMPARE(at(page, 105 + 5, 204 + 5), gridBackground);
    }

    void pdfThroughThePrintJob()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Olga Kuba.pdf");
        const Run run = cli(OlgaKuba + QStringList{"--statistics", "--pdf", path});
        QCOMPARE(run.status, 0);
        QCOMPARE(filesIn(dir.path()), QStringList{"Olga Kuba.pdf"});
        // Made as any new file is, not as a private temporary one.
        QFile probe(dir.filePath("probe"));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        QCOMPARE(QFileInfo(path).permissions(), probe.permissions());
        probe.remove();
        QCOMPARE(pdf_tools::info(path, "Pages"), QString("1"));
        QVERIFY(pdf_tools::info(path, "Page size").contains("A4"));
        QCOMPARE(pdf_tools::info(path, "Title"), QString("Zorvandel v1.0 - Olga  Kuba"));

        // The text can be taken out: the name, the subtitle and the statistics (2 of 8 letters are 3).
        const QString text = pdf_tools::text(path);
        QVERIFY2(text.contains("Olga Kuba") || text.contains("Olga  Kuba"), qPrintable(text));
        QVERIFY(text.contains("(úplný diagram jména)"));
        QVERIFY(text.contains(
            QRegularExpression("Číslo 3:\\s+absolutní četnost: 2,\\s+relativní četnost \\(%\\): 25.0")));
        QVERIFY(text.contains(
            QRegularExpression("Číslo 9:\\s+absolutní četnost: 0,\\s+relativní četnost \\(%\\): 0.0")));

        // Qt's PDF printer: A4 at 1200 dots per inch with margins of 10 points. The page of the printable
        // height H: W = trunc(H x 0.7070707), the grid at (W / 4, H / 4 + trunc(0.8 c)), c = (W - 2 (W / 4))
        // / 3.
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                 QPageLayout::Point);
        const QRect printable = layout.paintRectPixels(1200);
        const int H = printable.height();
        const int W = static_cast<int>(static_cast<float>(H) * 0.7070707f);
        const int c = (W - 2 * (W / 4)) / 3;
        const int L = printable.x() + W / 4;
        const int T = printable.y() + H / 4 + static_cast<int>(0.8 * c);
        const int gridPen = static_cast<int>(static_cast<float>(H) / 297.0f);

        // Rendered at 150 dots per inch: one pixel for eight of the printer's.
        const QImage page = pdf_tools::page(path, 150);
        keep(page, "pdf-page");
        QVERIFY(!page.isNull());
        auto px = [](double printerPixels) { return static_cast<int>(printerPixels / 8.0); };
        const int half = gridPen / 16; // a pixel or two inside the line's half width
        for (int i = 0; i <= 3; ++i) {
            QCOMPARE(at(page, px(L + i * c), px(T + 40)), Black);
            QCOMPARE(at(page, px(L + 40), px(T + i * c)), Black);
            QVERIFY(at(page, px(L + i * c) - half - 4, px(T + 300)) != Black);
        }
        QCOMPARE(at(page, px(L + 100), px(T + 100)), DarkGrey);
        QCOMPARE(at(page, px(L) - 10, px(T + 100)), White);
        // The two a of Olga Kuba give 1 two rings: the cell shrunk by 12 units and grown by one and by
        // two units, seen on the cell's middle row; dark grey outside them.
        const double u = static_cast<float>(H) / 297.0f;
        const int cell1Middle = T + 2 * c + c / 2;
        const int ring1 =
            L + static_cast<int>(12 * static_cast<float>(u)) - static_cast<int>(static_cast<float>(u));
        const int ring2 =
            L + static_cast<int>(12 * static_cast<float>(u)) - static_cast<int>(2 * static_cast<float>(u));
        QCOMPARE(at(page, px(ring1), px(cell1Middle)), Blue);
        QCOMPARE(at(page, px(ring2), px(cell1Middle)), Blue);
        QCOMPARE(at(page, px(ring2 - u), px(cell1Middle)), DarkGrey);
    }

    void birthDateLine_data()
    {
        QTest::addColumn<QStringList>("person");
        QTest::addColumn<QString>("line");
        QTest::newRow("full date") << QStringList{"--day", "5", "--month", "12", "--year", "1970"}
                                   << "Datum narození: 5.12.1970";
        QTest::newRow("no day") << QStringList{"--month", "5", "--year", "1990"}
                                << "Datum narození: X.5.1990";
        QTest::newRow("no date") << QStringList{} << QString();
        // The diagram of male and female numbers is opened without a date.
        QTest::newRow("male and female")
            << QStringList{"--day", "5", "--month", "12", "--year", "1970", "--mode", "male-female"}
            << "Datum narození:";
    }
    void birthDateLine()
    {
        QFETCH(QStringList, person);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.pdf");
        QCOMPARE(cli(QStringList{"--first", "Jan", "--birth-date", "--pdf", path} + person).status, 0);
        const QStringList lines = pdf_tools::text(path).split('\n');
        const QStringList dates = lines.filter("Datum narození");
        QCOMPARE(dates, line.isEmpty() ? QStringList() : QStringList{line});
    }

    void refusedPeople_data()
    {
        QTest::addColumn<QStringList>("person");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << QStringList{"--day", "5"}
                                 << "Nejdříve uveďte nějaké jméno, aby se mohl diagram jména vytvořit.";
        QTest::newRow("no name, male and female")
            << QStringList{"--mode", "male-female"} << "Nemůžu vytvořit diagram jména, protože není uvedeno.";
        QTest::newRow("digits only")
            << QStringList{"--first", "123"}
            << "V textovém poli není ani jeden smysluplný znak, ze kterého by mohl být "
               "vytvořen diagram jména";
        QTest::newRow("month 13") << QStringList{"--first", "Jan", "--month", "13"}
                                  << "Asi jste se spletli, udávejte kalendářní měsíce";
    }
    void refusedPeople()
    {
        QFETCH(QStringList, person);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const Run run = cli(person + QStringList{"--png", dir.filePath("page.png"), "--height", "297"});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QCOMPARE(filesIn(dir.path()), QStringList());
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no output") << QStringList{};
        QTest::newRow("both outputs") << QStringList{"--pdf", "a.pdf", "--png", "a.png", "--height", "100"};
        QTest::newRow("png without height") << QStringList{"--png", "a.png"};
        QTest::newRow("height of zero") << QStringList{"--png", "a.png", "--height", "0"};
        QTest::newRow("height not a number") << QStringList{"--png", "a.png", "--height", "A4"};
        QTest::newRow("height for a pdf") << QStringList{"--pdf", "a.pdf", "--height", "100"};
        QTest::newRow("unknown mode") << QStringList{"--mode", "half", "--pdf", "a.pdf"};
        QTest::newRow("unknown option") << QStringList{"--colour", "--pdf", "a.pdf"};
    }
    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(qEnvironmentVariable("ZV_CLI"), QStringList{"print", "--first", "Jan"} + arguments);
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 64);
        QVERIFY(!p.readAllStandardError().isEmpty());
        QCOMPARE(filesIn(dir.path()), QStringList());
    }

    void filesThatCannotBeWritten_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("png") << "png";
        QTest::newRow("pdf") << "pdf";
    }
    void filesThatCannotBeWritten()
    {
        QFETCH(QString, format);
        QTemporaryDir dir;
        const QString missing = dir.filePath("missing/page." + format);
        QStringList output{"--" + format, missing};
        if (format == "png")
            output << "--height"
                   << "297";
        Run run = cli(JanNovak + output);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(missing), qPrintable(run.err));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

        // A folder under the file's name stays a folder.
        const QString folder = dir.filePath("page." + format);
        QVERIFY(QDir().mkpath(folder));
        output[1] = folder;
        run = cli(JanNovak + output);
        QCOMPARE(run.status, 1);
        QVERIFY(run.err.contains(folder));
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"page." + format});
    }

    void aFullDisk_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("reason");
        QTest::newRow("pdf")
            << "pdf"
            << "Na disku není dostatek místa k ukončení tiskové úlohy. Uvolněte více místa na "
               "disku a pak pokus opakujte.";
        QTest::newRow("png") << "png" << QString();
    }
    void aFullDisk()
    {
        QFETCH(QString, format);
        QFETCH(QString, reason);
        // A small disk of its own, in a mount namespace of this test alone.
        if (runProgram("unshare", {"-rm", "true"}).status != 0)
            QSKIP("no mount namespace for a small disk here");
        QTemporaryDir dir;
        const QString disk = dir.filePath("disk");
        QVERIFY(QDir().mkpath(disk));
        const QString path = disk + "/page." + format;
        const QString script =
            "mount -t tmpfs -o size=24k tmpfs \"$1\" && printf old > \"$2\" && shift 2 && \"$@\"; status=$?; "
            "ls -A \"$DISK\"; cat \"$DISK/page.\"*; exit $status";
        QStringList arguments{"-rm",  "sh", "-c", script, "sh", disk, path, qEnvironmentVariable("ZV_CLI"),
                              "print"};
        arguments += JanNovak;
        arguments << "--statistics"
                  << "--" + format << path;
        if (format == "png")
            arguments << "--height"
                      << "3000";
        qputenv("DISK", disk.toLocal8Bit());
        const Run run = runProgram("unshare", arguments);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(path), qPrintable(run.err));
        if (!reason.isEmpty()) QVERIFY2(run.err.contains(reason), qPrintable(run.err));
        // The file that was there before is untouched, and nothing else is left on the disk.
        QCOMPARE(run.out, "page." + format + "\nold");
    }
};

QTEST_MAIN(TestCliPrint)
#include "tst_cli_print.moc"
