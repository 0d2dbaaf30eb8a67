#include "res/app_templates.h"

#include "core/product.h"

namespace zv {

const DialogTemplate &mainDialogTemplate()
{
    using namespace main_ids;
    constexpr unsigned nameEdit = cs::AutoHScroll | cs::Border | cs::TabStop;
    constexpr unsigned dateEdit = cs::Number | cs::Border | cs::TabStop;
    constexpr unsigned button = cs::TabStop;
    // The places are where the layout puts the controls in a window of the template's size; the
    // layout moves every control whenever the window gets a new size.
    static const DialogTemplate t{
        102,
        ZV_PRODUCT_TITLE,
        QSize(422, 230),
        ds::Caption | ds::SystemMenu | ds::SizingBorder | ds::MinimizeBox | ds::MaximizeBox | ds::Visible,
        160,
        {
            {FirstName, ControlKind::Edit, "", QRect(189, 13, 61, 15), nameEdit},
            {Surname, ControlKind::Edit, "", QRect(267, 13, 61, 15), nameEdit},
            {MiddleName, ControlKind::Edit, "", QRect(344, 13, 61, 15), nameEdit},
            {Day, ControlKind::Edit, "", QRect(343, 39, 13, 12), dateEdit},
            {Month, ControlKind::Edit, "", QRect(363, 39, 13, 12), dateEdit},
            {Year, ControlKind::Edit, "", QRect(383, 39, 22, 12), dateEdit},
            {NameDiagram, ControlKind::PushButton, "&Diagram jména", QRect(0, 213, 60, 17),
             button | cs::DefaultButton},
            {NameNumber, ControlKind::PushButton, "Číslo &jména", QRect(60, 213, 60, 17), button},
            {PsycheNumber, ControlKind::PushButton, "Číslo &psychiky", QRect(120, 213, 60, 17), button},
            {DestinyNumber, ControlKind::PushButton, "Číslo &osudu", QRect(180, 213, 60, 17), button},
            {MaleFemale, ControlKind::PushButton, "&Muži a ženy", QRect(240, 213, 60, 17),
             button | cs::Multiline},
            {Settings, ControlKind::PushButton, "&Nastavení", QRect(300, 213, 60, 17), button},
            {Author, ControlKind::PushButton, "&Autor", QRect(360, 213, 61, 17), button},
            {EmailLink, ControlKind::StaticText, "EMAIL", QRect(360, 196, 60, 12), cs::Notify},
            {NameNumberCaption, ControlKind::StaticText, "Číslo jména:", QRect(180, 78, 180, 18)},
            {PsycheNumberCaption, ControlKind::StaticText, "Číslo psychiky:", QRect(180, 97, 180, 18)},
            {DestinyNumberCaption, ControlKind::StaticText, "Číslo osudu:", QRect(180, 115, 180, 18)},
            {NameNumberValue, ControlKind::StaticText, "X", QRect(375, 78, 30, 18)},
            {PsycheNumberValue, ControlKind::StaticText, "X", QRect(375, 97, 30, 18)},
            {DestinyNumberValue, ControlKind::StaticText, "X", QRect(375, 115, 30, 18)},
            {FieldsFrame, ControlKind::GroupBox, "", QRect(180, 4, 234, 52)},
            {FirstNameValue, ControlKind::StaticText, "X", QRect(189, 0, 10, 15), cs::Hidden},
            {SurnameValue, ControlKind::StaticText, "X", QRect(267, 0, 10, 15), cs::Hidden},
            {MiddleNameValue, ControlKind::StaticText, "X", QRect(344, 0, 10, 15), cs::Hidden},
            {DetailToggle, ControlKind::PushButton, "", QRect(408, 81, 11, 10), cs::Hidden},
            {FirstNameCaption, ControlKind::StaticText, "Jméno", QRect(189, 29, 33, 9)},
            {SurnameCaption, ControlKind::StaticText, "Příjmení", QRect(267, 29, 33, 9)},
            {MiddleNameCaption, ControlKind::StaticText, "Druhé jméno", QRect(344, 29, 67, 9)},
            {DateCaption, ControlKind::StaticText, "Den/měsíc/rok", QRect(283, 45, 67, 12)},
            {Clock, ControlKind::StaticText, "Čas", QRect(1, 191, 87, 22)},
        }};
    return t;
}

const MenuTemplate &mainMenuTemplate()
{
    using namespace menu_ids;
    static const MenuTemplate m{160,
                                {
                                    {0,
                                     "&Okno",
                                     0,
                                     {
                                         {Minimise, "&Minimalizovat"},
                                         {Close, "&Zavřít"},
                                     }},
                                    {0,
                                     "&Zobrazit",
                                     0,
                                     {
                                         {NameDiagram, "&Diagram jména"},
                                         {MaleFemale, "Diagram &mužských a ženských čísel"},
                                         {DestinyNumber, "Číslo &osudu"},
                                         {NameNumber, "Číslo &jména"},
                                         {PsycheNumber, "Číslo p&sychiky"},
                                         {0, "", mf::Separator},
                                         {NameFinder, "&Hledání jména..."},
                                         {NameVariants, "&Varianty jména..."},
                                         {0, "", mf::Separator},
                                         {Detailed, "&Podrobnosti", mf::Checkable},
                                         {0, "", mf::Separator},
                                     }},
                                    {0,
                                     "&HTML",
                                     0,
                                     {
                                         {HtmlPage, "&Stránka"},
                                         {WebSite, "&Webová stránka"},
                                     }},
                                    {Settings, "&Nastavení"},
                                    {0,
                                     "&Nápověda",
                                     0,
                                     {
                                         {About, "O &programu"},
                                         {Help, "&Help"},
                                         {0, "", mf::Separator},
                                         {Www, "&WWW"},
                                         {Email, "&Email"},
                                         {0, "", mf::Separator},
                                         {Literature, "&Literatura", mf::Grayed},
                                         {0, "", mf::Separator},
                                         {Tips, "&Tipy", mf::Grayed},
                                     }},
                                    {Quit, "Konec!"},
                                }};
    return m;
}

const DialogTemplate &settingsDialogTemplate()
{
    using namespace settings_ids;
    constexpr unsigned box = cs::Flat | cs::TabStop;
    static const DialogTemplate t{
        157,
        "                       Nastavení programu",
        QSize(208, 127),
        ds::Caption | ds::SystemMenu | ds::ModalFrame,
        0,
        {
            {Picture, ControlKind::CheckBox, "Obrazový", QRect(12, 16, 46, 10), box},
            {Gradient, ControlKind::CheckBox, "Gradientový", QRect(76, 16, 54, 10), box},
            {Solid, ControlKind::CheckBox, "Jednobarvý", QRect(144, 16, 53, 10), box},
            {RememberPlacement, ControlKind::CheckBox,
             "Vždy si zapamatovat pozici a velikost okna při ukončení", QRect(8, 49, 189, 10), box},
            {Maximised, ControlKind::CheckBox, "Spouštět maximalizovaně", QRect(53, 65, 94, 10), box},
            {IdOk, ControlKind::PushButton, "Uložit nastavení", QRect(4, 106, 56, 14),
             cs::Flat | cs::TabStop},
            {IdCancel, ControlKind::PushButton, "Storno", QRect(145, 106, 56, 14), cs::Flat | cs::TabStop},
            {NoId, ControlKind::GroupBox, "Vzhled hlavního okna", QRect(4, 4, 197, 26)},
            {NoId, ControlKind::GroupBox, "Velikost a pozice hlavního okna", QRect(4, 39, 197, 43)},
        }};
    return t;
}

const DialogTemplate &aboutDialogTemplate()
{
    static const DialogTemplate t{
        100,
        "",
        QSize(367, 186),
        ds::Popup,
        0,
        {
            {IdOk, ControlKind::PushButton, "OK", QRect(0, 172, 50, 14), cs::Hidden | cs::DefaultButton},
        }};
    return t;
}

} // namespace zv
