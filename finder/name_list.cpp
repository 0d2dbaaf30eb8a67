#include "finder/name_list.h"

#include "core/cp1250.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <array>

namespace zv {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool hasCombiningMark(const QString &text)
{
    for (QChar c : text)
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining)
            return true;
    return false;
}

// The name as the first-name field would hold it (composed, in Windows-1250), or the reason why it
// would not take it. Qt composes and trims the rare line that needs it; the rest is decoded here.
NameRefusal acceptWithQt(QByteArrayView line, std::string &name, std::string &shown)
{
    QString text = QString::fromUtf8(line).trimmed();
    if (hasCombiningMark(text)) text = text.normalized(QString::NormalizationForm_C);
    const QByteArray utf8 = text.toUtf8();
    shown.assign(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const QList<uint> codePoints = text.toUcs4();
    const std::u32string u32(codePoints.begin(), codePoints.end());
    const NameRefusal refusal = firstNameRefusal(u32);
    if (refusal == NameRefusal::None) name = cp1250::fromUnicode(std::u32string_view(u32));
    return refusal;
}

// The next code point of well-formed UTF-8 at p, or nothing (malformed, or the end).
bool nextCodePoint(const unsigned char *&p, const unsigned char *end, char32_t &c)
{
    const unsigned char lead = *p;
    int extra = 0;
    if (lead < 0x80) {
        c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        c = lead & 0x1F;
        extra = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        c = lead & 0x0F;
        extra = 2;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        c = lead & 0x07;
        extra = 3;
    } else {
        return false;
    }
    if (end - p <= extra) return false;
    for (int i = 1; i <= extra; ++i) {
        if ((p[i] & 0xC0) != 0x80) return false;
        c = (c << 6) | (p[i] & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are malformed.
    if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c <= 0xDFFF))
        return false;
    p += extra + 1;
    return true;
}

NameRefusal acceptCodePoints(QByteArrayView line, std::string &name, std::string &shown)
{
    name.clear();
    const auto *p = reinterpret_cast<const unsigned char *>(line.data());
    const auto *end = p + line.size();
    std::size_t characters = 0;
    bool outside = false;
    while (p < end) {
        char32_t c = 0;
        // What Qt must look at: malformed text, a mark to compose with its letter, white space
        // beyond ASCII (trimmed as Qt trims it).
        if (!nextCodePoint(p, end, c) || (c >= 0x80 && (QChar::isMark(c) || QChar::isSpace(c)))) {
            return acceptWithQt(line, name, shown);
        }
        ++characters;
        const char byte = cp1250::fromCodePoint(c);
        if (byte == '?' && c != U'?') outside = true;
        name += byte;
    }
    shown.assign(line.data(), static_cast<std::size_t>(line.size()));
    if (outside) return NameRefusal::OutsideCodePage;
    if (characters > static_cast<std::size_t>(MaxNameLength)) return NameRefusal::TooLong;
    return NameRefusal::None;
}

// The byte of each code point below U+0800 (the two-byte UTF-8 sequences, where every Czech letter
// lies) that the code page has; 0 for the rest.
const std::array<unsigned char, 0x800> &twoByteTable()
{
    static const std::array<unsigned char, 0x800> table = [] {
        std::array<unsigned char, 0x800> bytes{};
        for (char32_t c = 0x80; c < 0x800; ++c)
            if (const char byte = cp1250::fromCodePoint(c); byte != '?')
                bytes[c] = static_cast<unsigned char>(byte);
        return bytes;
    }();
    return table;
}

// Calls named(name, utf8) for every name the field takes (Windows-1250, and its UTF-8 as the field
// holds it) and refused(RefusedName) for every name it would not, in the order of the lines; returns
// how many lines there were. A byte order mark at the start (atStart) is passed over.
template <typename Named, typename Refused>
std::int64_t forEachName(QByteArrayView data, Named named, Refused refused, bool atStart = true)
{
    if (atStart && data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);
    const std::array<unsigned char, 0x800> &twoByte = twoByteTable();
    std::string name;
    std::string shown;
    char quick[MaxNameLength + 1];
    std::int64_t lineNumber = 0;
    const auto *at = reinterpret_cast<const unsigned char *>(data.data());
    const auto *const end = at + data.size();
    while (at < end) {
        ++lineNumber;
        while (at < end && isBlank(static_cast<char>(*at)))
            ++at;
        const unsigned char *const first = at;
        // Most lines are read as their end is looked for: a name of at most 20 characters, each of them
        // ASCII or two bytes, in the code page, not one that Qt trims (the no-break space) or that the
        // field refuses (U+0000). Any other line is read again below, character by character. Which of
        // the two a character is decides no branch: names mix them at random.
        std::size_t length = 0;
        unsigned odd = 0;
        while (at < end && *at != '\n' && *at != '\r') {
            const unsigned b = *at;
            const unsigned next = at + 1 < end ? at[1] : 0;
            const unsigned pair = static_cast<unsigned>(b - 0xC2u <= 0xDFu - 0xC2u) &
                                  static_cast<unsigned>((next & 0xC0u) == 0x80u);
            const unsigned mapped = twoByte[((b & 0x1Fu) << 6) | (next & 0x3Fu)];
            const unsigned byte = pair ? mapped : b;
            odd |= static_cast<unsigned>(b >= 0x80u) & ~pair;
            odd |= static_cast<unsigned>(byte == 0) | static_cast<unsigned>(byte == 0xA0u);
            quick[std::min<std::size_t>(length, MaxNameLength)] = static_cast<char>(byte);
            ++length;
            at += 1 + pair;
        }
        const bool quickly = !odd && length <= static_cast<std::size_t>(MaxNameLength);
        const unsigned char *last = at;
        if (at < end) {
            if (*at == '\r' && at + 1 < end && at[1] == '\n') ++at;
            ++at;
        }
        while (last > first && isBlank(static_cast<char>(last[-1])))
            --last;
        if (first == last) continue;
        const std::string_view utf8(reinterpret_cast<const char *>(first),
                                    static_cast<std::size_t>(last - first));
        if (quickly) {
            // Blanks at the end were read into the name too.
            while (isBlank(quick[length - 1]))
                --length;
            named(std::string_view(quick, length), utf8);
            continue;
        }
        const QByteArrayView line(utf8.data(), static_cast<qsizetype>(utf8.size()));
        const NameRefusal refusal = acceptCodePoints(line, name, shown);
        if (refusal != NameRefusal::None) {
            refused(RefusedName{lineNumber, shown, refusal});
            continue;
        }
        if (name.empty()) continue; // only white space that is not ASCII
        // What the field holds: the line as Qt composed and trimmed it.
        named(std::string_view(name), std::string_view(shown));
    }
    return lineNumber;
}

} // namespace

