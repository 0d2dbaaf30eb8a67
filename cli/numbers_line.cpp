#include "cli/numbers_line.h"

#include "cli/json_line_writer.h"
#include "core/cp1250.h"
#include "core/reduction.h"
#include "descriptions/description_texts.h"
#include "diagram/model/diagram_stats.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>

namespace zv::cli {
namespace {

template <std::size_t N>
char *literal(char *out, const char (&text)[N])
{
    std::memcpy(out, text, N - 1);
    return out + N - 1;
}

// The decimal texts of 0..999, which nearly every number of a line is, four bytes each with the
// length in the last byte's place when shorter.
struct SmallNumber {
    char text[4];
    unsigned char size;
};

constexpr std::array<SmallNumber, 1000> makeSmallNumbers()
{
    std::array<SmallNumber, 1000> numbers{};
    for (int n = 0; n < 1000; ++n) {
        SmallNumber &number = numbers[static_cast<std::size_t>(n)];
        const int digits = n >= 100 ? 3 : n >= 10 ? 2 : 1;
        for (int i = digits - 1, v = n; i >= 0; --i, v /= 10)
            number.text[i] = static_cast<char>('0' + v % 10);
        number.size = static_cast<unsigned char>(digits);
    }
    return numbers;
}

constexpr std::array<SmallNumber, 1000> SmallNumbers = makeSmallNumbers();

char *number(char *out, long long value)
{
    if (value >= 0 && value < 1000) {
        const SmallNumber &small = SmallNumbers[static_cast<std::size_t>(value)];
        std::memcpy(out, small.text, 4); // the room allows four bytes
        return out + small.size;
    }
    return std::to_chars(out, out + 24, value).ptr;
}

// What JsonLineWriter makes of a UTF-8 text, without the quotes around it.
std::string escaped(std::string_view utf8)
{
    JsonLineWriter writer;
    writer.value(utf8);
    const std::string &quoted = writer.buffer();
    return quoted.substr(1, quoted.size() - 2);
}

} // namespace

struct NumbersLineWriter::Tables {
    Tables();

    std::array<Piece, 256> mEscaped{};    // a Windows-1250 byte as JSON string content in UTF-8
    std::array<std::string, 10> mPlanets; // the planet of each name number, escaped
    std::array<std::array<Piece, MaxTotal + 1>, MaxTotal + 1> mPercents{}; // [total][count]
    std::array<std::array<short, MaxTotal + 1>, MaxTotal + 1> mAngles{};   // [total][count]

