#pragma once
// The crossing between the program's Windows-1250 texts and Qt's strings.
#include <QString>

#include <string>
#include <string_view>

namespace zv {

// What a Windows-1250 text looks like on screen.
QString toQString(std::string_view text);
// Text leaving an edit control: composed to NFC first, then every character the code page lacks
// becomes "?".
std::string fromQString(const QString &text);

// Qt's own texts (the standard print and file dialogs, an edit's context menu) in Czech, as the
// program speaks; installed once, and only where Qt's Czech translation is installed.
void useCzechQtTexts();

} // namespace zv
