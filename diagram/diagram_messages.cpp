#include "diagram/diagram_messages.h"

#include "diagram/offscreen_diagram.h"
#include "platform/message_box.h"
#include "platform/output_file.h"

namespace zv {

void tellLowColourDisplay(QWidget *owner)
{
    messageBox(owner, LowColourDisplayText, "Malá barevná hloubka", mb::Ok);
}

void tellBitmapNotWritten(QWidget *owner, const FileResult &failure)
{
    messageBox(owner,
               QStringLiteral("Bitmapu diagramu se nepodařilo zapsat do souboru\n%1\n(%2)")
                   .arg(failure.path, failure.reason),
               QStringLiteral("Nelze uložit"), mb::Ok | mb::IconExclamation);
}

} // namespace zv
