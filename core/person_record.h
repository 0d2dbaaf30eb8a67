#pragma once
// The person being typed into the main window and the rules that keep its numbers current.
#include "core/input_rules.h"
#include "core/reduction.h"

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

// One name field typed into a fresh record on its own: what typeAtOnce makes of each name, and what a
// batch may keep for a name it meets again.
struct TypedName {
    bool exact = true;                            // every character came through as itself (cp1250::fromUtf8)
    bool named = false;                           // the field holds text
    std::optional<InputMessage> refusal;          // the field's limit was passed
    int sum = 0;                                  // nameSum of its text
    std::array<unsigned char, 10> letterCounts{}; // its characters by letter value 0..9
};

// The name from UTF-8: text gets its Windows-1250 form (cut at the field's limit when too long, as
// the edit keeps it; sum and counts are then left 0).
TypedName typeName(std::string_view utf8, NameField field, std::string &text);

// What the number labels and texts of the record hold once the names and dates are typed: a digit,
// or 'X'.
struct PersonNumbers {
    std::array<int, 3> sums{};
    std::array<char, 3> values{'X', 'X', 'X'};      // each name's value text ('0' for a sum of 0)
    std::array<char, 3> valueLabels{'X', 'X', 'X'}; // the label beside each name ('X' for 0 too)
    char nameNumber = 'X';                          // nameNumberText, as its label shows it
    char psycheNumber = 'X';
    char destinyNumber = 'X';
};

// What the numbers take of a name typed without a refusal (TypedName): whether it holds text, its sum.
struct NameSum {
    bool named = false;
    int sum = 0;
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

namespace detail {

// A date field of typing at once: its digits and length, as the date edit holds them, then its range.
inline std::optional<TypingRefusal> checkDate(std::string_view text, DateField field, std::size_t maxLength,
                                              bool (*inRange)(std::string_view), InputMessage outOfRange)
{
    if (text.empty()) return std::nullopt;
    if (auto problem = checkDateText(text, maxLength)) return TypingRefusal{std::nullopt, field, *problem};
    if (inRange && !inRange(text)) return TypingRefusal{outOfRange};
    return std::nullopt;
}

} // namespace detail

// The date fields as typing them after the names takes them: nothing when the edits hold them and
// their ranges pass, or the first refusal (day, month, year in turn; each one's digits before its
// range). Inline, as personNumbers, for a batch that meets them row after row.
inline std::optional<TypingRefusal> checkDateFields(std::string_view day, std::string_view month,
                                                    std::string_view year)
{
    // The year has no range: no inRange for it.
    if (auto refusal =
            detail::checkDate(day, DateField::Day, MaxDayLength, dayInRange, InputMessage::DayOutOfRange))
        return refusal;
    if (auto refusal = detail::checkDate(month, DateField::Month, MaxMonthLength, monthInRange,
                                         InputMessage::MonthOutOfRange))
        return refusal;
    return detail::checkDate(year, DateField::Year, MaxYearLength, nullptr, {});
}

// The numbers of three names typed without a refusal and of date texts that checkDateFields took.
inline PersonNumbers personNumbers(NameSum first, NameSum middle, NameSum surname, std::string_view day,
                                   std::string_view month, std::string_view year)
{
    PersonNumbers numbers;
    // A name field that holds text is typed: its sum and value text follow it. An empty one keeps
    // the record's initial values, and so its value text "X".
    const NameSum names[] = {first, middle, surname};
    for (std::size_t i = 0; i < 3; ++i) {
        numbers.sums[i] = names[i].sum;
        const int value = reduceNumber(names[i].sum);
        if (names[i].named) numbers.values[i] = static_cast<char>('0' + value);
        if (value != 0) numbers.valueLabels[i] = static_cast<char>('0' + value);
    }
    if (first.named || middle.named || surname.named)
        numbers.nameNumber = static_cast<char>('0' + nameNumber(first.sum, middle.sum, surname.sum));
    if (!day.empty()) numbers.psycheNumber = static_cast<char>('0' + psycheNumber(textToInt(day)));
    // Typing a date field makes the destiny number again; "0" shows, and is kept, as "X".
    const int destiny = destinyNumber(day, month, year);
    if (destiny != 0) numbers.destinyNumber = static_cast<char>('0' + destiny);
    return numbers;
}

namespace detail {
// typeDateFields through checkDateFields and personNumbers themselves.
std::optional<TypingRefusal> typeDateFieldsInFull(std::string_view day, std::string_view month,
                                                  std::string_view year, PersonNumbers &numbers);
} // namespace detail

// checkDateFields, and on success the psyche and destiny numbers as personNumbers gives them, in one
// pass over the digits for what a batch meets row after row: texts of digits within the edits'
// lengths, whose values are read at once (textToInt of such a text is its value, and of the three
// joined the value of the digits in turn). Any other texts go through the functions themselves.
inline std::optional<TypingRefusal> typeDateFields(std::string_view day, std::string_view month,
                                                   std::string_view year, PersonNumbers &numbers)
{
    constexpr int Scale[] = {1, 10, 100, 1000, 10000};
    const auto digitsOf = [](std::string_view text, std::size_t most, int &value) {
        if (text.size() > most) return false;
        bool digits = true;
        for (char c : text) {
            digits = digits && c >= '0' && c <= '9';
            value = value * 10 + (c - '0');
        }
        return digits;
    };
    int d = 0, m = 0, y = 0;
    if (!digitsOf(day, MaxDayLength, d) || !digitsOf(month, MaxMonthLength, m) ||
        !digitsOf(year, MaxYearLength, y) || d > MaxDay || m > MaxMonth)
        return detail::typeDateFieldsInFull(day, month, year, numbers);
    if (!day.empty()) numbers.psycheNumber = static_cast<char>('0' + psycheNumber(d));
    const int joined = (d * Scale[month.size()] + m) * Scale[year.size()] + y;
    const int destiny = reduceNumber(joined);
    numbers.destinyNumber = destiny != 0 ? static_cast<char>('0' + destiny) : 'X';
    return std::nullopt;
}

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
