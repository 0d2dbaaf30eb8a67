#include "res/diagram_templates.h"

namespace zv {

using namespace diagram_ids;

const DialogTemplate &diagramWindowTemplate()
{
    // The caption is a placeholder: every opener sets its own.
    static const DialogTemplate t{
        145,
        "caption",
        QSize(354, 249),
        ds::Popup | ds::Caption | ds::SystemMenu | ds::MinimizeBox,
        158,
        {
            {PieChart, ControlKind::Frame, "", QRect(270, 180, 83, 67), cs::Border | cs::Sunken},
            {PieCaption, ControlKind::StaticText, "Kruhový diagram", QRect(270, 166, 83, 12),
             cs::Centre | cs::Border},
        }};
    return t;
}

const MenuTemplate &diagramMenuTemplate()
{
    static const MenuTemplate m{158,
                                {
                                    {0,
                                     "&Soubor",
                                     0,
                                     {
                                         {SaveAs, "&Uložit jako..."},
                                         {0, "", mf::Separator},
                                         {CloseWindow, "&Konec"},
                                     }},
                                    {Print, "&Tisk"},
                                }};
    return m;
}

} // namespace zv
