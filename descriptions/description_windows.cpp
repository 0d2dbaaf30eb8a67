#include "descriptions/description_windows.h"

#include "core/cp1250.h"
#include "core/reduction.h"
#include "descriptions/description_dialog.h"
#include "platform/qt_text.h"

namespace zv {

namespace description_titles {

std::string nameNumber(std::string_view fullName, int nameNumber)
{
    return std::string(fullName) + " ((" + std::to_string(nameNumber) + "))";
}

std::string psycheNumber(int psycheNumber, std::string_view dayText)
{
    static const std::string start = cp1250::fromUtf8("Číslo psychiky {");
    static const std::string middle = cp1250::fromUtf8("} pro narození v ");
    static const std::string end = cp1250::fromUtf8(". dni v měsíci");
    return start + std::to_string(psycheNumber) + middle + std::string(dayText) + end;
}

std::string destinyNumber(int destinyNumber, std::string_view dateText)
{
    static const std::string start = cp1250::fromUtf8("Číslo osudu [");
    static const std::string middle = cp1250::fromUtf8("] pro osobu narozenou ");
    return start + std::to_string(destinyNumber) + middle + std::string(dateText);
}

} // namespace description_titles

std::string descriptionDateText(std::string_view dayText, std::string_view monthText,
                                std::string_view yearText)
{
    const auto part = [](std::string_view text) {
        return text.empty() ? std::string("X") : std::string(text);
    };
    return part(dayText) + "." + part(monthText) + "." + part(yearText);
}

NameNumberDialog *openNameNumberDialog(const std::string &fullName, int nameNumber, QWidget *owner)
{
    auto *dialog = new NameNumberDialog(owner);
    dialog->setFullName(fullName);
    dialog->create();
    dialog->setWindowTitle(toQString(fullName));
    dialog->show();
    dialog->setNameNumber(nameNumber);
    dialog->setWindowTitle(toQString(description_titles::nameNumber(fullName, nameNumber)));
    return dialog;
}

PsycheNumberDialog *openPsycheNumberDialog(std::string_view dayText, std::string_view monthText,
                                           std::string_view yearText, QWidget *owner)
{
    const int day = textToInt(dayText);
    const int psyche = psycheNumber(day);
    auto *dialog = new PsycheNumberDialog(owner);
    dialog->setCaptionText(description_titles::psycheNumber(psyche, dayText));
    dialog->setDateText(descriptionDateText(dayText, monthText, yearText));
    dialog->setDay(day);
    dialog->create();
    dialog->setWindowTitle(toQString(dialog->captionText()));
    dialog->setNumberText(std::to_string(psyche));
    dialog->show();
    return dialog;
}

DestinyNumberDialog *openDestinyNumberDialog(std::string_view dayText, std::string_view monthText,
                                             std::string_view yearText, QWidget *owner)
{
    const int destiny = zv::destinyNumber(dayText, monthText, yearText);
    const std::string dateText = descriptionDateText(dayText, monthText, yearText);
    auto *dialog = new DestinyNumberDialog(owner);
    dialog->setCaptionText(description_titles::destinyNumber(destiny, dateText));
    dialog->setDestinyNumber(destiny);
    dialog->setNumberText(std::to_string(destiny));
    dialog->setDateText(dateText);
    dialog->create();
    dialog->setWindowTitle(toQString(dialog->captionText()));
    dialog->show();
    return dialog;
}

} // namespace zv
