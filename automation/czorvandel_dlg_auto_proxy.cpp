#include "automation/czorvandel_dlg_auto_proxy.h"

#include "app/czorvandel_dlg.h"
#include "platform/data_folder.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace zv {

namespace {

// The object's interface on the bus: a name and nothing else, so that every call on it is an unknown
// method.
class EmptyDispatchAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "Zorvandel.Application")
    Q_CLASSINFO("D-Bus Introspection", "  <interface name=\"Zorvandel.Application\"/>\n")

  public:
    explicit EmptyDispatchAdaptor(QObject *object) : QDBusAbstractAdaptor(object) {}
};

// A word of the bus's Exec line. The line is read twice: as a key file, where a backslash starts an
// escape, then as a shell-like command line. So the word is quoted as a whole, a quote inside it
// becomes '"'"' (close, a quoted quote, open again) and a backslash is written as two.
QByteArray quotedWord(const QByteArray &word)
{
    QByteArray out = "'";
    for (char c : word) {
        if (c == '\'')
            out += "'\"'\"'";
        else if (c == '\\')
            out += "\\\\";
        else
            out += c;
    }
    return out + "'";
}

} // namespace

// ---- the object ----

CZorvandelDlgAutoProxy::CZorvandelDlgAutoProxy(CZorvandelDlg *dialog, QObject *parent)
    : QObject(parent), mDialog(dialog)
{
    new EmptyDispatchAdaptor(this);
    linkWindow();
}

CZorvandelDlgAutoProxy::~CZorvandelDlgAutoProxy()
{
    if (mDialog && mDialog->automationProxy() == this) mDialog->setAutomationProxy(nullptr);
}

CZorvandelDlg *CZorvandelDlgAutoProxy::dialog() const
{
    return mDialog;
}

void CZorvandelDlgAutoProxy::linkWindow()
{
    if (!mDialog) return;
    mDialog->setAutomationProxy(this, [this] { mDialog = nullptr; });
}

// ---- the factory ----

AutomationFactory::AutomationFactory(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), mBus(bus), mClients(new QDBusServiceWatcher(this))
{
    mClients->setConnection(mBus);
    mClients->setWatchMode(QDBusServiceWatcher::WatchForUnregistration);
    connect(mClients, &QDBusServiceWatcher::serviceUnregistered, this, &AutomationFactory::clientLeft);
}

AutomationFactory::~AutomationFactory()
{
    while (!mObjects.empty())
        release(mObjects.begin());
    if (mRegistered) {
        mBus.unregisterService(QString::fromLatin1(automation::Service));
        mBus.unregisterObject(QString::fromLatin1(automation::FactoryPath));
    }
}

void AutomationFactory::setMainWindow(CZorvandelDlg *dialog)
{
    mDialog = dialog;
}

bool AutomationFactory::registerRunning()
{
    if (!mBus.isConnected()) return false;
    // The objects are the factory's children, named by their number: the bus finds them below the
    // factory's path by their names, so that none of them needs an entry of its own in the bus's
    // table of objects, which would be searched and shifted at every release.
    if (!mBus.registerObject(QString::fromLatin1(automation::FactoryPath), this,
                             QDBusConnection::ExportScriptableSlots | QDBusConnection::ExportAdaptors |
                                 QDBusConnection::ExportChildObjects))
        return false;
    if (!mBus.registerService(QString::fromLatin1(automation::Service))) {
        mBus.unregisterObject(QString::fromLatin1(automation::FactoryPath));
        return false;
    }
    mRegistered = true;
    return true;
}

int AutomationFactory::objectsOf(const QString &client) const
{
    const auto found = mByClient.find(client);
    return found == mByClient.end() ? 0 : int(found->second.size());
}

QString AutomationFactory::createFor(const QString &client, bool *limitReached)
{
    if (limitReached) *limitReached = false;
    if (objectsOf(client) >= MaxObjectsPerClient) {
        if (limitReached) *limitReached = true;
        return {};
    }
    const QString path =
        QStringLiteral("%1/%2").arg(QLatin1String(automation::FactoryPath)).arg(mNextObject++);
    auto object = std::make_unique<CZorvandelDlgAutoProxy>(mDialog, this);
    object->setObjectName(QString::number(mNextObject - 1));
    std::set<QString> &paths = mByClient[client];
    if (paths.empty() && !client.isEmpty()) mClients->addWatchedService(client);
    paths.insert(path);
    mObjects[path] = Held{client, std::move(object)};
    return path;
}

