#pragma once
// Opening documents and addresses with the desktop's own programs, and the other small services
// of the desktop: the help document and the warning sound.
#include <QString>

class QWidget;

namespace zv {

inline constexpr int ShellFileNotFound = 2;
inline constexpr int ShellNoAssociation = 31;
inline constexpr int ShellOpened = 42; // any result above 32 means success

// Opens an address ("http://...", "mailto:...") or a file with the program the desktop has for it.
// The target is handed over as a URL, never through a command line. A result above 32 is success;
// 2 for a file that does not exist, 31 when nothing on the system opens it.
int shellOpen(const QString &target);
// (Seam::shellOpen answers in place of the desktop.)

// Opens a page or an address as shellOpen does; when nothing on the system opens it, says so in the
// standard message box over the owner ("Nemůžu otevřít výchozí prohlížeč souborů *.htm. ..."). Other
// failures are not reported. Returns the shellOpen result.
int openInBrowser(QWidget *owner, const QString &target);

// The help document as installed with its pictures: PREFIX/share/doc/zorvandel/zorvandel.html beside
// the program's PREFIX/bin.
QString helpDocumentPath();
// Opens the help document in the browser; returns the shellOpen result.
int showHelp();

// The warning sound (Seam::beep stands in for it).
void beep();

} // namespace zv
