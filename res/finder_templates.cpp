#include "res/finder_templates.h"

namespace zv {

namespace {

// Modeless popups with a title, the window menu and the minimise box, as the description windows.
constexpr unsigned WindowStyle = ds::Popup | ds::Caption | ds::SystemMenu | ds::MinimizeBox;
constexpr unsigned NameEdit = cs::AutoHScroll | cs::Border | cs::TabStop;

} // namespace

const DialogTemplate &nameFinderTemplate()
{
    using namespace finder_ids;
    static const DialogTemplate t{
        170,
        "Hledání jména",
        QSize(300, 250),
        WindowStyle,
        0,
        {
            {SurnameCaption, ControlKind::StaticText, "Příjmení:", QRect(8, 10, 52, 10)},
            {Surname, ControlKind::Edit, "", QRect(62, 8, 88, 12), NameEdit, 20},
            {MiddleCaption, ControlKind::StaticText, "Druhé jméno:", QRect(158, 10, 54, 10)},
            {Middle, ControlKind::Edit, "", QRect(214, 8, 78, 12), NameEdit, 20},
            {NumberCaption, ControlKind::StaticText, "Číslo jména:", QRect(8, 28, 52, 10)},
            {Number, ControlKind::ComboBox, "", QRect(62, 26, 56, 13), cs::TabStop},
            {GenderCaption, ControlKind::StaticText, "Jména:", QRect(126, 28, 30, 10)},
            {Female, ControlKind::RadioButton, "ženská", QRect(158, 27, 40, 10), cs::TabStop | cs::Group},
            {Male, ControlKind::RadioButton, "mužská", QRect(200, 27, 40, 10), cs::TabStop},
            {All, ControlKind::RadioButton, "všechna", QRect(242, 27, 46, 10), cs::TabStop},
            {FillMissing, ControlKind::CheckBox, "Doplnit chybějící čísla", QRect(8, 44, 140, 10),
             cs::TabStop},
            {Count, ControlKind::StaticText, "", QRect(8, 60, 284, 10)},
            {List, ControlKind::Tree, "", QRect(8, 72, 284, 136), cs::Border | cs::TabStop},
            {Refused, ControlKind::StaticText, "", QRect(8, 211, 284, 10)},
            {LoadNames, ControlKind::PushButton, "Načíst jména ze &souboru...", QRect(8, 228, 110, 14),
             cs::TabStop},
            {Diagram, ControlKind::PushButton, "&Diagram", QRect(232, 228, 60, 14), cs::TabStop},
        }};
    return t;
}

const DialogTemplate &nameVariantsTemplate()
{
    using namespace variants_ids;
    std::vector<ControlTemplate> controls = {
        {DateCaption, ControlKind::StaticText, "Datum narození:", QRect(8, 8, 64, 10)},
        {Date, ControlKind::StaticText, "", QRect(76, 8, 120, 10)},
        {FirstCaption, ControlKind::StaticText, "Jméno", QRect(8, 24, 64, 10)},
        {MiddleCaption, ControlKind::StaticText, "Druhé jméno", QRect(76, 24, 64, 10)},
        {SurnameCaption, ControlKind::StaticText, "Příjmení", QRect(144, 24, 64, 10)},
        {NumberCaption, ControlKind::StaticText, "Číslo jména", QRect(212, 24, 62, 10)},
        {LettersCaption, ControlKind::StaticText, "Písmen", QRect(276, 24, 30, 10)},
        {DiagramCaption, ControlKind::StaticText, "Diagram", QRect(308, 24, 40, 10)},
    };
    for (int r = 0; r < RowCount; ++r) {
        const int y = 40 + 58 * r;
        controls.push_back(
            {rowControl(r, FirstOffset), ControlKind::Edit, "", QRect(8, y, 64, 12), NameEdit, 20});
        controls.push_back(
            {rowControl(r, MiddleOffset), ControlKind::Edit, "", QRect(76, y, 64, 12), NameEdit, 20});
        controls.push_back(
            {rowControl(r, SurnameOffset), ControlKind::Edit, "", QRect(144, y, 64, 12), NameEdit, 20});
        controls.push_back(
            {rowControl(r, NumberOffset), ControlKind::StaticText, "X", QRect(212, y + 2, 62, 10)});
        controls.push_back(
            {rowControl(r, LettersOffset), ControlKind::StaticText, "0", QRect(276, y + 2, 28, 10)});
        controls.push_back({rowControl(r, DiagramOffset), ControlKind::Frame, "", QRect(308, y - 2, 60, 55)});
        controls.push_back({rowControl(r, DiagramButtonOffset), ControlKind::PushButton, "&Diagram",
                            QRect(374, y - 1, 72, 14), cs::TabStop});
        controls.push_back({rowControl(r, MainWindowOffset), ControlKind::PushButton, "Do &hlavního okna",
                            QRect(374, y + 15, 72, 14), cs::TabStop});
    }
    controls.push_back({Differences, ControlKind::StaticText, "", QRect(8, 274, 438, 40)});
    static const DialogTemplate t{171, "Varianty jména",   QSize(454, 318), WindowStyle,
                                  0,   std::move(controls)};
    return t;
}

} // namespace zv
