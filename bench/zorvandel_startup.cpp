// The program as app/main.cpp starts it, without the splash window, reporting its first paint.
#include "app/czorvandel_app.h"
#include "first_paint_probe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvandel"));
    QApplication::setDesktopFileName(QStringLiteral("cz.zorvandel.Zorvandel"));
    FirstPaintProbe probe("zv::CZorvandelDlg");
    application.installEventFilter(&probe);
    zv::CZorvandelApp app;
    app.setSplashAllowed(false);
    return app.initInstance(QApplication::arguments().mid(1));
}
