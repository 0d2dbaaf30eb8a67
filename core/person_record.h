#pragma once
// The person being typed into the main window and the rules that keep its numbers current.
#include "core/input_rules.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct PersonRecord {
    std::string firstName;
    std::string middleName;
    std::string surname;
    std::string dayText;
    std::string monthText;
    std::string yearText;
    int firstNameSum = 0;
    int middleNameSum = 0;
    int surnameSum = 0;
    std::string firstNameValueText = "X";
    std::string middleNameValueText = "X";
    std::string surnameValueText = "X";
    std::string nameNumberText = "X";
    std::string psycheNumberText = "X";
    std::string destinyNumberText = "X";
    bool detailedMode = false;

    std::string fullName() const;
    std::string birthDateText() const;
};

// The six labels of the main window that show numbers.
enum class Label { FirstNameValue, MiddleNameValue, SurnameValue, NameNumber, PsycheNumber, DestinyNumber };
inline constexpr std::size_t LabelCount = 6;

struct LabelTexts {
    std::array<std::string, LabelCount> text = {"X", "X", "X", "X", "X", "X"};
    const std::string &operator[](Label label) const { return text[static_cast<std::size_t>(label)]; }
};

// What a change of one field asks of the window, in this order: show the message (if any), write the
// record's fields back into the edit controls (after a rejected value), then set the labels that changed.
struct FieldUpdate {
    std::array<std::optional<std::string>, LabelCount> labels;
    std::optional<InputMessage> message;
    bool writeBackFields = false;
    bool redrawValueLabel = false; // detailed mode: the changed name's value label is redrawn at once

    const std::optional<std::string> &operator[](Label label) const
    {
        return labels[static_cast<std::size_t>(label)];
    }
    void set(Label label, std::string text) { labels[static_cast<std::size_t>(label)] = std::move(text); }
    void applyTo(LabelTexts &shown) const;
};

// A person typed field by field into a fresh record: the record and what the number labels then show.
struct TypedPerson {
    PersonRecord record;
    LabelTexts labels;
    // Each name's Windows-1250 text holds exactly the characters of its UTF-8 text (typeAtOnce).
    std::array<bool, 3> namesExact{};
    // How many characters of the three names have each letter value 0..9, once typeAtOnce counted.
    std::array<int, 10> letterCounts{};
    bool lettersCounted = false;
};

// The six fields as given from outside the window: the names in UTF-8, the dates as typed.
struct PersonTexts {
    std::string_view first, middle, surname, day, month, year;
};

enum class DateField { Day, Month, Year };

// Why a person cannot be typed: a message of the record's rules, or a date text that the date edits
// could not hold at all.
struct TypingRefusal {
    std::optional<InputMessage> message; // set, or else dateProblem of dateField
    DateField dateField = DateField::Day;
    DateTextProblem dateProblem = DateTextProblem::NotDigits;
};

// What typing the fields that hold text into a fresh record one after the other gives (the names
// first, then day, month and year), computed at once for a batch from the same rules: fills person and
// returns nothing, or returns the first refusal. A person given back again is overwritten in place,
// reusing its texts' room.
std::optional<TypingRefusal> typeAtOnce(TypedPerson &person, const PersonTexts &texts);

FieldUpdate nameChanged(PersonRecord &record, NameField field, std::string_view text);
FieldUpdate dayChanged(PersonRecord &record, std::string_view text);
FieldUpdate monthChanged(PersonRecord &record, std::string_view text);
FieldUpdate yearChanged(PersonRecord &record, std::string_view text);

} // namespace zv
