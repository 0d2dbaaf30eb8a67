// Automation as a client meets it: the program started by the bus for "Zorvandel.Application", its
// main window on an X display of our own, objects created, held, released and dropped by clients that
// leave the bus; and the bus's activation file that makes the start possible.
#include "automation/czorvandel_dlg_auto_proxy.h"

#include "../desktop/x11_client.h"

#include <QtTest>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <sys/types.h>

using namespace zv;

namespace {

const QString Title = QStringLiteral("Zorvandel v1.0");
const QString Service = QString::fromLatin1(automation::Service);
const QString FactoryPath = QString::fromLatin1(automation::FactoryPath);
const QString FactoryInterface = QString::fromLatin1(automation::FactoryInterface);

QString program()
{
    return qEnvironmentVariable("ZV_PROGRAM");
}

// The main window of the running program, once it is on the screen.
std::uint32_t shownMainWindow(const X11 &x, int timeout = 20000)
{
    std::uint32_t found = 0;
    (void)QTest::qWaitFor(
        [&] {
            found = x.shownWithTitle(Title);
            return found != 0;
        },
        timeout);
    return found;
}

// A client of its own on the session bus.
struct Client {
    QString name;
    QDBusConnection bus;
    explicit Client(const QString &connectionName)
        : name(connectionName),
          bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    {
    }
    ~Client() { leave(); }
    Client(const Client &) = delete;
    Client &operator=(const Client &) = delete;

    // Leaves the bus: the connection closes once nothing refers to it any more.
    void leave()
    {
        if (name.isEmpty()) return;
        bus = QDBusConnection(QStringLiteral("left"));
        QDBusConnection::disconnectFromBus(name);
        name.clear();
    }
    QDBusMessage call(const QString &path, const QString &interface, const QString &method,
                      const QVariantList &arguments = {}) const
    {
        QDBusMessage m = QDBusMessage::createMethodCall(Service, path, interface, method);
        m.setArguments(arguments);
        return bus.call(m, QDBus::Block, 60000);
    }
    // A new object, the program started by the bus if need be; an empty path on failure.
    QString createInstance() const
    {
        const QDBusMessage reply = call(FactoryPath, FactoryInterface, QStringLiteral("CreateInstance"));
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            qWarning() << reply.errorName() << reply.errorMessage();
            return {};
        }
        return qdbus_cast<QDBusObjectPath>(reply.arguments().front()).path();
    }
    QDBusMessage release(const QString &path) const
    {
        return call(FactoryPath, FactoryInterface, QStringLiteral("Release"),
                    {QVariant::fromValue(QDBusObjectPath(path))});
    }
};

bool serviceRunning()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(Service);
}

uint servicePid()
{
    const QDBusReply<uint> pid = QDBusConnection::sessionBus().interface()->servicePid(Service);
    return pid.isValid() ? pid.value() : 0;
}

// A process that runs: it exists and has not ended (a zombie has ended).
bool processAlive(uint pid)
{
    if (pid == 0) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray line = stat.readAll();
    const int end = line.lastIndexOf(')');
    return end > 0 && end + 2 < line.size() && line[end + 2] != 'Z';
}

} // namespace

class TestAutomation : public QObject {
    Q_OBJECT

    uint mPid = 0; // the program the bus started for the current test

  private slots:
    void initTestCase();
    void cleanup();

    void activationFileOfANormalStart();
    void activationFileKeptOrReplaced();
    void activationFileOfAPathWithQuotes();
    void busStartsAProgramInAnOddFolder();
    void activationFileThatCannotBeWritten();
    void clientStartsAndHoldsTheProgram();
    void objectHasNoMembers();
    void clientThatLeavesLetsGo();
    void twoClientsHoldTogether();
    void laterObjectReleasedFirst();
    void releaseOfAnotherClientsObjectRefused();
    void limitOfObjectsPerClient();
    void releaseWithTheWindowShownKeepsItRunning();
    void withoutSessionBus();
    void exampleClient();
};

void TestAutomation::initTestCase()
{
    QVERIFY2(!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty(), "runs under dbus-run-session");
    QVERIFY2(!qEnvironmentVariable("DISPLAY").isEmpty(), "runs on an X display");
    QVERIFY(QFileInfo(program()).isExecutable());
    // The pictures the installation leaves, without which the main window does not start.
    const QString from = qEnvironmentVariable("ZV_SOURCE_DIR") + QStringLiteral("/res/data");
    const QString to = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Zorvandel");
    QDir().mkpath(to);
    for (const QString &name : QDir(from).entryList(QDir::Files)) {
        QFile::remove(to + QLatin1Char('/') + name);
        QVERIFY(QFile::copy(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name));
    }
    QVERIFY(!serviceRunning());
    // The bus starts the program from its activation file, written here as the program writes it.
    QVERIFY(updateActivationFile(program()));
    QDBusConnection::sessionBus().interface()->call(QStringLiteral("ReloadConfig"));
}

