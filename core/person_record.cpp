#include "core/person_record.h"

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
