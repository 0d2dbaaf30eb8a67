#pragma once
#include <QCommandLineParser>
#include <QStringList>

#include <optional>

namespace zv::cli {

// The command-line parser's own texts in Czech, for every parser of the process.
void installCzechParserTexts();

// Parses a command's arguments. Answers --help, refuses an unknown option or a stray argument; then
// returns the exit status with which the command ends at once. Nothing when the command may go on.
std::optional<int> parseCommandLine(QCommandLineParser &parser, const QStringList &arguments,
                                    const char *command);

// The processors this process may run on (its affinity mask), at least 1: how many threads a command
// works on by default.
int availableCores();

} // namespace zv::cli
