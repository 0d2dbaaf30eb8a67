#include "res/export_templates.h"

namespace zv {

using namespace export_ids;

const DialogTemplate &htmlPageTemplate()
{
    static const DialogTemplate t{
        163,
        "Tvorba HTML",
        QSize(342, 50),
        ds::Caption | ds::SystemMenu | ds::ModalFrame,
        0,
        {
            {IdOk, ControlKind::PushButton, "OK", QRect(235, 7, 50, 14), cs::Hidden | cs::DefaultButton},
            {IdCancel, ControlKind::PushButton, "Cancel", QRect(285, 7, 50, 14), cs::Hidden},
            {PageProgress, ControlKind::ProgressBar, "", QRect(7, 25, 328, 14), cs::Smooth | cs::Border},
            {PageStep, ControlKind::StaticText, "Probíhá tvorba souboru *.htm", QRect(71, 7, 200, 11),
             cs::Centre | cs::Sunken},
        }};
    return t;
}

const DialogTemplate &webSiteTemplate()
{
    constexpr unsigned nameEdit = cs::Border | cs::AutoHScroll | cs::TabStop;
    static const DialogTemplate t{
        164,
        "Tvorba webové stránky",
        QSize(430, 215),
        ds::Caption | ds::SystemMenu | ds::ModalFrame,
        0,
        {
            {NoId, ControlKind::GroupBox, "Osobní údaje", QRect(9, 6, 84, 180)},
            {NoId, ControlKind::StaticText, "Jméno:", QRect(15, 27, 45, 8)},
            {FirstName, ControlKind::Edit, "", QRect(15, 39, 72, 12), nameEdit, 20},
            {NoId, ControlKind::StaticText, "Příjmení:", QRect(15, 66, 45, 8)},
            {Surname, ControlKind::Edit, "", QRect(15, 78, 72, 12), nameEdit, 20},
            {NoId, ControlKind::StaticText, "Druhé jméno:", QRect(15, 108, 45, 8)},
            {MiddleName, ControlKind::Edit, "", QRect(15, 120, 72, 12), nameEdit, 20},
            {NoId, ControlKind::StaticText, "Datum narození:", QRect(15, 147, 60, 8)},
            {Day, ControlKind::Edit, "", QRect(15, 159, 15, 12), nameEdit, 2},
            {Month, ControlKind::Edit, "", QRect(39, 159, 14, 12), nameEdit, 2},
            {Year, ControlKind::Edit, "", QRect(63, 159, 24, 12), nameEdit, 4},
            {Add, ControlKind::PushButton, "&Přidat ->", QRect(99, 51, 50, 14), cs::TabStop},
            {Remove, ControlKind::PushButton, "<- &Odebrat", QRect(99, 108, 50, 14), cs::TabStop},
            {NoId, ControlKind::GroupBox, "Seznam jmen", QRect(156, 6, 102, 180)},
            {List, ControlKind::ListBox, "", QRect(162, 24, 90, 150),
             cs::Sorted | cs::Notify | cs::VScroll | cs::Sunken | cs::TabStop},
            {NoId, ControlKind::GroupBox, "Umístění webu", QRect(264, 66, 159, 120)},
            {FolderTree, ControlKind::Tree, "", QRect(270, 81, 147, 96),
             cs::HasButtons | cs::HasLines | cs::NoTooltips | cs::Border | cs::TabStop},
            {IdOk, ControlKind::PushButton, "Vytvoř web", QRect(372, 9, 50, 14),
             cs::DefaultButton | cs::TabStop},
            {IdCancel, ControlKind::PushButton, "Storno", QRect(372, 27, 50, 14), cs::TabStop},
            {Details, ControlKind::PushButton, "Podrobnosti", QRect(372, 45, 50, 14), cs::TabStop},
            {SiteProgress, ControlKind::ProgressBar, "", QRect(0, 192, 429, 23), cs::Smooth | cs::Border},
        }};
    return t;
}

} // namespace zv
