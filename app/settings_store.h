#pragma once
// Access to the program's registry key. A short-lived local object: open the key, read or write a few
// values, let it go. The registry key is opened and closed again for every single read or write, so
// that what another copy of the program wrote meanwhile is always seen. Failures are never reported:
// reads give their defaults and failed writes return false.
#include "platform/registry_backend.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zv {

// A rectangle as the registry keeps it: right and bottom lie just outside, like a window's frame.
struct WindowRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    // Wrapping like 32-bit arithmetic: the values come from a file anybody can edit.
    std::int32_t width() const { return wrap(std::uint32_t(right) - std::uint32_t(left)); }
    std::int32_t height() const { return wrap(std::uint32_t(bottom) - std::uint32_t(top)); }
    friend bool operator==(const WindowRect &, const WindowRect &) = default;

  private:
    static std::int32_t wrap(std::uint32_t n) { return static_cast<std::int32_t>(n); }
};

class SettingsStore {
  public:
    // The largest text value that readText accepts, with its terminating zero.
    static constexpr std::size_t TextBufferSize = 255;

    SettingsStore(); // the current user's registry
    explicit SettingsStore(RegistryBackend &backend);

    // An empty path empties currentPath and succeeds. With mayCreate the key is created when missing;
    // without it the key must exist, and the result code goes into lastError.
    bool openKey(std::string_view path, bool mayCreate);

    // A 4-byte value, little-endian, whatever its stored type. Default when the key or the value is
    // missing or the stored data is longer than 4 bytes; shorter data fills the low bytes.
    std::int32_t readInteger(std::string_view name, std::int32_t defaultValue);
    // Only a REG_SZ or REG_EXPAND_SZ value that fits the 255-byte buffer with its terminating zero;
    // anything else gives the default. Records the result of the query in lastError.
    std::string readText(std::string_view name, std::string_view defaultValue);
    // A 16-byte value: left, top, right, bottom. Leaves rect untouched on failure.
    bool readRect(std::string_view name, WindowRect &rect);

    // 4-byte REG_BINARY, little-endian.
    bool writeInteger(std::string_view name, std::int32_t value);
    // 16-byte REG_BINARY.
    bool writeRect(std::string_view name, const WindowRect &rect);

    std::int32_t lastError() const { return mLastError; }
    RegistryRoot rootKey() const { return mRootKey; }
    void setRootKey(RegistryRoot root) { mRootKey = root; }
    // When false, every write is followed by a flush of the key.
    bool lazyWrite() const { return mLazyWrite; }
    void setLazyWrite(bool lazy) { mLazyWrite = lazy; }
    const std::string &currentPath() const { return mCurrentPath; }

  private:
    bool query(std::string_view name, RegistryValue &value);
    bool write(std::string_view name, std::string data);

    RegistryBackend &mBackend;
    std::int32_t mLastError = 0;
    RegistryRoot mRootKey = RegistryRoot::CurrentUser;
    bool mLazyWrite = true;
    std::string mCurrentPath;
};

// The program's key and the names of its values, in Windows-1250.
namespace settings {
inline constexpr std::string_view KeyPath = "Software\\Kadlestor\\ZV\\Verze";
const std::string &rememberPlacementName();     // "Uložitokno"
const std::string &rememberPlacementReadName(); // "UložitOkno", the same value
inline constexpr std::string_view GradientName = "Gradient";
inline constexpr std::string_view SolidName = "Solid";
inline constexpr std::string_view MaximisedName = "Max";
inline constexpr std::string_view WindowRectName = "okno";
inline constexpr std::string_view ShowCommandName = "showCmd";
const std::string &installFolderName();   // "Umístění instalace", left by the installation
const std::string &noInstallFolderText(); // "žádný údaj", when it left nothing
} // namespace settings

} // namespace zv
