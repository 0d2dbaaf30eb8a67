// Zorvandel: the desktop program.
#include "app/czorvandel_app.h"
#include "app/deferred_icon_style.h"
#include "controls/accessibility.h"
#include "platform/session_platform.h"
#include "platform/start_up_preload.h"

#include <QApplication>
#include <QTimer>

namespace {
constexpr int StartUpLimitMs = 2000;
}

int main(int argc, char *argv[])
{
    zv::chooseSessionPlatform(); // XWayland on a Wayland session, for the single-instance search
    zv::StartUpPreload preload;  // the fonts made ready beside the main thread, start-up on one processor
    QApplication application(argc, argv);
    // Start-up ends with the main window's first paint; should no window paint (started minimised,
    // or for automation only), it ends here at the latest.
    QTimer::singleShot(StartUpLimitMs, &application, [] { zv::StartUpPreload::startUpOver(); });
    QApplication::setApplicationName(QStringLiteral("Zorvandel"));
    QApplication::setDesktopFileName(QStringLiteral("cz.zorvandel.Zorvandel"));
    zv::installControlAccessibility();
    zv::DeferredIconStyle::install(); // the menu bar's overflow arrow is read only when shown
    zv::CZorvandelApp app;
    const int status = app.initInstance(QApplication::arguments().mid(1));
    preload.wait(); // the helper is done before the application goes
    return status;
}
