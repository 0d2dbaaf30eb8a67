#pragma once
// Automation on the session bus. A client asks the bus for "Zorvandel.Application" (the bus starts
// the program with -Embedding when it does not run), calls CreateInstance on the class factory at
// /Zorvandel/Application and holds the object it gets until it calls Release or leaves the bus.
// While any object is held, closing the main window only hides it and the program goes on.
//
// One process serves every client: the bus gives a name to one owner, so each CreateInstance adds an
// object to the running program instead of starting a copy of its own.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QObject>
#include <QPointer>
#include <QString>

#include <map>
#include <memory>
#include <set>

class QDBusServiceWatcher;

namespace zv {

class CZorvandelDlg;

namespace automation {
inline constexpr char Service[] = "Zorvandel.Application";
inline constexpr char FactoryPath[] = "/Zorvandel/Application";
inline constexpr char FactoryInterface[] = "Zorvandel.ClassFactory";
inline constexpr char ObjectInterface[] = "Zorvandel.Application";
} // namespace automation

// The object a client holds: it stands for the main window and has neither methods nor properties.
// While it exists it keeps the program running and the main window knows of it.
class CZorvandelDlgAutoProxy : public QObject {
    Q_OBJECT

  public:
    explicit CZorvandelDlgAutoProxy(CZorvandelDlg *dialog, QObject *parent = nullptr);
    ~CZorvandelDlgAutoProxy() override;

    CZorvandelDlg *dialog() const;
    // Links the main window to this object: its close request then hides it.
    void linkWindow();

  private:
    QPointer<CZorvandelDlg> mDialog;
};

// The class factory, exported on the bus with CreateInstance() and Release(path).
class AutomationFactory : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "Zorvandel.ClassFactory")

  public:
    explicit AutomationFactory(const QDBusConnection &bus, QObject *parent = nullptr);
    ~AutomationFactory() override;

    // Exports the factory and takes the bus name: the class is then running for clients. False when
    // the name is someone else's or the bus refuses.
    bool registerRunning();
    // The window the objects stand for; set before the window runs.
    void setMainWindow(CZorvandelDlg *dialog);
    int objectCount() const { return int(mObjects.size()); }
    // How many objects one client (its unique bus name) holds.
    int objectsOf(const QString &client) const;

    // A client holds at most this many objects; CreateInstance refuses the next one with
    // org.freedesktop.DBus.Error.LimitsExceeded until it releases one.
    static constexpr int MaxObjectsPerClient = 64;

    // What CreateInstance does for a client: the new object's path, or empty when the client holds
    // MaxObjectsPerClient already (limitReached set) or the bus takes no object.
    QString createFor(const QString &client, bool *limitReached = nullptr);
    // What the bus's news of a client that left does: every object it held is released.
    void clientLeft(const QString &client);

    // After the main window's run ended because its close request hid it for a client: runs until the
    // last object is released. Returns at once when none is held.
    void holdWhileHidden();

  public slots:
    Q_SCRIPTABLE QDBusObjectPath CreateInstance();
    Q_SCRIPTABLE void Release(const QDBusObjectPath &path);

  signals:
    void lastReleased();

  private:
    struct Held {
        QString client; // the unique bus name of the client that created it
        std::unique_ptr<CZorvandelDlgAutoProxy> object;
    };
    void release(std::map<QString, Held>::iterator held);

    QDBusConnection mBus;
    QPointer<CZorvandelDlg> mDialog;
    std::map<QString, Held> mObjects; // by object path
    // The paths each client holds: letting go of one object or of a client's all never looks
    // through the others' objects.
    std::map<QString, std::set<QString>> mByClient;
    quint64 mNextObject = 1;
    QDBusServiceWatcher *mClients = nullptr;
    bool mRegistered = false;
};

// The bus's activation file for the program: $XDG_DATA_HOME/dbus-1/services/Zorvandel.Application.service.
QString activationFilePath();
// Its contents for a program at that absolute path, started with -Embedding. Empty for a path that
// the file cannot carry (a relative path, a line break or another control character).
QByteArray activationFileContents(const QString &programPath);
// Writes the file unless it already says exactly this (then it is not touched); a file for another
// program path is replaced. True when the file is right afterwards.
bool updateActivationFile(const QString &programPath);
// True when the bus finds this program's activation file among the installation's shared files
// already: sharedFolder/dbus-1/services holds it with exactly these contents and sharedFolder is one of
// the bus's data folders ($XDG_DATA_DIRS, else /usr/local/share and /usr/share). A program installed
// for everyone (the package) needs no file of its own in the user's home then.
bool sharedActivationFileServes(const QString &programPath, const QString &sharedFolder);

} // namespace zv
