#pragma once
#include <array>

namespace zv {

// Ten rows of twelve one-character Windows-1250 texts; row r (from 1) holds the letters of value r.
// Row 10 is empty, so the value 10 never comes out of a lookup.
using LetterValueTable = std::array<std::array<const char *, 12>, 10>;
extern const LetterValueTable letterValueTable;

// The value 1..9 of one Windows-1250 byte, 0 for any character outside the table.
int letterValue(char ch);

} // namespace zv
