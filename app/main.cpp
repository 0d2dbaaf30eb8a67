// Zorvandel: the desktop program.
#include "app/czorvandel_app.h"
#include "app/deferred_icon_style.h"
#include "controls/accessibility.h"
#include "platform/session_platform.h"
#include "platform/start_up_preload.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zv::chooseSessionPlatform(); // XWayland on a Wayland session, for the single-instance search
    zv::StartUpPreload preload;  // the fonts made ready beside the main thread
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvandel"));
    QApplication::setDesktopFileName(QStringLiteral("cz.zorvandel.Zorvandel"));
    zv::installControlAccessibility();
    zv::DeferredIconStyle::install(); // the menu bar's overflow arrow is read only when shown
    zv::CZorvandelApp app;
    const int status = app.initInstance(QApplication::arguments().mid(1));
    preload.wait(); // the helper is done before the application goes
    return status;
}
