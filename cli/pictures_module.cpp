// zorvandel-cli's module of the pictures and pages: "diagram", "page" and "site" draw with QtGui alone.
#include "cli/commands.h"
#include "cli/drawing_module.h"

#include <QGuiApplication>

int zvCliRunCommand(int *argc, char **argv)
{
    return zv::cli::runDrawingCommand(
        *argc, argv,
        [](int &c, char **v) -> std::unique_ptr<QCoreApplication> {
            return std::make_unique<QGuiApplication>(c, v);
        },
        {{"diagram", zv::cli::runDiagram}, {"page", zv::cli::runPage}, {"site", zv::cli::runSite}});
}
