#pragma once
// A module of zorvandel-cli's commands that draw (command_module.h loads it). Its one entry point gets
// the program's own argc and argv, argv[1] the command's name, and returns the exit status; the
// module makes the application its commands draw with, and runs the command in it.
#include <QStringList>

#include <initializer_list>
#include <memory>

class QCoreApplication;

extern "C" {
typedef int (*DrawingModuleEntry)(int *argc, char **argv);
int zvCliRunCommand(int *argc, char **argv);
}

namespace zv::cli {

inline constexpr const char *DrawingModuleEntryName = "zvCliRunCommand";

struct DrawingCommand {
    const char *name;
    int (*run)(const QStringList &arguments);
};

// Runs the command that argv[1] names among commands, on the off-screen platform in the application
// that makeApplication makes: what its windows would ask in a message box goes to stderr, the user's
// share of an installation is completed first, and the exit status tells whether standard output
// took what was written.
int runDrawingCommand(int &argc, char **argv,
                      std::unique_ptr<QCoreApplication> (*makeApplication)(int &, char **),
                      std::initializer_list<DrawingCommand> commands);

} // namespace zv::cli
