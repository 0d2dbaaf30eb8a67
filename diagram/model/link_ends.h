#pragma once
// Where the line of a link between two ringed numbers starts and ends. The diagram window and the
// printed page draw their links by this one rule, each with its own rings.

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

} // namespace zv
