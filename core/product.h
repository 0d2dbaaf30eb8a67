#pragma once
// Facts about the product that more than one window needs, kept in one place.
#include <string_view>

namespace zv::product {

inline constexpr std::string_view Title = "Zorvandel v1.0";          // main window title, message caption
inline constexpr std::string_view Name = "Zorvandel";                // standard message boxes
inline constexpr std::string_view MakerEmail = "autor@zorvandel.cz"; // end of the month message, mailto
inline constexpr std::string_view WebAddress = "https://www.zorvandel.cz/";

} // namespace zv::product