    // For the quick lines: each number with the comma after it, and the planet with the line's end.
    std::array<std::array<Piece, MaxTotal + 1>, MaxTotal + 1> mCountPairs{};        // "a,b," [a][b]
    std::array<std::array<Piece, MaxTotal + 1>, MaxTotal + 1> mAnglesWithComma{};   // [total][count]
    std::array<std::array<Piece, MaxTotal + 1>, MaxTotal + 1> mPercentsWithComma{}; // [total][count]
    struct PlanetEnd {
        char bytes[32];
        unsigned char size;
    };
    std::array<PlanetEnd, 10> mPlanetEnds{}; // [name number]
};

const NumbersLineWriter::Tables &NumbersLineWriter::tables()
{
    static const Tables made;
    return made;
}

NumbersLineWriter::NumbersLineWriter() : mTables(&tables()) {}

namespace {

template <typename Piece>
void setPiece(Piece &piece, const std::string &text)
{
    std::memcpy(piece.bytes, text.data(), text.size()); // at most eight bytes: "\"100.0\","
    piece.size = static_cast<unsigned char>(text.size());
}

} // namespace

NumbersLineWriter::Tables::Tables()
{
    for (int b = 0; b < 256; ++b) {
        const std::string text = escaped(cp1250::toUtf8(std::string(1, static_cast<char>(b))));
        Piece &piece = mEscaped[static_cast<std::size_t>(b)];
        std::memcpy(piece.bytes, text.data(), text.size()); // at most "\u001f"
        piece.size = static_cast<unsigned char>(text.size());
    }
    for (int n = 0; n <= 9; ++n)
        mPlanets[static_cast<std::size_t>(n)] = escaped(cp1250::toUtf8(planetName(n)));
    for (int total = 1; total <= MaxTotal; ++total) {
        for (int count = 0; count <= total; ++count) {
            DiagramStats stats;
            stats.counts[1] = count;
            stats.total = total;
            const std::string percent = formatPercent(relativeFrequency(stats, 1));
            Piece &piece = mPercents[static_cast<std::size_t>(total)][static_cast<std::size_t>(count)];
            std::memcpy(piece.bytes, percent.data(), percent.size()); // at most "100.0"
            piece.size = static_cast<unsigned char>(percent.size());
            mAngles[static_cast<std::size_t>(total)][static_cast<std::size_t>(count)] =
                static_cast<short>(pieAngle(stats, 1));
            setPiece(mAnglesWithComma[static_cast<std::size_t>(total)][static_cast<std::size_t>(count)],
                     std::to_string(pieAngle(stats, 1)) + ",");
            setPiece(mPercentsWithComma[static_cast<std::size_t>(total)][static_cast<std::size_t>(count)],
                     "\"" + percent + "\",");
        }
    }
    for (int a = 0; a <= MaxTotal; ++a)
        for (int b = 0; b <= MaxTotal; ++b)
            setPiece(mCountPairs[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)],
                     std::to_string(a) + "," + std::to_string(b) + ",");
    for (int n = 0; n <= 9; ++n) {
        const std::string end = ",\"planet\":\"" + mPlanets[static_cast<std::size_t>(n)] + "\"}\n";
        PlanetEnd &piece = mPlanetEnds[static_cast<std::size_t>(n)];
        if (end.size() > sizeof piece.bytes)
            throw std::logic_error("a planet's name is longer than its room");
        std::memcpy(piece.bytes, end.data(), end.size());
        piece.size = static_cast<unsigned char>(end.size());
    }
}

char *NumbersLineWriter::writeText(char *out, std::string_view text) const
{
    for (char c : text) {
        const Piece &piece = mTables->mEscaped[static_cast<unsigned char>(c)];
        std::memcpy(out, piece.bytes, sizeof piece.bytes); // the room allows a whole piece
        out += piece.size;
    }
    return out;
}

std::size_t NumbersLineWriter::roomFor(const TypedPerson &person) const
{
    const PersonRecord &r = person.record;
    std::size_t texts = r.firstName.size() + r.middleName.size() + r.surname.size() + r.dayText.size() +
                        r.monthText.size() + r.yearText.size() + r.nameNumberText.size() +
                        r.psycheNumberText.size() + r.destinyNumberText.size();
    for (const std::string &label : person.labels.text)
        texts += label.size();
    // Every byte escapes to at most six, a piece is copied eight bytes at a time, and the rest of
    // the line (keys, numbers, percentages, planet) stays below 1 KiB.
    return 8 * (texts + 8) + 1024;
}

void OutputBytes::grow(std::size_t n)
{
    const std::size_t capacity = std::max(mCapacity * 2, mSize + n);
    std::unique_ptr<char[]> data(new char[capacity]); // left unfilled: every byte is written before use
    if (mSize > 0) std::memcpy(data.get(), mData.get(), mSize);
    mData = std::move(data);
    mCapacity = capacity;
}

void OutputBytes::append(std::string_view bytes)
{
    char *at = room(bytes.size());
    if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
    commit(at + bytes.size());
}

char *NumbersLineWriter::writeName(char *out, const TypedPerson &person, std::size_t index,
                                   std::string_view utf8) const
{
    const PersonRecord &r = person.record;
    const std::string &name = index == 0 ? r.firstName : index == 1 ? r.middleName : r.surname;
    // A name that came through as itself is its input again, copied where nothing needs escaping.
    if (!utf8.empty() && person.namesExact[index] && jsonTakesAsIs(utf8)) {
        std::memcpy(out, utf8.data(), utf8.size());
        return out + utf8.size();
    }
    return writeText(out, name);
}

