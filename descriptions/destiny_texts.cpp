// The paragraphs about the destiny number.
#include "descriptions/text_sources.h"

namespace zv::texts {

const std::array<const char *, 10> DestinyTextsUtf8 = {
    "", // 0: no destiny number
    "", "", "", "", "", "", "", "", "",
};

} // namespace zv::texts
