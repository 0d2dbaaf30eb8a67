#pragma once
// The drawing of the name diagram in a client area of a given size: the grid with its digits, the side
// panel with the labels, the rings of the counts and the links with their arrowheads; and the side
// panel of the hover (the labels, or a number's keywords and count). The diagram window paints with
// it, and so does every picture written without a window (the exports, zorvandel-cli).
//
// The geometry is in pixels of the figure: the cell size is a third of the client height, the grid
// fills the left square and the side panel the rest. A renderer keeps the geometry of its size; the
// outer rings are those of the last drawDiagram() or drawCounts().
//     DiagramRenderer renderer(QSize(531, 405));
//     DeviceContext dc(&image);
//     renderer.drawDiagram(dc, stats, DiagramMode::Full);
#include "diagram/model/diagram_stats.h"
#include "diagram/model/diagram_tables.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace zv {

class DeviceContext;

// What the diagram window says of a name without a single letter that counts (UTF-8); the
// command-line tools say the same on stderr.
inline constexpr const char *EmptyDiagramText =
    "V textovém poli není ani jeden smysluplný znak, ze kterého by mohl být vytvořen diagram jména";

// The texts the diagram writes, Windows-1250, indexed by the number 1..9: a label per number in the
// side panel, and the keywords the hover shows.
struct DiagramTexts {
    const std::array<std::string, 10> *labels = &numberLabels();
    const std::array<std::string, 10> *keywords = &numberKeywords();
};

class DiagramRenderer {
  public:
    explicit DiagramRenderer(QSize client, DiagramTexts texts = {});

    // The colours a display of 8 bits per pixel or fewer shows the diagram in.
    static const std::array<QColor, 17> Palette;
    // Colours mapped onto Palette (a display of 8 bits per pixel or fewer), or drawn as they are.
    void setLowColour(bool lowColour) { mLowColour = lowColour; }
    bool lowColour() const { return mLowColour; }

    // A picture that drawCounts() draws on through its context, one pixel per pixel (RGB32), with no
    // origin moved and no clip: the rings' pixels are then coloured in it directly. The pixels of each
    // ring are found once, by drawing that ring, and kept; a ring of a solid pen always covers the
    // same pixels, so the picture stays the same to the byte. Without one (nullptr, or another
    // device) the rings are drawn as outlines on the context.
    void setRingTarget(QImage *image) { mRingTarget = image; }

    QSize clientSize() const { return mClient; }
    int cellSize() const { return mCellSize; }
    // The cell of n (1..9) in the grid.
    QRect cellRect(int n) const { return mCellRect[std::size_t(n)]; }
    // The outermost ring of n grown by four pixels, as the links end on it; null for a count of 0.
    QRect outerRingRect(int n) const { return mOuterRingRect[std::size_t(n)]; }
    // The part of the side panel the hover draws.
    QRect panelRect() const;

    // The whole diagram: drawBackground() and then drawCounts().
    void drawDiagram(DeviceContext &dc, const DiagramStats &stats, DiagramMode mode);
    // What is the same for every name: the grid, its digits on their boxes, the panel and its labels.
    void drawBackground(DeviceContext &dc);
    // What the counts draw over the background: the rings, then the links visible in the mode.
    void drawCounts(DeviceContext &dc, const DiagramStats &stats, DiagramMode mode);
    // The side panel of the hover: the labels (number 0) or number's keywords and its count.
    void drawPanel(DeviceContext &dc, const DiagramStats &stats, int number);

  private:
    struct Span {
        int y, left, right; // pixels left..right - 1 of row y
    };
    void drawRing(DeviceContext &dc, const QRect &box, int penWidth, QColor colour);
    const std::vector<Span> &ringPixels(const QRect &box, int penWidth);
    void drawLabels(DeviceContext &dc);
    void drawLink(DeviceContext &dc, const DiagramStats &stats, const DiagramLink &link);
    QColor colour(QColor plain) const;
    QColor colour(Rgb rgb) const;

    QSize mClient;
    DiagramTexts mTexts;
    bool mLowColour = false;
    int mCellSize = 0;
    std::array<QRect, 10> mCellRect{};
    std::array<QRect, 10> mOuterRingRect{};
    QImage *mRingTarget = nullptr;
    QImage mRingScratch; // black where no ring is being measured
    std::map<std::array<int, 5>, std::vector<Span>> mRingPixels;
};

} // namespace zv
