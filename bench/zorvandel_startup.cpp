// The program as app/main.cpp starts it, without the splash window, reporting its first paint.
#include "app/czorvandel_app.h"
#include "controls/accessibility.h"
#include "first_paint_probe.h"
#include "platform/session_platform.h"
#include "platform/start_up_preload.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zv::chooseSessionPlatform();
    zv::StartUpPreload preload;
    QApplication application(argc, argv);
    preload.applicationStarted();
    QApplication::setApplicationName(QStringLiteral("Zorvandel"));
    QApplication::setDesktopFileName(QStringLiteral("cz.zorvandel.Zorvandel"));
    zv::installControlAccessibility();
    FirstPaintProbe probe("zv::CZorvandelDlg");
    application.installEventFilter(&probe);
    zv::CZorvandelApp app;
    app.setSplashAllowed(false);
    const int status = app.initInstance(QApplication::arguments().mid(1));
    preload.wait();
    return status;
}
