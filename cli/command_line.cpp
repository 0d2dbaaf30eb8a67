#include "cli/command_line.h"

#include "cli/commands.h"

#include <QCoreApplication>
#include <QTranslator>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include <sched.h>

namespace zv::cli {
namespace {

// The parser's own texts (its help options, headings and errors) in Czech, as the rest of the help;
// without them Qt writes English whatever the locale.
class CzechParserTexts : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (!context || !sourceText || std::strcmp(context, "QCommandLineParser") != 0) return {};
        static const struct {
            const char *english;
            const char *czech;
        } Texts[] = {
            {"Displays help on commandline options.", "Vypíše tuto nápovědu."},
            {"Displays help including Qt specific options.", "Vypíše tutéž nápovědu."},
            {"Displays version information.", "Vypíše verzi programu."},
            {"Usage: %1", "Použití: %1"},
            {"Options:", "Volby:"},
            {"Arguments:", "Argumenty:"},
            {"[options]", "[volby]"},
            {"Unknown option '%1'.", "neznámá volba „%1“."},
            {"Unknown options: %1.", "neznámé volby: %1."},
            {"Missing value after '%1'.", "chybí hodnota za „%1“."},
            {"Unexpected value after '%1'.", "nečekaná hodnota za „%1“."},
        };
        for (const auto &text : Texts)
            if (std::strcmp(sourceText, text.english) == 0) return QString::fromUtf8(text.czech);
        return {};
    }
};

} // namespace

void installCzechParserTexts()
{
    static CzechParserTexts texts;
    QCoreApplication::installTranslator(&texts);
}

std::optional<int> parseCommandLine(QCommandLineParser &parser, const QStringList &arguments,
                                    const char *command)
{
    parser.addHelpOption();
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "zorvandel-cli %s: %s\n", command, qPrintable(parser.errorText()));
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

int availableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 1;
    return std::max(1, CPU_COUNT(&set));
}

} // namespace zv::cli
