// The child process of the settings robustness tests.
//
//   tst_settings_writer count FILE NAME FROM TO   writes NAME = FROM..TO, one write after another
//   tst_settings_writer churn FILE                brings "Payload" up to "Counter", prints "ready", then
//                                                 writes "Counter" and "Payload" over and over until
//                                                 it is killed
#include "app/settings_store.h"
#include "platform/reg_file_backend.h"
#include "writer_payload.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zv;

namespace {

int count(const char *file, const char *name, int from, int to)
{
    RegFileBackend backend(file);
    SettingsStore store(backend);
    if (!store.openKey(settings::KeyPath, true)) return 3;
    for (int value = from; value <= to; ++value) {
        if (!store.writeInteger(name, value)) return 4;
    }
    return 0;
}

int churn(const char *file)
{
    RegFileBackend backend(file);
    SettingsStore store(backend);
    if (!store.openKey(settings::KeyPath, true)) return 3;
    const auto writePayload = [&](int counter) {
        const RegistryValue payload{RegSz, test::payloadFor(counter) + '\0'};
        return backend.setValue(RegistryRoot::CurrentUser, settings::KeyPath, "Payload", payload) ==
               RegSuccess;
    };
    // The writer before may have died between the counter and its payload: catch up first, so that
    // the payload is never more than one behind.
    int counter = store.readInteger("Counter", 0);
    if (!writePayload(counter)) return 5;
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (int k = 0; k < 1000000; ++k) {
        ++counter;
        if (!store.writeInteger("Counter", counter) || !writePayload(counter)) return 4;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "count" && argc == 6) return count(argv[2], argv[3], std::atoi(argv[4]), std::atoi(argv[5]));
    if (mode == "churn" && argc == 3) return churn(argv[2]);
    std::fputs("usage: tst_settings_writer count FILE NAME FROM TO | churn FILE\n", stderr);
    return 64;
}
