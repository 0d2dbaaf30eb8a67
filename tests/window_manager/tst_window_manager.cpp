// The windows under a real window manager (openbox on an X server of the test's own), looked at as
// another client sees them: the stacking order that the window manager keeps and the pixels that the
// X server holds for a window. The splash window stays above the main window for its three seconds
// at a first start, the page export's progress window shows each step on the screen, and the print
// dialog belongs to the diagram window that opened it, which has the keyboard again when it closes.
#include "../desktop/x11_client.h"
#include "../main_window/main_window_fixture.h"
#include "diagram/diagram_window.h"
#include "export/html_page_dialog.h"
#include "platform/top_level_window.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <QtTest>
#include <qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const QString Title = QStringLiteral("Zorvandel v1.0");

// Waits until the X server has handled every request this process's windows sent it (their pixels),
// so that a look at the screen sees what the program has drawn so far.
void syncOwnRequests()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    std::free(xcb_get_input_focus_reply(x11->connection(), xcb_get_input_focus(x11->connection()), nullptr));
}

// Keys as a user presses them: through the X server to the window that has the keyboard, with the
// server's time on them, so that the window manager judges the windows they open as it judges a
// user's (a key sent inside the program has no time of the server's and may find no shortcut).
void pressKeys(const char *keys)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)}),
             0);
}

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// How the dialog draws the area of one of its controls, as Qt paints it.
QImage drawn(QWidget *dialog, QWidget *control)
{
    return rgb(dialog->grab(control->geometry()).toImage());
}

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        X11 x;
        QVERIFY2(!x.windowList(x.root(), "_NET_SUPPORTING_WM_CHECK").empty(), "runs under openbox");
        fixture::installPictures();
    }

    void splashStaysAboveTheMainWindow();
    void pageProgressIsOnTheScreen();
    void printDialogBelongsToItsDiagramWindow();
};

// A first start: no settings, so both windows are centred and the main window covers the splash
// entirely unless the splash stays above it.
void TestWindowManager::splashStaysAboveTheMainWindow()
{
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Zorvandel/registry.reg"));
    X11 x;
    QElapsedTimer clock;
    clock.start();
    Program program;
    xcb_window_t splash = 0;
    QVERIFY(QTest::qWaitFor([&] { return (splash = x.managedOfSize(QSize(550, 300))) != 0; }, 10000));
    xcb_window_t main = 0;
    QVERIFY(QTest::qWaitFor([&] { return (main = zv::findTopLevelWindow(Title).xid) && x.viewable(main); },
                            10000));
    // Owned by the main window.
    QCOMPARE(x.transientFor(splash), main);

    // The splash's picture, as the installation leaves it, is what the screen shows in its place.
    const QImage picture = rgb(QImage(fixture::dataFile("zorvandel splash.bmp")));
    QCOMPARE(picture.size(), QSize(550, 300));
    int looks = 0;
    while (x.viewable(splash)) {
        const int above = x.stackPosition(splash), below = x.stackPosition(main);
        if (above < 0) break; // just closed
        QVERIFY2(above > below, qPrintable(QStringLiteral("splash %1, main window %2 after %3 ms")
                                               .arg(above)
                                               .arg(below)
                                               .arg(clock.elapsed())));
        const QImage shown = x.pixels(splash, QRect(0, 0, 550, 300));
        // Mapped a moment before its first paint reaches the server (a busy machine); from then on
        // the picture stays.
        if (!shown.isNull() && x.viewable(splash) && (looks > 0 || shown == picture)) {
            QCOMPARE(shown, picture);
            ++looks;
        }
        QTest::qWait(200);
    }
    QVERIFY2(looks >= 8, qPrintable(QString::number(looks))); // about three seconds of looks
    QVERIFY(x.viewable(main));
    QCOMPARE(program.process.state(), QProcess::Running);
}

