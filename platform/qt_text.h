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

} // namespace zv
