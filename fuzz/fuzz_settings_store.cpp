// The settings store on its file, against a model: a sequence of writes and reads under names that
// differ in the case of their letters, with every type and data; each read gives what the model
// says, a second store on the same file (another copy of the program) sees the same, and the file
// left behind is exactly what a rewrite of it would store.
#include "app/settings_store.h"
#include "fuzz_check.h"
#include "platform/reg_file_backend.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>

#include <unistd.h>

using namespace zv;

namespace {

namespace fs = std::filesystem;

// Names the program uses, in several spellings (Windows-1250), and some that are hard to spell.
const std::array<std::string_view, 12> Names = {
    "Max",
    "MAX",
    "max",
    "Ulo\xbeitokno",
    "Ulo\xbeitOkno",
    "ULO\xbeITOKNO",
    "Ulo\x8eitokno",
    "okno",
    "Um\xedst\xec\x6e\xed instalace",
    "",
    "a\"b\\c",
    "=[-]",
};

std::string folded(std::string_view name)
{
    std::string out(name);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

class Input {
  public:
    Input(const std::uint8_t *data, std::size_t size) : mData(data), mSize(size) {}
    bool done() const { return mPos >= mSize; }
    std::uint8_t byte() { return mPos < mSize ? mData[mPos++] : 0; }
    std::string bytes(std::size_t most)
    {
        const std::size_t n = std::min<std::size_t>(byte() % (most + 1), mSize - std::min(mPos, mSize));
        std::string out(reinterpret_cast<const char *>(mData + mPos), n);
        mPos += n;
        return out;
    }
    std::int32_t integer()
    {
        std::uint32_t n = 0;
        for (int k = 0; k < 4; ++k)
            n |= static_cast<std::uint32_t>(byte()) << (8 * k);
        return static_cast<std::int32_t>(n);
    }
    std::string name()
    {
        const std::uint8_t choice = byte();
        if (choice < 200) return std::string(Names[choice % Names.size()]);
        return bytes(12); // anything, also with the bytes a name cannot hold
    }

  private:
    const std::uint8_t *mData;
    std::size_t mSize;
    std::size_t mPos = 0;
};

std::int32_t littleEndian(std::string_view data)
{
    std::uint32_t n = 0;
    for (std::size_t k = 0; k < data.size() && k < 4; ++k)
        n |= static_cast<std::uint32_t>(static_cast<unsigned char>(data[k])) << (8 * k);
    return static_cast<std::int32_t>(n);
}

const fs::path &registryFile()
{
    static const fs::path file = [] {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && tmp[0] ? tmp : "/tmp") + "/zv-fuzz-settings-XXXXXX";
        ZV_FUZZ_CHECK(::mkdtemp(pattern.data()) != nullptr);
        return fs::path(pattern) / "Zorvandel" / "registry.reg";
    }();
    return file;
}

std::string fileText(const fs::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool validName(std::string_view name)
{
    return name.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fs::path &file = registryFile();
    std::error_code error;
    fs::remove(file, error);

    RegFileBackend backend(file);
    SettingsStore store(backend);
    ZV_FUZZ_CHECK(store.openKey(settings::KeyPath, true));
    std::map<std::string, RegistryValue> model; // by folded name
    const std::string key(settings::KeyPath);

    const auto check = [&](RegistryBackend &reader, const std::string &name) {
        RegistryValue value;
        const std::int32_t result = reader.queryValue(RegistryRoot::CurrentUser, key, name, value);
        const auto it = model.find(folded(name));
        if (it == model.end() || !validName(name)) {
            ZV_FUZZ_CHECK(result == RegFileNotFound);
        } else {
            ZV_FUZZ_CHECK(result == RegSuccess);
            ZV_FUZZ_CHECK(value == it->second);
        }
    };

    Input in(data, size);
    for (int step = 0; step < 48 && !in.done(); ++step) {
        const std::string name = in.name();
        const auto stored = model.find(folded(name));
        const RegistryValue *known = validName(name) && stored != model.end() ? &stored->second : nullptr;
        switch (in.byte() % 8) {
        case 0: {
            const std::int32_t value = in.integer();
            ZV_FUZZ_CHECK(store.writeInteger(name, value) == validName(name));
            if (validName(name)) {
                std::string bytes;
                for (int k = 0; k < 4; ++k)
                    bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * k)) & 0xFF));
                model[folded(name)] = RegistryValue{RegBinary, bytes};
            }
            break;
        }
        case 1: {
            const WindowRect rect{in.integer(), in.integer(), in.integer(), in.integer()};
            ZV_FUZZ_CHECK(store.writeRect(name, rect) == validName(name));
            if (validName(name)) {
                WindowRect back{1, 2, 3, 4};
                ZV_FUZZ_CHECK(store.readRect(name, back));
                ZV_FUZZ_CHECK(back == rect);
                std::string bytes;
                for (std::int32_t part : {rect.left, rect.top, rect.right, rect.bottom})
                    for (int k = 0; k < 4; ++k)
                        bytes.push_back(
                            static_cast<char>((static_cast<std::uint32_t>(part) >> (8 * k)) & 0xFF));
                model[folded(name)] = RegistryValue{RegBinary, bytes};
            }
            break;
        }
        case 2: {
            // Any type with any data, as an installer or a hand-edit may leave it.
            RegistryValue value;
            const std::uint8_t type = in.byte();
            value.type = type < 128 ? type % 8 : type;
            value.data = in.bytes(40);
            const std::int32_t result = backend.setValue(RegistryRoot::CurrentUser, key, name, value);
            ZV_FUZZ_CHECK(result == (validName(name) ? RegSuccess : RegInvalidParameter));
            if (validName(name)) model[folded(name)] = value;
            break;
        }
        case 3: {
            const std::int32_t fallback = in.integer();
            const std::int32_t got = store.readInteger(name, fallback);
            ZV_FUZZ_CHECK(got == (known && known->data.size() <= 4 ? littleEndian(known->data) : fallback));
            break;
        }
        case 4: {
            const std::string fallback = "dflt";
            const std::string got = store.readText(name, fallback);
            if (known && (known->type == RegSz || known->type == RegExpandSz) &&
                known->data.size() <= SettingsStore::TextBufferSize)
                ZV_FUZZ_CHECK(got == known->data.substr(0, known->data.find('\0')));
            else
                ZV_FUZZ_CHECK(got == fallback);
            break;
        }
        case 5: {
            WindowRect rect{5, 6, 7, 8};
            const bool ok = store.readRect(name, rect);
            ZV_FUZZ_CHECK(ok == (known && known->data.size() == 16));
            if (!ok) ZV_FUZZ_CHECK(rect == (WindowRect{5, 6, 7, 8}));
            break;
        }
        case 6: {
            // Another copy of the program, with a store of its own on the same file.
            RegFileBackend other(file);
            for (const auto &[folded, value] : model) {
                (void)value;
                check(other, folded);
            }
            check(other, name);
            break;
        }
        default:
            check(backend, name);
            break;
        }
    }

    // What is on the disk is a whole file that a rewrite would leave as it is, with the model's values.
    const std::string text = fileText(file);
    const auto rewritten = rewrittenRegistryText(text);
    ZV_FUZZ_CHECK(rewritten.has_value());
    ZV_FUZZ_CHECK(*rewritten == text);
    const auto values = registryFileValues(text);
    ZV_FUZZ_CHECK(values.has_value());
    ZV_FUZZ_CHECK(values->size() == model.size());
    for (const RegistryFileValue &value : *values) {
        ZV_FUZZ_CHECK(value.key == "HKEY_CURRENT_USER\\" + key);
        const auto it = model.find(folded(value.name));
        ZV_FUZZ_CHECK(it != model.end());
        ZV_FUZZ_CHECK(value.value == it->second);
    }
    return 0;
}