char *NumbersLineWriter::writeLine(char *out, const TypedPerson &person, const PersonTexts *source)
{
    const PersonRecord &r = person.record;
    out = literal(out, "{\"fullName\":\"");
    out = writeName(out, person, 0, source ? source->first : std::string_view());
    *out++ = ' ';
    out = writeName(out, person, 1, source ? source->middle : std::string_view());
    *out++ = ' ';
    out = writeName(out, person, 2, source ? source->surname : std::string_view());
    out = literal(out, "\",\"birthDateText\":\"");
    // As birthDateText() gives it: an empty part is "X".
    const std::string_view parts[] = {r.dayText, r.monthText, r.yearText};
    for (std::size_t i = 0; i < 3; ++i) {
        if (i > 0) *out++ = '.';
        if (parts[i].empty())
            *out++ = 'X';
        else
            out = writeText(out, parts[i]);
    }
    out = literal(out, "\",\"firstNameSum\":");
    out = number(out, r.firstNameSum);
    out = literal(out, ",\"middleNameSum\":");
    out = number(out, r.middleNameSum);
    out = literal(out, ",\"surnameSum\":");
    out = number(out, r.surnameSum);
    out = literal(out, ",\"nameNumberText\":\"");
    out = writeText(out, r.nameNumberText);
    out = literal(out, "\",\"psycheNumberText\":\"");
    out = writeText(out, r.psycheNumberText);
    out = literal(out, "\",\"destinyNumberText\":\"");
    out = writeText(out, r.destinyNumberText);

    const LabelTexts &l = person.labels;
    out = literal(out, "\",\"labels\":{\"firstName\":\"");
    out = writeText(out, l[Label::FirstNameValue]);
    out = literal(out, "\",\"middleName\":\"");
    out = writeText(out, l[Label::MiddleNameValue]);
    out = literal(out, "\",\"surname\":\"");
    out = writeText(out, l[Label::SurnameValue]);
    out = literal(out, "\",\"nameNumber\":\"");
    out = writeText(out, l[Label::NameNumber]);
    out = literal(out, "\",\"psycheNumber\":\"");
    out = writeText(out, l[Label::PsycheNumber]);
    out = literal(out, "\",\"destinyNumber\":\"");
    out = writeText(out, l[Label::DestinyNumber]);

    // The full name's letters: those of the three names, which typing at once counted, and two
    // spaces without a value; otherwise counted afresh.
    DiagramStats stats;
    if (person.lettersCounted) {
        stats.counts = person.letterCounts;
        stats.counts[0] += 2;
        for (std::size_t n = 1; n < stats.counts.size(); ++n)
            stats.total += stats.counts[n];
    } else {
        stats = countDiagramLetters(r.fullName());
    }
    out = literal(out, "\"},\"counts\":[");
    for (std::size_t n = 0; n < stats.counts.size(); ++n) {
        if (n > 0) *out++ = ',';
        out = number(out, stats.counts[n]);
    }
    out = literal(out, "],\"total\":");
    out = number(out, stats.total);
    if (stats.total <= 0) {
        out = literal(out, ",\"pieAngles\":null,\"relativeFrequencies\":null");
    } else if (stats.total <= MaxTotal) {
        const auto &angles = mTables->mAngles[static_cast<std::size_t>(stats.total)];
        const auto &percents = mTables->mPercents[static_cast<std::size_t>(stats.total)];
        out = literal(out, ",\"pieAngles\":[");
        for (std::size_t n = 1; n <= 9; ++n) {
            if (n > 1) *out++ = ',';
            out = number(out, angles[static_cast<std::size_t>(stats.counts[n])]);
        }
        out = literal(out, "],\"relativeFrequencies\":[");
        for (std::size_t n = 1; n <= 9; ++n) {
            const Piece &percent = percents[static_cast<std::size_t>(stats.counts[n])];
            if (n > 1) *out++ = ',';
            *out++ = '"';
            std::memcpy(out, percent.bytes, sizeof percent.bytes);
            out += percent.size;
            *out++ = '"';
        }
        *out++ = ']';
    } else { // longer than any name the fields let through
        out = literal(out, ",\"pieAngles\":[");
        for (int n = 1; n <= 9; ++n) {
            if (n > 1) *out++ = ',';
            out = number(out, pieAngle(stats, n));
        }
        out = literal(out, "],\"relativeFrequencies\":[");
        for (int n = 1; n <= 9; ++n) {
            const std::string percent = formatPercent(relativeFrequency(stats, n));
            if (n > 1) *out++ = ',';
            *out++ = '"';
            std::memcpy(out, percent.data(), percent.size());
            out += percent.size();
            *out++ = '"';
        }
        *out++ = ']';
    }
    // The planet of the name number; "chyba" while there is none.
    const int nameNumber = textToInt(r.nameNumberText);
    const std::string &planet = nameNumber >= 0 && nameNumber <= 9
                                    ? mTables->mPlanets[static_cast<std::size_t>(nameNumber)]
                                    : mTables->mPlanets[0];
    out = literal(out, ",\"planet\":\"");
    std::memcpy(out, planet.data(), planet.size());
    out += planet.size();
    return literal(out, "\"}\n");
}

