#include "cli/window_messages.h"

#include "core/cp1250.h"
#include "platform/message_box.h"
#include "platform/seam.h"

#include <cstdio>
#include <string>

namespace zv::cli {

namespace {

void writeLine(const std::string &utf8)
{
    std::fprintf(stderr, "%s\n", utf8.c_str());
}

} // namespace

void sendWindowMessagesToStderr(Seam &seam)
{
    seam.messageBox = [](const MessageBoxRequest &request) {
        writeLine(request.text.toStdString());
        return (request.type & mb::ButtonsMask) == mb::Ok ? IdOk : IdCancel;
    };
    // The program's own box has no buttons; its close mark answers 0.
    seam.ownMessageBox = [](const std::string &, const std::string &text) {
        writeLine(cp1250::toUtf8(text));
        return 0;
    };
}

} // namespace zv::cli
