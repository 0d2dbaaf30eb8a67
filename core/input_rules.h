#pragma once
// What the six person fields accept and which commands refuse to run without data.
#include "core/reduction.h"

#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct PersonRecord;

inline constexpr int MaxNameLength = 20;
inline constexpr int MaxDayLength = 2;
inline constexpr int MaxMonthLength = 2;
inline constexpr int MaxYearLength = 4;
inline constexpr int MaxDay = 31;
inline constexpr int MaxMonth = 12;

enum class NameField { First, Middle, Surname };

enum class InputMessage {
    FirstNameTooLong,
    MiddleNameTooLong,
    SurnameTooLong,
    DayOutOfRange,
    MonthOutOfRange,
    NoNameForDiagram,
    NoNameForMaleFemaleDiagram,
    NoNameForNameNumber,
    NoDayForPsycheNumber,
    NoDateForDestinyNumber,
    NoNameForHtmlPage,
};

// The commands that check the record before they run.
enum class Command { NameDiagram, MaleFemaleDiagram, NameNumber, PsycheNumber, DestinyNumber, HtmlPage };

// The full Windows-1250 text of a message, its leading spaces included.
const std::string &messageText(InputMessage message);
// The same without the leading spaces, for a terminal.
std::string_view messageWords(InputMessage message);

InputMessage nameTooLongMessage(NameField field);
// The message due when a name field reached its limit; the text is then cut to its first 20 bytes.
inline std::optional<InputMessage> checkNameLength(NameField field, std::string &text)
{
    if (text.size() <= static_cast<std::size_t>(MaxNameLength)) return std::nullopt;
    text.resize(MaxNameLength);
    return nameTooLongMessage(field);
}
inline bool dayInRange(std::string_view dayText)
{
    return textToInt(dayText) <= MaxDay;
}
// The date edits take digits only, at most MaxDayLength, MaxMonthLength or MaxYearLength of them.
enum class DateTextProblem { NotDigits, TooLong };
inline std::optional<DateTextProblem> checkDateText(std::string_view text, std::size_t maxLength)
{
    for (char c : text)
        if (c < '0' || c > '9') return DateTextProblem::NotDigits;
    if (text.size() > maxLength) return DateTextProblem::TooLong;
    return std::nullopt;
}
inline bool monthInRange(std::string_view monthText)
{
    return textToInt(monthText) <= MaxMonth;
}

// The message with which a command refuses to run, or nothing when it may run.
std::optional<InputMessage> refusalOf(Command command, const PersonRecord &record);

} // namespace zv
