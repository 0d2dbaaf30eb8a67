#include "platform/qt_text.h"

#include "core/cp1250.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zv {

QString toQString(std::string_view text)
{
    const std::u16string wide = cp1250::toUnicode(text);
    return QString(reinterpret_cast<const QChar *>(wide.data()), static_cast<qsizetype>(wide.size()));
}

std::string fromQString(const QString &text)
{
    const QString composed = text.normalized(QString::NormalizationForm_C);
    return cp1250::fromUnicode(std::u16string_view(reinterpret_cast<const char16_t *>(composed.utf16()),
                                                   static_cast<std::size_t>(composed.size())));
}

void useCzechQtTexts()
{
    static QTranslator *translator = nullptr;
    if (translator || !QCoreApplication::instance()) return;
    translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

} // namespace zv