QDBusObjectPath AutomationFactory::CreateInstance()
{
    const QString client = calledFromDBus() ? message().service() : QString();
    bool limitReached = false;
    const QString path = createFor(client, &limitReached);
    if (path.isEmpty()) {
        if (calledFromDBus()) {
            if (limitReached)
                sendErrorReply(QDBusError::LimitsExceeded,
                               QStringLiteral("A client holds at most %1 objects.").arg(MaxObjectsPerClient));
            else
                sendErrorReply(QDBusError::Failed, QStringLiteral("The object could not be made."));
        }
        return {};
    }
    return QDBusObjectPath(path);
}

void AutomationFactory::Release(const QDBusObjectPath &path)
{
    const auto held = mObjects.find(path.path());
    if (held == mObjects.end()) {
        if (calledFromDBus())
            sendErrorReply(QDBusError::UnknownObject, QStringLiteral("No such object: %1").arg(path.path()));
        return;
    }
    // One client cannot end another one's hold.
    const QString caller = calledFromDBus() ? message().service() : QString();
    if (caller != held->second.client) {
        sendErrorReply(QDBusError::AccessDenied,
                       QStringLiteral("The object %1 belongs to another client.").arg(path.path()));
        return;
    }
    release(held);
}

void AutomationFactory::release(std::map<QString, Held>::iterator held)
{
    const QString client = held->second.client;
    const QString path = held->first;
    std::unique_ptr<CZorvandelDlgAutoProxy> object = std::move(held->second.object);
    mObjects.erase(held);
    object.reset(); // unlinks the window if it was this one's
    // The window stays held while another object exists.
    if (!mObjects.empty()) {
        CZorvandelDlgAutoProxy *other = mObjects.rbegin()->second.object.get();
        if (mDialog && !mDialog->automationProxy()) other->linkWindow();
    }
    const auto paths = mByClient.find(client);
    if (paths != mByClient.end()) {
        paths->second.erase(path);
        if (paths->second.empty()) {
            mByClient.erase(paths);
            if (!client.isEmpty()) mClients->removeWatchedService(client);
        }
    }
    if (mObjects.empty()) emit lastReleased();
}

void AutomationFactory::clientLeft(const QString &client)
{
    // A client that leaves the bus lets go of everything it held.
    const auto paths = mByClient.find(client);
    if (paths == mByClient.end()) return;
    const std::set<QString> held = paths->second;
    for (const QString &path : held) {
        const auto found = mObjects.find(path);
        if (found != mObjects.end()) release(found);
    }
}

void AutomationFactory::holdWhileHidden()
{
    if (mObjects.empty()) return;
    QEventLoop loop;
    connect(this, &AutomationFactory::lastReleased, &loop, &QEventLoop::quit);
    loop.exec();
}

// ---- the activation file ----

QString activationFilePath()
{
    return windowsDirectory() +
           QStringLiteral("/dbus-1/services/%1.service").arg(QLatin1String(automation::Service));
}

QByteArray activationFileContents(const QString &programPath)
{
    if (!QFileInfo(programPath).isAbsolute()) return {};
    for (QChar c : programPath)
        if (c.category() == QChar::Other_Control) return {};
    return QByteArray("[D-BUS Service]\nName=") + automation::Service +
           "\nExec=" + quotedWord(programPath.toUtf8()) + " -Embedding\n";
}

bool updateActivationFile(const QString &programPath)
{
    const QByteArray contents = activationFileContents(programPath);
    if (contents.isEmpty()) return false;
    const QString path = activationFilePath();
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.size() == contents.size() &&
        current.readAll() == contents)
        return true;
    current.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(contents);
    return file.commit();
}

bool sharedActivationFileServes(const QString &programPath, const QString &sharedFolder)
{
    const QByteArray contents = activationFileContents(programPath);
    if (contents.isEmpty()) return false;
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty()) dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    const QString shared = QDir::cleanPath(sharedFolder);
    bool listed = false;
    for (const QString &folder : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts))
        listed = listed || QDir::cleanPath(folder) == shared;
    if (!listed) return false;
    QFile file(shared +
               QStringLiteral("/dbus-1/services/%1.service").arg(QLatin1String(automation::Service)));
    return file.open(QIODevice::ReadOnly) && file.size() == contents.size() && file.readAll() == contents;
}

} // namespace zv

#include "czorvandel_dlg_auto_proxy.moc"
