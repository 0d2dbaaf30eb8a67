#include "core/person_record.h"

#include "core/cp1250.h"
#include "core/letter_values.h"
#include "core/reduction.h"

namespace zv {
namespace {

void updateDestiny(PersonRecord &r, FieldUpdate &update)
{
    r.destinyNumberText = std::to_string(destinyNumber(r.dayText, r.monthText, r.yearText));
    if (r.destinyNumberText == "0") r.destinyNumberText.assign(1, 'X');
    update.set(Label::DestinyNumber, r.destinyNumberText);
}

void applyDay(PersonRecord &r, FieldUpdate &update)
{
    if (r.dayText.empty()) {
        // The psyche number is gone with the day; the destiny number is made again from what is left,
        // so that no label keeps a number made with the deleted day.
        r.psycheNumberText.assign(1, 'X');
        update.set(Label::PsycheNumber, r.psycheNumberText);
        updateDestiny(r, update);
        return;
    }
    r.psycheNumberText = std::to_string(psycheNumber(textToInt(r.dayText)));
    update.set(Label::PsycheNumber, r.psycheNumberText);
    updateDestiny(r, update);
}

void setDigit(std::string &text, int digit)
{
    text.assign(1, static_cast<char>('0' + digit));
}

// A number shows, and is kept, as "X" while it is 0.
void setNumber(std::string &text, int number)
{
    if (number == 0)
        text.assign(1, 'X');
    else
        setDigit(text, number);
}

// A date field of typing at once. Not inlined: inlined, GCC 12 takes the assignment for a copy that
// may overlap (-Wrestrict).
[[gnu::noinline]] std::optional<TypingRefusal> typeDate(std::string_view text, DateField field,
                                                        std::size_t maxLength,
                                                        bool (*inRange)(std::string_view),
                                                        InputMessage outOfRange, std::string &stored)
{
    if (!text.empty()) {
        if (auto problem = checkDateText(text, maxLength))
            return TypingRefusal{std::nullopt, field, *problem};
        if (inRange && !inRange(text)) return TypingRefusal{outOfRange};
    }
    stored.assign(text);
    return std::nullopt;
}

} // namespace

std::optional<TypingRefusal> typeAtOnce(TypedPerson &person, const PersonTexts &f)
{
    PersonRecord &r = person.record;
    std::array<std::string, LabelCount> &label = person.labels.text;

    // A name field that holds text is typed: its sum and value text follow it. An empty one keeps
    // the record's initial values, and so its value text "X". (Each field is passed on its own rather
    // than through a table of them, which the compiler would fill with zeros first for every person.)
    bool anyName = false;
    person.letterCounts.fill(0);
    person.lettersCounted = true;
    const auto typeName = [&](std::size_t i, std::string_view utf8, NameField field, std::string &name,
                              int &sum, std::string &valueText,
                              Label nameLabel) -> std::optional<TypingRefusal> {
        person.namesExact[i] = cp1250::fromUtf8(utf8, name);
        if (name.empty()) {
            sum = 0;
            valueText.assign(1, 'X');
        } else {
            if (auto message = checkNameLength(field, name)) return TypingRefusal{message};
            anyName = true;
            // The name's sum (nameSum) and its letters by value, in one pass over it.
            int total = 0;
            for (char c : name) {
                const int value = letterValue(c);
                total += value;
                ++person.letterCounts[static_cast<std::size_t>(value)];
            }
            sum = total;
            setDigit(valueText, reduceNumber(sum));
        }
        setNumber(label[static_cast<std::size_t>(nameLabel)], reduceNumber(sum));
        return std::nullopt;
    };
    if (auto refusal = typeName(0, f.first, NameField::First, r.firstName, r.firstNameSum,
                                r.firstNameValueText, Label::FirstNameValue))
        return refusal;
    if (auto refusal = typeName(1, f.middle, NameField::Middle, r.middleName, r.middleNameSum,
                                r.middleNameValueText, Label::MiddleNameValue))
        return refusal;
    if (auto refusal = typeName(2, f.surname, NameField::Surname, r.surname, r.surnameSum, r.surnameValueText,
                                Label::SurnameValue))
        return refusal;
    if (anyName)
        setDigit(r.nameNumberText, nameNumber(r.firstNameSum, r.middleNameSum, r.surnameSum));
    else
        r.nameNumberText.assign(1, 'X');
    label[static_cast<std::size_t>(Label::NameNumber)] = r.nameNumberText;

    // The year has no range: no inRange for it.
    if (auto refusal =
            typeDate(f.day, DateField::Day, MaxDayLength, dayInRange, InputMessage::DayOutOfRange, r.dayText))
        return refusal;
    if (auto refusal = typeDate(f.month, DateField::Month, MaxMonthLength, monthInRange,
                                InputMessage::MonthOutOfRange, r.monthText))
        return refusal;
    if (auto refusal = typeDate(f.year, DateField::Year, MaxYearLength, nullptr, {}, r.yearText))
        return refusal;

    if (r.dayText.empty())
        r.psycheNumberText.assign(1, 'X');
    else
        setDigit(r.psycheNumberText, psycheNumber(textToInt(r.dayText)));
    label[static_cast<std::size_t>(Label::PsycheNumber)] = r.psycheNumberText;

    // Typing a date field makes the destiny number again; "0" shows, and is kept, as "X".
    setNumber(r.destinyNumberText, destinyNumber(r.dayText, r.monthText, r.yearText));
    label[static_cast<std::size_t>(Label::DestinyNumber)] = r.destinyNumberText;
    return std::nullopt;
}

std::string PersonRecord::fullName() const
{
    return zv::fullName(firstName, middleName, surname);
}

std::string PersonRecord::birthDateText() const
{
    return zv::birthDateText(dayText, monthText, yearText);
}

void FieldUpdate::applyTo(LabelTexts &shown) const
{
    for (std::size_t i = 0; i < LabelCount; ++i)
        if (labels[i]) shown.text[i] = *labels[i];
}

FieldUpdate nameChanged(PersonRecord &r, NameField field, std::string_view text)
{
    FieldUpdate update;
    std::string name(text);
    if (auto message = checkNameLength(field, name)) {
        update.message = message;
        update.writeBackFields = true;
    }

    std::string *stored = &r.surname;
    int *sum = &r.surnameSum;
    std::string *valueText = &r.surnameValueText;
    Label valueLabel = Label::SurnameValue;
    if (field == NameField::First) {
        stored = &r.firstName;
        sum = &r.firstNameSum;
        valueText = &r.firstNameValueText;
        valueLabel = Label::FirstNameValue;
    } else if (field == NameField::Middle) {
        stored = &r.middleName;
        sum = &r.middleNameSum;
        valueText = &r.middleNameValueText;
        valueLabel = Label::MiddleNameValue;
    }

    *stored = std::move(name);
    *sum = nameSum(*stored);
    *valueText = std::to_string(reduceNumber(*sum));
    update.set(valueLabel, *valueText == "0" ? "X" : *valueText);

    r.nameNumberText = std::to_string(nameNumber(r.firstNameSum, r.middleNameSum, r.surnameSum));
    const bool noName = r.firstName.empty() && r.middleName.empty() && r.surname.empty();
    update.set(Label::NameNumber, noName ? "X" : r.nameNumberText);
    update.redrawValueLabel = r.detailedMode;
    return update;
}

FieldUpdate dayChanged(PersonRecord &r, std::string_view text)
{
    FieldUpdate update;
    r.dayText = text;
    if (!r.dayText.empty() && !dayInRange(r.dayText)) {
        update.message = InputMessage::DayOutOfRange;
        update.writeBackFields = true;
        r.dayText.clear();
    }
    applyDay(r, update);
    return update;
}

FieldUpdate monthChanged(PersonRecord &r, std::string_view text)
{
    FieldUpdate update;
    r.monthText = text;
    if (!monthInRange(r.monthText)) {
        update.message = InputMessage::MonthOutOfRange;
        update.writeBackFields = true;
        r.monthText.clear();
    }
    updateDestiny(r, update);
    return update;
}

FieldUpdate yearChanged(PersonRecord &r, std::string_view text)
{
    FieldUpdate update;
    r.yearText = text;
    updateDestiny(r, update);
    return update;
}

} // namespace zv