void NumbersLineWriter::write(StdoutBuffer &out, const TypedPerson &person, const PersonTexts *source)
{
    const std::size_t room = roomFor(person);
    if (room > StdoutBuffer::Capacity) {
        out.append(line(person));
        return;
    }
    out.commit(writeLine(out.room(room), person, source));
}

void NumbersLineWriter::write(OutputBytes &out, const TypedPerson &person, const PersonTexts *source)
{
    out.commit(writeLine(out.room(roomFor(person)), person, source));
}

std::string NumbersLineWriter::line(const TypedPerson &person)
{
    std::string text(roomFor(person), '\0');
    text.resize(static_cast<std::size_t>(writeLine(text.data(), person) - text.data()));
    return text;
}

std::string NumbersLineWriter::errorLine(std::int64_t line, std::string_view words)
{
    JsonLineWriter writer;
    writer.beginObject().field("line", line).field("error", words).endObject().endLine();
    return writer.buffer();
}

void NumbersLineWriter::writeError(StdoutBuffer &out, std::int64_t line, std::string_view words)
{
    out.append(errorLine(line, words));
}

void NumbersLineWriter::writeError(OutputBytes &out, std::int64_t line, std::string_view words)
{
    out.append(errorLine(line, words));
}

namespace {

// The UTF-8 bytes that JSON takes as they are and that no name of a row may hold.
bool keepsAsItIs(std::string_view utf8)
{
    for (char c : utf8)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == '\x7f') return false;
    return true;
}

} // namespace

const NameCache::Entry *NameCache::findFurther(std::string_view utf8, const Entry *keep0, const Entry *keep1)
{
    if (utf8.size() > MaxSize || utf8.empty()) return nullptr;
    if (!mEntries) {
        // Zero-filled at once: pages a worker's threads first touched one by one, here and there, took
        // longer (page faults of many threads wait for each other).
        mRoom.reset(new Entry[Places]());
        mEntries = mRoom.get();
    }
    const std::uint64_t hash = nameHash(utf8);
    const std::size_t home = firstPlace(hash);
    Entry *free = nullptr;
    for (std::size_t i = 0; i < Probes; ++i) {
        Entry &entry = mEntries[(home + i) & (Places - 1)];
        if (entry.size == utf8.size() && sameBytes(entry.text, utf8.data(), utf8.size())) return &entry;
        if (entry.size == 0 && !free) free = &entry;
    }
    // Met for the first time (or no longer kept): typed as its field would type it. Whether it is
    // kept does not depend on the field: only the message of a name too long would, and such a name
    // is not kept.
    const TypedName name = typeName(utf8, NameField::First, mScratch);
    if (!name.exact || name.refusal || !keepsAsItIs(utf8)) return nullptr;
    // All places taken: one of them goes, but not one that the caller still holds.
    for (std::size_t i = static_cast<std::size_t>(hash >> 20); !free; ++i) {
        Entry *const victim = &mEntries[(home + i % Probes) & (Places - 1)];
        if (victim != keep0 && victim != keep1) free = victim;
    }
    static_assert(MaxNameLength * 9 <= 255 && 3 * MaxNameLength + 2 < 64);
    free->letterCounts = 0;
    free->letters = 0;
    for (std::size_t v = 0; v < name.letterCounts.size(); ++v) {
        free->letterCounts |= std::uint64_t(name.letterCounts[v]) << (6 * v);
        if (v > 0) free->letters = static_cast<unsigned char>(free->letters + name.letterCounts[v]);
    }
    free->sum = static_cast<unsigned char>(name.sum);
    free->size = static_cast<unsigned char>(utf8.size());
    std::memcpy(free->text, utf8.data(), utf8.size());
    return free;
}

