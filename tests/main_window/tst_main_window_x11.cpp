// The program itself on an X display: one copy at a time (a second start brings the first to the
// front, restored, and ends at once), the splash window for three seconds, none for an automation
// client, and the message of a start for automation without a session bus.
#include "main_window_fixture.h"
#include "platform/top_level_window.h"

#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const QString Title = QStringLiteral("Zorvandel v1.0");

// A look at the X server of our own, as another client sees the windows.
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

    // The root's children, bottom first.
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
    // The viewable top-level windows of exactly this size.
    int viewableOfSize(QSize wanted) const
    {
        int n = 0;
        for (xcb_window_t w : stack())
            if (viewable(w) && size(w) == wanted) ++n;
        return n;
    }
    int position(xcb_window_t w) const
    {
        const std::vector<xcb_window_t> s = stack();
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] == w) return int(i);
        return -1;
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
    xcb_atom_t atom(const char *name) const
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
            mC, xcb_intern_atom(mC, 0, std::uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    xcb_connection_t *mC = nullptr;
    xcb_window_t mRoot = 0;
};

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

std::uint32_t waitForWindow(const QString &title, int timeout = 15000)
{
    std::uint32_t found = 0;
    if (!QTest::qWaitFor([&] { return (found = zv::findTopLevelWindow(title).xid) != 0; }, timeout)) return 0;
    return found;
}

} // namespace

class TestMainWindowX11 : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        fixture::installPictures();
    }

    void secondStartBringsTheFirstToTheFront();
    void popupStaysAboveItsWindow();
    void splashShowsForThreeSeconds();
    void automationStartShowsNoSplash();
    void automationStartWithoutBusSaysSo();
    void maximisedStartKeepsTheNormalPlacement();
};

void TestMainWindowX11::secondStartBringsTheFirstToTheFront()
{
    X11 x;
    Program first;
    const std::uint32_t window = waitForWindow(Title);
    QVERIFY(window);
    QTRY_VERIFY_WITH_TIMEOUT(x.viewable(window), 10000);

    // Another window on top of it.
    QWidget cover;
    cover.setWindowTitle(QStringLiteral("cover"));
    cover.setGeometry(0, 0, 1024, 768);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    const auto coverId = std::uint32_t(cover.winId());
    QTRY_VERIFY(x.position(coverId) > x.position(window));

    QElapsedTimer clock;
    clock.start();
    Program second;
    QVERIFY(second.process.waitForFinished(10000));
    QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process.exitCode(), 0);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QTRY_VERIFY(x.position(window) > x.position(coverId));
    QCOMPARE(first.process.state(), QProcess::Running);
    // Still one window with the title: the second copy showed nothing.
    QCOMPARE(zv::findTopLevelWindow(Title).xid, window);

    // Minimised, it is restored.
    x.iconify(window);
    QTRY_VERIFY(!x.viewable(window));
    Program third;
    QVERIFY(third.process.waitForFinished(10000));
    QCOMPARE(third.process.exitCode(), 0);
    QTRY_VERIFY(x.viewable(window));
    QCOMPARE(first.process.state(), QProcess::Running);
}

void TestMainWindowX11::popupStaysAboveItsWindow()
{
    // A window of this process with an open dialog, both covered by a third window.
    X11 x;
    QWidget main;
    main.setWindowTitle(QStringLiteral("Zorvandel v1.0 (popup)"));
    main.setGeometry(100, 100, 400, 300);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QDialog popup(&main);
    popup.setGeometry(150, 150, 200, 100);
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QWidget cover;
    cover.setGeometry(0, 0, 1024, 768);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    const auto mainId = std::uint32_t(main.winId());
    const auto popupId = std::uint32_t(popup.winId());
    const auto coverId = std::uint32_t(cover.winId());
    QTRY_VERIFY(x.position(coverId) > x.position(popupId));

    const zv::TopLevelWindow found = zv::findTopLevelWindow(main.windowTitle());
    QCOMPARE(found.xid, mainId);
    QVERIFY(zv::activateWindow(found));
    QTRY_VERIFY(x.position(mainId) > x.position(coverId));
    QVERIFY(x.position(popupId) > x.position(mainId));
}

