#include "platform/top_level_window.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <xcb/xcb.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace zv {

namespace {

constexpr int SocketTimeout = 1000; // milliseconds
const QByteArray ActivateRequest = "activate\n";

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// ---- X11 ----

struct Connection {
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;

    Connection()
    {
        int screenNumber = 0;
        c = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(c)) return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; it.rem && i < screenNumber; ++i)
            xcb_screen_next(&it);
        if (it.rem) root = it.data->root;
    }
    ~Connection()
    {
        if (c) xcb_disconnect(c);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    bool ok() const { return c && !xcb_connection_has_error(c) && root; }

    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    // The property's bytes; empty when it is missing or of another type.
    QByteArray property(xcb_window_t w, xcb_atom_t name, xcb_atom_t type) const
    {
        xcb_get_property_reply_t *reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 1 << 16), nullptr);
        QByteArray out;
        if (reply && reply->type == type) {
            const int length = xcb_get_property_value_length(reply);
            out = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)), length);
        }
        std::free(reply);
        return out;
    }

    std::vector<xcb_window_t> children(xcb_window_t w) const
    {
        std::vector<xcb_window_t> out;
        xcb_query_tree_reply_t *reply = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        if (reply) {
            const xcb_window_t *list = xcb_query_tree_children(reply);
            out.assign(list, list + xcb_query_tree_children_length(reply));
        }
        std::free(reply);
        return out;
    }

    QString title(xcb_window_t w) const
    {
        const QByteArray utf8 = property(w, atom("_NET_WM_NAME"), atom("UTF8_STRING"));
        if (!utf8.isEmpty()) return QString::fromUtf8(utf8);
        return QString::fromLatin1(property(w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING));
    }
};

std::uint32_t findX11Window(const QString &title)
{
    Connection x;
    if (!x.ok()) return 0;
    // The window manager's list of client windows; without a window manager, the root's children
    // (and their children, where a frame holds the client).
    std::vector<xcb_window_t> candidates;
    const QByteArray clients = x.property(x.root, x.atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    for (qsizetype i = 0; i + 4 <= clients.size(); i += 4) {
        xcb_window_t w;
        std::memcpy(&w, clients.constData() + i, 4);
        candidates.push_back(w);
    }
    for (xcb_window_t top : x.children(x.root)) {
        candidates.push_back(top);
        for (xcb_window_t inner : x.children(top))
            candidates.push_back(inner);
    }
    for (xcb_window_t w : candidates)
        if (x.title(w) == title) return w;
    return 0;
}

bool activateX11Window(std::uint32_t w)
{
    Connection x;
    if (!x.ok()) return false;
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(x.c, xcb_get_window_attributes(x.c, w), nullptr);
    if (!attributes) return false;
    const bool viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);

    // ICCCM: a minimised (iconic) window is restored by mapping it again.
    const QByteArray state = x.property(w, x.atom("WM_STATE"), x.atom("WM_STATE"));
    std::uint32_t wmState = 0;
    if (state.size() >= 4) std::memcpy(&wmState, state.constData(), 4);
    constexpr std::uint32_t IconicState = 3;
    if (!viewable || wmState == IconicState) xcb_map_window(x.c, w);

    const uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(x.c, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);

    // The window's pop-ups (an open message box, a modal dialog) stay above it; the topmost of them
    // is the one that gets the focus, as the window's last active pop-up would.
    xcb_window_t popup = w;
    for (xcb_window_t child : x.children(x.root)) {
        const QByteArray owner = x.property(child, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
        xcb_window_t ownerId = 0;
        if (owner.size() >= 4) std::memcpy(&ownerId, owner.constData(), 4);
        if (ownerId != w || child == w) continue;
        xcb_get_window_attributes_reply_t *a =
            xcb_get_window_attributes_reply(x.c, xcb_get_window_attributes(x.c, child), nullptr);
        const bool shown = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        if (!shown) continue;
        xcb_configure_window(x.c, child, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        popup = child;
    }

    // EWMH: ask the window manager to activate it (source 2: on the user's behalf).
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = popup;
    message.type = x.atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x.c, 0, x.root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_set_input_focus(x.c, XCB_INPUT_FOCUS_POINTER_ROOT, popup, XCB_CURRENT_TIME);
    xcb_flush(x.c);
    // A round trip, so that everything has reached the server before the caller goes on.
    std::free(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr));
    return true;
}

// ---- the socket ----

// The address of a socket file. A path longer than an address holds (a deep runtime folder) is
// reached through its folder, opened, as /proc/self/fd/N/NAME: the socket stays where it belongs.
class SocketAddress {
  public:
    explicit SocketAddress(const QString &path)
    {
        mAddress.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (name.isEmpty()) return;
        if (std::size_t(name.size()) < sizeof mAddress.sun_path) {
            set(name);
            return;
        }
        const int slash = name.lastIndexOf('/');
        if (slash < 0) return;
        const QByteArray folder = slash == 0 ? QByteArray("/") : name.left(slash);
        mFolder = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (mFolder < 0) return;
        set("/proc/self/fd/" + QByteArray::number(mFolder) + name.mid(slash));
    }
    ~SocketAddress()
    {
        if (mFolder >= 0) ::close(mFolder);
    }
    SocketAddress(const SocketAddress &) = delete;
    SocketAddress &operator=(const SocketAddress &) = delete;

    bool isValid() const { return mValid; }
    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&mAddress); }
    static constexpr socklen_t size() { return sizeof(sockaddr_un); }

  private:
    void set(const QByteArray &name)
    {
        if (std::size_t(name.size()) >= sizeof mAddress.sun_path) return;
        std::memcpy(mAddress.sun_path, name.constData(), std::size_t(name.size()));
        mValid = true;
    }
    sockaddr_un mAddress{};
    int mFolder = -1;
    bool mValid = false;
};

