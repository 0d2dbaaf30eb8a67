// zorvandel-cli diagram: the very file a diagram window writes at its first paint, for both diagrams
// and every display depth; refusals, usage errors and files that cannot be written.
#include "diagram/diagram_window.h"
#include "diagram/dib_image.h"
#include "platform/data_folder.h"
#include "platform/display.h"
#include "platform/message_box.h"
#include "platform/qt_text.h"

#include "diagram_pixels.h"
#include "platform/seam.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace zv;
using namespace diagram_pixels;

namespace {

struct Run {
    int status = -1;
    QByteArray err;
};

Run cli(const QStringList &arguments)
{
    QProcess p;
    p.start(qEnvironmentVariable("ZV_CLI"), QStringList{"diagram"} + arguments);
    if (!p.waitForFinished(30000)) qFatal("zorvandel-cli did not finish");
    return {p.exitCode(), p.readAllStandardError()};
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What a window opened by the HTML export writes into the data folder on a display of that depth.
QByteArray windowFile(const std::string &fullName, const std::string &birthDate, DiagramMode mode, int depth)
{
    ScopedSeam display;
    display.displayBitsPerPixel = depth;
    QFile::remove(dataFolder() + "/zvdiagram.bmp");
    QPointer<DiagramWindow> window = new DiagramWindow(fullName, birthDate, mode, true, nullptr);
    window->paintNow();
    delete window.data();
    return readFile(dataFolder() + "/zvdiagram.bmp");
}

} // namespace

class TestCliDiagram : public QObject {
    Q_OBJECT

    // No box stops a test.
    ScopedSeam mSeam;

  private slots:
    void initTestCase()
    {
        mSeam.messageBox = [](const MessageBoxRequest &) { return IdOk; };
    }

    void theWindowsOwnFile_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("depth");
        QTest::newRow("full 24") << "full" << 24;
        QTest::newRow("male-female 24") << "male-female" << 24;
        QTest::newRow("full 16") << "full" << 16;
        QTest::newRow("full 32") << "full" << 32;
        QTest::newRow("full 8: the placeholder") << "full" << 8;
    }

    void theWindowsOwnFile()
    {
        QFETCH(QString, mode);
        QFETCH(int, depth);
        QTemporaryDir dir;
        const QString out = dir.filePath("d.bmp");
        const Run run = cli({"--first", "Jan", "--surname", "Novák", "--day", "5", "--month", "12", "--year",
                             "1970", "--mode", mode, "--out", out, "--depth", QString::number(depth)});
        QCOMPARE(run.status, 0);
        const DiagramMode m = mode == "full" ? DiagramMode::Full : DiagramMode::MaleFemale;
        const QByteArray expected = windowFile(fromQString(QString::fromUtf8("Jan  Novák")),
                                               m == DiagramMode::Full ? "5.12.1970" : "", m, depth);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(readFile(out), expected);
        if (depth == 8) {
            QVERIFY(QString::fromUtf8(run.err).contains(
                QString::fromUtf8("Máte nastaveno prostředí na zobrazování 256 barev.")));
            QCOMPARE(readFile(out).size(), 1078 + 408 * 405);
        } else {
            QVERIFY(run.err.isEmpty());
        }
    }

    void anImageViewerShowsTheDiagram()
    {
        QTemporaryDir dir;
        const QString full = dir.filePath("d.bmp");
        const QString maleFemale = dir.filePath("mf.bmp");
        QCOMPARE(cli({"--first", "Jan", "--surname", "Novák", "--out", full, "--depth", "24"}).status, 0);
        QCOMPARE(cli({"--first", "Jan", "--surname", "Novák", "--out", maleFemale, "--mode", "male-female"})
                     .status,
                 0);
        QImageReader reader(full);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(406, 405));
        keep(image, "cli_full");
        QCOMPARE(at(image, 20, 20), rgb(70, 70, 70));
        // Jan Novák: the green links 2-5 and 4-5 ... are there in the full diagram only.
        const QImage other = QImage(maleFemale).convertToFormat(QImage::Format_RGB32);
        keep(other, "cli_male_female");
        QVERIFY(count(image, rgb(0, 190, 80)) > 50);
        QCOMPARE(count(other, rgb(0, 190, 80)), 0);
        QVERIFY(count(other, rgb(0, 255, 255)) > 50);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("person");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << QStringList{"--day", "5"}
                                 << "Nejdříve uveďte nějaké jméno, aby se mohl diagram jména vytvořit.";
        QTest::newRow("no name, male-female")
            << QStringList{"--mode", "male-female"} << "Nemůžu vytvořit diagram jména, protože není uvedeno.";
        QTest::newRow("no letter")
            << QStringList{"--first", "12", "--surname", "3"}
            << "V textovém poli není ani jeden smysluplný znak, ze kterého by mohl být "
               "vytvořen diagram jména";
        QTest::newRow("day above 31") << QStringList{"--first", "Jan", "--day", "32"} << "";
    }

    void refusals()
    {
        QFETCH(QStringList, person);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString out = dir.filePath("d.bmp");
        const Run run = cli(person + QStringList{"--out", out});
        QCOMPARE(run.status, 2);
        if (!message.isEmpty()) QCOMPARE(QString::fromUtf8(run.err).trimmed(), message);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(!QFile::exists(out));
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("no --out") << QStringList{"--first", "Jan"};
        QTest::newRow("depth 12") << QStringList{"--first", "Jan", "--out", "x.bmp", "--depth", "12"};
        QTest::newRow("unknown mode") << QStringList{"--first", "Jan", "--out", "x.bmp", "--mode", "half"};
        QTest::newRow("stray argument") << QStringList{"--first", "Jan", "--out", "x.bmp", "more"};
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QTemporaryDir dir;
        const QString start = QDir::currentPath();
        QDir::setCurrent(dir.path());
        const Run run = cli(arguments);
        QDir::setCurrent(start);
        QCOMPARE(run.status, 64);
        QVERIFY(!run.err.isEmpty());
        QVERIFY(!QFile::exists(dir.filePath("x.bmp")));
    }

    void anUnwritableFileIsNamed()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("missing/d.bmp");
        const Run run = cli({"--first", "Jan", "--out", out});
        QCOMPARE(run.status, 1);
        QVERIFY(QString::fromUtf8(run.err).contains(out));
        // A folder in the file's place stays as it was.
        QVERIFY(QDir(dir.path()).mkdir("d.bmp"));
        const Run onFolder = cli({"--first", "Jan", "--out", dir.filePath("d.bmp")});
        QCOMPARE(onFolder.status, 1);
        QVERIFY(QFileInfo(dir.filePath("d.bmp")).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void aRelativeFileIsWrittenWhereItIsRun()
    {
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(qEnvironmentVariable("ZV_CLI"), {"diagram", "--first", "Eva", "--out", "eva.bmp"});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(readFile(dir.filePath("eva.bmp")).left(2), QByteArray("BM"));
        // The data folder is not the command's business.
        QVERIFY(!QFile::exists(dataFolder() + "/zvdiagram.bmp") ||
                readFile(dataFolder() + "/zvdiagram.bmp") != readFile(dir.filePath("eva.bmp")));
    }
};

QTEST_MAIN(TestCliDiagram)
#include "tst_cli_diagram.moc"
