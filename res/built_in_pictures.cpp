#include "built_in_pictures.h"

#include <QDir>
#include <QImageReader>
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

// A built-in picture read as what it is: a reader left to find the format itself would first load
// every image-format plugin installed to ask it (milliseconds of the start-up, for the buttons).
QImage readBuiltIn(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

QImage bitmapResource(int id)
{
    registerPictures();
    return readBuiltIn(QStringLiteral(":/zorvandel/bitmaps/%1.bmp").arg(id), "bmp");
}

QIcon iconResource(int id)
{
    QIcon icon;
    for (const QString &file : iconFiles(id))
        icon.addPixmap(QPixmap::fromImage(readBuiltIn(file, "png")));
    return icon;
}

QPixmap iconPixmap(int id)
{
    const QStringList files = iconFiles(id);
    if (files.isEmpty()) return {};
    // Icon 128's natural size is the standard 32 x 32; the others have one size only.
    for (const QString &file : files)
        if (file.endsWith(QLatin1String("/32.png"))) return QPixmap::fromImage(readBuiltIn(file, "png"));
    return QPixmap::fromImage(readBuiltIn(files.first(), "png"));
}

} // namespace zv
