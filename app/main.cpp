// Zorvandel: the desktop program.
#include "app/czorvandel_app.h"
#include "controls/accessibility.h"
#include "platform/session_platform.h"
#include "platform/start_up_preload.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zv::chooseSessionPlatform(); // XWayland on a Wayland session, for the single-instance search
    zv::StartUpPreload preload;  // fonts and picture formats made ready beside the main thread
    QApplication application(argc, argv);
    preload.applicationStarted();
    QApplication::setApplicationName(QStringLiteral("Zorvandel"));
    QApplication::setDesktopFileName(QStringLiteral("cz.zorvandel.Zorvandel"));
    zv::installControlAccessibility();
    zv::CZorvandelApp app;
    const int status = app.initInstance(QApplication::arguments().mid(1));
    preload.wait(); // the helper is done before the application goes
    return status;
}
