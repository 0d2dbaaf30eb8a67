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

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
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

// The numbers a bit set holds, as "adds" lists them.
void appendAdds(char *&at, std::uint16_t adds)
{
    bool first = true;
    for (int n = 1; n <= 9; ++n) {
        if (!((adds >> n) & 1u)) continue;
        if (!first) *at++ = ',';
        *at++ = static_cast<char>('0' + n);
        first = false;
    }
}

void appendText(char *&at, std::string_view text)
{
    std::memcpy(at, text.data(), text.size());
    at += text.size();
}

// One line of output: {"firstName":…,"nameDay":…,"gender":…,"nameNumber":…,"adds":[…]}. The line of a
// name that JSON must escape is written by the JSON writer; the rest, which is all text as it stands,
// at once.
class LineWriter {
  public:
    explicit LineWriter(StdoutBuffer &out) : mOut(out)
    {
        // The list of added numbers for each set of them, written once.
        for (std::size_t bits = 0; bits < mAdds.size(); ++bits) {
            char *at = mAdds[bits].text.data();
            appendAdds(at, static_cast<std::uint16_t>(bits << 1));
            mAdds[bits].length = static_cast<std::uint8_t>(at - mAdds[bits].text.data());
        }
    }

    void write(std::string_view utf8, int day, int month, NameGender gender, char nameNumber,
               std::uint16_t adds)
    {
        const char *code = genderText(gender);
        if (!jsonTakesAsIs(utf8) || utf8.size() > MaxName) {
            writeEscaped(utf8, day, month, code, nameNumber, adds);
            return;
        }
        char *const begin = mOut.room(MaxLine);
        char *at = begin;
        appendText(at, R"({"firstName":")");
        appendText(at, utf8);
        appendText(at, R"(","nameDay":)");
        if (day > 0) {
            *at++ = '"';
            appendText(at, nameDayText(day, month, true));
            *at++ = '"';
        } else {
            appendText(at, "null");
        }
        appendText(at, R"(,"gender":)");
        if (code) {
            *at++ = '"';
            *at++ = *code;
            *at++ = '"';
        } else {
            appendText(at, "null");
        }
        appendText(at, R"(,"nameNumber":")");
        *at++ = nameNumber;
        appendText(at, R"(","adds":[)");
        const AddsText &list = mAdds[(adds >> 1) & 0x1FF];
        std::memcpy(at, list.text.data(), list.text.size());
        at += list.length;
        appendText(at, "]}\n");
        mOut.commit(at);
    }

  private:
    // The longest name written at once (20 characters of three bytes each) and the room its line takes.
    static constexpr std::size_t MaxName = 60;
    static constexpr std::size_t MaxLine = 256;

    void writeEscaped(std::string_view utf8, int day, int month, const char *code, char nameNumber,
                      std::uint16_t adds)
    {
        mJson.clear();
        mJson.beginObject();
        mJson.field("firstName", utf8);
        mJson.key("nameDay");
        if (day > 0)
            mJson.value(nameDayText(day, month, true));
        else
            mJson.null();
        mJson.key("gender");
        if (code)
            mJson.value(code);
        else
            mJson.null();
        mJson.field("nameNumber", std::string_view(&nameNumber, 1));
        mJson.beginArray("adds");
        for (int n = 1; n <= 9; ++n)
            if ((adds >> n) & 1u) mJson.value(n);
        mJson.endArray();
        mJson.endObject().endLine();
        mOut.append(mJson.buffer());
    }

    struct AddsText {
        std::array<char, 17> text{}; // "1,2,3,4,5,6,7,8,9" at the most
        std::uint8_t length = 0;
    };

    StdoutBuffer &mOut;
    JsonLineWriter mJson;
    std::array<AddsText, 512> mAdds; // by the bits of the numbers 1..9
};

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

    int status = ExitOk;
    StdoutBuffer out;
    LineWriter lines(out);
    if (parser.isSet("names")) {
        // The list's buffers (some megabytes, made and dropped one after the other) come from the heap
        // rather than from mappings of their own: memory dropped is used again without the system
        // clearing new pages for it, and nothing is unmapped at the end.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 64 << 20);
        const QString path = parser.value("names");
        QByteArray data;
        int error = 0;
        if (!readAll(path, data, error)) {
            std::fprintf(stderr, "zorvandel-cli: soubor %s nelze přečíst (%s).\n",
                         QFile::encodeName(path).constData(), std::strerror(error));
            return ExitWriteFailed;
        }
        // Repeats are passed over below, where the sorted rows bring them together.
        const ListSearch search = searchList(data, query, availableCores());
        data = QByteArray();
        for (const RefusedName &refused : search.refused) {
            std::fprintf(stderr, "zorvandel-cli find: řádek %lld: jméno „%s“ %s, vynecháno.\n",
                         static_cast<long long>(refused.line), refused.text.c_str(),
                         refused.reason == NameRefusal::TooLong
                             ? "má víc než 20 znaků"
                             : "má znak mimo kódovou stránku Windows-1250");
            status = ExitRefused;
        }
        const std::vector<ListSearch::Row> &rows = search.rows;
        std::string_view previous;
        // The rows are in alphabetical order, the names in the file's: each name is fetched from memory
        // a few rows before it is written, so that the wait for it is not paid row by row.
        constexpr std::size_t Ahead = 8;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (i + 2 * Ahead < rows.size()) {
                const ListSearch::Row &ahead = rows[i + 2 * Ahead];
                search.pieces[ahead.piece].prefetchPlace(ahead.name);
            }
            if (i + Ahead < rows.size()) {
                const ListSearch::Row &ahead = rows[i + Ahead];
                search.pieces[ahead.piece].prefetchUtf8(ahead.name);
            }
            // A repeated name sorts right after its first line (equal names keep the order of their
            // lines); equal names have equal UTF-8.
            const std::string_view utf8 = search.utf8(rows[i]);
            if (i > 0 && utf8 == previous) continue;
            previous = utf8;
            lines.write(utf8, 0, 0, NameGender::Unknown, rows[i].match.nameNumber, rows[i].match.adds);
        }
    } else {
        const std::vector<NameCandidate> &candidates = calendarCandidates();
        std::string utf8;
        for (const FinderRows::Row &row : findRows(candidates, query).rows) {
            const NameCandidate &candidate = candidates[row.candidate];
            utf8.clear();
            cp1250::appendUtf8(utf8, candidate.firstName);
            std::uint16_t adds = 0;
            for (std::size_t n = 1; n <= 9; ++n)
                if (row.row.adds[n]) adds = static_cast<std::uint16_t>(adds | (1u << n));
            lines.write(utf8, candidate.day, candidate.month, candidate.gender,
                        row.row.nameNumberText.front(), adds);
        }
    }
    if (!out.flush()) {
        reportLostOutput("find", out.error());
        return ExitWriteFailed;
    }
    return status;
}

} // namespace zv::cli
