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

} // namespace

std::optional<TypingRefusal> typeAtOnce(TypedPerson &person, const PersonTexts &f)
{
    PersonRecord &r = person.record;
    std::array<std::string, LabelCount> &label = person.labels.text;

    // A name field that holds text is typed: its sum and value text follow it. An empty one keeps
    // the record's initial values, and so its value text "X".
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
    person.letterCounts.fill(0);
    person.lettersCounted = true;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto &n = names[i];
        person.namesExact[i] = cp1250::fromUtf8(n.utf8, n.name);
        if (n.name.empty()) {
            n.sum = 0;
            n.valueText.assign(1, 'X');
        } else {
            if (auto message = checkNameLength(n.field, n.name)) return TypingRefusal{message};
            anyName = true;
            // The name's sum (nameSum) and its letters by value, in one pass over it.
            int sum = 0;
            for (char c : n.name) {
                const int value = letterValue(c);
                sum += value;
                ++person.letterCounts[static_cast<std::size_t>(value)];
            }
            n.sum = sum;
            setDigit(n.valueText, reduceNumber(n.sum));
        }
        setNumber(label[static_cast<std::size_t>(n.label)], reduceNumber(n.sum));
    }
    if (anyName)
        setDigit(r.nameNumberText, nameNumber(r.firstNameSum, r.middleNameSum, r.surnameSum));
    else
        r.nameNumberText.assign(1, 'X');
    label[static_cast<std::size_t>(Label::NameNumber)] = r.nameNumberText;

    const struct {
        std::string_view text;
        DateField field;
        std::size_t maxLength;
        bool (*inRange)(std::string_view); // none for the year, which has no range
        InputMessage outOfRange;
        std::string &stored;
    } dates[] = {
        {f.day, DateField::Day, MaxDayLength, dayInRange, InputMessage::DayOutOfRange, r.dayText},
        {f.month, DateField::Month, MaxMonthLength, monthInRange, InputMessage::MonthOutOfRange, r.monthText},
        {f.year, DateField::Year, MaxYearLength, nullptr, {}, r.yearText},
    };
    for (const auto &date : dates) {
        if (!date.text.empty()) {
            if (auto problem = checkDateText(date.text, date.maxLength))
                return TypingRefusal{std::nullopt, date.field, *problem};
            if (date.inRange && !date.inRange(date.text)) return TypingRefusal{date.outOfRange};
        }
        date.stored = date.text;
    }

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
