#include "platform/data_folder.h"

#include <QDir>

namespace zv {

QString windowsDirectory()
{
    const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
    return QDir::cleanPath(QDir::homePath() + QStringLiteral("/.local/share"));
}

QString dataFolder()
{
    return windowsDirectory() + QStringLiteral("/Zorvandel");
}

bool enterDataFolder()
{
    const QString folder = dataFolder();
    if (QDir::setCurrent(folder)) return true;
    return QDir().mkpath(folder) && QDir::setCurrent(folder);
}

} // namespace zv
