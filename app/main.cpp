// Zorvandel: the desktop program.
#include "app/czorvandel_app.h"
#include "controls/accessibility.h"
#include "platform/session_platform.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    zv::chooseSessionPlatform(); // XWayland on a Wayland session, for the single-instance search
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvandel"));
    QApplication::setDesktopFileName(QStringLiteral("cz.zorvandel.Zorvandel"));
    zv::installControlAccessibility();
    zv::CZorvandelApp app;
    return app.initInstance(QApplication::arguments().mid(1));
}
