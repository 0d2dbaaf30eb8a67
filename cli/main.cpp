#include "cli/checked_output.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/window_messages.h"

#include "app/first_start.h"
#include "core/product.h"
#include "platform/seam.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>

namespace {

struct CommandEntry {
    int (*run)(const QStringList &);
    const char *summary;
};

const std::map<QString, CommandEntry> &commands()
{
    static const std::map<QString, CommandEntry> table = {
        {"numbers",
         {zv::cli::runNumbers, "čísla jména, psychiky a osudu a statistika diagramu jména (JSON)"}},
        {"texts", {zv::cli::runTexts, "všechny charakteristiky a planety (JSON)"}},
        {"diagram", {zv::cli::runDiagram, "obrázek diagramu jména (BMP) jako „zvdiagram.bmp“"}},
        {"page", {zv::cli::runPage, "HTML stránka osoby jako příkaz „Stránka“"}},
        {"site", {zv::cli::runSite, "webové stránky seznamu osob jako „Vytvoř web“"}},
        {"print", {zv::cli::runPrint, "stránka s diagramem jména do PDF nebo obrázku PNG"}},
        {"find", {zv::cli::runFind, "křestní jména pro hledané číslo jména (JSON, řádek na jméno)"}},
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

// A command that wrote to standard output has not succeeded until the text is out.
int checkedExit(int status, const char *command)
{
    int error = 0;
    if (!zv::cli::finishStdout(error) && status != zv::cli::ExitWriteFailed) {
        zv::cli::reportLostOutput(command, error);
        return zv::cli::ExitWriteFailed;
    }
    return status;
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

// Commands that draw need a screen (an off-screen one); they never show a window, and what a window
// would ask in a message box goes to standard error.
bool drawsWindows(int argc, char *argv[])
{
    if (argc < 2) return false;
    for (const char *command : {"page", "site", "diagram", "print"})
        if (std::strcmp(argv[1], command) == 0) return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    zv::cli::reserveStandardStreams();
    qInstallMessageHandler(keepToolkitNotesOffStderr);
    std::unique_ptr<QCoreApplication> app;
    zv::ScopedSeam desktop;
    if (drawsWindows(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // Only "print" still draws through widgets; the pictures and pages are drawn without them.
        if (std::strcmp(argv[1], "print") == 0)
            app = std::make_unique<QApplication>(argc, argv);
        else
            app = std::make_unique<QGuiApplication>(argc, argv);
        zv::cli::sendWindowMessagesToStderr(desktop);
        // The off-screen platform is a screen of 32 bits per pixel; the pictures are drawn as on the
        // usual display of 24, the one a desktop has and "diagram" stands for unless told another.
        desktop.displayBitsPerPixel = 24;
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName("zorvandel-cli");
    QCoreApplication::setApplicationVersion(QString::fromUtf8(ZV_PRODUCT_VERSION));
    // The commands that use the data folder find there what an installation for everyone leaves
    // each user at the first start, as the desktop program does.
    if (drawsWindows(argc, argv)) zv::completeUserInstallation();
    zv::cli::installCzechParserTexts();

    return runCommandLine(QCoreApplication::arguments());
}

namespace {

int runCommandLine(const QStringList &commandLine)
{
    QStringList arguments = commandLine;
    const auto found = arguments.size() >= 2 ? commands().find(arguments[1]) : commands().end();
    if (found != commands().end()) {
        arguments.removeAt(1);
        return checkedExit(found->second.run(arguments), qPrintable(found->first));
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
        return checkedExit(zv::cli::ExitOk, "");
    }
    if (parser.isSet("help") || parser.isSet("help-all")) {
        std::printf("%s", qPrintable(parser.helpText()));
        return checkedExit(zv::cli::ExitOk, "");
    }
    if (!parser.positionalArguments().isEmpty())
        std::fprintf(stderr, "zorvandel-cli: neznámý příkaz %s\n\n",
                     qPrintable(parser.positionalArguments().first()));
    std::fprintf(stderr, "%s", qPrintable(parser.helpText()));
    return zv::cli::ExitUsage;
}

} // namespace
