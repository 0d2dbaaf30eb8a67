// What the product's installation leaves for the program: the folder it was installed into, as the
// text value the main window reads at start-up. scripts/install runs this once per installation.
#include "app/settings_store.h"
#include "core/cp1250.h"
#include "platform/reg_file_backend.h"

#include <cstdio>
#include <string>

int main(int argc, char *argv[])
{
    if (argc != 2 || argv[1][0] != '/') {
        std::fprintf(stderr, "usage: zorvandel-record-install ABSOLUTE-INSTALLATION-FOLDER\n");
        return 64;
    }
    zv::RegistryBackend &registry = zv::userRegistry();
    const auto root = zv::RegistryRoot::CurrentUser;
    std::string text = zv::cp1250::fromUtf8(argv[1]);
    text += '\0'; // a REG_SZ is stored with its terminating zero
    if (registry.createKey(root, zv::settings::KeyPath) != zv::RegSuccess ||
        registry.setValue(root, zv::settings::KeyPath, zv::settings::installFolderName(),
                          {zv::RegSz, text}) != zv::RegSuccess) {
        std::fprintf(stderr, "zorvandel-record-install: cannot write %s\n",
                     zv::RegFileBackend::defaultPath().c_str());
        return 1;
    }
    return 0;
}
