#pragma once
// What a screen reader finds in a diagram window, whose figure is painted: below the window, one
// object per number (its label, its count as the value, its keywords as the description) and one per
// link that the diagram draws ("1 → 5", the way its arrows point, with its colour). All of it comes
// from the diagram's counts and the diagram tables, not from the painting.
#include "diagram/model/diagram_stats.h"

#include <QString>

#include <string>

namespace zv {

// Registers the diagram window's interface with Qt's accessibility; done by the first window.
void installDiagramAccessibility();

// The link as a screen reader says it: the numbers joined by the way the arrows point, "1 → 5" when
// only 5 has the head (5 has fewer letters), "5 → 1" for the other way, "1 ↔ 5" for heads at both ends.
QString spokenLink(const DiagramStats &stats, const DiagramLink &link);
// The link's colour in words, "tečkovaná šedá" for the dotted one.
QString spokenLinkColour(const DiagramLink &link);

} // namespace zv