namespace {

// A kept name's text, copied whole in fixed steps (the room allows them).
char *copyName(char *out, const NameCache::Entry &name)
{
    static_assert(sizeof name.text >= NameCache::MaxSize);
    std::memcpy(out, name.text, 16);
    if (name.size > 16) {
        std::memcpy(out + 16, name.text + 16, 16);
        if (name.size > 32) std::memcpy(out + 32, name.text + 32, 16);
    }
    return out + name.size;
}

// A date part as birthDateText gives it: an empty one is "X". At most four digits.
char *datePart(char *out, std::string_view text)
{
    if (text.empty()) {
        *out++ = 'X';
        return out;
    }
    const char *from = text.data();
    switch (text.size()) {
    case 1:
        *out = *from;
        break;
    case 2:
        std::memcpy(out, from, 2);
        break;
    case 3:
        std::memcpy(out, from, 2);
        out[2] = from[2];
        break;
    default:
        std::memcpy(out, from, 4);
        break;
    }
    return out + text.size();
}

template <std::size_t N>
constexpr std::size_t offsetOf(const char (&text)[N], char mark, int nth)
{
    for (std::size_t i = 0; i < N; ++i)
        if (text[i] == mark && nth-- == 0) return i;
    return N;
}

// From the name number's text to the counts the line is the same length for every person: one
// character for each of its nine numbers and labels.
constexpr char NumbersPart[] =
    ",\"nameNumberText\":\"#\",\"psycheNumberText\":\"$\",\"destinyNumberText\":\"%\","
    "\"labels\":{\"firstName\":\"1\",\"middleName\":\"2\",\"surname\":\"3\","
    "\"nameNumber\":\"#\",\"psycheNumber\":\"$\",\"destinyNumber\":\"%\"},\"counts\":[";
constexpr std::size_t NameNumberAt[] = {offsetOf(NumbersPart, '#', 0), offsetOf(NumbersPart, '#', 1)};
constexpr std::size_t PsycheAt[] = {offsetOf(NumbersPart, '$', 0), offsetOf(NumbersPart, '$', 1)};
constexpr std::size_t DestinyAt[] = {offsetOf(NumbersPart, '%', 0), offsetOf(NumbersPart, '%', 1)};
constexpr std::size_t ValueAt[] = {offsetOf(NumbersPart, '1', 0), offsetOf(NumbersPart, '2', 0),
                                   offsetOf(NumbersPart, '3', 0)};
static_assert(NameNumberAt[1] < sizeof NumbersPart && PsycheAt[1] < sizeof NumbersPart &&
              DestinyAt[1] < sizeof NumbersPart && ValueAt[2] < sizeof NumbersPart);

} // namespace

