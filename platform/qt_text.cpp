#include "platform/qt_text.h"

#include "core/cp1250.h"

namespace zv {

QString toQString(std::string_view text)
{
    const std::u16string wide = cp1250::toUnicode(text);
    return QString(reinterpret_cast<const QChar *>(wide.data()), static_cast<qsizetype>(wide.size()));
}

std::string fromQString(const QString &text)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    return cp1250::fromUnicode(
        std::u16string_view(reinterpret_cast<const char16_t *>(composed.utf16()), static_cast<std::size_t>(composed.size())));
}

} // namespace zv
