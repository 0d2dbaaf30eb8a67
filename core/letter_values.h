#pragma once
#include <array>

namespace zv {

// Ten rows of twelve one-character Windows-1250 texts; row r (from 1) holds the letters of value r.
// Row 10 is empty, so the value 10 never comes out of a lookup.
using LetterValueTable = std::array<std::array<const char *, 12>, 10>;
extern const LetterValueTable letterValueTable;

// The table read into one value per byte (built from it once, the first matching cell winning).
extern const std::array<unsigned char, 256> letterValueByByte;

// The value 1..9 of one Windows-1250 byte, 0 for any character outside the table.
inline int letterValue(char ch)
{
    return letterValueByByte[static_cast<unsigned char>(ch)];
}

} // namespace zv