void TestMainWindowX11::splashShowsForThreeSeconds()
{
    X11 x;
    QElapsedTimer clock;
    clock.start();
    Program program;
    QVERIFY(QTest::qWaitFor([&] { return x.viewableOfSize(QSize(550, 300)) == 1; }, 10000));
    const qint64 shown = clock.elapsed();
    QVERIFY(QTest::qWaitFor([&] { return x.viewableOfSize(QSize(550, 300)) == 0; }, 10000));
    const qint64 lasted = clock.elapsed() - shown;
    QVERIFY2(lasted >= 2500 && lasted <= 5000, qPrintable(QString::number(lasted)));
    QVERIFY(waitForWindow(Title));
    QCOMPARE(program.process.state(), QProcess::Running);
}

void TestMainWindowX11::automationStartShowsNoSplash()
{
    QVERIFY2(!qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS").isEmpty(), "runs under dbus-run-session");
    X11 x;
    Program program({QStringLiteral("-Embedding")});
    const std::uint32_t window = waitForWindow(Title);
    QVERIFY(window);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 3500) {
        QCOMPARE(x.viewableOfSize(QSize(550, 300)), 0);
        QTest::qWait(100);
    }
    QCOMPARE(program.process.state(), QProcess::Running);
}

void TestMainWindowX11::automationStartWithoutBusSaysSo()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/bus"));
    Program program;
    program.process.kill();
    program.process.waitForFinished(5000);
    program.process.setProcessEnvironment(environment);
    program.process.start(qEnvironmentVariable("ZV_PROGRAM"), {QStringLiteral("/Automation")});
    // The standard box, captioned with the program's name; the main window never comes.
    QVERIFY(waitForWindow(QStringLiteral("Zorvandel")));
    QVERIFY(!zv::findTopLevelWindow(Title));
    QCOMPARE(program.process.state(), QProcess::Running); // until the box is answered
}

// Under a window manager that draws a maximised window without its side borders (openbox), the
// placement saved from a maximised window is the normal window's, not one shrunk by the borders that
// the maximised frame lacks.
void TestMainWindowX11::maximisedStartKeepsTheNormalPlacement()
{
    X11 x;
    QProcess windowManager;
    windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    QVERIFY2(windowManager.waitForStarted(5000), "openbox (scripts/deps installs it)");
    QTRY_VERIFY_WITH_TIMEOUT(x.hasWindowManager(), 10000);
    const QString file = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Zorvandel/registry.reg");
    QFile::remove(file);
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    std::string rect;
    for (const int v : {100, 50, 740, 530})
        for (int b = 0; b < 4; ++b)
            rect += static_cast<char>((v >> (8 * b)) & 0xff);
    {
        fixture::RecordingRegistry registry(file);
        registry.storeInteger("Uložitokno", 1);
        registry.storeInteger("Max", 1);
        registry.store("okno", zv::RegBinary, rect);
    }
    const auto stored = [&](const char *name) { return fixture::RecordingRegistry(file).stored(name); };
    {
        Program program;
        const std::uint32_t window = waitForWindow(Title);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(x.size(window).width() > 1000, 10000); // maximised
        QVERIFY(!stored("showCmd"));
        x.askToClose(window); // the placement is saved before the question is asked
        QTRY_VERIFY_WITH_TIMEOUT(stored("showCmd").has_value(), 10000);
        const auto okno = stored("okno");
        QVERIFY(okno);
        QCOMPARE(okno->data, rect);
        QCOMPARE(stored("showCmd")->data, std::string("\x03\x00\x00\x00", 4)); // maximised
    }
    QFile::remove(file);
    windowManager.terminate();
    QVERIFY(windowManager.waitForFinished(5000));
}

QTEST_MAIN(TestMainWindowX11)
#include "tst_main_window_x11.moc"
