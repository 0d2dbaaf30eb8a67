#pragma once
// The registry as the program sees it: keys under a root, typed values, result codes. Names, paths and
// texts are Windows-1250 bytes like every text of the program.
#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

enum class RegistryRoot { ClassesRoot, CurrentUser, LocalMachine, Users, CurrentConfig };

// "HKEY_CURRENT_USER" and its siblings.
constexpr std::string_view registryRootName(RegistryRoot root)
{
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentUser:
        return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
        return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::Users:
        return "HKEY_USERS";
    case RegistryRoot::CurrentConfig:
        return "HKEY_CURRENT_CONFIG";
    }
    return {};
}

// The value types by their registry numbers.
enum RegistryType : std::uint32_t {
    RegNone = 0,
    RegSz = 1,
    RegExpandSz = 2,
    RegBinary = 3,
    RegDword = 4,
    RegMultiSz = 7,
};

// Result codes keep the registry's numbers, so that `lastError` means what it always meant.
enum RegistryResult : std::int32_t {
    RegSuccess = 0,
    RegFileNotFound = 2,
    RegAccessDenied = 5,
    RegInvalidParameter = 87,
    RegMoreData = 234,
    RegBadDatabase = 1009, // the store exists but cannot be parsed
    RegIoFailed = 1016,    // the store could not be written
};

struct RegistryValue {
    std::uint32_t type = RegNone;
    std::string data; // as the registry hands it out: a REG_SZ text ends with its terminating zero

    friend bool operator==(const RegistryValue &, const RegistryValue &) = default;
};

// Key paths are separated by backslashes; names and paths match without regard to the case of ASCII
// letters. An empty value name is the key's default value.
class RegistryBackend {
  public:
    virtual ~RegistryBackend() = default;

    // Creates the key (and the keys above it) when missing; succeeds when it exists.
    virtual std::int32_t createKey(RegistryRoot root, std::string_view path) = 0;
    // Succeeds only when the key exists.
    virtual std::int32_t openKey(RegistryRoot root, std::string_view path) = 0;
    virtual std::int32_t queryValue(RegistryRoot root, std::string_view path, std::string_view name,
                                    RegistryValue &value) = 0;
    // The key must exist. A value that already holds the same type and data is left alone.
    virtual std::int32_t setValue(RegistryRoot root, std::string_view path, std::string_view name,
                                  const RegistryValue &value) = 0;
    // Makes what was written durable; succeeds when the key exists.
    virtual std::int32_t flushKey(RegistryRoot root, std::string_view path) = 0;
};

} // namespace zv
