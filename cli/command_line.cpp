#include "cli/command_line.h"

#include "cli/commands.h"

#include <cstdio>

namespace zv::cli {

std::optional<int> parseCommandLine(QCommandLineParser &parser, const QStringList &arguments,
                                    const char *command)
{
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
        return ExitUsage;
    }
    if (parser.isSet("help")) {
        std::printf("%s", qPrintable(parser.helpText()));
        return ExitOk;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "zorvandel-cli %s: nečekaný argument %s\n", command,
                     qPrintable(parser.positionalArguments().first()));
        return ExitUsage;
    }
    return std::nullopt;
}

} // namespace zv::cli
