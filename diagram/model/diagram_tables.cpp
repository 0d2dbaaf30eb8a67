#include "diagram/model/diagram_tables.h"

#include "core/cp1250.h"

namespace zv {
namespace {

constexpr Rgb Navy{0, 0, 128}, Green{0, 128, 0}, Red{255, 0, 0}, Yellow{255, 255, 0}, Black{0, 0, 0},
    Teal{0, 128, 128}, Lime{0, 255, 0}, Magenta{255, 0, 255}, Blue{0, 0, 255}, White{255, 255, 255},
    Orange{255, 153, 51}, Cyan{0, 255, 255}, LinkGreen{0, 190, 80};

constexpr std::array<GridCell, 10> Cells = {{
    {0, 0}, // unused
    {0, 2},
    {0, 1},
    {0, 0}, // 1 2 3: left column, upwards
    {1, 2},
    {1, 1},
    {1, 0}, // 4 5 6
    {2, 2},
    {2, 1},
    {2, 0}, // 7 8 9
}};

std::array<std::string, 10> converted(const std::array<const char *, 10> &utf8)
{
    std::array<std::string, 10> out;
    for (std::size_t i = 0; i < utf8.size(); ++i)
        out[i] = cp1250::fromUtf8(utf8[i]);
    return out;
}

} // namespace

GridCell cellOf(int number)
{
    return number >= 1 && number <= 9 ? Cells[static_cast<std::size_t>(number)] : GridCell{};
}

const std::array<NumberColour, 10> NumberColours = {{
    {Black, Black},
    {Navy, White},
    {Green, Blue},
    {Red, White},
    {Yellow, Black},
    {Black, White},
    {Teal, White},
    {Lime, Black},
    {Magenta, Black},
    {Blue, White},
}};

const std::string &modeSubtitle(DiagramMode mode)
{
    static const std::string full = cp1250::fromUtf8("(úplný diagram jména)");
    static const std::string maleFemale = cp1250::fromUtf8("(zobrazení sil mužských a ženských čísel)");
    return mode == DiagramMode::Full ? full : maleFemale;
}

const std::array<std::string, 10> &numberLabels()
{
    static const std::array<std::string, 10> labels = converted({
        "",
        "1. Osobní potenciál",
        "2. Pocity",
        "3. Osobní kreativita",
        "4. Logika a instinkty",
        "5. Smysly a rozmach",
        "6. Teorie a intuice",
        "7. Stanovení hranic",
        "8. Transformace",
        "9. Duchovní kreativita",
    });
    return labels;
}

const std::array<std::string, 10> &numberKeywords()
{
    static const std::array<std::string, 10> keywords = converted({
        "",
        "Bytí\nEgo\nVůdcovství\nOsobní potenciál\nOsobní identita",
        "Dualita\nPocity\nStarostlivost\nNerozhodnost buď/nebo\nVědomá mysl",
        "Kreativita\nČinnost\nEnergičnost\nIniciativita\nSlužba",
        "Logické myšlení\nPraktičnost\nInstinkty\nSkutečné\nHmotný svět",
        "Smysly\nRozmach\nFlexibilita\nTolerance\nUčení",
        "Duševní tvořivost\nPředstavivost\nFantazie\nAbstraktní myšlení\nTeorie",
        "Stanovování hranic\nČas\nMateriální pouta\nOmezení hmotného světa\nMost do říše duchovna",
        "Nevědomá mysl\nTransformace hmotného\nProstor bez času\nRovnováha\nDharma:dělejme,co je třeba",
        "Duchovní kreativita\nBoží láska\nVrozené nadání\nDokončení\n"
        "Karma:odplata za skutky v předchozích životech",
    });
    return keywords;
}

const std::array<DiagramLink, 20> DiagramLinkTable = {{
    {1, 2, Lime, false},      {1, 4, Orange, false}, {1, 5, Cyan, true},       {4, 7, Orange, false},
    {7, 8, Black, false},     {5, 7, Red, true},     {2, 3, Lime, false},      {3, 5, Red, true},
    {3, 6, Magenta, false},   {8, 9, Black, false},  {5, 9, Cyan, true},       {6, 9, Magenta, false},
    {2, 4, Grey, true},       {4, 8, Grey, true},    {2, 6, Grey, true},       {6, 8, Grey, true},
    {2, 5, LinkGreen, false}, {4, 5, Yellow, false}, {5, 8, LinkGreen, false}, {5, 6, Yellow, false},
}};

} // namespace zv
