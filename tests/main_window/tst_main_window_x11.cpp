// The program itself on an X display: one copy at a time (a second start brings the first to the
// front, restored, and ends at once), the splash window for three seconds, none for an automation
// client, and the message of a start for automation without a session bus.
#include "../desktop/x11_client.h"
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
