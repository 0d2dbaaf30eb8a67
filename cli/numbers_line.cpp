#include "cli/numbers_line.h"

#include "cli/json_line_writer.h"
#include "core/cp1250.h"
#include "core/reduction.h"
#include "descriptions/description_texts.h"
#include "diagram/model/diagram_stats.h"

#include <algorithm>
#include <charconv>
#include <cstring>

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
};

const NumbersLineWriter::Tables &NumbersLineWriter::tables()
{
    static const Tables made;
    return made;
}

NumbersLineWriter::NumbersLineWriter() : mTables(&tables()) {}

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
        }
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

namespace {

// A UTF-8 text that JSON takes as it is: no quote, backslash or control character.
bool plainJson(std::string_view utf8)
{
    for (char c : utf8)
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

} // namespace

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
    if (!utf8.empty() && person.namesExact[index] && plainJson(utf8)) {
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

} // namespace zv::cli
