#include "app/first_start.h"

#include "app/settings_store.h"
#include "core/cp1250.h"
#include "platform/data_folder.h"
#include "platform/reg_file_backend.h"
#include "platform/shared_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace zv {

namespace {

int copyMissingPictures(const QString &sharedPictures)
{
    const QDir shared(sharedPictures);
    const QFileInfoList pictures = shared.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    const QString data = dataFolder();
    int copied = 0;
    for (const QFileInfo &picture : pictures) {
        const QString target = data + QLatin1Char('/') + picture.fileName();
        // A dangling link counts as present: it is the user's, and the program reports the picture
        // missing when it follows it.
        if (QFileInfo(target).exists() || QFileInfo(target).isSymLink()) continue;
        if (!QDir().mkpath(data)) return copied;
        // QFile::copy writes a temporary file beside the target and renames it: a start that is
        // interrupted leaves no half picture behind.
        if (QFile::copy(picture.absoluteFilePath(), target)) ++copied;
    }
    return copied;
}

// The documents folder's "Zorvandel", as a Windows-1250 text; empty when it cannot be made or its
// name has a character that Windows-1250 lacks (the program could not find it again by that name).
std::string makeDocumentsFolder()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty() || !QDir::isAbsolutePath(documents)) documents = QDir::homePath();
    const QString folder = QDir::cleanPath(documents + QStringLiteral("/Zorvandel"));
    const std::string utf8 = folder.toStdString();
    const std::string text = cp1250::fromUtf8(utf8);
    if (cp1250::toUtf8(text) != utf8) return {};
    if (!QDir().mkpath(folder)) return {};
    return text;
}

bool recordFolderWhenMissing(RegistryBackend &registry)
{
    RegistryValue value;
    if (registry.queryValue(RegistryRoot::CurrentUser, settings::KeyPath, settings::installFolderName(),
                            value) == RegSuccess)
        return false;
    const std::string folder = makeDocumentsFolder();
    return !folder.empty() && recordInstallFolder(registry, folder);
}

} // namespace

bool recordInstallFolder(RegistryBackend &registry, const std::string &folder)
{
    const auto root = RegistryRoot::CurrentUser;
    std::string text = folder;
    text += '\0'; // a REG_SZ is stored with its terminating zero
    return registry.createKey(root, settings::KeyPath) == RegSuccess &&
           registry.setValue(root, settings::KeyPath, settings::installFolderName(), {RegSz, text}) ==
               RegSuccess;
}

FirstStartResult completeUserInstallation(const QString &sharedPictures, RegistryBackend &registry)
{
    FirstStartResult result;
    if (!QFileInfo(sharedPictures).isDir()) return result;
    result.picturesCopied = copyMissingPictures(sharedPictures);
    result.folderRecorded = recordFolderWhenMissing(registry);
    return result;
}

FirstStartResult completeUserInstallation()
{
    return completeUserInstallation(sharedPicturesFolder(), userRegistry());
}

} // namespace zv
