#pragma once
// The program keeps every text as Windows-1250 bytes. These are the only crossings to Unicode.
#include <string>
#include <string_view>

namespace zv::cp1250 {

// The Unicode code point of one Windows-1250 byte. The five bytes the code page leaves
// undefined map to the C1 control of the same number, so every byte round-trips.
char32_t toCodePoint(unsigned char byte);
// The byte for a code point; '?' for a character the code page lacks (and for U+0000).
char fromCodePoint(char32_t codePoint);

std::string fromUnicode(std::u32string_view text);
std::string fromUnicode(std::u16string_view text); // surrogate pairs are one character
std::u16string toUnicode(std::string_view text);

// UTF-8 at the file-name, JSON and terminal boundary. Malformed UTF-8 sequences become '?'.
std::string fromUtf8(std::string_view utf8);
// The same into out, which is replaced (its room is kept, for a caller that converts many texts). True
// when every character came through as itself: well formed and in the code page, none became '?'.
bool fromUtf8(std::string_view utf8, std::string &out);
std::string toUtf8(std::string_view text);
// The same appended to out, for a writer that reuses one buffer.
void appendUtf8(std::string &out, std::string_view text);

} // namespace zv::cp1250
