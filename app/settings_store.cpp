#include "app/settings_store.h"

#include "core/cp1250.h"
#include "platform/reg_file_backend.h"

namespace zv {

namespace {

void putLittleEndian(std::string &data, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        data.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

std::int32_t littleEndian(std::string_view data)
{
    std::uint32_t bits = 0;
    for (std::size_t k = 0; k < 4 && k < data.size(); ++k)
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[k])) << (8 * k);
    return static_cast<std::int32_t>(bits);
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(userRegistry()) {}

SettingsStore::SettingsStore(RegistryBackend &backend) : mBackend(backend) {}

bool SettingsStore::openKey(std::string_view path, bool mayCreate)
{
    if (path.empty()) {
        mCurrentPath.clear();
        return true;
    }
    std::int32_t result;
    if (mayCreate) {
        result = mBackend.createKey(mRootKey, path);
    } else {
        result = mBackend.openKey(mRootKey, path);
        mLastError = result;
    }
    if (result != RegSuccess) return false;
    mCurrentPath = std::string(path);
    if (!mLazyWrite) mBackend.flushKey(mRootKey, mCurrentPath);
    return true;
}

bool SettingsStore::query(std::string_view name, RegistryValue &value)
{
    // Without a key that was opened there is nothing to read from.
    if (mCurrentPath.empty()) return false;
    return mBackend.queryValue(mRootKey, mCurrentPath, name, value) == RegSuccess;
}

std::int32_t SettingsStore::readInteger(std::string_view name, std::int32_t defaultValue)
{
    RegistryValue value;
    if (!query(name, value) || value.data.size() > 4) return defaultValue;
    return littleEndian(value.data);
}

std::string SettingsStore::readText(std::string_view name, std::string_view defaultValue)
{
    if (mCurrentPath.empty()) return std::string(defaultValue);
    RegistryValue value;
    mLastError = mBackend.queryValue(mRootKey, mCurrentPath, name, value);
    if (mLastError != RegSuccess) return std::string(defaultValue);
    if (value.type != RegSz && value.type != RegExpandSz) return std::string(defaultValue);
    if (value.data.size() > TextBufferSize) {
        mLastError = RegMoreData;
        return std::string(defaultValue);
    }
    // The text ends at its terminating zero; a value stored without one ends with its data.
    return value.data.substr(0, value.data.find('\0'));
}

bool SettingsStore::readRect(std::string_view name, WindowRect &rect)
{
    RegistryValue value;
    if (!query(name, value) || value.data.size() != 16) return false;
    const std::string_view data = value.data;
    rect.left = littleEndian(data.substr(0, 4));
    rect.top = littleEndian(data.substr(4, 4));
    rect.right = littleEndian(data.substr(8, 4));
    rect.bottom = littleEndian(data.substr(12, 4));
    return true;
}

bool SettingsStore::write(std::string_view name, std::string data)
{
    if (mCurrentPath.empty()) return false;
    const std::int32_t result =
        mBackend.setValue(mRootKey, mCurrentPath, name, RegistryValue{RegBinary, std::move(data)});
    if (result != RegSuccess) return false;
    if (!mLazyWrite) mBackend.flushKey(mRootKey, mCurrentPath);
    return true;
}

bool SettingsStore::writeInteger(std::string_view name, std::int32_t value)
{
    std::string data;
    putLittleEndian(data, value);
    return write(name, std::move(data));
}

bool SettingsStore::writeRect(std::string_view name, const WindowRect &rect)
{
    std::string data;
    putLittleEndian(data, rect.left);
    putLittleEndian(data, rect.top);
    putLittleEndian(data, rect.right);
    putLittleEndian(data, rect.bottom);
    return write(name, std::move(data));
}

namespace settings {

const std::string &rememberPlacementName()
{
    static const std::string name = cp1250::fromUtf8("Uložitokno");
    return name;
}

const std::string &rememberPlacementReadName()
{
    static const std::string name = cp1250::fromUtf8("UložitOkno");
    return name;
}

const std::string &installFolderName()
{
    static const std::string name = cp1250::fromUtf8("Umístění instalace");
    return name;
}

const std::string &noInstallFolderText()
{
    static const std::string text = cp1250::fromUtf8("žádný údaj");
    return text;
}

} // namespace settings

} // namespace zv
