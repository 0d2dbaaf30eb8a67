// zorvandel-cli site: the web site of a list of people, as "Vytvoř web" writes it below a chosen
// folder, without its pauses and without a browser.
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/csv_reader.h"
#include "cli/person_input.h"

#include "core/cp1250.h"
#include "core/product.h"
#include "export/batch_diagram_step.h"
#include "export/site_writer.h"
#include "platform/czech_order.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace zv::cli {
namespace {

class QuietSite : public SiteProgress {
  public:
    // The pages' names in the order the site writes them, so that their pictures are drawn ahead.
    explicit QuietSite(std::vector<std::string> fullNames) : mDiagram(batchDiagramStep(std::move(fullNames)))
    {
    }
    PageResult runPage(const PageJob &job) override
    {
        PageProgress quiet;
        return writePage(job, mDiagram, quiet);
    }

  private:
    DiagramStep mDiagram;
};

// One row's six fields through the checks of "&Přidat ->": its list line, or the words of the
// first message.
bool addPerson(const CsvRow &row, std::vector<std::string> &lines, std::string &refusal)
{
    // The row keeps only its first fields; fieldCount tells how many it has.
    if (row.fieldCount != 6) {
        refusal = "Osoba nemá šest polí (má jich " + std::to_string(row.fieldCount) + ").";
        return false;
    }
    const std::vector<std::string> &u = row.fields;
    if (auto problem = controlCharacterProblem({u[0], u[1], u[2], u[3], u[4], u[5]})) {
        refusal = std::move(*problem);
        return false;
    }
    std::string f[6];
    for (int i = 0; i < 6; ++i)
        f[i] = cp1250::fromUtf8(row.fields[static_cast<std::size_t>(i)]);
    SiteFields fields{f[0], f[2], f[1], f[3], f[4], f[5]};
    const SiteAddResult added = checkSitePerson(fields);
    if (!added.entry) {
        refusal = added.messages.empty() ? std::string() : added.messages.front().text;
        return false;
    }
    lines.push_back(*added.entry);
    return true;
}

bool readAll(const QString &path, std::string &data)
{
    QFile file;
    const bool opened = path == "-" ? file.open(stdin, QIODevice::ReadOnly)
                                    : (file.setFileName(path), file.open(QIODevice::ReadOnly));
    if (!opened) return false;
    data = file.readAll().toStdString();
    return file.error() == QFileDevice::NoError;
}

} // namespace

int runSite(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Vytvoří webové stránky jako tlačítko „Vytvoř web“: SLOŽKA/Zorvandel WWW "
        "s index.htm a stránkou každé osoby; vypíše cestu k index.htm.");
    parser.addOption({"folder", "Zvolená složka, do níž se web vytvoří.", "složka"});
    parser.addOption({"person", "Osoba „jméno,druhé jméno,příjmení,den,měsíc,rok“; lze opakovat.", "řádek"});
    parser.addOption({"csv", "Soubor CSV se stejnými šesti sloupci; - čte standardní vstup.", "soubor"});
    if (const auto status = parseCommandLine(parser, arguments, "site")) return *status;
    if (!parser.isSet("folder") || parser.value("folder").isEmpty()) {
        std::fprintf(stderr, "zorvandel-cli site: chybí volba --folder.\n");
        return ExitUsage;
    }
    if (parser.isSet("person") == parser.isSet("csv")) {
        std::fprintf(stderr, "zorvandel-cli site: zadejte buď --person, nebo --csv.\n");
        return ExitUsage;
    }

    std::string data;
    if (parser.isSet("csv")) {
        if (!readAll(parser.value("csv"), data)) {
            std::fprintf(stderr, "zorvandel-cli: soubor %s nelze přečíst.\n",
                         qPrintable(parser.value("csv")));
            return ExitWriteFailed;
        }
    } else {
        for (const QString &row : parser.values("person"))
            data += row.toStdString() + '\n';
    }

    std::vector<std::string> lines;
    CsvReader reader(data);
    CsvRow row;
    while (reader.next(row)) {
        std::string refusal = row.error;
        if (refusal.empty() && addPerson(row, lines, refusal)) continue;
        std::fprintf(stderr, "zorvandel-cli site: řádek %lld: %s\n", static_cast<long long>(row.line),
                     refusal.c_str());
        return ExitRefused;
    }
    if (lines.empty()) {
        std::fprintf(stderr, "%s\n", site_messages::EmptyList.text);
        return ExitRefused;
    }
    // Taken from where the command was started: the picture check makes the data folder current.
    const QString folder = QDir::current().absoluteFilePath(parser.value("folder"));
    if (!sitePicturesPresent()) {
        std::fprintf(stderr, "%s\n", site_messages::Reinstall.text);
        return ExitRefused;
    }
    // The list box keeps its lines sorted; the site follows its order.
    // Sorted by keys made once per line, in the order listEntryLess gives (equal lines keep their places).
    {
        const std::vector<std::size_t> order = czechOrder(lines);
        std::vector<std::string> sorted;
        sorted.reserve(lines.size());
        for (std::size_t i : order)
            sorted.push_back(std::move(lines[i]));
        lines = std::move(sorted);
    }

    // The folder a person picks in the tree exists; one named here is made when missing.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "zorvandel-cli site: složku %s nelze vytvořit.\n", qPrintable(folder));
        return ExitWriteFailed;
    }
    std::vector<std::string> fullNames;
    fullNames.reserve(lines.size());
    for (const std::string &line : lines)
        fullNames.push_back(sitePersonOf(line).pageName);
    QuietSite progress(std::move(fullNames));
    const SiteResult result = writeSite(folder, lines, product::WebAddress, progress);
    if (!result.error.ok()) {
        std::fprintf(stderr, "zorvandel-cli site: %s\n", qPrintable(fileErrorMessage(result.error)));
        return ExitWriteFailed;
    }
    for (const FileResult &page : result.pageErrors)
        std::fprintf(stderr, "zorvandel-cli site: %s\n", qPrintable(fileErrorMessage(page)));
    // A site that is not complete is no result to hand on.
    if (!result.failedPages.empty()) return ExitWriteFailed;
    std::printf("%s\n", qPrintable(result.indexPath));
    return ExitOk;
}

} // namespace zv::cli
