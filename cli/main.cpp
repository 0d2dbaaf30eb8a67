#include "cli/checked_output.h"
#include "cli/command_line.h"
#include "cli/command_module.h"
#include "cli/commands.h"

#include "core/product.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <map>

namespace {

// A command runs in the program itself, or in the module named (command_module.h), which is loaded
// only when the command runs.
struct CommandEntry {
    int (*run)(const QStringList &);
    const char *module;
    const char *summary;
};

const std::map<QString, CommandEntry> &commands()
{
    static const std::map<QString, CommandEntry> table = {
        {"numbers",
         {zv::cli::runNumbers, nullptr, "čísla jména, psychiky a osudu a statistika diagramu jména (JSON)"}},
        {"texts", {zv::cli::runTexts, nullptr, "všechny charakteristiky a planety (JSON)"}},
        {"diagram", {nullptr, zv::cli::PicturesModule, "obrázek diagramu jména (BMP) jako „zvdiagram.bmp“"}},
        {"page", {nullptr, zv::cli::PicturesModule, "HTML stránka osoby jako příkaz „Stránka“"}},
        {"site", {nullptr, zv::cli::PicturesModule, "webové stránky seznamu osob jako „Vytvoř web“"}},
        {"print", {nullptr, zv::cli::PrintModule, "stránka s diagramem jména do PDF nebo obrázku PNG"}},
        {"find", {zv::cli::runFind, nullptr, "křestní jména pro hledané číslo jména (JSON, řádek na jméno)"}},
    };
    return table;
}

QString description()
{
    QString text = "Numerologie Zorvandel bez okna.\n\nPříkazy:\n";
    for (const auto &[name, entry] : commands())
        text += QString("  %1  %2\n").arg(name, -8).arg(QString::fromUtf8(entry.summary));
    text += "\nOsoba: --first T --middle T --surname T --day D --month M --year Y (každá volba nepovinná).\n"
            "Nápověda k příkazu: zorvandel-cli PŘÍKAZ --help";
    return text;
}

int runCommandLine(const QStringList &commandLine);

// Standard error carries the program's own messages only. Qt's notes and warnings (such as the one
// about a missing XDG_RUNTIME_DIR outside a desktop session) say nothing a user of the command could
// act on; what Qt reports as critical or fatal still goes out.
void keepToolkitNotesOffStderr(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// The module of the command that argv names, if it runs in one. Qt takes none of its own options away
// before the command's name: the name is the first argument as given.
const char *moduleOf(int argc, char *argv[])
{
    if (argc < 2) return nullptr;
    const auto found = commands().find(QString::fromUtf8(argv[1]));
    return found != commands().end() ? found->second.module : nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    zv::cli::reserveStandardStreams();
    qInstallMessageHandler(keepToolkitNotesOffStderr);
    // A command that draws makes its own application, on the screen it needs (drawing_module.h).
    if (const char *module = moduleOf(argc, argv)) return zv::cli::runInModule(module, argc, argv);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("zorvandel-cli");
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ZV_PRODUCT_VERSION));
    zv::cli::installCzechParserTexts();

    return runCommandLine(QCoreApplication::arguments());
}

namespace {

int runCommandLine(const QStringList &commandLine)
{
    QStringList arguments = commandLine;
    const auto found = arguments.size() >= 2 ? commands().find(arguments[1]) : commands().end();
    if (found != commands().end() && found->second.run) {
        arguments.removeAt(1);
        return zv::cli::checkedExit(found->second.run(arguments), qPrintable(found->first));
    }

    QCommandLineParser parser;
    parser.setApplicationDescription(description());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("příkaz", "Jeden z příkazů výše.", "PŘÍKAZ [VOLBY]");
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "zorvandel-cli: %s\n\n%s", qPrintable(parser.errorText()),
                     qPrintable(parser.helpText()));
        return zv::cli::ExitUsage;
    }
    if (parser.isSet("version")) {
        std::printf("zorvandel-cli %s\n", ZV_PRODUCT_VERSION);
        return zv::cli::checkedExit(zv::cli::ExitOk, "");
    }
    if (parser.isSet("help") || parser.isSet("help-all")) {
        std::printf("%s", qPrintable(parser.helpText()));
        return zv::cli::checkedExit(zv::cli::ExitOk, "");
    }
    if (!parser.positionalArguments().isEmpty())
        std::fprintf(stderr, "zorvandel-cli: neznámý příkaz %s\n\n",
                     qPrintable(parser.positionalArguments().first()));
    std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
    return zv::cli::ExitUsage;
}

} // namespace
