#include "cli/command_module.h"

#include "cli/commands.h"
#include "cli/drawing_module.h"

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace zv::cli {
namespace {

// PREFIX: the folder above the running executable's, links resolved as Qt resolves them for the
// program's own folder; empty when the system does not tell.
std::string installationPrefix()
{
    std::string path(4096, '\0');
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0 || std::size_t(n) >= path.size()) return {};
    path.resize(std::size_t(n));
    for (int up = 0; up < 2; ++up) {
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos) return {};
        path.resize(slash);
    }
    return path;
}

int refuse(const char *command, const std::string &module, std::string_view reason)
{
    // The loader's reason begins with the file's name, which the message gives already.
    if (reason.substr(0, module.size() + 2) == module + ": ") reason.remove_prefix(module.size() + 2);
    std::fprintf(stderr, "zorvandel-cli %s: knihovnu %s nelze načíst (%.*s).\n", command, module.c_str(),
                 int(reason.size()), reason.data());
    return ExitWriteFailed;
}

} // namespace

int runInModule(const char *module, int &argc, char **argv)
{
    const char *command = argv[1];
    const std::string prefix = installationPrefix();
    if (prefix.empty()) return refuse(command, module, "složku programu nelze zjistit");
    const std::string path = prefix + "/" ZV_CLI_MODULE_FOLDER "/" + module;
    // Bound at once: a module that lacks anything fails here, with the loader's reason, and not later.
    void *handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return refuse(command, path, dlerror());
    auto *run = reinterpret_cast<DrawingModuleEntry>(dlsym(handle, DrawingModuleEntryName));
    if (!run) return refuse(command, path, dlerror());
    // The module stays loaded until the program ends: Qt's libraries are not made to be unloaded.
    return run(&argc, argv);
}

} // namespace zv::cli
