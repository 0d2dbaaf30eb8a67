#include "cli/command_line.h"

#include "cli/commands.h"

#include <QCoreApplication>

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
    // --help-all is offered beside --help; the options it would add are Qt's own, which the parser
    // does not give out, so both print the same help instead of letting the command run.
    if (parser.isSet("help") || parser.isSet("help-all")) {
        // The parser's usage line names the program only; the command belongs after it.
        QString help = parser.helpText();
        const QString program = QCoreApplication::arguments().value(0);
        const qsizetype at = help.left(help.indexOf(QLatin1Char('\n'))).indexOf(program);
        if (!program.isEmpty() && at >= 0)
            help.insert(at + program.size(), QLatin1Char(' ') + QLatin1String(command));
        std::printf("%s", qPrintable(help));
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
