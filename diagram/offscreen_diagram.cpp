#include "diagram/offscreen_diagram.h"

#include "platform/device_context.h"
#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/output_file.h"
#include "res/diagram_templates.h"

#include <QGuiApplication>
#include <QPalette>

#include <cstring>

namespace zv {

OffscreenDiagram::OffscreenDiagram() : mRenderer(clientSize())
{
    // As a new window's picture: its background colour wherever the drawing leaves a gap.
    mBackground = QImage(clientSize(), QImage::Format_RGB32);
    mBackground.fill(QGuiApplication::palette().color(QPalette::Window));
    {
        DeviceContext dc(&mBackground);
        mRenderer.drawBackground(dc);
    }
    mSurface = mBackground.copy();
}

QSize OffscreenDiagram::clientSize()
{
    return dialogUnitsToPixels(diagramWindowTemplate().size);
}

DibImage OffscreenDiagram::bitmap(const DiagramStats &stats, DiagramMode mode, int bitsPerPixel)
{
    if (bitsPerPixel <= 8) return lowColourPlaceholder(clientSize(), bitsPerPixel);
    // The kept background under this name's rings and links, in the same picture as the last name's.
    std::memcpy(mSurface.bits(), mBackground.constBits(), std::size_t(mBackground.sizeInBytes()));
    {
        DeviceContext dc(&mSurface);
        mRenderer.drawCounts(dc, stats, mode);
    }
    return captureDiagramBitmap(mSurface, bitsPerPixel);
}

void tellLowColourDisplay(QWidget *owner)
{
    messageBox(owner,
               "Máte nastaveno prostředí na zobrazování 256 barev. Diagramy jména nebudou v HTML "
               "stránce zobrazeny. Přepněte se radši do vícebarevného prostředí, můžete-li. V "
               "některé z dalších verzí programu už tento nedostatek zřejmě nebude.",
               "Malá barevná hloubka", mb::Ok);
}

void tellBitmapNotWritten(QWidget *owner, const FileResult &failure)
{
    messageBox(owner,
               QStringLiteral("Bitmapu diagramu se nepodařilo zapsat do souboru\n%1\n(%2)")
                   .arg(failure.path, failure.reason),
               QStringLiteral("Nelze uložit"), mb::Ok | mb::IconExclamation);
}

} // namespace zv