// "HTML" > "Stránka": the progress window "Tvorba HTML" shows every step text with the progress value
// after it, as the X server holds its pixels at each step, and it goes on painting during the pause.
void TestWindowManager::pageProgressIsOnTheScreen()
{
    X11 x;
    zv::ScopedSeam seam;
    QStringList opened;
    QImage shownAtEnd;
    QPointer<zv::HtmlPageDialog> current;
    seam.shellOpen = [&](const QString &target) {
        opened << target;
        syncOwnRequests();
        if (current) shownAtEnd = x.pixels(std::uint32_t(current->winId()), current->rect());
        return 42;
    };
    QTemporaryDir install;
    zv::HtmlPageDialog dialog;
    current = &dialog;
    dialog.setInstallFolder(install.path());
    dialog.setFullName(fixture::cp("Jana Marie Dvořáková"));
    dialog.setBirthDateText("14.7.1988");
    dialog.setNameNumberText("5");
    dialog.setPsycheNumberText("5");
    dialog.setDestinyNumberText("2");
    dialog.setDayText("14");
    QLabel *label = dialog.stepLabel();
    QProgressBar *bar = dialog.progressBar();

    // How each step text and each value looks in the dialog, drawn before it is shown.
    const QStringList steps = {
        QStringLiteral("Probíhá tvorba souboru *.htm"), // the template's text, before the first step
        QStringLiteral("Vytvářím složku pro uložení htm souboru ..."),
        QStringLiteral("Vytvářím hlavičku htm souboru..."),
        QStringLiteral("Vytváření diagramu jména ..."),
        QStringLiteral("Tvoří se bitmapový obrázek..."),
        QStringLiteral("Výpočet čísel..."),
        QStringLiteral("Výpočet statistiky..."),
        QStringLiteral("Tvorba definice čísla jména..."),
        QStringLiteral("Tvorba definice čísla psychiky..."),
        QStringLiteral("Tvorba definice čísla osudu..."),
        QStringLiteral("Dokončování vytváření HTML souboru..."),
    };
    QCOMPARE(label->text(), steps.front());
    std::vector<QImage> stepLooks, valueLooks;
    for (const QString &step : steps) {
        label->setText(step);
        stepLooks.push_back(drawn(&dialog, label));
    }
    for (int value = 0; value <= 100; value += 10) {
        bar->setValue(value);
        valueLooks.push_back(drawn(&dialog, bar));
    }
    label->setText(steps.front());
    bar->setValue(0);
    for (std::size_t i = 1; i < stepLooks.size(); ++i)
        QVERIFY(stepLooks[i] != stepLooks[i - 1]);

    // Which step and value the screen shows: -1 for neither (black, half drawn, covered).
    struct Look {
        int step, value;
        bool operator==(const Look &o) const { return step == o.step && value == o.value; }
    };
    const auto lookOf = [&](const QImage &window) {
        Look look{-1, -1};
        if (window.isNull()) return look;
        const QImage stepShown = window.copy(label->geometry()), valueShown = window.copy(bar->geometry());
        for (std::size_t i = 0; i < stepLooks.size(); ++i)
            if (stepShown == stepLooks[i]) look.step = int(i);
        for (std::size_t i = 0; i < valueLooks.size(); ++i)
            if (valueShown == valueLooks[i]) look.value = int(i) * 10;
        return look;
    };
    // The screen just before each repaint of the step text or the bar, that is: what the previous
    // step left there.
    std::vector<Look> looks;
    struct Watch : QObject {
        std::function<void()> seen;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint) seen();
            return false;
        }
    } watch;
    watch.seen = [&] {
        syncOwnRequests();
        // From the first step on; the window's first paint comes with its exposure.
        if (dialog.isVisible() && label->text() != steps.front())
            looks.push_back(lookOf(x.pixels(std::uint32_t(dialog.winId()), dialog.rect())));
    };
    label->installEventFilter(&watch);
    bar->installEventFilter(&watch);
    // And now and then while the export waits.
    std::vector<Look> duringPause;
    QTimer now;
    QObject::connect(&now, &QTimer::timeout, [&] {
        syncOwnRequests();
        if (dialog.isVisible() && label->text() == steps.back())
            duringPause.push_back(lookOf(x.pixels(std::uint32_t(dialog.winId()), dialog.rect())));
    });
    now.start(40);

    dialog.exec();
    now.stop();
    QVERIFY(dialog.result().ok);
    QCOMPARE(opened.size(), 1);

    // Every step text with its value, in order, was on the screen. (A window manager may now and then
    // expose the window again, or the temporary diagram window of step 3 may lie over it, until the
    // next step paints: a few looks find something else.)
    std::vector<Look> seen;
    int unknown = 0;
    for (const Look &look : looks) {
        if (look.step < 0 || look.value < 0) {
            ++unknown;
            continue;
        }
        if (seen.empty() || !(seen.back() == look)) seen.push_back(look);
    }
    std::vector<Look> expected;
    for (int step = 1; step <= 9; ++step)
        expected.push_back({step, step * 10});
    expected.push_back({10, 90});
    QString shown;
    for (const Look &look : seen)
        shown += QStringLiteral(" (%1, %2)").arg(look.step).arg(look.value);
    std::size_t next = 0;
    for (const Look &look : seen)
        if (next < expected.size() && look == expected[next]) ++next;
    // Never a step before one already seen, nor a value lower than one already shown.
    for (std::size_t i = 1; i < seen.size(); ++i)
        QVERIFY2(seen[i].step >= seen[i - 1].step && seen[i].value >= seen[i - 1].value, qPrintable(shown));
    QVERIFY2(next == expected.size(), qPrintable(shown));
    QVERIFY2(unknown <= 3, qPrintable(QString::number(unknown) + shown));
    // The last step with 100 when the browser is started, and the last step with 90 throughout the
    // pause before it.
    QVERIFY(lookOf(shownAtEnd) == (Look{10, 100}));
    QVERIFY2(duringPause.size() >= 3, qPrintable(QString::number(duringPause.size())));
    for (const Look &look : duringPause)
        QVERIFY(look == (Look{10, 90}));
}