std::unordered_set<std::string> firstNamesOf(const std::vector<NameCandidate> &candidates)
{
    std::unordered_set<std::string> names;
    names.reserve(candidates.size());
    for (const NameCandidate &c : candidates)
        names.insert(c.firstName);
    return names;
}

NameList readNameList(QByteArrayView data, const std::unordered_set<std::string> &known, bool skipRepeats)
{
    NameList list;
    std::unordered_set<std::string> seen;
    // About one name in ten bytes: a list of common size is then read without growing; a very long
    // one grows as it is read, instead of taking memory for what it may hold.
    const std::size_t expected =
        std::min<std::size_t>(static_cast<std::size_t>(data.size()) / 8 + 16, 1 << 18);
    if (skipRepeats) seen.reserve(expected);
    list.names.reserve(expected);
    forEachName(
        data,
        [&](std::string_view name, std::string_view) {
            if (skipRepeats && (known.count(std::string(name)) || !seen.emplace(name).second)) {
                ++list.repeats;
                return;
            }
            list.names.push_back({std::string(name), 0, 0, NameGender::Unknown});
        },
        [&](RefusedName &&refused) { list.refused.push_back(std::move(refused)); });
    return list;
}

PackedNameList readPackedNameList(QByteArrayView data, bool atStart)
{
    PackedNameList list;
    // About one name in eight bytes of the file, none longer than its line.
    list.mNames.reserve(static_cast<std::size_t>(data.size()));
    list.mUtf8.reserve(static_cast<std::size_t>(data.size()));
    list.mEnds.reserve(static_cast<std::size_t>(data.size()) / 8 + 16);
    list.lines = forEachName(
        data,
        [&](std::string_view name, std::string_view utf8) {
            list.mNames.append(name);
            list.mUtf8.append(utf8);
            list.mEnds.push_back({list.mNames.size(), list.mUtf8.size()});
        },
        [&](RefusedName &&refused) { list.refused.push_back(std::move(refused)); }, atStart);
    return list;
}

} // namespace zv
