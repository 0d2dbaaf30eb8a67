// What the product's installation leaves for the program: the folder it was installed into, as the
// text value the main window reads at start-up. scripts/install runs this once per installation.
#include "app/first_start.h"
#include "core/cp1250.h"
#include "platform/reg_file_backend.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2 || argv[1][0] != '/') {
        std::fprintf(stderr, "usage: zorvandel-record-install ABSOLUTE-INSTALLATION-FOLDER\n");
        return 64;
    }
    if (!zv::recordInstallFolder(zv::userRegistry(), zv::cp1250::fromUtf8(argv[1]))) {
        std::fprintf(stderr, "zorvandel-record-install: cannot write %s\n",
                     zv::RegFileBackend::defaultPath().c_str());
        return 1;
    }
    return 0;
}
