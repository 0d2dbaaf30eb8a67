// The settings store on its file: one read, a write that changes the value (lock, parse, write,
// fsync, rename) and a write that finds the value already stored (lock and parse only). Each has its
// reference beside it: the bare system calls that it cannot do without, on the same file.
#include "app/settings_store.h"
#include "platform/reg_file_backend.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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
    fs::path file() const { return mBackend->path(); }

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

std::string readWhole(int fd)
{
    std::string text;
    char buffer[16384];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    return text;
}

// The reference of a read: opening the file and reading it whole, without parsing it.
void referenceOpenAndRead(benchmark::State &state)
{
    Registry registry;
    const fs::path file = registry.file();
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(readWhole(fd));
        ::close(fd);
    }
}
BENCHMARK(referenceOpenAndRead);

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

// The reference of a changed write: the same bytes into a new file, fsync, rename over the old one.
void referenceWriteFsyncRename(benchmark::State &state)
{
    Registry registry;
    const fs::path file = registry.file();
    const std::string temporary = file.string() + ".bench";
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const std::string contents = readWhole(in);
    ::close(in);
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        benchmark::DoNotOptimize(::write(fd, contents.data(), contents.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.c_str(), file.c_str());
    }
}
BENCHMARK(referenceWriteFsyncRename)->Unit(benchmark::kMicrosecond);

void settingsUnchangedWrite(benchmark::State &state)
{
    Registry registry;
    zv::SettingsStore store(registry.backend());
    store.openKey(zv::settings::KeyPath, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.writeInteger(zv::settings::MaximisedName, 0));
}
BENCHMARK(settingsUnchangedWrite);

// The reference of an unchanged write: taking the lock and reading the file whole.
void referenceLockAndRead(benchmark::State &state)
{
    Registry registry;
    const fs::path file = registry.file();
    const std::string lockName = file.string() + ".lock";
    for (auto _ : state) {
        const int lock = ::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ::flock(lock, LOCK_EX);
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(readWhole(fd));
        ::close(fd);
        ::close(lock);
    }
}
BENCHMARK(referenceLockAndRead);

// A key with 40,000 values, as a hand-made or imported file may have: a read, a changed write and the
// same references, on that file. Both must grow with the file's size, not with its square.
constexpr int ManyValues = 40000;

void addManyValues(const fs::path &file)
{
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    std::string text = readWhole(in);
    ::close(in);
    text.pop_back(); // the blank line that ends the last key, which is the program's
    for (int k = 0; k < ManyValues; ++k)
        text += "\"Value " + std::to_string(k) + "\"=dword:0000" + std::to_string(1000 + k % 9000) + "\n";
    text += "\n";
    const int out = ::open(file.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    benchmark::DoNotOptimize(::write(out, text.data(), text.size()));
    ::close(out);
}

void settingsReadManyValues(benchmark::State &state)
{
    Registry registry;
    addManyValues(registry.file());
    zv::SettingsStore store(registry.backend());
    store.openKey(zv::settings::KeyPath, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.readInteger("Value 39999", 0));
}
BENCHMARK(settingsReadManyValues)->Unit(benchmark::kMicrosecond);

void referenceOpenAndReadManyValues(benchmark::State &state)
{
    Registry registry;
    addManyValues(registry.file());
    const fs::path file = registry.file();
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        benchmark::DoNotOptimize(readWhole(fd));
        ::close(fd);
    }
}
BENCHMARK(referenceOpenAndReadManyValues)->Unit(benchmark::kMicrosecond);

void settingsChangedWriteManyValues(benchmark::State &state)
{
    Registry registry;
    addManyValues(registry.file());
    zv::SettingsStore store(registry.backend());
    store.openKey(zv::settings::KeyPath, true);
    int value = 0;
    for (auto _ : state) {
        value ^= 1;
        benchmark::DoNotOptimize(store.writeInteger("Value 20000", value));
    }
}
BENCHMARK(settingsChangedWriteManyValues)->Unit(benchmark::kMillisecond);

void referenceWriteFsyncRenameManyValues(benchmark::State &state)
{
    Registry registry;
    addManyValues(registry.file());
    const fs::path file = registry.file();
    const std::string temporary = file.string() + ".bench";
    const int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const std::string contents = readWhole(in);
    ::close(in);
    for (auto _ : state) {
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        benchmark::DoNotOptimize(::write(fd, contents.data(), contents.size()));
        ::fsync(fd);
        ::close(fd);
        ::rename(temporary.c_str(), file.c_str());
    }
}
BENCHMARK(referenceWriteFsyncRenameManyValues)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
