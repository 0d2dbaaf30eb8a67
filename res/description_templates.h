#pragma once
// Dialog templates 154 (the name number), 155 (the psyche number) and 156 (the destiny number), with
// the ids of their controls.
#include "platform/dialog_template.h"

namespace zv {

namespace name_number_ids {
inline constexpr int FullName = 1035;
inline constexpr int Number = 1036;
inline constexpr int Planet = 1037;
inline constexpr int FullNameCaption = 1039;
inline constexpr int NumberCaption = 1040;
inline constexpr int PlanetCaption = 1041;
inline constexpr int TextCaption = 1042;
inline constexpr int Text = 1043;
} // namespace name_number_ids

namespace psyche_number_ids {
inline constexpr int NumberCaption = 1044;
inline constexpr int DateCaption = 1045;
inline constexpr int TextCaption = 1046;
inline constexpr int Text = 1047;
inline constexpr int Date = 1048;
inline constexpr int Number = 1049;
} // namespace psyche_number_ids

namespace destiny_number_ids {
inline constexpr int DateCaption = 1048;
inline constexpr int NumberCaption = 1050;
inline constexpr int Date = 1051;
inline constexpr int Number = 1052;
inline constexpr int TextCaption = 1053;
inline constexpr int Text = 1054;
} // namespace destiny_number_ids

const DialogTemplate &nameNumberTemplate();    // 154
const DialogTemplate &psycheNumberTemplate();  // 155
const DialogTemplate &destinyNumberTemplate(); // 156

} // namespace zv
