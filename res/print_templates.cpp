#include "res/print_templates.h"

namespace zv {

const DialogTemplate &diagramPrintTemplate()
{
    using namespace print_ids;
    static const DialogTemplate t{
        159,
        "Tisk diagramu jména (doporučený formát A4)",
        QSize(342, 246),
        ds::Popup | ds::Caption | ds::SystemMenu | ds::ModalFrame,
        0,
        {
            {IncludeName, ControlKind::CheckBox, "Zahrnout do tisku &jméno", QRect(235, 20, 92, 10),
             cs::Flat | cs::TabStop | cs::Group},
            {IncludeBirthDate, ControlKind::CheckBox, "Zahrnout &datum narození", QRect(235, 35, 95, 10),
             cs::Flat | cs::TabStop},
            {BirthDateHint, ControlKind::StaticText, "(pokud je uvedeno)", QRect(255, 45, 62, 8), cs::Group},
            {IncludeStatistics, ControlKind::CheckBox, "&Statistika diagramu", QRect(235, 60, 75, 10),
             cs::Flat | cs::TabStop},
            {ColourVersion, ControlKind::CheckBox, "&Barevná verze tisku", QRect(237, 96, 90, 15),
             cs::PushLike | cs::TabStop | cs::Group},
            {BlackAndWhite, ControlKind::CheckBox, "&Černobílá verze", QRect(237, 117, 91, 15),
             cs::PushLike | cs::TabStop},
            {WhiteBackground, ControlKind::CheckBox, "Bílé &pozadí", QRect(237, 159, 91, 15),
             cs::PushLike | cs::TabStop},
            {ShowPreview, ControlKind::CheckBox, "Zobrazovat &náhled", QRect(240, 190, 90, 20),
             cs::PushLike | cs::TabStop | cs::Raised},
            {IdOk, ControlKind::PushButton, "&Tisknout", QRect(229, 224, 50, 14),
             cs::DefaultButton | cs::TabStop | cs::Group},
            {IdCancel, ControlKind::PushButton, "St&orno", QRect(285, 224, 50, 14), cs::TabStop},
            {NoId, ControlKind::GroupBox, "Náhled tisku", QRect(7, 7, 212, 231)},
            {NoId, ControlKind::GroupBox, "Možnosti", QRect(231, 7, 104, 68)},
            {NoId, ControlKind::GroupBox, "Varianty", QRect(230, 80, 105, 60)},
            {NoId, ControlKind::GroupBox, "Méně náročný tisk", QRect(230, 145, 105, 35)},
        }};
    return t;
}

} // namespace zv
