#include "export/html_page_dialog.h"

namespace zv {

DiagramStep diagramWindowStep(QWidget *owner)
{
    (void)owner;
    return [](const std::string &fullName, const std::string &) { return countDiagramLetters(fullName); };
}

} // namespace zv
