#pragma once
#include <string>
#include <string_view>

namespace zv {

int reduceNumber(int n);            // 0..9: the digit sum, repeated until one digit is left
int nameSum(std::string_view name); // sum of letterValue over the bytes
int nameNumber(int firstNameSum, int middleNameSum, int surnameSum);
int psycheNumber(int day);
int destinyNumber(std::string_view dayText, std::string_view monthText, std::string_view yearText);

// Decimal conversion as atoi does it: leading white space, an optional sign, digits up to the first
// non-digit. Saturates at the int range instead of overflowing.
int textToInt(std::string_view text);

// First name, one space, middle name, one space, surname: both spaces are always there.
std::string fullName(std::string_view firstName, std::string_view middleName, std::string_view surname);
// "5.12.1970"; an empty part becomes "X." for day and month and "X" for the year.
std::string birthDateText(std::string_view dayText, std::string_view monthText, std::string_view yearText);

} // namespace zv
