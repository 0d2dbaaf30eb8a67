#pragma once
// Dialog template 159: printing the name diagram, with its options and the preview.
#include "platform/dialog_template.h"

namespace zv {

namespace print_ids {
inline constexpr int IncludeName = 1060;
inline constexpr int ColourVersion = 1061;
inline constexpr int BlackAndWhite = 1062;
inline constexpr int IncludeBirthDate = 1063;
inline constexpr int IncludeStatistics = 1064;
inline constexpr int ShowPreview = 1065;
inline constexpr int WhiteBackground = 1066;
inline constexpr int BirthDateHint = 1067;
} // namespace print_ids

const DialogTemplate &diagramPrintTemplate(); // 159

} // namespace zv
