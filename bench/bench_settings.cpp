// The settings store on its file: one read, a write that changes the value (lock, parse, write,
// fsync, rename) and a write that finds the value already stored (lock and parse only).
#include "app/settings_store.h"
#include "platform/reg_file_backend.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// A registry like the one the program leaves after a few runs, in a folder of its own.
class Registry {
  public:
    Registry()
    {
        std::string pattern = (fs::temp_directory_path() / "zv-bench-settings-XXXXXX").string();
        mFolder = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
        mBackend = std::make_unique<zv::RegFileBackend>(mFolder / "Zorvandel" / "registry.reg");
        zv::SettingsStore store(*mBackend);
        store.openKey(zv::settings::KeyPath, true);
        store.writeInteger(zv::settings::rememberPlacementName(), 1);
        store.writeInteger(zv::settings::SolidName, 0);
        store.writeInteger(zv::settings::GradientName, 1);
        store.writeInteger(zv::settings::MaximisedName, 0);
        store.writeRect(zv::settings::WindowRectName, zv::WindowRect{100, 80, 733, 454});
        store.writeInteger(zv::settings::ShowCommandName, 1);
        mBackend->setValue(
            zv::RegistryRoot::CurrentUser, zv::settings::KeyPath, zv::settings::installFolderName(),
            zv::RegistryValue{zv::RegSz, std::string("/home/user/.local/share/zorvandel\0", 34)});
    }
    ~Registry()
    {
        std::error_code error;
        fs::remove_all(mFolder, error);
    }
    zv::RegistryBackend &backend() { return *mBackend; }

  private:
    fs::path mFolder;
    std::unique_ptr<zv::RegFileBackend> mBackend;
};

void settingsRead(benchmark::State &state)
{
    Registry registry;
    zv::SettingsStore store(registry.backend());
    store.openKey(zv::settings::KeyPath, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.readInteger(zv::settings::rememberPlacementReadName(), 0));
}
BENCHMARK(settingsRead);

void settingsChangedWrite(benchmark::State &state)
{
    Registry registry;
    zv::SettingsStore store(registry.backend());
    store.openKey(zv::settings::KeyPath, true);
    int value = 0;
    for (auto _ : state) {
        value ^= 1;
        benchmark::DoNotOptimize(store.writeInteger(zv::settings::MaximisedName, value));
    }
}
BENCHMARK(settingsChangedWrite)->Unit(benchmark::kMicrosecond);

void settingsUnchangedWrite(benchmark::State &state)
{
    Registry registry;
    zv::SettingsStore store(registry.backend());
    store.openKey(zv::settings::KeyPath, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.writeInteger(zv::settings::MaximisedName, 0));
}
BENCHMARK(settingsUnchangedWrite);

} // namespace

BENCHMARK_MAIN();
