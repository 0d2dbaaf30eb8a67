// zorvandel-cli page: the "&Stránka" page of one person below DIR/Html, written by the page writer
// the menu command uses, without its pauses and without a browser.
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/person_input.h"

#include "core/cp1250.h"
#include "core/input_rules.h"
#include "export/batch_diagram_step.h"
#include "export/page_writer.h"

#include <QCommandLineParser>
#include <QDir>

#include <cstdio>

namespace zv::cli {

int runPage(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Vytvoří HTML stránku osoby jako příkaz „Stránka“ ve složce "
                                     "SLOŽKA/Html/<celé jméno>/ a vypíše cestu ke stránce.");
    addPersonOptions(parser);
    parser.addOption({"install-folder", "Složka instalace, pod níž vznikne složka Html.", "složka"});
    if (const auto status = parseCommandLine(parser, arguments, "page")) return *status;
    if (!parser.isSet("install-folder") || parser.value("install-folder").isEmpty()) {
        std::fprintf(stderr, "zorvandel-cli page: chybí volba --install-folder.\n");
        return ExitUsage;
    }

    std::string storage[6];
    const TypingResult typed = typePerson(personFields(parser, storage));
    if (typed.refusal) {
        std::fprintf(stderr, "%s\n", typed.refusal->c_str());
        return ExitRefused;
    }
    const PersonRecord &r = typed.person.record;
    if (const auto refusal = refusalOf(Command::HtmlPage, r)) {
        std::fprintf(stderr, "%s\n", cp1250::toUtf8(messageWords(*refusal)).c_str());
        return ExitRefused;
    }

    PageJob job;
    job.page.fullName = r.fullName();
    job.page.birthDateText = r.birthDateText();
    job.page.nameNumberText = r.nameNumberText;
    job.page.psycheNumberText = r.psycheNumberText;
    job.page.destinyNumberText = r.destinyNumberText;
    job.mainDayText = r.dayText;
    // The installation's folder exists where the program is installed; here it is made when missing.
    job.installFolder = QDir::current().absoluteFilePath(parser.value("install-folder"));
    if (!QDir().mkpath(job.installFolder)) {
        std::fprintf(stderr, "zorvandel-cli page: složku %s nelze vytvořit.\n",
                     qPrintable(job.installFolder));
        return ExitWriteFailed;
    }
    PageProgress quiet;
    const PageResult result = writePage(job, batchDiagramStep(), quiet);
    if (!result.ok) {
        std::fprintf(stderr, "zorvandel-cli page: %s\n", qPrintable(fileErrorMessage(result.error)));
        return ExitWriteFailed;
    }
    std::printf("%s\n", qPrintable(result.pagePath));
    return ExitOk;
}

} // namespace zv::cli
