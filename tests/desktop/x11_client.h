#pragma once
// What the tests on a real X server share: a connection of their own, as another client (a window
// manager, a pager) looks at the windows, and the program started as a user starts it.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

class X11 {
  public:
    X11()
    {
        mC = xcb_connect(nullptr, nullptr);
        mRoot = xcb_setup_roots_iterator(xcb_get_setup(mC)).data->root;
    }
    ~X11() { xcb_disconnect(mC); }
    X11(const X11 &) = delete;
    X11 &operator=(const X11 &) = delete;

    xcb_window_t root() const { return mRoot; }
    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
            mC, xcb_intern_atom(mC, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    std::vector<xcb_window_t> windowList(xcb_window_t w, const char *property) const
    {
        std::vector<xcb_window_t> out;
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            mC, xcb_get_property(mC, 0, w, atom(property), XCB_ATOM_WINDOW, 0, 1024), nullptr);
        if (r) {
            const auto *ids = static_cast<const xcb_window_t *>(xcb_get_property_value(r));
            out.assign(ids, ids + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return out;
    }

    // The root's children as the server stacks them, bottom first.
    std::vector<xcb_window_t> stack() const
    {
        std::vector<xcb_window_t> out;
        xcb_query_tree_reply_t *reply = xcb_query_tree_reply(mC, xcb_query_tree(mC, mRoot), nullptr);
        if (!reply) return out;
        const xcb_window_t *children = xcb_query_tree_children(reply);
        out.assign(children, children + xcb_query_tree_children_length(reply));
        std::free(reply);
        return out;
    }
    int position(xcb_window_t w) const { return indexIn(stack(), w); }
    // The managed windows as the window manager stacks them, bottom first.
    std::vector<xcb_window_t> stacking() const { return windowList(mRoot, "_NET_CLIENT_LIST_STACKING"); }
    int stackPosition(xcb_window_t w) const { return indexIn(stacking(), w); }

    xcb_window_t activeWindow() const
    {
        const std::vector<xcb_window_t> active = windowList(mRoot, "_NET_ACTIVE_WINDOW");
        return active.empty() ? 0 : active.front();
    }
    xcb_window_t inputFocus() const
    {
        xcb_get_input_focus_reply_t *r = xcb_get_input_focus_reply(mC, xcb_get_input_focus(mC), nullptr);
        const xcb_window_t out = r ? r->focus : 0;
        std::free(r);
        return out;
    }
    xcb_window_t transientFor(xcb_window_t w) const
    {
        const std::vector<xcb_window_t> owner = windowList(w, "WM_TRANSIENT_FOR");
        return owner.empty() ? 0 : owner.front();
    }
    bool viewable(xcb_window_t w) const
    {
        xcb_get_window_attributes_reply_t *a =
            xcb_get_window_attributes_reply(mC, xcb_get_window_attributes(mC, w), nullptr);
        const bool out = a && a->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(a);
        return out;
    }
    QSize size(xcb_window_t w) const
    {
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(mC, xcb_get_geometry(mC, w), nullptr);
        const QSize out = g ? QSize(g->width, g->height) : QSize();
        std::free(g);
        return out;
    }
    // A viewable top-level window with exactly this title (_NET_WM_NAME, or WM_NAME), or 0.
    xcb_window_t shownWithTitle(const QString &title) const
    {
        for (xcb_window_t w : stack())
            if (viewable(w) && (text(w, atom("_NET_WM_NAME")) == title || text(w, XCB_ATOM_WM_NAME) == title))
                return w;
        return 0;
    }
    // The viewable top-level windows of exactly this size.
    int viewableOfSize(QSize wanted) const
    {
        int n = 0;
        for (xcb_window_t w : stack())
            if (viewable(w) && size(w) == wanted) ++n;
        return n;
    }
    // The managed, viewable window of this size (none or several: 0).
    xcb_window_t managedOfSize(QSize wanted) const
    {
        xcb_window_t found = 0;
        for (xcb_window_t w : stacking()) {
            if (!viewable(w) || size(w) != wanted) continue;
            if (found) return 0;
            found = w;
        }
        return found;
    }
    // What the server holds for a window's area on the screen, as a 24-bit display has it.
    QImage pixels(xcb_window_t w, const QRect &area) const
    {
        xcb_get_image_reply_t *r = xcb_get_image_reply(
            mC,
            xcb_get_image(mC, XCB_IMAGE_FORMAT_Z_PIXMAP, w, std::int16_t(area.x()), std::int16_t(area.y()),
                          std::uint16_t(area.width()), std::uint16_t(area.height()), ~0u),
            nullptr);
        if (!r) return {};
        QImage out;
        if (r->depth == 24 && xcb_get_image_data_length(r) == int(area.width() * area.height() * 4)) {
            out = QImage(xcb_get_image_data(r), area.width(), area.height(), area.width() * 4,
                         QImage::Format_RGB32)
                      .copy();
        }
        std::free(r);
        return out;
    }

    // What a window manager does when the user minimises a window: unmap it and mark it iconic.
    void iconify(xcb_window_t w)
    {
        const xcb_atom_t wmState = atom("WM_STATE");
        const std::uint32_t state[2] = {3, 0}; // IconicState, no icon window
        xcb_change_property(mC, XCB_PROP_MODE_REPLACE, w, wmState, wmState, 32, 2, state);
        xcb_unmap_window(mC, w);
        xcb_flush(mC);
        std::free(xcb_get_input_focus_reply(mC, xcb_get_input_focus(mC), nullptr));
    }
    // Whether a window manager runs: it names its check window on the root.
    bool hasWindowManager() const
    {
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            mC, xcb_get_property(mC, 0, mRoot, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
            nullptr);
        const bool out = r && xcb_get_property_value_length(r) == 4;
        std::free(r);
        return out;
    }
    // What the close box of a window manager's frame sends.
    void askToClose(xcb_window_t w)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = w;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(mC, 0, w, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&event));
        xcb_flush(mC);
    }

  private:
    QString text(xcb_window_t w, xcb_atom_t property) const
    {
        xcb_get_property_reply_t *r = xcb_get_property_reply(
            mC, xcb_get_property(mC, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        const QString out = r ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(r)),
                                                  xcb_get_property_value_length(r))
                              : QString();
        std::free(r);
        return out;
    }
    static int indexIn(const std::vector<xcb_window_t> &windows, xcb_window_t w)
    {
        for (std::size_t i = 0; i < windows.size(); ++i)
            if (windows[i] == w) return int(i);
        return -1;
    }
    xcb_connection_t *mC = nullptr;
    xcb_window_t mRoot = 0;
};

// The program of ZV_PROGRAM, started as a user starts it, and ended with the test.
struct Program {
    QProcess process;
    explicit Program(const QStringList &arguments = {})
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(qEnvironmentVariable("ZV_PROGRAM"), arguments);
    }
    ~Program()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;
};
