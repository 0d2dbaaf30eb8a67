#pragma once
// The places where the program meets the desktop and the clock: the shell, the warning sound, the
// print dialog and the printer's page end, the two kinds of message box, the save and open dialogs, the quit
// message, the export's pauses and the display's depth. A test (or the command-line program, which has
// no desktop) answers them instead, for as long as its ScopedSeam lives:
//
//     zv::ScopedSeam seam;
//     seam.shellOpen = [&](const QString &target) { opened << target; return zv::ShellOpened; };
//
// An empty member means the real thing. Scopes nest: a new one starts as a copy of the seam in force
// and, when it ends, puts that one back. They are made and ended on the main thread, in reverse order.
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace zv {

struct MessageBoxRequest;

struct Seam {
    // shellOpen(target): the result a real opening would give (above 32 is success).
    std::function<int(const QString &target)> shellOpen;
    std::function<void()> beep;
    // choosePrinter(): true for a chosen printer; the function may set the printer up.
    std::function<bool(QPrinter &printer)> printDialog;
    // What ending a printed page reports; gets the real result.
    std::function<int(int result)> pageEnd;
    // The standard message box: the id of the button pressed.
    std::function<int(const MessageBoxRequest &request)> messageBox;
    // The program's own message box (MessageBoxDialog::run), Windows-1250 texts.
    std::function<int(const std::string &caption, const std::string &text)> ownMessageBox;
    // The save dialog: the chosen path, empty for cancelled.
    std::function<QString(QWidget *parent, const QString &proposedName)> saveFileName;
    // The open dialog: the chosen path, empty for cancelled.
    std::function<QString(QWidget *parent, const QString &title)> openFileName;
    std::function<void(int exitCode)> quit;
    // The pauses between an export's steps.
    std::function<void(int milliseconds)> exportPause;
    // Bits per pixel of the display the program shows on.
    std::optional<int> displayBitsPerPixel;
};

// The seam in force: the innermost ScopedSeam, or one whose members are all empty.
const Seam &seam();

class ScopedSeam : public Seam {
  public:
    ScopedSeam();
    ~ScopedSeam();
    ScopedSeam(const ScopedSeam &) = delete;
    ScopedSeam &operator=(const ScopedSeam &) = delete;

  private:
    const Seam *mPrevious;
};

} // namespace zv
