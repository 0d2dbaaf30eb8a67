#include "platform/message_box.h"

#include "core/product.h"
#include "platform/qt_text.h"
#include "platform/seam.h"

#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace zv {

namespace {

struct ButtonChoice {
    QMessageBox::StandardButton button;
    int id;
    const char *text; // as the Czech system labels the button, UTF-8
};

const ButtonChoice Ok{QMessageBox::Ok, IdOk, "OK"};
const ButtonChoice Cancel{QMessageBox::Cancel, IdCancel, "Storno"};
const ButtonChoice Yes{QMessageBox::Yes, IdYes, "&Ano"};
const ButtonChoice No{QMessageBox::No, IdNo, "&Ne"};
const ButtonChoice Abort{QMessageBox::Abort, IdAbort, "&Přerušit"};
const ButtonChoice Retry{QMessageBox::Retry, IdRetry, "&Opakovat"};
const ButtonChoice Ignore{QMessageBox::Ignore, IdIgnore, "&Ignorovat"};

std::vector<ButtonChoice> buttonsOf(unsigned type)
{
    switch (type & mb::ButtonsMask) {
    case mb::OkCancel:
        return {Ok, Cancel};
    case mb::AbortRetryIgnore:
        return {Abort, Retry, Ignore};
    case mb::YesNoCancel:
        return {Yes, No, Cancel};
    case mb::YesNo:
        return {Yes, No};
    case mb::RetryCancel:
        return {Retry, Cancel};
    default:
        return {Ok};
    }
}

QMessageBox::Icon iconOf(unsigned type)
{
    switch (type & mb::IconMask) {
    case mb::IconError:
        return QMessageBox::Critical;
    case mb::IconQuestion:
        return QMessageBox::Question;
    case mb::IconExclamation:
        return QMessageBox::Warning;
    case mb::IconInformation:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QString applicationName()
{
    return toQString(product::Name);
}

int messageBox(QWidget *parent, const QString &text, const QString &caption, unsigned type)
{
    const MessageBoxRequest request{parent, text, caption.isEmpty() ? applicationName() : caption, type};
    if (seam().messageBox) return seam().messageBox(request);

    const std::vector<ButtonChoice> choices = buttonsOf(type);
    QMessageBox::StandardButtons buttons;
    for (const ButtonChoice &c : choices)
        buttons |= c.button;
    QMessageBox box(iconOf(type), request.caption, text, buttons, parent);
    // The boxes speak the program's language, with plain buttons as the system's own boxes have.
    for (const ButtonChoice &c : choices)
        if (QAbstractButton *b = box.button(c.button)) {
            b->setText(QString::fromUtf8(c.text));
            b->setIcon(QIcon());
        }
    box.setDefaultButton(choices.front().button);
    // Escape answers Cancel where there is one, otherwise the only button; without either, Qt takes
    // the button that declines (No, Abort).
    for (const ButtonChoice &c : choices)
        if (c.id == IdCancel || choices.size() == 1) box.setEscapeButton(c.button);
    box.exec();
    const QAbstractButton *pressed = box.clickedButton();
    for (const ButtonChoice &c : choices)
        if (pressed && pressed == box.button(c.button)) return c.id;
    // Closed without a button (the window's close box): the escape answer.
    for (const ButtonChoice &c : choices)
        if (c.id == IdCancel) return IdCancel;
    return choices.size() == 1 ? choices.front().id : IdCancel;
}

int messageBox(QWidget *parent, std::string_view text, std::string_view caption, unsigned type)
{
    return messageBox(parent, toQString(text), toQString(caption), type);
}

int messageBox(QWidget *parent, const char *text, const char *caption, unsigned type)
{
    return messageBox(parent, QString::fromUtf8(text), QString::fromUtf8(caption ? caption : ""), type);
}

} // namespace zv
