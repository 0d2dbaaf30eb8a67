#include "platform/top_level_window.h"

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

#include <xcb/xcb.h>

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

    // EWMH: ask the window manager to activate it (source 2: on the user's behalf).
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = w;
    message.type = x.atom("_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(x.c, 0, x.root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_set_input_focus(x.c, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
    xcb_flush(x.c);
    // A round trip, so that everything has reached the server before the caller goes on.
    std::free(xcb_get_input_focus_reply(x.c, xcb_get_input_focus(x.c), nullptr));
    return true;
}

// ---- the socket ----

class Announcement : public QLocalServer {
  public:
    Announcement(QWidget *window, const QString &path) : QLocalServer(window), mWindow(window)
    {
        setSocketOptions(QLocalServer::UserAccessOption);
        if (!listen(path)) {
            // A socket left by a copy that ended without removing it.
            QLocalSocket probe;
            probe.connectToServer(path);
            if (!probe.waitForConnected(SocketTimeout)) {
                QLocalServer::removeServer(path);
                listen(path);
            }
        }
        connect(this, &QLocalServer::newConnection, this, &Announcement::accept);
    }

  private:
    void accept()
    {
        while (QLocalSocket *socket = nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains("activate")) bringToFront();
                socket->disconnectFromServer();
            });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    }
    void bringToFront()
    {
        if (mWindow->isMinimized()) mWindow->showNormal();
        mWindow->raise();
        mWindow->activateWindow();
    }
    QWidget *mWindow;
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
    QLocalSocket socket;
    socket.connectToServer(path);
    if (socket.waitForConnected(SocketTimeout)) {
        found.socketPath = path;
        socket.disconnectFromServer();
    }
    return found;
}

bool activateWindow(const TopLevelWindow &window)
{
    if (window.xid) return activateX11Window(window.xid);
    if (window.socketPath.isEmpty()) return false;
    QLocalSocket socket;
    socket.connectToServer(window.socketPath);
    if (!socket.waitForConnected(SocketTimeout)) return false;
    socket.write(ActivateRequest);
    const bool written = socket.waitForBytesWritten(SocketTimeout);
    socket.waitForDisconnected(SocketTimeout);
    return written;
}

void announceTopLevelWindow(QWidget *window)
{
    if (!window) return;
    new Announcement(window, topLevelWindowSocket(window->windowTitle()));
}

} // namespace zv
