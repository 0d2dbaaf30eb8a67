#pragma once
// The per-user part of an installation that all users of a machine share (the Debian package under
// /usr): what the product's installer leaves for one user, done at that user's first start of the
// installed program. The program itself then reads these files and values as it always does.
#include <QString>

#include <string>

namespace zv {

class RegistryBackend;

struct FirstStartResult {
    int picturesCopied = 0;      // pictures the data folder lacked and now has
    bool folderRecorded = false; // "Umístění instalace" was missing and is now set
};

// Brings the user's share of an installation in place. Does nothing when sharedPictures is not a
// folder: a program run from its build folder has no installation behind it.
//  - Every picture of sharedPictures that the data folder lacks is copied there; pictures already
//    there, the user's own or an older installation's, stay as they are.
//  - When the settings have no "Umístění instalace", the documents folder's "Zorvandel" is created and
//    recorded, so that the pages the program exports land in a folder the user can write.
FirstStartResult completeUserInstallation(const QString &sharedPictures, RegistryBackend &registry);
// The same for the running program's own installation (sharedPicturesFolder()) and the user's
// registry.
FirstStartResult completeUserInstallation();

// Records folder (Windows-1250) as "Umístění instalace" in the registry. False when it cannot be
// written.
bool recordInstallFolder(RegistryBackend &registry, const std::string &folder);

} // namespace zv
