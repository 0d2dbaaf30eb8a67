// zorvandel-cli find: the first names that give a wanted name number with a surname (and a middle
// name), as the name finder window lists them, one JSON object a line.
#include "cli/checked_output.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/json_line_writer.h"
#include "cli/person_input.h"

#include "core/cp1250.h"
#include "core/name_finder.h"
#include "finder/name_list.h"
#include "finder/name_rows.h"

#include <QCommandLineParser>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv::cli {
namespace {

// The whole of a file, or of standard input for "-". False with errno in error when it cannot be read.
bool readAll(const QString &path, QByteArray &data, int &error)
{
    int fd = STDIN_FILENO;
    if (path != "-") {
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd == -1) {
            error = errno;
            return false;
        }
    }
    // A file is read at once into a buffer of its size; a pipe in pieces.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        data.reserve(static_cast<qsizetype>(info.st_size) + 1);
    bool ok = true;
    char chunk[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got > 0) {
            data.append(chunk, got);
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            error = errno;
            ok = false;
            break;
        }
    }
    if (fd != STDIN_FILENO) ::close(fd);
    return ok;
}

const char *genderText(NameGender gender)
{
    switch (gender) {
    case NameGender::Female:
        return "F";
    case NameGender::Male:
        return "M";
    case NameGender::Unknown:
        break;
    }
    return nullptr;
}

void writeRow(JsonLineWriter &json, const NameCandidate &candidate, const FinderRow &row, std::string &utf8)
{
    json.beginObject();
    utf8.clear();
    cp1250::appendUtf8(utf8, candidate.firstName);
    json.field("firstName", utf8);
    json.key("nameDay");
    if (candidate.day > 0)
        json.value(nameDayText(candidate.day, candidate.month, true));
    else
        json.null();
    json.key("gender");
    if (const char *gender = genderText(candidate.gender))
        json.value(gender);
    else
        json.null();
    json.field("nameNumber", row.nameNumberText);
    json.beginArray("adds");
    for (int n = 1; n <= 9; ++n)
        if (row.adds[static_cast<std::size_t>(n)]) json.value(n);
    json.endArray();
    json.endObject().endLine();
}

} // namespace

int runFind(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Vypíše křestní jména, která s příjmením (a druhým jménem) dávají hledané číslo jména, jako okno "
        "„Hledání jména“: jeden objekt JSON na řádek, v českém abecedním pořadí.");
    parser.addOption({"surname", "Příjmení.", "text"});
    parser.addOption({"middle", "Druhé jméno.", "text"});
    parser.addOption({"number", "Hledané číslo jména 1 až 9 (bez volby libovolné).", "číslo"});
    parser.addOption({"female", "Jen ženská jména (jména ze souboru rod nemají a zůstanou)."});
    parser.addOption({"male", "Jen mužská jména (jména ze souboru rod nemají a zůstanou)."});
    parser.addOption({"fill-missing", "Jen jména, která do diagramu doplní aspoň jedno chybějící číslo."});
    parser.addOption({"names",
                      "Jména ze souboru (UTF-8, jedno na řádek; - čte standardní vstup) místo kalendáře.",
                      "soubor"});
    if (const auto status = parseCommandLine(parser, arguments, "find")) return *status;
    if (!parser.isSet("surname")) {
        std::fprintf(stderr, "zorvandel-cli find: chybí volba --surname.\n");
        return ExitUsage;
    }
    if (parser.isSet("female") && parser.isSet("male")) {
        std::fprintf(stderr, "zorvandel-cli find: --female a --male nelze použít spolu.\n");
        return ExitUsage;
    }

    FinderQuery query;
    if (parser.isSet("number")) {
        const QString text = parser.value("number");
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok || number < 1 || number > 9) {
            std::fprintf(stderr, "zorvandel-cli find: číslo jména je 1 až 9, ne %s.\n", qPrintable(text));
            return ExitRefused;
        }
        query.nameNumber = number;
    }
    query.genders = parser.isSet("female") ? GenderFilter::Female
                    : parser.isSet("male") ? GenderFilter::Male
                                           : GenderFilter::All;
    query.fillMissing = parser.isSet("fill-missing");

    // The middle name and surname pass the main window's rules, as "numbers" types them.
    const std::string middle = parser.value("middle").toStdString();
    const std::string surname = parser.value("surname").toStdString();
    const TypingResult typed = typePerson(PersonFields{{}, middle, surname, {}, {}, {}});
    if (typed.refusal) {
        std::fprintf(stderr, "%s\n", typed.refusal->c_str());
        return ExitRefused;
    }
    query.middleName = typed.person.record.middleName;
    query.surname = typed.person.record.surname;

    NameList fileNames;
    const std::vector<NameCandidate> *candidates = &calendarCandidates();
    int status = ExitOk;
    if (parser.isSet("names")) {
        const QString path = parser.value("names");
        QByteArray data;
        int error = 0;
        if (!readAll(path, data, error)) {
            std::fprintf(stderr, "zorvandel-cli: soubor %s nelze přečíst (%s).\n",
                         QFile::encodeName(path).constData(), std::strerror(error));
            return ExitWriteFailed;
        }
        // Repeats are passed over below, where the sorted rows bring them together.
        fileNames = readNameList(data, {}, false);
        for (const RefusedName &refused : fileNames.refused) {
            std::fprintf(stderr, "zorvandel-cli find: řádek %lld: jméno „%s“ %s, vynecháno.\n",
                         static_cast<long long>(refused.line), refused.text.c_str(),
                         refused.reason == NameRefusal::TooLong
                             ? "má víc než 20 znaků"
                             : "má znak mimo kódovou stránku Windows-1250");
            status = ExitRefused;
        }
        candidates = &fileNames.names;
    }

    const FinderRows rows = findRows(*candidates, query);
    StdoutBuffer out;
    JsonLineWriter json;
    std::string utf8;
    const std::string *previous = nullptr;
    // The rows are in alphabetical order, the candidates in the file's: each candidate is fetched from
    // memory a few rows before it is written, so that the wait for it is not paid row by row.
    constexpr std::size_t Ahead = 8;
    for (std::size_t i = 0; i < rows.rows.size(); ++i) {
        if (i + Ahead < rows.rows.size()) __builtin_prefetch(&(*candidates)[rows.rows[i + Ahead].candidate]);
        const FinderRows::Row &row = rows.rows[i];
        const NameCandidate &candidate = (*candidates)[row.candidate];
        // A repeated name sorts right after its first line (equal names keep the order of their lines).
        if (previous && *previous == candidate.firstName) continue;
        previous = &candidate.firstName;
        writeRow(json, candidate, row.row, utf8);
        if (json.buffer().size() >= StdoutBuffer::Capacity / 2) {
            out.append(json.buffer());
            json.clear();
        }
    }
    out.append(json.buffer());
    if (!out.flush()) {
        reportLostOutput("find", out.error());
        return ExitWriteFailed;
    }
    return status;
}

} // namespace zv::cli
