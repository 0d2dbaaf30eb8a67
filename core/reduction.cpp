#include "core/reduction.h"

#include "core/letter_values.h"

#include <climits>

namespace zv {

int nameSum(std::string_view name)
{
    int sum = 0;
    for (char c : name)
        sum += letterValue(c);
    return sum;
}

int destinyNumberInFull(std::string_view dayText, std::string_view monthText, std::string_view yearText)
{
    // The three texts read as one number; short ones, as the date fields hold, are joined in place.
    const std::size_t size = dayText.size() + monthText.size() + yearText.size();
    char small[16];
    std::string large;
    char *joined = small;
    if (size > sizeof small) {
        large.resize(size);
        joined = large.data();
    }
    char *at = joined;
    for (std::string_view part : {dayText, monthText, yearText}) {
        part.copy(at, part.size());
        at += part.size();
    }
    return reduceNumber(textToInt(std::string_view(joined, size)));
}

int textToIntInFull(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value >= limit) {
            value = limit; // saturate, and keep reading nothing more into it
            break;
        }
    }
    return static_cast<int>(negative ? -value : value);
}

std::string fullName(std::string_view firstName, std::string_view middleName, std::string_view surname)
{
    std::string name;
    name.reserve(firstName.size() + middleName.size() + surname.size() + 2);
    name.append(firstName).append(" ").append(middleName).append(" ").append(surname);
    return name;
}

std::string birthDateText(std::string_view dayText, std::string_view monthText, std::string_view yearText)
{
    std::string text;
    text.append(dayText.empty() ? "X" : dayText).append(".");
    text.append(monthText.empty() ? "X" : monthText).append(".");
    text.append(yearText.empty() ? "X" : yearText);
    return text;
}

} // namespace zv
