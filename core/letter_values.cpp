#include "core/letter_values.h"

namespace zv {

namespace {

// Bytes above 0x7F are Windows-1250: á E1, Á C1, š 9A, Š 8A, Č C8, č E8, ů F9, ú FA, Ú DA, Ů D9,
// ď EF, Ď CF, é E9, ě EC, É C9, Ě CC, ň F2, Ň D2, ó F3, Ó D3, ý FD, Ý DD, ž 9E, Ž 8E, í ED, Í CD,
// ř F8, Ř D8. The t with caron (9D, 8D) is deliberately missing: it counts 0.
constexpr LetterValueTable Table = {{
    {"a", "A", "\xE1", "\xC1", "j", "J", "s", "S", "\x9A", "\x8A", "", ""},
    {"b", "B", "k", "K", "t", "T", "", "", "", "", "", ""},
    {"c", "\xC8", "\xE8", "C", "l", "L", "u", "U", "\xF9", "\xFA", "\xDA", "\xD9"},
    {"d", "D", "\xEF", "\xCF", "m", "M", "v", "V", "", "", "", ""},
    {"e", "E", "\xE9", "\xEC", "\xC9", "\xCC", "n", "\xF2", "N", "\xD2", "w", "W"},
    {"f", "F", "o", "O", "\xF3", "\xD3", "x", "X", "", "", "", ""},
    {"g", "G", "p", "P", "y", "\xFD", "Y", "\xDD", "", "", "", ""},
    {"h", "H", "q", "Q", "z", "Z", "\x9E", "\x8E", "", "", "", ""},
    {"i", "I", "\xED", "\xCD", "r", "R", "\xF8", "\xD8", "", "", "", ""},
    {"", "", "", "", "", "", "", "", "", "", "", ""},
}};

} // namespace

const LetterValueTable letterValueTable = Table;

namespace {

constexpr bool sameText(const char *a, const char *b)
{
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    return *a == *b;
}

// The table scanned once into a byte-indexed array; the first matching cell wins, as in a scan.
constexpr std::array<unsigned char, 256> makeValueByByte()
{
    std::array<unsigned char, 256> value{};
    for (int b = 1; b < 256; ++b) {
        const char text[2] = {static_cast<char>(b), '\0'};
        for (int row = 0; row < 10 && value[b] == 0; ++row)
            for (const char *cell : Table[row])
                if (sameText(text, cell)) {
                    value[b] = static_cast<unsigned char>(row + 1);
                    break;
                }
    }
    return value;
}

} // namespace

const std::array<unsigned char, 256> letterValueByByte = makeValueByByte();

} // namespace zv
