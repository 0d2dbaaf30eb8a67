#pragma once
// The picture a diagram window writes at its first paint, drawn without a window: the exports and
// zorvandel-cli make their pictures with it. One object serves a whole export: its picture and what
// is the same for every name (the grid, the digits on their boxes, the panel with its labels) are
// drawn once and kept from one name to the next.
//     OffscreenDiagram diagram;
//     for (...) {
//         const DibImage dib = diagram.bitmap(countDiagramLetters(fullName), DiagramMode::Full, 24);
//         dib.writeBmpFile(path);
//     }
#include "diagram/diagram_renderer.h"
#include "diagram/dib_image.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace zv {

class OffscreenDiagram {
  public:
    OffscreenDiagram();
    // The renderer colours rings straight into this object's own picture.
    OffscreenDiagram(const OffscreenDiagram &) = delete;
    OffscreenDiagram &operator=(const OffscreenDiagram &) = delete;

    // The client size of a diagram window, for which the picture is drawn.
    static QSize clientSize();

    // The bitmap of the diagram of these counts as a diagram window's first paint takes it on a display
    // of this depth; on 8 bits per pixel or fewer the placeholder such a window writes instead.
    DibImage bitmap(const DiagramStats &stats, DiagramMode mode, int bitsPerPixel);
    // The same bitmap as the bytes of its file. On 16, 24 and 32 bits per pixel the rows go straight
    // from the picture into the file's bytes, which are kept and reused for the next name once the
    // caller has let go of the last ones.
    QByteArray fileBytes(const DiagramStats &stats, DiagramMode mode, int bitsPerPixel);
    // The same bytes into `file`, whose memory is reused when it holds the file of an earlier name
    // and nothing else shares it (a caller that makes pictures on several threads keeps its buffers).
    void fileBytesInto(QByteArray &file, const DiagramStats &stats, DiagramMode mode, int bitsPerPixel);
    // The client area as last drawn by bitmap() or fileBytes().
    const QImage &surface() const { return mSurface; }

  private:
    void drawCounts(const DiagramStats &stats, DiagramMode mode);
    // The rows of the surface into a file of the kept file's size and depth.
    void writeRows(QByteArray &file, int bitsPerPixel) const;

    DiagramRenderer mRenderer;
    QImage mBackground;
    QImage mSurface;
    QByteArray mFile; // the last file of mFileBits bits per pixel
    int mFileBits = 0;
    int mDrawn = 0; // pictures drawn so far
};

// What a diagram drawn for a display of 8 bits per pixel or fewer says (UTF-8): in a box over its
// window (tellLowColourDisplay(), diagram_messages.h), on stderr from zorvandel-cli.
inline constexpr const char *LowColourDisplayText =
    "Máte nastaveno prostředí na zobrazování 256 barev. Diagramy jména nebudou v HTML stránce "
    "zobrazeny. Přepněte se radši do vícebarevného prostředí, můžete-li. V některé z dalších verzí "
    "programu už tento nedostatek zřejmě nebude.";

} // namespace zv