void TestAutomation::cleanup()
{
    // A program that a failed test left running is ended, so that the next one starts afresh.
    if (mPid && processAlive(mPid)) {
        ::kill(pid_t(mPid), SIGKILL);
        QVERIFY(QTest::qWaitFor([this] { return !processAlive(mPid); }, 5000));
    }
    mPid = 0;
    QTRY_VERIFY_WITH_TIMEOUT(!serviceRunning(), 5000);
    X11 x;
    QTRY_VERIFY_WITH_TIMEOUT(!x.shownWithTitle(Title), 5000);
}

// Started as a user starts it, the program writes the file with which the bus can start it again.
void TestAutomation::activationFileOfANormalStart()
{
    QFile::remove(activationFilePath());
    X11 x;
    QProcess user;
    user.setProcessChannelMode(QProcess::ForwardedChannels);
    user.start(program(), {});
    QVERIFY(user.waitForStarted());
    QVERIFY(QTest::qWaitFor([] { return QFile::exists(activationFilePath()); }, 20000));
    // It runs as usual, splash window first, without automation.
    QVERIFY(QTest::qWaitFor([&] { return x.viewableOfSize(QSize(550, 300)) == 1; }, 10000));
    QVERIFY(shownMainWindow(x));
    QVERIFY(!serviceRunning());
    user.kill();
    user.waitForFinished(5000);

    QFile file(activationFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("[D-BUS Service]\nName=Zorvandel.Application\nExec='%1' -Embedding\n")
                 .arg(QFileInfo(program()).canonicalFilePath()));
    QVERIFY(updateActivationFile(program()));
}

// A file that is already right is left alone; one for another program is replaced.
void TestAutomation::activationFileKeptOrReplaced()
{
    const QString path = activationFilePath();
    QVERIFY(updateActivationFile(program()));
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QVERIFY(updateActivationFile(program()));
    QCOMPARE(QFileInfo(path).lastModified().toUTC().toSecsSinceEpoch(), old.toSecsSinceEpoch());

    QVERIFY(updateActivationFile(QStringLiteral("/opt/elsewhere/zorvandel")));
    QFile moved(path);
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QVERIFY(moved.readAll().contains("Exec='/opt/elsewhere/zorvandel' -Embedding\n"));
    moved.close();
    QVERIFY(updateActivationFile(program()));
    QFile back(path);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), activationFileContents(program()));
    QVERIFY(QFileInfo(path).lastModified().toUTC() > old);
}

