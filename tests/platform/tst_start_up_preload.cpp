// The start-up's helper thread: made before the application, as main() makes it, and the
// application, its fonts and its pictures as they are without it.
#include "platform/start_up_preload.h"

#include <QApplication>
#include <QFile>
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

int environmentEntries()
{
    int count = 0;
    while (environ[count])
        ++count;
    return count;
}

// Whether an image-format plugin is mapped into the process.
bool imagePluginLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return true; // cannot tell: fail the test that asks
    return maps.readAll().contains("/imageformats/");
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
    void theHelperRanBesideTheApplication();
    void withAStartupIdThereIsNoHelper_data();
    void withAStartupIdThereIsNoHelper();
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

void TestStartUpPreload::theHelperRanBesideTheApplication()
{
    // Nothing in this environment is taken out by the application: the helper started before it.
    QVERIFY(mPreload.started());
    mPreload.wait();
    // It left Qt's image-format plugins alone: nothing has read a picture yet, so none is loaded.
    QVERIFY(!imagePluginLoaded());
}

void TestStartUpPreload::withAStartupIdThereIsNoHelper_data()
{
    QTest::addColumn<QByteArray>("variable");
    QTest::newRow("X11 startup notification") << QByteArray("DESKTOP_STARTUP_ID");
    QTest::newRow("Wayland activation") << QByteArray("XDG_ACTIVATION_TOKEN");
}

void TestStartUpPreload::withAStartupIdThereIsNoHelper()
{
    // A variable that the application's platform takes out as it starts: the helper may not read the
    // environment meanwhile, so there is none, and the environment stays as it is.
    QFETCH(QByteArray, variable);
    qputenv(variable.constData(), StartupId);
    const int entries = environmentEntries();
    {
        StartUpPreload late;
        QVERIFY(!late.started());
        late.wait();
    }
    QCOMPARE(environmentEntries(), entries);
    QCOMPARE(qgetenv(variable.constData()), QByteArray(StartupId));
    qunsetenv(variable.constData());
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
    // The plugins load in the main thread for the first picture that needs them: the format is
    // found from the content.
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
    // A helper whose program ends before it made an application: waiting for it returns, twice, and
    // the environment is left as it was.
    qunsetenv("DESKTOP_STARTUP_ID");
    const int count = environmentEntries();
    {
        StartUpPreload early;
        QVERIFY(early.started());
        early.wait();
        early.wait();
    }
    QCOMPARE(environmentEntries(), count);
    QVERIFY(!qEnvironmentVariableIsSet("DESKTOP_STARTUP_ID"));
}

int main(int argc, char *argv[])
{
    // As main() starts the program from a terminal: the helper first, the application beside it.
    qunsetenv("DESKTOP_STARTUP_ID");
    qunsetenv("XDG_ACTIVATION_TOKEN");
    StartUpPreload preload;
    QApplication application(argc, argv);
    TestStartUpPreload test(preload);
    const int status = QTest::qExec(&test, argc, argv);
    preload.wait();
    return status;
}

#include "tst_start_up_preload.moc"
