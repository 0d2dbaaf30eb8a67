#pragma once
// Where the line of a link between two ringed numbers starts and ends, and the arrowhead at its end.
// The diagram window and the printed page draw their links by these rules, each with its own rings
// and sizes.

namespace zv {

// A rectangle as the drawing code keeps it: right = x + width, bottom = y + height.
struct RingBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct LinkPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(LinkPoint, LinkPoint) = default;
};

struct LinkEnds {
    LinkPoint start; // near a
    LinkPoint end;   // near b
    friend constexpr bool operator==(LinkEnds, LinkEnds) = default;
};

// ringA and ringB: the outermost rings of the link's numbers a and b, grown by the gap the line keeps
// from them. Half a ring's width is its radius; the centres are (low + high) / 2. A vertical link (b
// above a) runs from the top of a's ring to the bottom of b's; any other runs along the line between
// the centres, whose slope in whole numbers is -1, 0 or 1, shortened by each radius. Coordinates are
// truncated toward zero.
LinkEnds linkEnds(const RingBox &ringA, const RingBox &ringB);

// The corners of an arrowhead, in the order it is drawn: tip, one wing, the notch on the line, the
// other wing (and back to the tip).
struct ArrowHead {
    LinkPoint tip;
    LinkPoint wing1;
    LinkPoint base;
    LinkPoint wing2;
    friend constexpr bool operator==(ArrowHead, ArrowHead) = default;
};

// The arrowhead at `to` of the line from `from`, pointing along it: its tip `beyond` past `to`, its
// base `length` back from the tip, its wings `halfWidth` to either side of the base. With d the unit
// vector from `from` to `to`: tip = to + beyond d, base = tip - length d, wings = base -+ halfWidth
// (-d.y, d.x). Coordinates are truncated toward zero. When both points coincide there is no
// direction to point in and no arrowhead (false).
bool arrowHead(LinkPoint from, LinkPoint to, double beyond, double length, double halfWidth, ArrowHead &out);

} // namespace zv
