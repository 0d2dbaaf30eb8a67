#include "res/description_templates.h"

namespace zv {

namespace {

// A popup with a title, the window menu and the minimise box; it shows itself when asked to.
constexpr unsigned DescriptionStyle = ds::Popup | ds::Caption | ds::SystemMenu | ds::MinimizeBox;
// The characteristic: framed, several lines, centred, read-only, scrolling without a scroll bar; the
// selection stays visible and Enter is the edit's own.
constexpr unsigned TextStyle = cs::Border | cs::Multiline | cs::Centre | cs::ReadOnly | cs::WantReturn;

} // namespace

const DialogTemplate &nameNumberTemplate()
{
    using namespace name_number_ids;
    static const DialogTemplate t{
        154,
        "Dialog",
        QSize(336, 138),
        DescriptionStyle,
        0,
        {
            {IdOk, ControlKind::PushButton, "OK", QRect(22, 113, 50, 14), cs::Hidden | cs::DefaultButton},
            {IdCancel, ControlKind::PushButton, "Cancel", QRect(22, 92, 50, 14), cs::Hidden},
            {FullNameCaption, ControlKind::StaticText, "Celé jméno:", QRect(14, 8, 64, 10)},
            {NumberCaption, ControlKind::StaticText, "Číslo jména:", QRect(14, 22, 64, 10)},
            {PlanetCaption, ControlKind::StaticText, "Přidružená planeta:", QRect(14, 36, 84, 10)},
            {TextCaption, ControlKind::StaticText, "Charakteristika:", QRect(14, 60, 64, 10)},
            {FullName, ControlKind::StaticText, "", QRect(104, 8, 216, 10)},
            {Number, ControlKind::StaticText, "", QRect(104, 22, 216, 10)},
            {Planet, ControlKind::StaticText, "", QRect(104, 36, 216, 10)},
            {NoId, ControlKind::GroupBox, "", QRect(8, 0, 320, 50)},
            {NoId, ControlKind::GroupBox, "", QRect(8, 50, 320, 84)},
            {Text, ControlKind::Edit, "", QRect(84, 62, 236, 62), TextStyle},
        }};
    return t;
}

const DialogTemplate &psycheNumberTemplate()
{
    using namespace psyche_number_ids;
    static const DialogTemplate t{
        155,
        "Dialog",
        QSize(328, 134),
        DescriptionStyle,
        0,
        {
            {IdOk, ControlKind::PushButton, "OK", QRect(16, 85, 50, 14), cs::Hidden | cs::DefaultButton},
            {IdCancel, ControlKind::PushButton, "Cancel", QRect(16, 64, 50, 14), cs::Hidden},
            {DateCaption, ControlKind::StaticText, "Datum narození:", QRect(14, 8, 64, 10)},
            {NumberCaption, ControlKind::StaticText, "Číslo psychiky:", QRect(14, 22, 64, 10)},
            {TextCaption, ControlKind::StaticText, "Charakteristika:", QRect(14, 50, 64, 10)},
            {Date, ControlKind::StaticText, "", QRect(84, 8, 236, 10)},
            {Number, ControlKind::StaticText, "", QRect(84, 22, 236, 10)},
            {NoId, ControlKind::GroupBox, "", QRect(8, 0, 320, 36)},
            {NoId, ControlKind::GroupBox, "", QRect(8, 40, 320, 86)},
            {Text, ControlKind::Edit, "", QRect(84, 50, 236, 70), TextStyle},
        }};
    return t;
}

const DialogTemplate &destinyNumberTemplate()
{
    using namespace destiny_number_ids;
    static const DialogTemplate t{
        156,
        "Dialog",
        QSize(308, 225),
        DescriptionStyle,
        0,
        {
            {IdOk, ControlKind::PushButton, "OK", QRect(256, 2, 50, 14), cs::Hidden | cs::DefaultButton},
            {IdCancel, ControlKind::PushButton, "Cancel", QRect(256, 19, 50, 14), cs::Hidden},
            {NoId, ControlKind::GroupBox, "", QRect(12, 2, 286, 42)},
            {NoId, ControlKind::GroupBox, "", QRect(12, 48, 286, 172)},
            {DateCaption, ControlKind::StaticText, "Datum narození:", QRect(20, 12, 70, 8)},
            {NumberCaption, ControlKind::StaticText, "Číslo osudu:", QRect(20, 26, 70, 8)},
            {Date, ControlKind::StaticText, "", QRect(96, 12, 148, 8)},
            {Number, ControlKind::StaticText, "", QRect(96, 26, 148, 8)},
            {TextCaption, ControlKind::StaticText, "Charakteristika:", QRect(20, 58, 64, 10)},
            {Text, ControlKind::Edit, "", QRect(18, 72, 274, 142), TextStyle},
        }};
    return t;
}

} // namespace zv
