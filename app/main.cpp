// Zorvandel: the desktop program.
#include "app/czorvandel_app.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zorvandel"));
    QApplication::setDesktopFileName(QStringLiteral("cz.zorvandel.Zorvandel"));
    zv::CZorvandelApp app;
    return app.initInstance(QApplication::arguments().mid(1));
}
