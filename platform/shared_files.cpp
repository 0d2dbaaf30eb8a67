#include "platform/shared_files.h"

#include <QCoreApplication>
#include <QDir>

namespace zv {

QString sharedFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share"));
}

QString sharedPicturesFolder()
{
    return sharedFolder() + QStringLiteral("/zorvandel/data");
}

} // namespace zv
