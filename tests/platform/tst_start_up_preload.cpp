// The start-up's helper thread: made before the application, as main() makes it, and the
// application, its fonts and its pictures as they are without it.
#include "platform/start_up_preload.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QThread>
#include <QtTest>

#include <cstdlib>
#include <cstring>

extern char **environ;

using namespace zv;

namespace {

const char *const StartupId = "zv-start-up-preload-test";

// The environment's last entry once the helper has started (before anything else changes it).
QByteArray lastEntryAtStart;

QByteArray lastEntry()
{
    char **last = environ;
    while (last[1])
        ++last;
    return QByteArray(*last);
}

QString sourceFile(const char *relative)
{
    return qEnvironmentVariable("ZV_SOURCE_DIR") + QLatin1Char('/') + QLatin1String(relative);
}

} // namespace

class TestStartUpPreload : public QObject {
    Q_OBJECT

  public:
    explicit TestStartUpPreload(StartUpPreload &preload) : mPreload(preload) {}

  private slots:
    void theApplicationKeepsTheMainThread();
    void startupIdIsKeptAndPutLast();
    void theFontDatabaseFindsTheInstalledFaces();
    void everyPictureFormatReadsInTheMainThread_data();
    void everyPictureFormatReadsInTheMainThread();
    void withoutTheApplicationTheHelperStopsAfterFontconfig();

  private:
    StartUpPreload &mPreload;
};

void TestStartUpPreload::theApplicationKeepsTheMainThread()
{
    // The helper may not become Qt's main thread: the application, its objects and its timers
    // live in the thread that runs main().
    QCOMPARE(QCoreApplication::instance()->thread(), QThread::currentThread());
    QCOMPARE(this->thread(), QThread::currentThread());
}

void TestStartUpPreload::startupIdIsKeptAndPutLast()
{
    QCOMPARE(qgetenv("DESKTOP_STARTUP_ID"), QByteArray(StartupId));
    QCOMPARE(lastEntryAtStart, QByteArray("DESKTOP_STARTUP_ID=") + StartupId);
    QCOMPARE(qgetenv("ZV_START_UP_PRELOAD_AFTER"), QByteArray("1")); // the entry it moved past
}

void TestStartUpPreload::theFontDatabaseFindsTheInstalledFaces()
{
    mPreload.wait();
    const QStringList families = QFontDatabase::families();
    QVERIFY(families.contains(QStringLiteral("Liberation Sans")));
    QVERIFY(families.contains(QStringLiteral("Liberation Serif")));
    QFont serif(QStringLiteral("Liberation Serif"));
    serif.setPixelSize(20);
    QCOMPARE(QFontInfo(serif).family(), QStringLiteral("Liberation Serif"));
}

void TestStartUpPreload::everyPictureFormatReadsInTheMainThread_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("bmp") << sourceFile("res/data/zorvandel plocha.bmp") << QByteArray("bmp")
                         << QSize(633, 374);
    QTest::newRow("gif") << sourceFile("res/data/zvpozadi.gif") << QByteArray("gif") << QSize();
    QTest::newRow("png") << sourceFile("res/icons/icon138.png") << QByteArray("png") << QSize(24, 24);
}

void TestStartUpPreload::everyPictureFormatReadsInTheMainThread()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    mPreload.wait();
    // The plugins the helper loaded serve the main thread: the format is found from the content.
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    QVERIFY2(reader.canRead(), qPrintable(file));
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    QVERIFY(!image.isNull());
    if (size.isValid()) QCOMPARE(image.size(), size);
    QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
}

void TestStartUpPreload::withoutTheApplicationTheHelperStopsAfterFontconfig()
{
    // A helper that is never told of an application (the program ended before it made one):
    // waiting for it returns, twice, and the environment is left as it was.
    qunsetenv("DESKTOP_STARTUP_ID");
    char **before = environ;
    int count = 0;
    while (before[count])
        ++count;
    {
        StartUpPreload early;
        early.wait();
        early.wait();
    }
    int after = 0;
    while (environ[after])
        ++after;
    QCOMPARE(after, count);
    QVERIFY(!qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
}

int main(int argc, char *argv[])
{
    // As main() starts the program: the helper first, the application beside it.
    qputenv("DESKTOP_STARTUP_ID", StartupId);
    qputenv("ZV_START_UP_PRELOAD_AFTER", "1"); // an entry after it, which must not be lost
    StartUpPreload preload;
    lastEntryAtStart = lastEntry();
    QApplication application(argc, argv);
    preload.applicationStarted();
    TestStartUpPreload test(preload);
    const int status = QTest::qExec(&test, argc, argv);
    preload.wait();
    return status;
}

#include "tst_start_up_preload.moc"
