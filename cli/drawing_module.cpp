#include "cli/drawing_module.h"

#include "cli/checked_output.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/window_messages.h"

#include "app/first_start.h"
#include "core/product.h"
#include "platform/seam.h"

#include <QCoreApplication>

#include <cstring>

namespace zv::cli {

int runDrawingCommand(int &argc, char **argv,
                      std::unique_ptr<QCoreApplication> (*makeApplication)(int &, char **),
                      std::initializer_list<DrawingCommand> commands)
{
    const char *name = argv[1];
    int (*run)(const QStringList &) = nullptr;
    for (const DrawingCommand &command : commands)
        if (std::strcmp(command.name, name) == 0) run = command.run;
    if (!run) return ExitUsage;

    // The commands need a screen (an off-screen one); they never show a window, and what a window
    // would ask in a message box goes to standard error.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
    ScopedSeam desktop;
    sendWindowMessagesToStderr(desktop);
    // The off-screen platform is a screen of 32 bits per pixel; the pictures are drawn as on the usual
    // display of 24, the one a desktop has and "diagram" stands for unless told another.
    desktop.displayBitsPerPixel = 24;
    QCoreApplication::setApplicationName("zorvandel-cli");
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ZV_PRODUCT_VERSION));
    // The commands that use the data folder find there what an installation for everyone leaves each
    // user at the first start, as the desktop program does.
    completeUserInstallation();
    installCzechParserTexts();

    QStringList arguments = QCoreApplication::arguments();
    arguments.removeAt(1);
    return checkedExit(run(arguments), name);
}

} // namespace zv::cli
