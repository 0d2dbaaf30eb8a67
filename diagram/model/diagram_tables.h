#pragma once
// The fixed tables of the name diagram: where each number sits, its colours, label and keywords, and
// the links between neighbouring numbers.
#include <array>
#include <string>

namespace zv {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

struct GridCell {
    int column = 0; // 0..2 from the left
    int row = 0;    // 0..2 from the top
};

enum class DiagramMode { Full = 0, MaleFemale = 1 };

// The grid position of the numbers 1..9 (index 0 unused).
GridCell cellOf(int number);
// The numbers in the order in which they are drawn one after another: column by column, top first.
inline constexpr std::array<int, 9> DrawingOrder = {3, 2, 1, 6, 5, 4, 9, 8, 7};

struct NumberColour {
    Rgb colour;     // the digit and its pie slice
    Rgb textColour; // the percentage written on the slice
};
// Indexed by the number 1..9; slot 0 is black on black and never drawn.
extern const std::array<NumberColour, 10> NumberColours;

// "1. Osobní potenciál" ... "9. Duchovní kreativita", Windows-1250, indexed 1..9 (slot 0 empty).
const std::array<std::string, 10> &numberLabels();
// Five keywords per number separated by line feeds, Windows-1250, indexed 1..9 (slot 0 empty).
const std::array<std::string, 10> &numberKeywords();

// What names the kind of diagram, Windows-1250: the printed page's subtitle, and what the diagram
// window's title adds after the full name and a space: "(úplný diagram jména)" or "(zobrazení sil
// mužských a ženských čísel)".
const std::string &modeSubtitle(DiagramMode mode);

inline constexpr Rgb Grey{128, 128, 128};

struct DiagramLink {
    int a; // b lies in the column to the right of a, or directly above it
    int b;
    Rgb colour;
    bool inMaleFemale; // drawn in both modes; otherwise only in the full diagram
    bool dotted() const { return colour == Grey; }
};

// The twenty links in drawing order: later links paint over earlier ones.
extern const std::array<DiagramLink, 20> DiagramLinkTable;

} // namespace zv
