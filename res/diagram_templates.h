#pragma once
// The diagram window's template (dialog 145) and its menu (158), with the ids of their controls and
// commands.
#include "platform/menu_template.h"
#include "platform/template_tables.h"

namespace zv {

namespace diagram_ids {
inline constexpr int PieChart = 1032;     // the pie chart's place, framed and sunken
inline constexpr int PieCaption = 1033;   // "Kruhový diagram" above it
inline constexpr int SaveAs = 32771;      // "&Uložit jako..."
inline constexpr int CloseWindow = 32772; // "&Konec"
inline constexpr int Print = 32773;       // "&Tisk"
} // namespace diagram_ids

const DialogTemplate &diagramWindowTemplate(); // 145
const MenuTemplate &diagramMenuTemplate();     // 158

} // namespace zv
