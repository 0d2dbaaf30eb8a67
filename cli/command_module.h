#pragma once
// The commands of zorvandel-cli that draw live in modules of their own (drawing_module.h), so that a
// command that draws nothing starts on QtCore alone. The program finds them beside itself, in
// ../lib/zorvandel from the folder of its executable: PREFIX/lib/zorvandel of an installation, or the
// build tree's lib/zorvandel.

namespace zv::cli {

// The modules' file names.
inline constexpr const char *PicturesModule = "zorvandel-cli-pictures.so"; // diagram, page, site
inline constexpr const char *PrintModule = "zorvandel-cli-print.so";       // print

// Loads the module and runs the command argv[1] in it with the program's arguments: its exit status.
// A module that cannot be found or loaded is named on stderr with the reason, with exit status 1
// (ExitWriteFailed, as a file that cannot be read).
int runInModule(const char *module, int &argc, char **argv);

} // namespace zv::cli
