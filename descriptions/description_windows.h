#pragma once
// Opening the description windows for the person of the main window, once its refusals have passed.
// Each call makes a new modeless window that keeps the texts it was given; the window deletes itself
// when it is closed. All texts are Windows-1250.
#include <string>
#include <string_view>

class QWidget;

namespace zv {

class DestinyNumberDialog;
class NameNumberDialog;
class PsycheNumberDialog;

namespace description_titles {
// fullName followed by " ((", the name number and "))".
std::string nameNumber(std::string_view fullName, int nameNumber);
// "Číslo psychiky {p} pro narození v <day>. dni v měsíci"
std::string psycheNumber(int psycheNumber, std::string_view dayText);
// "Číslo osudu [t] pro osobu narozenou <date>"
std::string destinyNumber(int destinyNumber, std::string_view dateText);
} // namespace description_titles

// day "." month "." year, where an empty part is "X".
std::string descriptionDateText(std::string_view dayText, std::string_view monthText,
                                std::string_view yearText);

// The name window: titled with the full name while it is made, then with the number added.
NameNumberDialog *openNameNumberDialog(const std::string &fullName, int nameNumber, QWidget *owner);
// The psyche window for a day that is not empty; the psyche number is that of the day.
PsycheNumberDialog *openPsycheNumberDialog(std::string_view dayText, std::string_view monthText,
                                           std::string_view yearText, QWidget *owner);
// The destiny window for a date of which at least one part is not empty.
DestinyNumberDialog *openDestinyNumberDialog(std::string_view dayText, std::string_view monthText,
                                             std::string_view yearText, QWidget *owner);

} // namespace zv