// A connected stream socket to the path, or -1 when nothing listens there within the timeout.
int connectTo(const QString &path)
{
    const SocketAddress address(path);
    if (!address.isValid()) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    if (::connect(fd, address.get(), SocketAddress::size()) == 0) return fd;
    if (errno == EINPROGRESS || errno == EAGAIN) {
        pollfd p{fd, POLLOUT, 0};
        int error = 0;
        socklen_t length = sizeof error;
        if (::poll(&p, 1, SocketTimeout) == 1 &&
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0)
            return fd;
    }
    ::close(fd);
    return -1;
}

class Announcement : public QObject {
  public:
    Announcement(QWidget *window, const QString &path) : QObject(window), mWindow(window), mPath(path)
    {
        const QByteArray name = QFile::encodeName(path);
        const SocketAddress address(path);
        if (!address.isValid()) return;
        // A socket left by a copy that ended without removing it answers nobody: it goes.
        if (const int other = connectTo(path); other >= 0) {
            ::close(other);
            return; // another window of this title listens already
        }
        ::unlink(name.constData());
        mFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (mFd < 0) return;
        const mode_t old = ::umask(0077); // for this user only
        const bool bound = ::bind(mFd, address.get(), SocketAddress::size()) == 0;
        ::umask(old);
        if (!bound || ::listen(mFd, 4) != 0) {
            ::close(mFd);
            mFd = -1;
            return;
        }
        mBound = true;
        auto *notifier = new QSocketNotifier(mFd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &Announcement::accept);
    }
    ~Announcement() override
    {
        if (mFd >= 0) ::close(mFd);
        if (mBound) ::unlink(QFile::encodeName(mPath).constData());
    }

  private:
    void accept()
    {
        for (;;) {
            const int client = ::accept4(mFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) return;
            // The request is one short line, sent at once after connecting.
            pollfd p{client, POLLIN, 0};
            char buffer[64] = {};
            ssize_t n = 0;
            if (::poll(&p, 1, SocketTimeout) == 1) n = ::read(client, buffer, sizeof buffer - 1);
            ::close(client);
            if (n > 0 && std::strstr(buffer, "activate")) bringToFront();
        }
    }
    void bringToFront()
    {
        if (mWindow->isMinimized()) mWindow->showNormal();
        mWindow->raise();
        mWindow->activateWindow();
    }
    QWidget *mWindow;
    QString mPath;
    int mFd = -1;
    bool mBound = false;
};

} // namespace

QString topLevelWindowSocket(const QString &title)
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) folder = QDir::tempPath();
    // The title names the socket through its hash: it may hold any character.
    const QByteArray hash =
        QCryptographicHash::hash(title.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QDir(folder).filePath(QStringLiteral("zorvandel-window-") + QString::fromLatin1(hash));
}

TopLevelWindow findTopLevelWindow(const QString &title)
{
    TopLevelWindow found;
    if (onX11()) {
        found.xid = findX11Window(title);
        if (found.xid) return found;
    }
    const QString path = topLevelWindowSocket(title);
    if (const int fd = connectTo(path); fd >= 0) {
        ::close(fd);
        found.socketPath = path;
    }
    return found;
}

bool activateWindow(const TopLevelWindow &window)
{
    if (window.xid) return activateX11Window(window.xid);
    if (window.socketPath.isEmpty()) return false;
    const int fd = connectTo(window.socketPath);
    if (fd < 0) return false;
    const bool written = ::send(fd, ActivateRequest.constData(), std::size_t(ActivateRequest.size()),
                                MSG_NOSIGNAL) == ActivateRequest.size();
    ::close(fd);
    return written;
}

void announceTopLevelWindow(QWidget *window)
{
    if (!window) return;
    new Announcement(window, topLevelWindowSocket(window->windowTitle()));
}

} // namespace zv
