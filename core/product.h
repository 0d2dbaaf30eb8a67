#pragma once
// Facts about the product that more than one window needs, kept in one place. The name, the version
// and the title made of them come from the project in CMakeLists.txt.
#include "core/product_version.h"

#include <string_view>

namespace zv::product {

inline constexpr std::string_view MakerEmail = "autor@zorvandel.cz"; // end of the month message, mailto
inline constexpr std::string_view WebAddress = "https://www.zorvandel.cz/";

} // namespace zv::product
