#pragma once
// Counting the letters of a full name and what the diagram derives from the counts.
#include "diagram/model/diagram_tables.h"

#include <array>
#include <string>
#include <string_view>

namespace zv {

struct DiagramStats {
    std::array<int, 10> counts{}; // counts[0]: characters without a letter value, never shown
    int total = 0;                // counts[1] + ... + counts[9]
};

DiagramStats countDiagramLetters(std::string_view fullName);

// Degrees of n's slice, truncated; only meaningful when total > 0.
int pieAngle(const DiagramStats &stats, int n);
// counts[n] / total in single precision; only meaningful when total > 0.
float relativeFrequency(const DiagramStats &stats, int n);
// A relative frequency as per cent with one decimal, halves rounded away from zero ("6.3" for 1/16).
std::string formatPercent(float frequency);

struct Rings {
    int tens = 0;  // thick rings, nearest the digit
    int units = 0; // thin rings outside them
    friend constexpr bool operator==(Rings, Rings) = default;
};
Rings ringsOf(int count);

bool linkVisible(const DiagramStats &stats, DiagramMode mode, const DiagramLink &link);

struct ArrowEnds {
    bool atA = false;
    bool atB = false;
    friend constexpr bool operator==(ArrowEnds, ArrowEnds) = default;
};
// Arrowheads point into the number with fewer letters; equal counts get both.
ArrowEnds arrowEnds(const DiagramStats &stats, const DiagramLink &link);

} // namespace zv
