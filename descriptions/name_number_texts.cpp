// The paragraphs about the name number.
#include "descriptions/text_sources.h"

namespace zv::texts {

const std::array<const char *, 10> NameNumberTextsUtf8 = {
    "", // 0: no name number
    "", "", "", "", "", "", "", "", "",
};

} // namespace zv::texts
