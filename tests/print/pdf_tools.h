#pragma once
// What poppler's tools make of a PDF: its pages as pictures, its text, its document information.
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pdf_tools {

inline QString run(const QString &program, const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    const bool done = process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
                      process.exitCode() == 0;
    if (ok) *ok = done;
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The first page at the given resolution; a null image when pdftoppm fails.
inline QImage page(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    bool ok = false;
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), QStringLiteral("-singlefile"),
         QStringLiteral("-aa"), QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"), pdf,
         dir.filePath(QStringLiteral("page"))},
        &ok);
    return ok ? QImage(dir.filePath(QStringLiteral("page.png"))).convertToFormat(QImage::Format_RGB32)
              : QImage();
}

inline QString text(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
}

// One field of pdfinfo ("Title", "Pages", "Page size").
inline QString info(const QString &pdf, const QString &field)
{
    const QStringList lines = run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'));
    for (const QString &line : lines)
        if (line.startsWith(field + QLatin1Char(':'))) return line.mid(field.size() + 1).trimmed();
    return QString();
}

} // namespace pdf_tools
