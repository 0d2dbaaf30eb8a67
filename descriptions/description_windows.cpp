#include "descriptions/description_windows.h"

#include "descriptions/description_dialog.h"
#include "platform/qt_text.h"

namespace zv {

NameNumberDialog *openNameNumberDialog(const std::string &fullName, int nameNumber, const std::string &title,
                                       QWidget *owner)
{
    auto *dialog = new NameNumberDialog(owner);
    dialog->setFullName(fullName);
    dialog->create();
    dialog->setWindowTitle(toQString(fullName));
    dialog->show();
    // The number, its planet and its text appear at the next paint.
    dialog->setNameNumber(nameNumber);
    dialog->setWindowTitle(toQString(title));
    return dialog;
}

PsycheNumberDialog *openPsycheNumberDialog(const std::string &title, const std::string &dateText, int day,
                                           const std::string &numberText, QWidget *owner)
{
    auto *dialog = new PsycheNumberDialog(owner);
    dialog->setCaptionText(title);
    dialog->setDateText(dateText);
    dialog->setDay(day);
    dialog->create();
    dialog->setWindowTitle(toQString(dialog->captionText()));
    dialog->setNumberText(numberText);
    dialog->show();
    return dialog;
}

DestinyNumberDialog *openDestinyNumberDialog(const std::string &title, int destinyNumber,
                                             const std::string &numberText, const std::string &dateText,
                                             QWidget *owner)
{
    auto *dialog = new DestinyNumberDialog(owner);
    dialog->setCaptionText(title);
    dialog->setDestinyNumber(destinyNumber);
    dialog->setNumberText(numberText);
    dialog->setDateText(dateText);
    dialog->create();
    dialog->setWindowTitle(toQString(dialog->captionText()));
    dialog->show();
    return dialog;
}

} // namespace zv