char *NumbersLineWriter::writeLine(char *out, const NameCache::Entry *const (&names)[3], const PersonTexts &f,
                                   const PersonNumbers &n) const
{
    static_assert(3 * (NameCache::MaxSize + 16) + 2 * MaxDayLength + MaxYearLength + 700 < QuickRoom);
    out = literal(out, "{\"fullName\":\"");
    out = copyName(out, *names[0]);
    *out++ = ' ';
    out = copyName(out, *names[1]);
    *out++ = ' ';
    out = copyName(out, *names[2]);
    out = literal(out, "\",\"birthDateText\":\"");
    out = datePart(out, f.day);
    *out++ = '.';
    out = datePart(out, f.month);
    *out++ = '.';
    out = datePart(out, f.year);
    out = literal(out, "\",\"firstNameSum\":");
    out = number(out, n.sums[0]);
    out = literal(out, ",\"middleNameSum\":");
    out = number(out, n.sums[1]);
    out = literal(out, ",\"surnameSum\":");
    out = number(out, n.sums[2]);
    std::memcpy(out, NumbersPart, sizeof NumbersPart - 1);
    out[NameNumberAt[0]] = out[NameNumberAt[1]] = n.nameNumber;
    out[PsycheAt[0]] = out[PsycheAt[1]] = n.psycheNumber;
    out[DestinyAt[0]] = out[DestinyAt[1]] = n.destinyNumber;
    for (std::size_t i = 0; i < 3; ++i)
        out[ValueAt[i]] = n.valueLabels[i];
    out += sizeof NumbersPart - 1;

    // The full name's letters: those of the three names and two spaces without a value.
    const std::uint64_t counts = names[0]->letterCounts + names[1]->letterCounts + names[2]->letterCounts + 2;
    const auto count = [counts](std::size_t v) { return static_cast<std::size_t>(counts >> (6 * v) & 63); };
    const int total = names[0]->letters + names[1]->letters + names[2]->letters;
    const Tables &tables = *mTables; // once: the compiler cannot tell that no byte written changes it
    for (std::size_t v = 0; v < 10; v += 2) {
        const Piece &piece = tables.mCountPairs[count(v)][count(v + 1)];
        std::memcpy(out, piece.bytes, sizeof piece.bytes);
        out += piece.size;
    }
    out[-1] = ']';
    out = literal(out, ",\"total\":");
    out = number(out, total);
    if (total == 0) {
        out = literal(out, ",\"pieAngles\":null,\"relativeFrequencies\":null");
    } else {
        const auto &angles = tables.mAnglesWithComma[static_cast<std::size_t>(total)];
        const auto &percents = tables.mPercentsWithComma[static_cast<std::size_t>(total)];
        out = literal(out, ",\"pieAngles\":[");
        for (std::size_t v = 1; v < 10; ++v) {
            const Piece &piece = angles[count(v)];
            std::memcpy(out, piece.bytes, sizeof piece.bytes);
            out += piece.size;
        }
        out[-1] = ']';
        out = literal(out, ",\"relativeFrequencies\":[");
        for (std::size_t v = 1; v < 10; ++v) {
            const Piece &piece = percents[count(v)];
            std::memcpy(out, piece.bytes, sizeof piece.bytes);
            out += piece.size;
        }
        out[-1] = ']';
    }
    // The planet of the name number; "chyba" while there is none ("X" reads as 0).
    const auto &end =
        tables.mPlanetEnds[n.nameNumber == 'X' ? 0 : static_cast<std::size_t>(n.nameNumber - '0')];
    std::memcpy(out, end.bytes, sizeof end.bytes);
    return out + end.size;
}

bool NumbersLineWriter::writeQuickly(OutputBytes &out, const PersonTexts &f)
{
    static const NameCache::Entry NoName{}; // zero: no text, no letters
    const std::string_view utf8[3] = {f.first, f.middle, f.surname};
    const NameCache::Entry *names[3];
    for (std::size_t i = 0; i < 3; ++i) {
        // The entries found for the names before this one stay where they are.
        names[i] = utf8[i].empty()
                       ? &NoName
                       : mNames.find(utf8[i], i > 0 ? names[0] : nullptr, i > 1 ? names[1] : nullptr);
        if (!names[i]) return false;
    }
    const auto sum = [](const NameCache::Entry *name) { return NameSum{name->size > 0, name->sum}; };
    PersonNumbers numbers = personNumbers(sum(names[0]), sum(names[1]), sum(names[2]), {}, {}, {});
    if (typeDateFields(f.day, f.month, f.year, numbers)) return false;
    out.commit(writeLine(out.room(QuickRoom), names, f, numbers));
    return true;
}

} // namespace zv::cli
