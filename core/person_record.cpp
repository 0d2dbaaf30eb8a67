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

} // namespace

std::optional<TypingRefusal> detail::typeDateFieldsInFull(std::string_view day, std::string_view month,
                                                          std::string_view year, PersonNumbers &numbers)
{
    if (auto refusal = checkDateFields(day, month, year)) return refusal;
    const PersonNumbers dates = personNumbers({}, {}, {}, day, month, year);
    numbers.psycheNumber = dates.psycheNumber;
    numbers.destinyNumber = dates.destinyNumber;
    return std::nullopt;
}

TypedName typeName(std::string_view utf8, NameField field, std::string &text)
{
    TypedName name;
    name.exact = cp1250::fromUtf8(utf8, text);
    if (text.empty()) return name;
    name.named = true;
    if ((name.refusal = checkNameLength(field, text))) return name;
    // The name's sum (nameSum) and its letters by value, in one pass over it.
    int total = 0;
    for (char c : text) {
        const int value = letterValue(c);
        total += value;
        ++name.letterCounts[static_cast<std::size_t>(value)];
    }
    name.sum = total;
    return name;
}

std::optional<TypingRefusal> typeAtOnce(TypedPerson &person, const PersonTexts &f)
{
    PersonRecord &r = person.record;
    // The names in turn, each refused before the next is looked at; then the dates.
    const TypedName first = typeName(f.first, NameField::First, r.firstName);
    if (first.refusal) return TypingRefusal{first.refusal};
    const TypedName middle = typeName(f.middle, NameField::Middle, r.middleName);
    if (middle.refusal) return TypingRefusal{middle.refusal};
    const TypedName surname = typeName(f.surname, NameField::Surname, r.surname);
    if (surname.refusal) return TypingRefusal{surname.refusal};
    if (auto refusal = checkDateFields(f.day, f.month, f.year)) return refusal;
    r.dayText.assign(f.day);
    r.monthText.assign(f.month);
    r.yearText.assign(f.year);

    const PersonNumbers numbers = personNumbers({first.named, first.sum}, {middle.named, middle.sum},
                                                {surname.named, surname.sum}, f.day, f.month, f.year);
    person.namesExact = {first.exact, middle.exact, surname.exact};
    for (std::size_t v = 0; v < person.letterCounts.size(); ++v)
        person.letterCounts[v] = first.letterCounts[v] + middle.letterCounts[v] + surname.letterCounts[v];
    person.lettersCounted = true;
    r.firstNameSum = numbers.sums[0];
    r.middleNameSum = numbers.sums[1];
    r.surnameSum = numbers.sums[2];
    r.firstNameValueText.assign(1, numbers.values[0]);
    r.middleNameValueText.assign(1, numbers.values[1]);
    r.surnameValueText.assign(1, numbers.values[2]);
    r.nameNumberText.assign(1, numbers.nameNumber);
    r.psycheNumberText.assign(1, numbers.psycheNumber);
    r.destinyNumberText.assign(1, numbers.destinyNumber);
    std::array<std::string, LabelCount> &label = person.labels.text;
    label[static_cast<std::size_t>(Label::FirstNameValue)].assign(1, numbers.valueLabels[0]);
    label[static_cast<std::size_t>(Label::MiddleNameValue)].assign(1, numbers.valueLabels[1]);
    label[static_cast<std::size_t>(Label::SurnameValue)].assign(1, numbers.valueLabels[2]);
    label[static_cast<std::size_t>(Label::NameNumber)] = r.nameNumberText;
    label[static_cast<std::size_t>(Label::PsycheNumber)] = r.psycheNumberText;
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
