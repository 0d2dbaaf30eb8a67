#pragma once
// Opening a description window, in the order its window wants: the values it needs at
// initialisation, the window, its title, then what comes after it is shown. Each call makes a new
// modeless window above the owner that keeps the texts it was given and deletes itself when closed.
// All texts are Windows-1250; the main window builds them from its person.
#include <string>

class QWidget;

namespace zv {

class DestinyNumberDialog;
class NameNumberDialog;
class PsycheNumberDialog;

// Titled with the full name while it is made, then with title once the number is handed over.
NameNumberDialog *openNameNumberDialog(const std::string &fullName, int nameNumber, const std::string &title,
                                       QWidget *owner);
// day: the day of birth, the key of the text; numberText: the psyche number as shown.
PsycheNumberDialog *openPsycheNumberDialog(const std::string &title, const std::string &dateText, int day,
                                           const std::string &numberText, QWidget *owner);
// destinyNumber: the key of the text; numberText: the number as shown.
DestinyNumberDialog *openDestinyNumberDialog(const std::string &title, int destinyNumber,
                                             const std::string &numberText, const std::string &dateText,
                                             QWidget *owner);

} // namespace zv
