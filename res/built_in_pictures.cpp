#include "built_in_pictures.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

// The resources live in a static library: nothing would pull their registration into the program
// unless it is named, so every lookup makes sure it has run.
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(zv_pictures);
        return true;
    }();
    (void)registered;
}

namespace zv {

namespace {

// The files of one icon, smallest first.
QStringList iconFiles(int id)
{
    registerPictures();
    const QDir folder(QStringLiteral(":/zorvandel/icons/%1").arg(id));
    QStringList files = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        return a.section(QLatin1Char('.'), 0, 0).toInt() < b.section(QLatin1Char('.'), 0, 0).toInt();
    });
    for (QString &file : files)
        file = folder.filePath(file);
    return files;
}

} // namespace

QImage bitmapResource(int id)
{
    registerPictures();
    return QImage(QStringLiteral(":/zorvandel/bitmaps/%1.bmp").arg(id));
}

QIcon iconResource(int id)
{
    QIcon icon;
    for (const QString &file : iconFiles(id))
        icon.addFile(file);
    return icon;
}

QPixmap iconPixmap(int id)
{
    const QStringList files = iconFiles(id);
    if (files.isEmpty()) return {};
    // Icon 128's natural size is the standard 32 x 32; the others have one size only.
    for (const QString &file : files)
        if (file.endsWith(QLatin1String("/32.png"))) return QPixmap(file);
    return QPixmap(files.first());
}

} // namespace zv
