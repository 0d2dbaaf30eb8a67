// The paragraphs about the psyche number, one for every day of the month.
#include "descriptions/text_sources.h"

namespace zv::texts {

const std::array<const char *, 32> PsycheTextsUtf8 = {
    "", // 0: no day
    "", // 1
    "", // 2
    "", // 3
    "", // 4
    "", // 5
    "", // 6
    "", // 7
    "", // 8
    "", // 9
    "", // 10
    "", // 11
    "", // 12
    "", // 13
    "", // 14
    "", // 15
    "", // 16
    "", // 17
    "", // 18
    "", // 19
    "", // 20
    "", // 21
    "", // 22
    "", // 23
    "", // 24
    "", // 25
    "", // 26
    "", // 27
    "", // 28
    "", // 29
    "", // 30
    "", // 31
};

} // namespace zv::texts
