#include "cli/person_input.h"

#include "core/cp1250.h"
#include "core/input_rules.h"
#include "core/reduction.h"

#include <algorithm>
#include <cstdio>

namespace zv::cli {
namespace {

std::string words(InputMessage message)
{
    return cp1250::toUtf8(messageWords(message));
}

const char *dateWhat(DateField field)
{
    switch (field) {
    case DateField::Day:
        return "Den narození";
    case DateField::Month:
        return "Měsíc narození";
    case DateField::Year:
        break;
    }
    return "Rok narození";
}

std::string dateWords(DateField field, DateTextProblem problem)
{
    const std::string what = dateWhat(field);
    if (problem == DateTextProblem::NotDigits) return what + " smí obsahovat jen číslice.";
    const int maxLength = field == DateField::Day     ? MaxDayLength
                          : field == DateField::Month ? MaxMonthLength
                                                      : MaxYearLength;
    return what + " smí mít nejvýše " + std::to_string(maxLength) + " číslice.";
}

std::string words(const TypingRefusal &refusal)
{
    return refusal.message ? words(*refusal.message) : dateWords(refusal.dateField, refusal.dateProblem);
}

inline bool isControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == '\x7f';
}

} // namespace

std::optional<std::string> controlCharacterProblem(const PersonFields &f)
{
    const std::pair<std::string_view, const char *> names[] = {
        {f.first, "Křestní jméno"}, {f.middle, "Druhé jméno"}, {f.surname, "Příjmení"}};
    for (const auto &[utf8, what] : names) {
        // Bytes below 0x80 stand for themselves in UTF-8: no part of a longer character is one.
        auto at = utf8.begin();
        while (at != utf8.end() && !isControl(*at))
            ++at;
        if (at == utf8.end()) continue;
        char code[8];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(static_cast<unsigned char>(*at)));
        return std::string(what) + " nesmí obsahovat řídicí znak (" + code + ").";
    }
    return std::nullopt;
}

TypingResult typePerson(const PersonFields &f)
{
    TypingResult result;
    if ((result.refusal = controlCharacterProblem(f))) return result;
    PersonRecord &r = result.person.record;
    LabelTexts &shown = result.person.labels;

    auto apply = [&](const FieldUpdate &update) {
        update.applyTo(shown);
        if (update.message && !result.refusal) result.refusal = words(*update.message);
        return !result.refusal;
    };

    // Only a field that holds text is typed; an untouched edit reports no change.
    const std::pair<std::string_view, NameField> names[] = {
        {f.first, NameField::First}, {f.middle, NameField::Middle}, {f.surname, NameField::Surname}};
    for (const auto &[utf8, field] : names)
        if (!utf8.empty() && !apply(nameChanged(r, field, cp1250::fromUtf8(utf8)))) return result;

    // A date edit of the window only takes digits up to its length; the command line can bring anything.
    const struct {
        std::string_view text;
        DateField field;
        std::size_t maxLength;
        FieldUpdate (*changed)(PersonRecord &, std::string_view);
    } dates[] = {
        {f.day, DateField::Day, MaxDayLength, dayChanged},
        {f.month, DateField::Month, MaxMonthLength, monthChanged},
        {f.year, DateField::Year, MaxYearLength, yearChanged},
    };
    for (const auto &date : dates) {
        if (date.text.empty()) continue;
        if (auto problem = checkDateText(date.text, date.maxLength)) {
            result.refusal = dateWords(date.field, *problem);
            return result;
        }
        if (!apply(date.changed(r, date.text))) return result;
    }
    return result;
}

bool typeAtOnce(const PersonFields &f, TypedPerson &person, std::string &refusal, bool mayHoldControls)
{
    if (mayHoldControls) {
        if (auto problem = controlCharacterProblem(f)) {
            refusal = std::move(*problem);
            return false;
        }
    }
    if (auto refused = zv::typeAtOnce(person, f)) {
        refusal = words(*refused);
        return false;
    }
    return true;
}

void addPersonOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {"first", "Křestní jméno.", "text"},
        {"middle", "Druhé jméno.", "text"},
        {"surname", "Příjmení.", "text"},
        {"day", "Den narození (nejvýše 2 číslice).", "den"},
        {"month", "Měsíc narození (nejvýše 2 číslice).", "měsíc"},
        {"year", "Rok narození (nejvýše 4 číslice).", "rok"},
    });
}

PersonFields personFields(const QCommandLineParser &parser, std::string (&storage)[6])
{
    const char *names[6] = {"first", "middle", "surname", "day", "month", "year"};
    for (int i = 0; i < 6; ++i)
        storage[i] = parser.value(names[i]).toStdString();
    return {storage[0], storage[1], storage[2], storage[3], storage[4], storage[5]};
}

} // namespace zv::cli