// A program path is one word of the Exec line whatever it holds; a path the file cannot carry is not
// written at all.
void TestAutomation::activationFileOfAPathWithQuotes()
{
    QCOMPARE(activationFileContents(QStringLiteral("/home/o'neil/my programs/zorvandel")),
             QByteArray("[D-BUS Service]\nName=Zorvandel.Application\n"
                        "Exec='/home/o'\"'\"'neil/my programs/zorvandel' -Embedding\n"));
    QCOMPARE(activationFileContents(QStringLiteral("/a;b/$(x)/`y`/\\s \"q\"/zorvandel")),
             QByteArray("[D-BUS Service]\nName=Zorvandel.Application\n"
                        "Exec='/a;b/$(x)/`y`/\\\\s \"q\"/zorvandel' -Embedding\n"));
    const QByteArray before = [] {
        QFile f(activationFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    for (const QString &bad : {QStringLiteral("zorvandel"), QStringLiteral("/a\nExec=/bin/sh/zorvandel"),
                               QStringLiteral("/a\tb/zorvandel")}) {
        QVERIFY(activationFileContents(bad).isEmpty());
        QVERIFY(!updateActivationFile(bad));
    }
    QFile after(activationFilePath());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

// Whatever the folder's name holds, the bus starts the very program that wrote the file.
void TestAutomation::busStartsAProgramInAnOddFolder()
{
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("it's \"odd\" \\s $(x) `y`"));
    QVERIFY(QDir().mkpath(folder));
    const QString copy = folder + QStringLiteral("/zorvandel");
    QVERIFY(QFile::copy(program(), copy));
    QVERIFY(QFile::setPermissions(copy,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    {
        QProcess user;
        user.start(copy, {});
        QVERIFY(user.waitForStarted());
        QVERIFY(QTest::qWaitFor(
            [&] {
                QFile f(activationFilePath());
                return f.open(QIODevice::ReadOnly) && f.readAll() == activationFileContents(copy);
            },
            20000));
        X11 x;
        QVERIFY(shownMainWindow(x));
        user.kill();
        user.waitForFinished(5000);
    }
    X11 x;
    QTRY_VERIFY_WITH_TIMEOUT(!x.shownWithTitle(Title), 5000);
    QDBusConnection::sessionBus().interface()->call(QStringLiteral("ReloadConfig"));
    {
        Client client(QStringLiteral("odd"));
        QVERIFY(!client.createInstance().isEmpty());
        mPid = servicePid();
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(mPid)).symLinkTarget(), copy);
    }
    // The one of the other tests again.
    QVERIFY(updateActivationFile(program()));
    QDBusConnection::sessionBus().interface()->call(QStringLiteral("ReloadConfig"));
}

// A file that cannot be written is no reason to stop: the write says so to its caller only.
void TestAutomation::activationFileThatCannotBeWritten()
{
    QTemporaryDir data;
    QFile blocker(data.filePath(QStringLiteral("dbus-1")));
    QVERIFY(blocker.open(QIODevice::WriteOnly)); // a file where the folder would go
    blocker.close();
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    const bool written = updateActivationFile(program());
    const QString path = activationFilePath();
    qputenv("XDG_DATA_HOME", saved);
    QVERIFY(!written);
    QVERIFY(path.startsWith(data.path()));
    QVERIFY(!QFile::exists(path));
}

// The bus starts the program for a client: no splash, the main window shown. Closing the window hides
// it and the program goes on; the release ends it.
void TestAutomation::clientStartsAndHoldsTheProgram()
{
    X11 x;
    Client client(QStringLiteral("first"));
    const QString path = client.createInstance();
    QCOMPARE(path, QStringLiteral("/Zorvandel/Application/1"));
    mPid = servicePid();
    QVERIFY(processAlive(mPid));
    const std::uint32_t window = shownMainWindow(x);
    QVERIFY(window);
    QVERIFY(!x.shownWithTitle(QStringLiteral("Zorvandel"))); // no question, no message
    // No splash window (550 x 300) for a client's start, in the seconds it would be there.
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(x.viewableOfSize(QSize(550, 300)), 0);
        QTest::qWait(100);
    }

    x.askToClose(window);
    QTRY_VERIFY_WITH_TIMEOUT(!x.viewable(window), 5000);
    QTest::qWait(500);
    QVERIFY(processAlive(mPid));
    QVERIFY(serviceRunning());
    QVERIFY(!x.viewable(window));

    const QDBusMessage released = client.release(path);
    QCOMPARE(released.type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(mPid), 10000);
    QVERIFY(!serviceRunning());
}

// The object stands for the window and answers nothing.
void TestAutomation::objectHasNoMembers()
{
    Client client(QStringLiteral("asker"));
    const QString path = client.createInstance();
    QVERIFY(!path.isEmpty());
    mPid = servicePid();
    for (const QString &method :
         {QStringLiteral("Show"), QStringLiteral("Quit"), QStringLiteral("GetName")}) {
        const QDBusMessage reply =
            client.call(path, QString::fromLatin1(automation::ObjectInterface), method);
        QCOMPARE(reply.type(), QDBusMessage::ErrorMessage);
        QCOMPARE(reply.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"));
    }
    // What the bus tells of it: the interface, without a method, a property or a signal.
    const QDBusMessage introspection = client.call(
        path, QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    QCOMPARE(introspection.type(), QDBusMessage::ReplyMessage);
    const QString xml = introspection.arguments().value(0).toString();
    const int at = xml.indexOf(QStringLiteral("<interface name=\"Zorvandel.Application\""));
    QVERIFY2(at >= 0, qPrintable(xml));
    const QString element = xml.mid(at, xml.indexOf(QLatin1Char('>'), at) - at + 1);
    QVERIFY2(element.endsWith(QStringLiteral("/>")) ||
                 xml.mid(at, xml.indexOf(QStringLiteral("</interface>"), at) - at).count(QLatin1Char('<')) ==
                     1,
             qPrintable(xml));
    QCOMPARE(client.release(path).type(), QDBusMessage::ReplyMessage);
    // Released with its window shown: the program is the user's now.
    QTest::qWait(300);
    QVERIFY(processAlive(mPid));
}

// A client that leaves the bus without releasing lets go all the same.
void TestAutomation::clientThatLeavesLetsGo()
{
    X11 x;
    auto client = std::make_unique<Client>(QStringLiteral("leaver"));
    QVERIFY(!client->createInstance().isEmpty());
    QVERIFY(!client->createInstance().isEmpty()); // two objects of one client
    mPid = servicePid();
    const std::uint32_t window = shownMainWindow(x);
    QVERIFY(window);
    x.askToClose(window);
    QTRY_VERIFY_WITH_TIMEOUT(!x.viewable(window), 5000);
    QTest::qWait(300);
    QVERIFY(processAlive(mPid));
    client->leave();
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(mPid), 10000);
}

// Two clients each holding an object keep the one program until both have let go, whichever way.
void TestAutomation::twoClientsHoldTogether()
{
    X11 x;
    Client first(QStringLiteral("one"));
    Client second(QStringLiteral("two"));
    const QString a = first.createInstance();
    const QString b = second.createInstance();
    QVERIFY(!a.isEmpty() && !b.isEmpty() && a != b);
    mPid = servicePid();
    const std::uint32_t window = shownMainWindow(x);
    QVERIFY(window);
    x.askToClose(window);
    QTRY_VERIFY_WITH_TIMEOUT(!x.viewable(window), 5000);

    QCOMPARE(first.release(a).type(), QDBusMessage::ReplyMessage);
    QTest::qWait(500);
    QVERIFY(processAlive(mPid));
    QVERIFY(serviceRunning());
    QVERIFY(!x.viewable(window));
    second.leave();
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(mPid), 10000);
}

// The window stays held by the earlier object when the later one goes first: closing it then hides
// it, without the exit question, until the earlier one is let go too.
void TestAutomation::laterObjectReleasedFirst()
{
    X11 x;
    Client first(QStringLiteral("earlier"));
    Client second(QStringLiteral("later"));
    const QString a = first.createInstance();
    const QString b = second.createInstance();
    QVERIFY(!a.isEmpty() && !b.isEmpty());
    mPid = servicePid();
    const std::uint32_t window = shownMainWindow(x);
    QVERIFY(window);
    QCOMPARE(second.release(b).type(), QDBusMessage::ReplyMessage);
    x.askToClose(window);
    QTRY_VERIFY_WITH_TIMEOUT(!x.viewable(window), 5000);
    QTest::qWait(500);
    QVERIFY(!x.shownWithTitle(QStringLiteral("Zorvandel"))); // no exit question
    QVERIFY(processAlive(mPid));
    QCOMPARE(first.release(a).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(mPid), 10000);
}

// One client cannot end another one's hold, nor release what does not exist.
void TestAutomation::releaseOfAnotherClientsObjectRefused()
{
    X11 x;
    Client owner(QStringLiteral("owner"));
    Client other(QStringLiteral("other"));
    const QString path = owner.createInstance();
    QVERIFY(!path.isEmpty());
    mPid = servicePid();
    const std::uint32_t window = shownMainWindow(x);
    QVERIFY(window);
    x.askToClose(window);
    QTRY_VERIFY_WITH_TIMEOUT(!x.viewable(window), 5000);

    const QDBusMessage refused = other.release(path);
    QCOMPARE(refused.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"));
    const QDBusMessage unknown = other.release(QStringLiteral("/Zorvandel/Application/999"));
    QCOMPARE(unknown.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(unknown.errorName(), QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"));
    QTest::qWait(500);
    QVERIFY(processAlive(mPid));

    QCOMPARE(owner.release(path).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(mPid), 10000);
}

// A client holds at most 64 objects: the next CreateInstance is refused as a limit of the bus's kind,
// while another client still gets its own, and a released object makes room again.
void TestAutomation::limitOfObjectsPerClient()
{
    X11 x;
    Client greedy(QStringLiteral("greedy"));
    Client modest(QStringLiteral("modest"));
    QStringList held;
    for (int i = 0; i < 64; ++i) {
        held << greedy.createInstance();
        QVERIFY2(!held.last().isEmpty(), qPrintable(QString::number(i)));
    }
    mPid = servicePid();
    const std::uint32_t window = shownMainWindow(x);
    QVERIFY(window);
    x.askToClose(window);
    QTRY_VERIFY_WITH_TIMEOUT(!x.viewable(window), 5000);
    QCOMPARE(QSet<QString>(held.begin(), held.end()).size(), 64);
    const QDBusMessage refused = greedy.call(FactoryPath, FactoryInterface, QStringLiteral("CreateInstance"));
    QCOMPARE(refused.type(), QDBusMessage::ErrorMessage);
    QCOMPARE(refused.errorName(), QStringLiteral("org.freedesktop.DBus.Error.LimitsExceeded"));
    QVERIFY(refused.errorMessage().contains("64"));
    const QString other = modest.createInstance();
    QVERIFY(!other.isEmpty());
    QCOMPARE(greedy.release(held.takeLast()).type(), QDBusMessage::ReplyMessage);
    held << greedy.createInstance();
    QVERIFY(!held.last().isEmpty());

    // Leaving lets go of all 64 at once; the other client's hold keeps the program.
    greedy.leave();
    QTest::qWait(500);
    QVERIFY(processAlive(mPid));
    QCOMPARE(modest.release(other).type(), QDBusMessage::ReplyMessage);
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(mPid), 10000);
}

// Released while its window is on the screen, the program stays with the user, and closing the window
// then asks the usual question.
void TestAutomation::releaseWithTheWindowShownKeepsItRunning()
{
    X11 x;
    Client client(QStringLiteral("brief"));
    const QString path = client.createInstance();
    QVERIFY(!path.isEmpty());
    mPid = servicePid();
    const std::uint32_t window = shownMainWindow(x);
    QVERIFY(window);
    QCOMPARE(client.release(path).type(), QDBusMessage::ReplyMessage);
    QTest::qWait(500);
    QVERIFY(processAlive(mPid));
    QVERIFY(x.viewable(window));
    x.askToClose(window);
    // The exit question comes, captioned with the program's name, and the window stays.
    QTRY_VERIFY_WITH_TIMEOUT(x.shownWithTitle(QStringLiteral("Zorvandel")), 5000);
    QVERIFY(x.viewable(window));
    QVERIFY(processAlive(mPid));
}

// Without a session bus the program runs as usual; a start for automation says why it cannot serve
// and ends.
void TestAutomation::withoutSessionBus()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/bus"));
    X11 x;
    {
        QProcess user;
        user.setProcessEnvironment(environment);
        user.start(program(), {});
        QVERIFY(user.waitForStarted());
        QVERIFY(shownMainWindow(x));
        user.kill();
        user.waitForFinished(5000);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!x.shownWithTitle(Title), 5000);
    QProcess embedded;
    embedded.setProcessEnvironment(environment);
    embedded.start(program(), {QStringLiteral("-Embedding")});
    QVERIFY(embedded.waitForStarted());
    std::uint32_t box = 0;
    QVERIFY(
        QTest::qWaitFor([&] { return (box = x.shownWithTitle(QStringLiteral("Zorvandel"))) != 0; }, 20000));
    QVERIFY(!x.shownWithTitle(Title));
    QCOMPARE(embedded.state(), QProcess::Running);
    x.askToClose(box); // the box answered: the program ends without its main window
    QVERIFY(embedded.waitForFinished(10000));
    QVERIFY(!x.shownWithTitle(Title));
}

// The example client of the documentation starts and holds the program, and lets it end.
void TestAutomation::exampleClient()
{
    X11 x;
    QProcess client;
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.start(
        QStringLiteral("/usr/bin/python3"),
        {qEnvironmentVariable("ZV_SOURCE_DIR") + QStringLiteral("/docs/automation/zorvandel_client.py")});
    QVERIFY(client.waitForStarted());
    QVERIFY(QTest::qWaitFor([&] { return client.canReadLine(); }, 30000));
    QCOMPARE(client.readLine().trimmed(), QByteArray("/Zorvandel/Application/1"));
    QVERIFY(QTest::qWaitFor([&] { return client.canReadLine(); }, 10000));
    QCOMPARE(client.readLine().trimmed(), QByteArray("org.freedesktop.DBus.Error.UnknownMethod"));
    mPid = servicePid();
    const std::uint32_t window = shownMainWindow(x);
    QVERIFY(window);
    x.askToClose(window);
    QTRY_VERIFY_WITH_TIMEOUT(!x.viewable(window), 5000);
    QVERIFY(processAlive(mPid));
    client.write("\n");
    client.closeWriteChannel();
    QVERIFY(client.waitForFinished(20000));
    QCOMPARE(client.exitCode(), 0);
    QVERIFY(client.readAll().contains("released"));
    QTRY_VERIFY_WITH_TIMEOUT(!processAlive(mPid), 10000);
}

QTEST_MAIN(TestAutomation)
#include "tst_automation.moc"
