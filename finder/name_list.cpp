#include "finder/name_list.h"

#include "core/cp1250.h"

#include <QList>
#include <QString>

#include <algorithm>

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

NameRefusal accept(QByteArrayView line, std::string &name, std::string &shown)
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
    if (data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);
    std::unordered_set<std::string> seen;
    // About one name in ten bytes: a list of common size is then read without growing; a very long
    // one grows as it is read, instead of taking memory for what it may hold.
    const std::size_t expected =
        std::min<std::size_t>(static_cast<std::size_t>(data.size()) / 8 + 16, 1 << 18);
    if (skipRepeats) seen.reserve(expected);
    list.names.reserve(expected);
    std::string name;
    std::string shown;
    std::int64_t lineNumber = 0;
    qsizetype pos = 0;
    while (pos < data.size()) {
        qsizetype end = pos;
        while (end < data.size() && data[end] != '\n' && data[end] != '\r')
            ++end;
        QByteArrayView line = data.sliced(pos, end - pos);
        pos = end;
        if (pos < data.size()) {
            if (data[pos] == '\r' && pos + 1 < data.size() && data[pos + 1] == '\n') ++pos;
            ++pos;
        }
        ++lineNumber;

        while (!line.isEmpty() && isBlank(line.front()))
            line = line.sliced(1);
        while (!line.isEmpty() && isBlank(line.back()))
            line.chop(1);
        if (line.isEmpty()) continue;
        const NameRefusal refusal = accept(line, name, shown);
        if (refusal != NameRefusal::None) {
            list.refused.push_back({lineNumber, shown, refusal});
            continue;
        }
        if (name.empty()) continue; // only white space that is not ASCII
        if (skipRepeats && (known.count(name) || !seen.insert(name).second)) {
            ++list.repeats;
            continue;
        }
        list.names.push_back({name, 0, 0, NameGender::Unknown});
    }
    return list;
}

} // namespace zv
