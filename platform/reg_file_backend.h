#pragma once
// The registry kept in one text file in the registry-export format, UTF-8:
//
//   Windows Registry Editor Version 5.00
//
//   [HKEY_CURRENT_USER\Software\Kadlestor\ZV\Verze]
//   "Max"=hex:01,00,00,00
//   "Solid"=dword:00000001
//   "Umístění instalace"="C:\\Zorvandel"
//   "Cesta"=hex(2):25,00,41,00,25,00,00,00
//
// Texts that cannot be written in quotes (REG_EXPAND_SZ, REG_MULTI_SZ, a REG_SZ with a line break) are
// hex bytes of UTF-16LE, as the registry keeps them; the program sees them in Windows-1250.
//
// Lines end with LF, CR LF or a lone CR. A value line of a form the parser does not know (an import's
// deletion "Name"=-, another type, a key deletion [-...]) is kept word for word and reads as missing.
// Comment lines (";...") are kept in their place; those above the first key stay above it.
//
// Reads answer from the file as last read while it is unchanged (the same inode, size, modification
// and status-change times; a file changed moments before it was read is read again next time), and
// parse it afresh otherwise; they change nothing. A write that stores what is already stored (a key that
// exists, a value equal to the stored one) leaves the file alone and takes no lock. Every other write
// takes an exclusive lock on a file beside it, reads the file afresh, applies the change and replaces
// the file atomically. A symbolic link stays: the file at its end is the one
// replaced. Something that is not a regular file (a FIFO, a device, a folder) is refused: reads give
// nothing, writes fail. A file that cannot be parsed is never overwritten: the first write that needs
// the file keeps it aside under a new name ("registry.reg.broken-<time>") and says so on standard
// error. The folder is created 0700, the file 0600.
#include "platform/registry_backend.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace zv {

class RegFileBackend : public RegistryBackend {
  public:
    explicit RegFileBackend(std::filesystem::path file);
    ~RegFileBackend() override;
    RegFileBackend(const RegFileBackend &) = delete;
    RegFileBackend &operator=(const RegFileBackend &) = delete;

    // $XDG_CONFIG_HOME/Zorvandel/registry.reg, with ~/.config when XDG_CONFIG_HOME is unset.
    static std::filesystem::path defaultPath();

    const std::filesystem::path &path() const { return mFile; }

    std::int32_t createKey(RegistryRoot root, std::string_view path) override;
    std::int32_t openKey(RegistryRoot root, std::string_view path) override;
    std::int32_t queryValue(RegistryRoot root, std::string_view path, std::string_view name,
                            RegistryValue &value) override;
    std::int32_t setValue(RegistryRoot root, std::string_view path, std::string_view name,
                          const RegistryValue &value) override;
    std::int32_t flushKey(RegistryRoot root, std::string_view path) override;

  private:
    struct Snapshot;
    // The file as last read, while it is still that file.
    std::shared_ptr<const Snapshot> snapshot();
    std::int32_t changed(std::int32_t result);

    std::filesystem::path mFile;
    std::mutex mSnapshotMutex;
    std::shared_ptr<const Snapshot> mSnapshot;
};

// A value of the file as the program reads it: key path with its root, name and value in Windows-1250.
struct RegistryFileValue {
    std::string key;
    std::string name;
    RegistryValue value;

    friend bool operator==(const RegistryFileValue &, const RegistryFileValue &) = default;
};

// The file's format without the file, for checking it from the outside: the text a rewrite stores,
// and the values a reader finds (in the order of the file), or nothing for a text that cannot be
// parsed.
std::optional<std::string> rewrittenRegistryText(std::string_view text);
std::optional<std::vector<RegistryFileValue>> registryFileValues(std::string_view text);

// The current user's registry at RegFileBackend::defaultPath(), made on first use.
RegistryBackend &userRegistry();

} // namespace zv