// The print dialog is owned by the diagram window that opened it (Alt+T), and when it closes
// (Escape, "St&orno") the diagram window has the keyboard again, so that the next Escape closes the
// diagram window, not the main window behind it.
void TestWindowManager::printDialogBelongsToItsDiagramWindow()
{
    X11 x;
    QWidget main;
    main.setWindowTitle(QStringLiteral("Zorvandel v1.0 (behind)"));
    main.setGeometry(100, 100, 633, 392);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    auto *diagram = new zv::DiagramWindow(fixture::cp("Jana Marie Dvořáková"), "14.7.1988",
                                          zv::DiagramMode::Full, false, &main);
    const QPointer<zv::DiagramWindow> guard(diagram);
    diagram->setWindowTitle(QStringLiteral("Jana Marie Dvořáková"));
    diagram->show();
    QVERIFY(QTest::qWaitForWindowActive(diagram));
    const auto diagramId = xcb_window_t(diagram->winId());
    QTRY_COMPARE(x.activeWindow(), diagramId);

    for (int round = 0; round < 3; ++round) {
        // The dialog runs modally inside the command: looked at and closed from a timer.
        xcb_window_t printId = 0;
        bool owned = false, above = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget *print = QApplication::activeModalWidget();
            if (!print || !print->windowTitle().startsWith(QStringLiteral("Tisk diagramu jména"))) return;
            const auto id = xcb_window_t(print->winId());
            if (!x.viewable(id)) return;        // not yet mapped
            if (x.activeWindow() != id) return; // the window manager gives it the keyboard
            poll.stop();
            printId = id;
            owned = x.transientFor(id) == diagramId;
            above = x.stackPosition(id) > x.stackPosition(diagramId);
            pressKeys("Escape");
        });
        poll.start(50);
        pressKeys("alt+t");
        QTRY_VERIFY_WITH_TIMEOUT(printId && !QApplication::activeModalWidget(), 10000);
        QVERIFY(owned);
        QVERIFY(above);
        // The window manager gives the diagram window the keyboard, and Qt agrees.
        QTRY_COMPARE(x.activeWindow(), diagramId);
        QTRY_COMPARE(QApplication::activeWindow(), diagram);
    }
    // Escape now closes the diagram window.
    QTest::keyClick(diagram, Qt::Key_Escape);
    QTRY_VERIFY(!guard || !guard->isVisible());
    QVERIFY(main.isVisible());
    delete guard.data();
}

QTEST_MAIN(TestWindowManager)
#include "tst_window_manager.moc"
