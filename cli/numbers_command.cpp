#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/csv_reader.h"
#include "cli/json_line_writer.h"
#include "cli/person_input.h"

#include "core/cp1250.h"
#include "core/reduction.h"
#include "descriptions/description_texts.h"
#include "diagram/model/diagram_stats.h"

#include <QCommandLineParser>

#include <cstdio>

namespace zv::cli {
namespace {

std::string utf8(std::string_view cp1250Text)
{
    return cp1250::toUtf8(cp1250Text);
}

void writeNumbers(JsonLineWriter &out, const TypedPerson &person)
{
    const PersonRecord &r = person.record;
    const std::string name = r.fullName();
    out.beginObject();
    out.field("fullName", utf8(name));
    out.field("birthDateText", utf8(r.birthDateText()));
    out.field("firstNameSum", r.firstNameSum);
    out.field("middleNameSum", r.middleNameSum);
    out.field("surnameSum", r.surnameSum);
    out.field("nameNumberText", utf8(r.nameNumberText));
    out.field("psycheNumberText", utf8(r.psycheNumberText));
    out.field("destinyNumberText", utf8(r.destinyNumberText));

    const LabelTexts &l = person.labels;
    out.key("labels").beginObject();
    out.field("firstName", utf8(l[Label::FirstNameValue]));
    out.field("middleName", utf8(l[Label::MiddleNameValue]));
    out.field("surname", utf8(l[Label::SurnameValue]));
    out.field("nameNumber", utf8(l[Label::NameNumber]));
    out.field("psycheNumber", utf8(l[Label::PsycheNumber]));
    out.field("destinyNumber", utf8(l[Label::DestinyNumber]));
    out.endObject();

    const DiagramStats stats = countDiagramLetters(name);
    out.beginArray("counts");
    for (int c : stats.counts)
        out.value(c);
    out.endArray();
    out.field("total", stats.total);
    if (stats.total > 0) {
        out.beginArray("pieAngles");
        for (int n = 1; n <= 9; ++n)
            out.value(pieAngle(stats, n));
        out.endArray();
        out.beginArray("relativeFrequencies");
        for (int n = 1; n <= 9; ++n)
            out.value(formatPercent(relativeFrequency(stats, n)));
        out.endArray();
    } else {
        out.key("pieAngles").null();
        out.key("relativeFrequencies").null();
    }
    // The planet of the name number; "chyba" while there is none.
    out.field("planet", utf8(planetName(textToInt(r.nameNumberText))));
    out.endObject().endLine();
}

void writeError(JsonLineWriter &out, int line, std::string_view error)
{
    out.beginObject().field("line", line).field("error", error).endObject().endLine();
}

void flush(JsonLineWriter &out)
{
    std::fwrite(out.buffer().data(), 1, out.buffer().size(), stdout);
    out.clear();
}

bool readAll(const QString &path, std::string &data)
{
    std::FILE *file = path == "-" ? stdin : std::fopen(path.toLocal8Bit().constData(), "rb");
    if (!file) return false;
    char chunk[1 << 16];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        data.append(chunk, got);
    const bool ok = !std::ferror(file);
    if (file != stdin) std::fclose(file);
    return ok;
}

int runCsv(const QString &path)
{
    std::string data;
    if (!readAll(path, data)) {
        std::fprintf(stderr, "zorvandel-cli: soubor %s nelze přečíst.\n", path.toLocal8Bit().constData());
        return ExitWriteFailed;
    }
    int status = ExitOk;
    JsonLineWriter out;
    CsvReader reader(data);
    CsvRow row;
    while (reader.next(row)) {
        std::string error = row.error;
        if (error.empty() && row.fields.size() != 6)
            error = "Řádek nemá šest sloupců (má jich " + std::to_string(row.fields.size()) + ").";
        if (error.empty()) {
            const PersonFields f{row.fields[0], row.fields[1], row.fields[2],
                                 row.fields[3], row.fields[4], row.fields[5]};
            const TypingResult typed = typePerson(f);
            if (!typed.refusal)
                writeNumbers(out, typed.person);
            else
                error = *typed.refusal;
        }
        if (!error.empty()) {
            status = ExitRefused;
            writeError(out, row.line, error);
        }
        if (out.buffer().size() > (1u << 16)) flush(out);
    }
    flush(out);
    std::fflush(stdout);
    return status;
}

} // namespace

int runNumbers(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Vypíše čísla jména, psychiky a osudu a statistiku diagramu jména v JSON.");
    addPersonOptions(parser);
    parser.addOption({"csv",
                      "Soubor CSV se šesti sloupci (jméno, druhé jméno, příjmení, den, měsíc, rok); "
                      "- čte standardní vstup. Vypíše jeden objekt JSON na řádek.",
                      "file"});
    if (const auto status = parseCommandLine(parser, arguments, "numbers")) return *status;
    if (parser.isSet("csv")) {
        for (const char *option : {"first", "middle", "surname", "day", "month", "year"})
            if (parser.isSet(option)) {
                std::fprintf(stderr, "zorvandel-cli numbers: --csv a --%s nelze použít spolu.\n", option);
                return ExitUsage;
            }
        return runCsv(parser.value("csv"));
    }

    std::string storage[6];
    const TypingResult typed = typePerson(personFields(parser, storage));
    if (typed.refusal) {
        std::fprintf(stderr, "%s\n", typed.refusal->c_str());
        return ExitRefused;
    }
    JsonLineWriter out;
    writeNumbers(out, typed.person);
    flush(out);
    return ExitOk;
}

} // namespace zv::cli
