// The start-up's helper thread: made before the application, as main() makes it, and the
// application, its fonts and its pictures as they are without it.
#include "platform/start_up_preload.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QImageReader>
#include <QThread>
#include <QtTest>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

#include <sched.h>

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

// The processors each thread of the program may run on.
QList<cpu_set_t> threadProcessors()
{
    QList<cpu_set_t> sets;
    for (const QString &task :
         QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(static_cast<pid_t>(task.toInt()), sizeof set, &set) == 0) sets.append(set);
    }
    return sets;
}

QString sourceFile(const char *relative)
{
    return qEnvironmentVariable("ZV_SOURCE_DIR") + QLatin1Char('/') + QLatin1String(relative);
}

} // namespace

class TestStartUpPreload : public QObject {
    Q_OBJECT

  public:
    TestStartUpPreload(StartUpPreload &preload, const cpu_set_t &processors)
        : mPreload(preload), mProcessors(processors)
    {
    }

  private slots:
    void theApplicationKeepsTheMainThread();
    void startUpRunsOnOneProcessorUntilItIsOver();
    void theHelperRanBesideTheApplication();
    void withAStartupIdThereIsNoHelper_data();
    void withAStartupIdThereIsNoHelper();
    void theFontDatabaseFindsTheInstalledFaces();
    void everyPictureFormatReadsInTheMainThread_data();
    void everyPictureFormatReadsInTheMainThread();
    void withoutTheApplicationTheHelperStopsAfterFontconfig();

  private:
    StartUpPreload &mPreload;
    cpu_set_t mProcessors; // the test program's before the helper
};

void TestStartUpPreload::theApplicationKeepsTheMainThread()
{
    // The helper may not become Qt's main thread: the application, its objects and its timers
    // live in the thread that runs main().
    QCOMPARE(QCoreApplication::instance()->thread(), QThread::currentThread());
    QCOMPARE(this->thread(), QThread::currentThread());
}

void TestStartUpPreload::startUpRunsOnOneProcessorUntilItIsOver()
{
    // Every thread runs on the one processor main() started on until start-up is over, a thread
    // made meanwhile too; then each may run on every processor the program might before.
    std::mutex mutex;
    std::condition_variable changed;
    bool begun = false;
    bool over = false;
    bool done = false;
    cpu_set_t madeDuring;
    cpu_set_t madeAfter;
    std::thread made([&] {
        sched_getaffinity(0, sizeof madeDuring, &madeDuring);
        std::unique_lock lock(mutex);
        begun = true;
        changed.notify_all();
        changed.wait(lock, [&] { return over; });
        sched_getaffinity(0, sizeof madeAfter, &madeAfter);
        done = true;
        changed.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return begun; });
    }
    const QList<cpu_set_t> during = threadProcessors();
    QVERIFY(during.size() >= 2); // the main thread and the one just made
    const bool several = CPU_COUNT(&mProcessors) >= 2;
    // A program that may use one processor only is left as it is.
    QCOMPARE(StartUpPreload::onOneProcessor(), several);
    for (const cpu_set_t &set : during) {
        QCOMPARE(CPU_COUNT(&set), 1);
        QVERIFY(CPU_EQUAL(&set, &during.first()));
        cpu_set_t within;
        CPU_AND(&within, &set, &mProcessors);
        QVERIFY(CPU_EQUAL(&within, &set));
    }

    StartUpPreload::startUpOver();
    {
        std::unique_lock lock(mutex);
        over = true;
        changed.notify_all();
        changed.wait(lock, [&] { return done; });
    }
    made.join();
    QVERIFY(!StartUpPreload::onOneProcessor());
    QCOMPARE(CPU_COUNT(&madeDuring), 1);
    QVERIFY(CPU_EQUAL(&madeAfter, &mProcessors));
    for (const cpu_set_t &set : threadProcessors())
        QVERIFY(CPU_EQUAL(&set, &mProcessors));
    // Once over, it stays over.
    StartUpPreload::startUpOver();
    cpu_set_t now;
    QVERIFY(sched_getaffinity(0, sizeof now, &now) == 0);
    QVERIFY(CPU_EQUAL(&now, &mProcessors));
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
    cpu_set_t processors;
    CPU_ZERO(&processors);
    sched_getaffinity(0, sizeof processors, &processors);
    StartUpPreload preload;
    QApplication application(argc, argv);
    TestStartUpPreload test(preload, processors);
    const int status = QTest::qExec(&test, argc, argv);
    preload.wait();
    return status;
}

#include "tst_start_up_preload.moc"
