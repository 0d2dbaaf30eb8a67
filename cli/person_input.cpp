#include "cli/person_input.h"

#include "core/cp1250.h"
#include "core/input_rules.h"
#include "core/reduction.h"

#include <array>

namespace zv::cli {
namespace {

// A date field of the window only takes digits up to its length; the command line can bring anything.
std::optional<std::string> dateFieldProblem(std::string_view text, std::size_t maxLength, const char *what)
{
    for (char c : text)
        if (c < '0' || c > '9') return std::string(what) + " smí obsahovat jen číslice.";
    if (text.size() > maxLength)
        return std::string(what) + " smí mít nejvýše " + std::to_string(maxLength) + " číslice.";
    return std::nullopt;
}

std::string words(InputMessage message)
{
    return cp1250::toUtf8(messageWords(message));
}

void setDigit(std::string &text, int digit)
{
    text.assign(1, static_cast<char>('0' + digit));
}

void setX(std::string &text)
{
    text.assign(1, 'X');
}

// A value label shows "X" for the value 0.
void setValueLabel(std::string &label, int value)
{
    if (value == 0)
        setX(label);
    else
        setDigit(label, value);
}

} // namespace

TypingResult typePerson(const PersonFields &f)
{
    TypingResult result;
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

    const struct {
        std::string_view text;
        std::size_t maxLength;
        const char *what;
        FieldUpdate (*changed)(PersonRecord &, std::string_view);
    } dates[] = {
        {f.day, MaxDayLength, "Den narození", dayChanged},
        {f.month, MaxMonthLength, "Měsíc narození", monthChanged},
        {f.year, MaxYearLength, "Rok narození", yearChanged},
    };
    for (const auto &date : dates) {
        if (date.text.empty()) continue;
        if (auto problem = dateFieldProblem(date.text, date.maxLength, date.what)) {
            result.refusal = std::move(problem);
            return result;
        }
        if (!apply(date.changed(r, date.text))) return result;
    }
    return result;
}

bool typeAtOnce(const PersonFields &f, TypedPerson &person, std::string &refusal)
{
    PersonRecord &r = person.record;
    std::array<std::string, LabelCount> &label = person.labels.text;

    // A name field that holds text is typed: its sum and value text follow it. An empty one keeps
    // the record's initial values.
    const struct {
        std::string_view utf8;
        NameField field;
        std::string &name;
        int &sum;
        std::string &valueText;
        Label label;
    } names[] = {
        {f.first, NameField::First, r.firstName, r.firstNameSum, r.firstNameValueText, Label::FirstNameValue},
        {f.middle, NameField::Middle, r.middleName, r.middleNameSum, r.middleNameValueText,
         Label::MiddleNameValue},
        {f.surname, NameField::Surname, r.surname, r.surnameSum, r.surnameValueText, Label::SurnameValue},
    };
    bool anyName = false;
    for (const auto &n : names) {
        n.name = cp1250::fromUtf8(n.utf8);
        if (n.name.empty()) {
            n.sum = 0;
            setX(n.valueText);
        } else {
            if (auto message = checkNameLength(n.field, n.name)) {
                refusal = words(*message);
                return false;
            }
            anyName = true;
            n.sum = nameSum(n.name);
            setDigit(n.valueText, reduceNumber(n.sum));
        }
        setValueLabel(label[static_cast<std::size_t>(n.label)], reduceNumber(n.sum));
    }
    if (anyName)
        setDigit(r.nameNumberText, nameNumber(r.firstNameSum, r.middleNameSum, r.surnameSum));
    else
        setX(r.nameNumberText);
    label[static_cast<std::size_t>(Label::NameNumber)] = r.nameNumberText;

    const struct {
        std::string_view text;
        std::size_t maxLength;
        const char *what;
        bool (*inRange)(std::string_view); // none for the year, which has no range
        InputMessage outOfRange;
        std::string &stored;
    } dates[] = {
        {f.day, MaxDayLength, "Den narození", dayInRange, InputMessage::DayOutOfRange, r.dayText},
        {f.month, MaxMonthLength, "Měsíc narození", monthInRange, InputMessage::MonthOutOfRange, r.monthText},
        {f.year, MaxYearLength, "Rok narození", nullptr, {}, r.yearText},
    };
    for (const auto &date : dates) {
        if (!date.text.empty()) {
            if (auto problem = dateFieldProblem(date.text, date.maxLength, date.what)) {
                refusal = std::move(*problem);
                return false;
            }
            if (date.inRange && !date.inRange(date.text)) {
                refusal = words(date.outOfRange);
                return false;
            }
        }
        date.stored = date.text;
    }

    if (r.dayText.empty())
        setX(r.psycheNumberText);
    else
        setDigit(r.psycheNumberText, psycheNumber(textToInt(r.dayText)));
    label[static_cast<std::size_t>(Label::PsycheNumber)] = r.psycheNumberText;

    // Typing a date field makes the destiny number again; "0" shows, and is kept, as "X".
    const int destiny = destinyNumber(r.dayText, r.monthText, r.yearText);
    if (destiny == 0)
        setX(r.destinyNumberText);
    else
        setDigit(r.destinyNumberText, destiny);
    label[static_cast<std::size_t>(Label::DestinyNumber)] = r.destinyNumberText;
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
