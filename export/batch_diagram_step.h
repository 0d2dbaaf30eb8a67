#pragma once
// The diagram step of a page for a program without a user and without an event loop (zorvandel-cli),
// beside the diagram window's own step (html_page_dialog.h): the picture is drawn without a window.
#include "export/page_writer.h"

#include <string>
#include <vector>

namespace zv {

// The picture's bytes go back to the page, which writes them beside itself; a name without a letter
// says so on stderr, and so does a display of 8 bits per pixel or fewer, where a window would show a
// message box that nobody would answer.
DiagramStep batchDiagramStep();
// The same for a batch whose names are known before it starts (a site), in this order: the pictures of
// the next few names are drawn on helper threads while the pages before them are written. Asked for
// another name than the next one, it draws that one itself. The bytes and messages are the same.
DiagramStep batchDiagramStep(std::vector<std::string> fullNames);

} // namespace zv
