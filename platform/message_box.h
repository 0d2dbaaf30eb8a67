#pragma once
// The standard message box: a text, a caption and a set of buttons; the answer is the id of the
// button pressed (IdOk, IdCancel, IdYes, ...).
#include "platform/command_ids.h"

#include <QString>

#include <string_view>

class QWidget;

namespace zv {

namespace mb {
inline constexpr unsigned Ok = 0x0;
inline constexpr unsigned OkCancel = 0x1;
inline constexpr unsigned AbortRetryIgnore = 0x2;
inline constexpr unsigned YesNoCancel = 0x3;
inline constexpr unsigned YesNo = 0x4;
inline constexpr unsigned RetryCancel = 0x5;
inline constexpr unsigned ButtonsMask = 0xf;
inline constexpr unsigned IconError = 0x10;
inline constexpr unsigned IconQuestion = 0x20;
inline constexpr unsigned IconExclamation = 0x30;
inline constexpr unsigned IconInformation = 0x40;
inline constexpr unsigned IconMask = 0xf0;
} // namespace mb

// The caption of a box that names none.
QString applicationName(); // "Zorvandel"

struct MessageBoxRequest {
    QWidget *parent = nullptr;
    QString text;
    QString caption;
    unsigned type = mb::Ok;
};

// Shows the box modally (or asks Seam::messageBox). An empty caption becomes applicationName(). No icon
// unless asked for.
int messageBox(QWidget *parent, const QString &text, const QString &caption = {}, unsigned type = mb::Ok);
// The same for the program's Windows-1250 texts.
int messageBox(QWidget *parent, std::string_view text, std::string_view caption = {}, unsigned type = mb::Ok);
// Constant texts written in the source: UTF-8.
int messageBox(QWidget *parent, const char *text, const char *caption = "", unsigned type = mb::Ok);

} // namespace zv
