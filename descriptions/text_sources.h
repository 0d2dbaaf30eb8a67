#pragma once
// The description paragraphs as written, in UTF-8. description_texts.cpp converts them once to
// Windows-1250; the program reads them only through description_texts.h.
#include <array>

namespace zv::texts {

extern const std::array<const char *, 10> NameNumberTextsUtf8; // slot 0 is ""
extern const std::array<const char *, 32> PsycheTextsUtf8;     // keyed by the day 1..31; slot 0 is ""
extern const std::array<const char *, 10> DestinyTextsUtf8;    // slot 0 is ""

} // namespace zv::texts
