#include "finder/name_list.h"

#include "core/cp1250.h"

#include <QList>
#include <QString>

namespace zv {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool isAscii(QByteArrayView bytes)
{
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool hasCombiningMark(const QString &text)
{
    for (QChar c : text)
        if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_SpacingCombining)
            return true;
    return false;
}

// The name as the first-name field would hold it, or the reason why it would not take it.
NameRefusal accept(QByteArrayView line, std::string &name, std::string &shown)
{
    if (isAscii(line)) {
        // The common case: ASCII is Windows-1250 as it stands, one byte a character.
        name.assign(line.data(), static_cast<std::size_t>(line.size()));
        shown = name;
        return name.size() > static_cast<std::size_t>(MaxNameLength) ? NameRefusal::TooLong
                                                                     : NameRefusal::None;
    }
    // A letter followed by a combining accent is the one letter, as the field composes it.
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

} // namespace

std::unordered_set<std::string> firstNamesOf(const std::vector<NameCandidate> &candidates)
{
    std::unordered_set<std::string> names;
    names.reserve(candidates.size());
    for (const NameCandidate &c : candidates)
        names.insert(c.firstName);
    return names;
}

NameList readNameList(QByteArrayView data, const std::unordered_set<std::string> &known)
{
    NameList list;
    if (data.startsWith("\xEF\xBB\xBF")) data = data.sliced(3);
    std::unordered_set<std::string> seen;
    // About one name in ten bytes: the set then never grows while it is filled.
    seen.reserve(static_cast<std::size_t>(data.size() / 8) + 16);
    list.names.reserve(static_cast<std::size_t>(data.size() / 8) + 16);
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
        if (known.count(name) || !seen.insert(name).second) {
            ++list.repeats;
            continue;
        }
        list.names.push_back({name, 0, 0, NameGender::Unknown});
    }
    return list;
}

} // namespace zv
