// The program as app/main.cpp starts it, without the splash window, reporting its first paint.
// Built a second time for each alternative that bench/run_startup weighs against it:
//   ZV_STARTUP_NO_PRELOAD      without the start-up helper thread;
//   ZV_STARTUP_PRELOAD_AFTER   the helper started once the application exists (nothing writes the
//                              environment any more then);
//   ZV_STARTUP_BUS_FIRST       connected to the session bus before the window, as it once was.
#include "app/czorvandel_app.h"
#include "app/deferred_icon_style.h"
#include "controls/accessibility.h"
#include "first_paint_probe.h"
#include "platform/session_platform.h"
#include "platform/start_up_preload.h"

#include <QApplication>
#include <QDBusConnection>

#include <memory>

int main(int argc, char *argv[])
{
    zv::chooseSessionPlatform();
    std::unique_ptr<zv::StartUpPreload> preload;
#if !defined(ZV_STARTUP_NO_PRELOAD) && !defined(ZV_STARTUP_PRELOAD_AFTER)
    preload = std::make_unique<zv::StartUpPreload>();
#endif
    QApplication application(argc, argv);
#ifdef ZV_STARTUP_PRELOAD_AFTER
    preload = std::make_unique<zv::StartUpPreload>();
#endif
    QApplication::setApplicationName(QStringLiteral("Zorvandel"));
    QApplication::setDesktopFileName(QStringLiteral("cz.zorvandel.Zorvandel"));
    zv::installControlAccessibility();
    zv::DeferredIconStyle::install(); // the menu bar's overflow arrow is read only when shown
#ifdef ZV_STARTUP_BUS_FIRST
    (void)QDBusConnection::sessionBus().isConnected();
#endif
    FirstPaintProbe probe("zv::CZorvandelDlg");
    application.installEventFilter(&probe);
    zv::CZorvandelApp app;
    app.setSplashAllowed(false);
    const int status = app.initInstance(QApplication::arguments().mid(1));
    if (preload) preload->wait();
    return status;
}
