#pragma once
// The characteristic texts of the three numbers and the planets of the name numbers.
// Every text is one Windows-1250 paragraph without line breaks and without < > & and the double quote,
// so it goes into an edit control or a page as it stands. Numbers inside the texts are marked by kind:
// ((3)) a name number, {2} a psyche number, [7] a destiny number, (5) a number as such.
#include <array>
#include <string>

namespace zv {

const std::array<std::string, 10> &nameNumberTexts(); // keyed by the name number; slot 0 empty
const std::array<std::string, 32> &psycheTexts();     // keyed by the day of birth 1..31; slot 0 empty
const std::array<std::string, 10> &destinyTexts();    // keyed by the destiny number; slot 0 empty

// Lookups that never read outside their table: a key outside it gives the empty text.
const std::string &nameNumberText(int nameNumber);
const std::string &psycheText(int day);
const std::string &destinyText(int destinyNumber);
// "Slunce" for 1 ... "Neptun" for 9; "chyba" for anything else.
const std::string &planetName(int nameNumber);

} // namespace zv
