#pragma once
#include <string>
#include <string_view>

namespace zv {

// 0..9: the digit sum, repeated until one digit is left (the minus sign counts 0). A digit sum keeps
// the number's remainder by 9, so what is left is that remainder, with 9 in place of 0 for every
// number but 0 itself.
inline int reduceNumber(int n)
{
    const unsigned v = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n); // INT_MIN too
    return v == 0 ? 0 : static_cast<int>(1 + (v - 1) % 9);
}
int nameSum(std::string_view name); // sum of letterValue over the bytes
inline int nameNumber(int firstNameSum, int middleNameSum, int surnameSum)
{
    return reduceNumber(firstNameSum + middleNameSum + surnameSum);
}
inline int psycheNumber(int day)
{
    return reduceNumber(day);
}

// Decimal conversion as atoi does it: leading white space, an optional sign, digits up to the first
// non-digit. Saturates at the int range instead of overflowing.
int textToIntInFull(std::string_view text);
inline int textToInt(std::string_view text)
{
    // Inline for what the date fields hold: a text that starts with a digit and is too short to
    // saturate gives the value of its leading digits.
    if (text.empty() || text.size() > 9 || text[0] < '0' || text[0] > '9') return textToIntInFull(text);
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

int destinyNumberInFull(std::string_view dayText, std::string_view monthText, std::string_view yearText);
// reduceNumber of the three texts joined and read with textToInt.
inline int destinyNumber(std::string_view dayText, std::string_view monthText, std::string_view yearText)
{
    // Inline for joined texts that start with a digit and are too short to saturate: their leading
    // digits, read across the three.
    const std::string_view parts[] = {dayText, monthText, yearText};
    const std::size_t size = dayText.size() + monthText.size() + yearText.size();
    if (size == 0) return 0;
    const char first = !dayText.empty() ? dayText[0] : !monthText.empty() ? monthText[0] : yearText[0];
    if (size > 9 || first < '0' || first > '9') return destinyNumberInFull(dayText, monthText, yearText);
    int value = 0;
    for (std::string_view part : parts)
        for (char c : part) {
            if (c < '0' || c > '9') return reduceNumber(value);
            value = value * 10 + (c - '0');
        }
    return reduceNumber(value);
}

// First name, one space, middle name, one space, surname: both spaces are always there.
std::string fullName(std::string_view firstName, std::string_view middleName, std::string_view surname);
// "5.12.1970"; an empty part becomes "X." for day and month and "X" for the year.
std::string birthDateText(std::string_view dayText, std::string_view monthText, std::string_view yearText);

} // namespace zv
