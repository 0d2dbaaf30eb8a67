// zorvandel-cli's module of "print", which draws through the print job's widgets and Qt's printer.
#include "cli/commands.h"
#include "cli/drawing_module.h"

#include <QApplication>

int zvCliRunCommand(int *argc, char **argv)
{
    return zv::cli::runDrawingCommand(*argc, argv,
                                      [](int &c, char **v) -> std::unique_ptr<QCoreApplication> {
                                          return std::make_unique<QApplication>(c, v);
                                      },
                                      {{"print", zv::cli::runPrint}});
}
