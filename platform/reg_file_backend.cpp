#include "platform/reg_file_backend.h"

#include "core/cp1250.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace {

constexpr std::string_view Header = "Windows Registry Editor Version 5.00";

// The file keeps names and texts as UTF-8 exactly as it found them, so that values the program never
// touches survive a rewrite unchanged; the conversion to Windows-1250 happens at the interface.
struct FileValue {
    std::string name; // "" is the default value, written "@"
    std::uint32_t type = RegNone;
    bool quoted = false; // a REG_SZ written as "..."; payload is its UTF-8 text without the zero
    std::string payload; // otherwise the bytes as the file spells them (UTF-16LE for text types)
    // A value line of a form this parser does not know (an import's deletion "Name"=-, a type it
    // cannot spell): kept word for word, its lines joined by "\n". It holds the name, but no value
    // that could be read.
    std::string verbatim;
    // A comment line (";..."), kept in its place among the values as verbatim; it holds no name.
    bool comment = false;

    bool sameContent(const FileValue &other) const
    {
        return verbatim.empty() && other.verbatim.empty() && type == other.type && quoted == other.quoted &&
               payload == other.payload;
    }
};

std::string folded(std::string_view s);

struct FileKey {
    std::string path;     // UTF-8, with the root: "HKEY_CURRENT_USER\Software\..."
    bool removal = false; // "[-path]", an import's deletion of the key: kept, but no key of ours
    std::vector<FileValue> values;
    std::unordered_map<std::string, std::size_t> byName; // folded name -> position in values

    FileValue *find(std::string_view name)
    {
        const auto it = byName.find(folded(name));
        return it == byName.end() ? nullptr : &values[it->second];
    }
    const FileValue *find(std::string_view name) const { return const_cast<FileKey *>(this)->find(name); }

    // Like the registry, a value keeps the spelling of its name when written under another case.
    void put(FileValue value)
    {
        const auto [it, added] = byName.try_emplace(folded(value.name), values.size());
        if (added) {
            values.push_back(std::move(value));
        } else {
            value.name = std::move(values[it->second].name);
            values[it->second] = std::move(value);
        }
    }

    void addComment(std::string_view line)
    {
        FileValue value;
        value.verbatim = line;
        value.comment = true;
        values.push_back(std::move(value));
    }
};

struct Document {
    std::vector<std::string> prelude;                    // comment lines before the first key
    std::deque<FileKey> keys;                            // in the order of the file
    std::unordered_map<std::string, std::size_t> byPath; // folded path -> position (no removals)

    FileKey *find(std::string_view path)
    {
        const auto it = byPath.find(folded(path));
        return it == byPath.end() ? nullptr : &keys[it->second];
    }
    const FileKey *find(std::string_view path) const { return const_cast<Document *>(this)->find(path); }

    FileKey &add(std::string path, bool removal = false)
    {
        if (!removal) byPath.emplace(folded(path), keys.size());
        FileKey &key = keys.emplace_back();
        key.path = std::move(path);
        key.removal = removal;
        return key;
    }
};

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

std::string folded(std::string_view s)
{
    std::string out(s);
    for (char &c : out)
        c = asciiLower(c);
    return out;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string_view trimmedEnd(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool isValidUtf8(std::string_view s)
{
    // A file that is not UTF-8 was not written by us, and guessing its code page could garble it.
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (cc & 0x3F);
        }
        const char32_t minimum = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = asciiLower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::uint32_t> parseHexNumber(std::string_view s)
{
    if (s.empty() || s.size() > 8) return std::nullopt;
    std::uint32_t n = 0;
    for (char c : s) {
        const int d = hexDigit(c);
        if (d < 0) return std::nullopt;
        n = n * 16 + static_cast<std::uint32_t>(d);
    }
    return n;
}

std::optional<std::string> parseHexBytes(std::string_view s)
{
    std::string bytes;
    s = trimmed(s);
    if (s.empty()) return bytes;
    while (true) {
        const std::size_t comma = s.find(',');
        const std::string_view item = trimmed(s.substr(0, comma));
        if (item.empty() || item.size() > 2) return std::nullopt;
        const auto n = parseHexNumber(item);
        if (!n) return std::nullopt;
        bytes.push_back(static_cast<char>(*n));
        if (comma == std::string_view::npos) return bytes;
        s.remove_prefix(comma + 1);
    }
}

// A quoted string with \\ and \" escapes starting at s[0] == '"'. Returns the text and the rest after
// the closing quote.
std::optional<std::pair<std::string, std::string_view>> parseQuoted(std::string_view s)
{
    if (s.empty() || s.front() != '"') return std::nullopt;
    std::string text;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') return std::pair{text, s.substr(i + 1)};
        if (c == '\\') {
            if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) return std::nullopt;
            text.push_back(s[++i]);
        } else {
            text.push_back(c);
        }
    }
    return std::nullopt;
}

std::string quotedText(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') out.push_back('\\');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

bool validKeyPath(std::string_view path)
{
    if (path.empty()) return false;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = path.find('\\', start);
        if (end == start || start == path.size()) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

bool knownRoot(std::string_view path)
{
    const std::string_view first = path.substr(0, path.find('\\'));
    for (auto root : {RegistryRoot::ClassesRoot, RegistryRoot::CurrentUser, RegistryRoot::LocalMachine,
                      RegistryRoot::Users, RegistryRoot::CurrentConfig}) {
        if (sameName(first, registryRootName(root))) return true;
    }
    return false;
}

// A value line: a parsed value, a line of a form this parser does not know (kept word for word), or
// a line that is broken.
enum class LineKind { Value, Verbatim, Broken };

LineKind parseValueLine(std::string_view line, FileValue &value)
{
    std::string_view rest;
    if (line.empty()) return LineKind::Broken;
    if (line.front() == '@') {
        rest = line.substr(1);
    } else {
        auto name = parseQuoted(line);
        if (!name) return LineKind::Broken;
        value.name = std::move(name->first);
        rest = name->second;
    }
    rest = trimmed(rest);
    if (rest.empty() || rest.front() != '=') return LineKind::Broken;
    rest = trimmed(rest.substr(1));

    if (!rest.empty() && rest.front() == '"') {
        auto text = parseQuoted(rest);
        if (!text || !trimmed(text->second).empty()) return LineKind::Broken;
        value.type = RegSz;
        value.quoted = true;
        value.payload = std::move(text->first);
        return LineKind::Value;
    }
    if (rest.substr(0, 6) == "dword:") {
        const auto n = parseHexNumber(trimmed(rest.substr(6)));
        if (!n) return LineKind::Broken;
        value.type = RegDword;
        for (int shift = 0; shift < 32; shift += 8)
            value.payload.push_back(static_cast<char>((*n >> shift) & 0xFF));
        return LineKind::Value;
    }
    if (rest.substr(0, 4) == "hex:") {
        auto bytes = parseHexBytes(rest.substr(4));
        if (!bytes) return LineKind::Broken;
        value.type = RegBinary;
        value.payload = std::move(*bytes);
        return LineKind::Value;
    }
    if (rest.substr(0, 4) == "hex(") {
        const std::size_t close = rest.find("):");
        if (close == std::string_view::npos) return LineKind::Broken;
        const auto type = parseHexNumber(rest.substr(4, close - 4));
        auto bytes = parseHexBytes(rest.substr(close + 2));
        if (!type || !bytes) return LineKind::Broken;
        value.type = *type;
        value.payload = std::move(*bytes);
        return LineKind::Value;
    }
    // "=-", the import format's deletion, or a type this parser cannot spell.
    return LineKind::Verbatim;
}

// Lines end with LF, CR LF or a lone CR.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

std::optional<Document> parse(std::string_view text)
{
    Document document;
    if (text.empty()) return document;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    if (!isValidUtf8(text)) return std::nullopt;

    const std::vector<std::string_view> lines = splitLines(text);
    bool headerSeen = false;
    FileKey *current = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view first = trimmed(lines[i]);
        if (first.empty()) continue;
        // Comments stay where they are: somebody who edits the file by hand may keep a value there.
        if (first.front() == ';') {
            if (current)
                current->addComment(first);
            else
                document.prelude.emplace_back(first);
            continue;
        }
        if (!headerSeen) {
            if (first != Header) return std::nullopt;
            headerSeen = true;
            continue;
        }
        if (first.front() == '[') {
            if (first.back() != ']') return std::nullopt;
            std::string_view path = first.substr(1, first.size() - 2);
            const bool removal = !path.empty() && path.front() == '-';
            if (removal) path.remove_prefix(1);
            if (!validKeyPath(path) || !knownRoot(path)) return std::nullopt;
            if (removal) {
                current = &document.add(std::string(path), true);
            } else {
                current = document.find(path);
                if (!current) current = &document.add(std::string(path));
            }
            continue;
        }
        // Long data goes on over lines that end with a backslash, up to a blank line, which ends it.
        const std::size_t firstLine = i;
        std::string joined;
        std::string_view line = first;
        while (!line.empty() && line.back() == '\\' && i + 1 < lines.size() &&
               !trimmed(lines[i + 1]).empty()) {
            if (joined.empty()) joined = first;
            joined.pop_back();
            joined += trimmed(lines[++i]);
            line = joined;
        }
        if (!current) return std::nullopt;
        FileValue value;
        switch (parseValueLine(line, value)) {
        case LineKind::Broken:
            return std::nullopt;
        case LineKind::Verbatim:
            value.type = RegNone;
            value.quoted = false;
            value.payload.clear();
            for (std::size_t k = firstLine; k <= i; ++k) {
                if (k > firstLine) value.verbatim += '\n';
                value.verbatim += trimmedEnd(lines[k]);
            }
            break;
        case LineKind::Value:
            break;
        }
        current->put(std::move(value));
    }
    if (!headerSeen) return std::nullopt;
    return document;
}

std::string serialise(const Document &document)
{
    static const char digits[] = "0123456789abcdef";
    std::string out(Header);
    out += "\n\n";
    for (const std::string &comment : document.prelude) {
        out += comment;
        out += '\n';
    }
    if (!document.prelude.empty()) out += '\n';
    for (const FileKey &key : document.keys) {
        out += key.removal ? "[-" : "[";
        out += key.path;
        out += "]\n";
        for (const FileValue &value : key.values) {
            if (!value.verbatim.empty()) {
                out += value.verbatim;
                out += '\n';
                // It ended at a blank line while going on: the blank line stays, or the next value
                // would become part of it.
                if (!value.comment && value.verbatim.back() == '\\') out += '\n';
                continue;
            }
            out += value.name.empty() ? std::string("@") : quotedText(value.name);
            out += '=';
            if (value.quoted) {
                out += quotedText(value.payload);
            } else if (value.type == RegDword && value.payload.size() == 4) {
                char buffer[16];
                std::uint32_t n = 0;
                for (int k = 3; k >= 0; --k)
                    n = (n << 8) | static_cast<unsigned char>(value.payload[static_cast<std::size_t>(k)]);
                std::snprintf(buffer, sizeof buffer, "dword:%08x", n);
                out += buffer;
            } else {
                if (value.type == RegBinary) {
                    out += "hex:";
                } else {
                    char buffer[16];
                    std::snprintf(buffer, sizeof buffer, "hex(%x):", value.type);
                    out += buffer;
                }
                for (std::size_t k = 0; k < value.payload.size(); ++k) {
                    if (k > 0) out += ',';
                    const auto byte = static_cast<unsigned char>(value.payload[k]);
                    out += digits[byte >> 4];
                    out += digits[byte & 0xF];
                }
            }
            out += '\n';
        }
        out += '\n';
    }
    return out;
}

// Text types that the file spells out as hex bytes hold them as UTF-16LE there.
bool isTextType(std::uint32_t type)
{
    return type == RegSz || type == RegExpandSz || type == RegMultiSz;
}

std::string utf16leFromCp1250(std::string_view text)
{
    std::string bytes;
    bytes.reserve(2 * text.size());
    for (const char16_t unit : cp1250::toUnicode(text)) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

// The zeros that end a text (and separate those of a REG_MULTI_SZ) stay zeros. A stray last byte
// cannot be half of a character and is left out.
std::string cp1250FromUtf16le(std::string_view bytes)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[k]) |
                                              static_cast<unsigned char>(bytes[k + 1]) << 8));
    std::string text;
    const std::u16string_view all = units;
    for (std::size_t start = 0;;) {
        const std::size_t zero = all.find(u'\0', start);
        text += cp1250::fromUnicode(all.substr(start, zero - start)); // to the end when there is none
        if (zero == std::u16string_view::npos) return text;
        text.push_back('\0');
        start = zero + 1;
    }
}

// The program's Windows-1250 value as the file keeps it.
FileValue toFileValue(std::string_view name, const RegistryValue &value)
{
    FileValue fileValue;
    fileValue.name = cp1250::toUtf8(name);
    fileValue.type = value.type;
    const std::string_view data = value.data;
    const bool plainText = value.type == RegSz && !data.empty() && data.back() == '\0' &&
                           data.substr(0, data.size() - 1).find_first_of(std::string_view("\0\r\n", 3)) ==
                               std::string_view::npos;
    if (plainText) {
        fileValue.quoted = true;
        fileValue.payload = cp1250::toUtf8(data.substr(0, data.size() - 1));
    } else if (isTextType(value.type)) {
        fileValue.payload = utf16leFromCp1250(data);
    } else {
        fileValue.payload = value.data;
    }
    return fileValue;
}

RegistryValue toRegistryValue(const FileValue &fileValue)
{
    RegistryValue value;
    value.type = fileValue.type;
    if (fileValue.quoted) {
        value.data = cp1250::fromUtf8(fileValue.payload);
        value.data.push_back('\0');
    } else if (isTextType(fileValue.type)) {
        value.data = cp1250FromUtf16le(fileValue.payload);
    } else {
        value.data = fileValue.payload;
    }
    return value;
}

std::string fullPath(RegistryRoot root, std::string_view path)
{
    std::string full(registryRootName(root));
    if (!path.empty()) {
        full += '\\';
        full += cp1250::toUtf8(path);
    }
    return full;
}

bool keyExists(const Document &document, std::string_view full)
{
    if (full.find('\\') == std::string_view::npos) return true; // a root key always exists
    for (const FileKey &key : document.keys) {
        if (!key.removal && key.path.size() >= full.size() &&
            sameName(std::string_view(key.path).substr(0, full.size()), full) &&
            (key.path.size() == full.size() || key.path[full.size()] == '\\'))
            return true;
    }
    return false;
}

// --- the file itself ---

enum class LoadState { Missing, Loaded, Unreadable, Unparsable };

// What tells one state of a file from another without reading it: a replacement is another inode, and
// a change in place moves the modification and status-change times or the size.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec statusChanged{};

    friend bool operator==(const FileIdentity &a, const FileIdentity &b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size &&
               a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec &&
               a.statusChanged.tv_sec == b.statusChanged.tv_sec &&
               a.statusChanged.tv_nsec == b.statusChanged.tv_nsec;
    }
};

FileIdentity identityOf(const struct stat &st)
{
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

struct Loaded {
    LoadState state = LoadState::Missing;
    Document document;
    // For a regular file that was read (parsed or not): what it was when read, and whether that is
    // enough to know it again later. The file system stamps times from a clock that moves in steps of
    // a few milliseconds, so a file changed in place shortly before the read could be changed again
    // within the same step without a trace; such a file is read afresh the next time.
    std::optional<FileIdentity> identity;
    bool identityHolds = false;
};

// Long enough for the coarse clock of any file system to have moved twice.
constexpr std::int64_t SettledNanoseconds = 50'000'000;

std::int64_t nanoseconds(const timespec &t)
{
    return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

class Fd {
  public:
    explicit Fd(int fd = -1) : mFd(fd) {}
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd()
    {
        if (mFd >= 0) ::close(mFd);
    }
    int get() const { return mFd; }
    int release()
    {
        const int fd = mFd;
        mFd = -1;
        return fd;
    }

  private:
    int mFd;
};

Loaded load(const std::filesystem::path &file)
{
    Loaded result;
    timespec readAt{};
    ::clock_gettime(CLOCK_REALTIME, &readAt);
    // Without O_NONBLOCK a FIFO in the file's place would hold the open (and a writer's lock) for
    // ever; it, a device or a folder is no settings file and is refused, never read.
    Fd fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) {
        result.state = errno == ENOENT ? LoadState::Missing : LoadState::Unreadable;
        return result;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        result.state = LoadState::Unreadable;
        return result;
    }
    const FileIdentity identity = identityOf(st);
    const bool settled = nanoseconds(readAt) - nanoseconds(st.st_mtim) > SettledNanoseconds &&
                         nanoseconds(readAt) - nanoseconds(st.st_ctim) > SettledNanoseconds;
    std::string text;
    // Read in one go what the file holds now, and whatever it grew by meanwhile after it.
    text.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t used = 0;
    while (true) {
        if (used == text.size()) text.resize(2 * text.size());
        const ssize_t n = ::read(fd.get(), text.data() + used, text.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.state = LoadState::Unreadable;
            return result;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    text.resize(used);
    // What was read is the file as it was identified only if it did not grow meanwhile.
    result.identity = identity;
    result.identityHolds = settled && used == static_cast<std::size_t>(st.st_size);
    auto document = parse(text);
    if (!document) {
        result.state = LoadState::Unparsable;
        return result;
    }
    result.state = LoadState::Loaded;
    result.document = std::move(*document);
    return result;
}

std::int32_t readFailure(LoadState state)
{
    switch (state) {
    case LoadState::Missing:
        return RegFileNotFound;
    case LoadState::Unreadable:
        return RegAccessDenied;
    case LoadState::Unparsable:
        return RegBadDatabase;
    case LoadState::Loaded:
        break;
    }
    return RegSuccess;
}

std::filesystem::path folderOf(const std::filesystem::path &file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// Creates the missing folders above the file, each 0700.
bool ensureFolder(const std::filesystem::path &folder)
{
    struct stat st {};
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode); // the usual case: it is there
    std::filesystem::path partial;
    for (const auto &part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            ::chmod(partial.c_str(), 0700); // whatever the umask took away
        } else if (errno != EEXIST) {
            return false;
        }
    }
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeAll(int fd, std::string_view data)
{
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool fsyncFolder(const std::filesystem::path &folder)
{
    Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

std::string temporaryPrefix(const std::filesystem::path &file)
{
    return file.filename().string() + ".tmp-";
}

// Temporary files left by a writer that died half-way. Only called under the lock, when no other
// writer can be using one.
void removeStaleTemporaries(const std::filesystem::path &file)
{
    const std::filesystem::path folder = folderOf(file);
    const std::string prefix = temporaryPrefix(file);
    DIR *dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, prefix.size()) == prefix) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

bool replaceAtomically(const std::filesystem::path &file, std::string_view contents)
{
    const std::filesystem::path folder = folderOf(file);
    std::string temporary = (folder / (temporaryPrefix(file) + "XXXXXX")).string();
    Fd fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0) return false;
    const bool written =
        ::fchmod(fd.get(), 0600) == 0 && writeAll(fd.get(), contents) && ::fsync(fd.get()) == 0;
    const bool closed = ::close(fd.release()) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), file.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    fsyncFolder(folder);
    return true;
}

enum class KeptAside { Now, Before, Failed };

// Whether a name of the form "registry.reg.broken-..." beside the file is already this very file: a
// write that kept it aside and then could not replace it must not keep it again at every try.
bool alreadyKeptAside(const std::filesystem::path &file, const std::string &prefix)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0 || st.st_nlink < 2) return false;
    DIR *dir = ::opendir(folderOf(file).c_str());
    if (!dir) return false;
    bool found = false;
    while (const dirent *entry = ::readdir(dir)) {
        const std::string_view name = entry->d_name;
        struct stat other {};
        if (name.substr(0, prefix.size()) == prefix &&
            ::fstatat(::dirfd(dir), entry->d_name, &other, AT_SYMLINK_NOFOLLOW) == 0 &&
            other.st_ino == st.st_ino && other.st_dev == st.st_dev) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

// Gives the unparsable file a name of its own; the file keeps its place until the new one replaces it.
KeptAside keepAside(const std::filesystem::path &file, std::string &keptAs)
{
    const std::string prefix = file.filename().string() + ".broken-";
    if (alreadyKeptAside(file, prefix)) return KeptAside::Before;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".broken-" + stamp;
    for (int attempt = 1; attempt < 1000; ++attempt) {
        keptAs = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        if (::link(file.c_str(), keptAs.c_str()) == 0) return KeptAside::Now;
        if (errno == EEXIST) continue;
        // Without hard links the file moves; the new one follows at once.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, keptAs.c_str(), RENAME_NOREPLACE) == 0)
            return KeptAside::Now;
        if (errno != EEXIST) return KeptAside::Failed;
    }
    return KeptAside::Failed;
}

// The settings are never reported to the user, but a file that was put aside must not go unseen:
// whoever runs the program from a terminal is told once, when it happens.
void tellKeptAside(const std::filesystem::path &file, const std::string &keptAs)
{
    std::fprintf(stderr,
                 "Zorvandel: soubor nastavení %s nelze přečíst; je uschován jako %s a nastavení "
                 "začínají znovu.\n",
                 file.c_str(), keptAs.c_str());
}

// The file that a write replaces: the settings file itself, or, when it is a symbolic link, the file
// at the end of its links, so that the link stays and its target gets the new settings. Empty for a
// loop of links.
std::filesystem::path writeTarget(const std::filesystem::path &file)
{
    std::filesystem::path current = file;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current;
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n < 0 || static_cast<std::size_t>(n) >= link.size()) return {}; // changed meanwhile
        link.resize(static_cast<std::size_t>(n));
        const std::filesystem::path next(link);
        current = next.is_absolute() ? next : folderOf(current) / next;
    }
    return {};
}

struct Change {
    std::int32_t result = RegSuccess;
    bool changed = false;
};

// Runs one change under the writers' lock on the file as it is now.
std::int32_t modify(const std::filesystem::path &settingsFile,
                    const std::function<Change(Document &)> &change)
{
    if (!ensureFolder(folderOf(settingsFile))) return RegAccessDenied;
    const std::filesystem::path file = writeTarget(settingsFile);
    if (file.empty()) return RegAccessDenied;
    // The lock goes beside a regular file (or where one is to be made), never beside a device, a FIFO
    // or a folder that stands in the settings' place.
    struct stat target {};
    if (::lstat(file.c_str(), &target) == 0 ? !S_ISREG(target.st_mode) : errno != ENOENT)
        return RegAccessDenied;
    const std::string lockName = file.string() + ".lock";
    Fd lock(
        ::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600));
    if (lock.get() < 0) return RegAccessDenied;
    struct stat st {};
    if (::fstat(lock.get(), &st) != 0 || !S_ISREG(st.st_mode)) return RegAccessDenied;
    while (::flock(lock.get(), LOCK_EX) != 0) {
        if (errno != EINTR) return RegIoFailed;
    }

    Loaded loaded = load(file);
    if (loaded.state == LoadState::Unreadable)
        return RegAccessDenied; // what cannot be read cannot be kept: leave it as it is
    const Change outcome = change(loaded.document);
    if (outcome.result != RegSuccess || !outcome.changed) return outcome.result;
    if (loaded.state == LoadState::Unparsable) {
        std::string keptAs;
        switch (keepAside(file, keptAs)) {
        case KeptAside::Failed:
            return RegIoFailed;
        case KeptAside::Now:
            tellKeptAside(file, keptAs);
            break;
        case KeptAside::Before:
            break;
        }
    }
    removeStaleTemporaries(file);
    return replaceAtomically(file, serialise(loaded.document)) ? RegSuccess : RegIoFailed;
}

bool validName(std::string_view name)
{
    return name.find_first_of(std::string_view("\0\r\n", 3)) == std::string_view::npos;
}

} // namespace

struct RegFileBackend::Snapshot {
    Loaded loaded;
};

RegFileBackend::RegFileBackend(std::filesystem::path file) : mFile(std::move(file)) {}

RegFileBackend::~RegFileBackend() = default;

std::shared_ptr<const RegFileBackend::Snapshot> RegFileBackend::snapshot()
{
    struct stat st {};
    if (::stat(mFile.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        const std::lock_guard lock(mSnapshotMutex);
        if (mSnapshot && mSnapshot->loaded.identity == identityOf(st)) return mSnapshot;
    }
    auto fresh = std::make_shared<const Snapshot>(Snapshot{load(mFile)});
    const std::lock_guard lock(mSnapshotMutex);
    mSnapshot = fresh->loaded.identityHolds ? fresh : nullptr;
    return fresh;
}

std::int32_t RegFileBackend::changed(std::int32_t result)
{
    // Whatever the outcome, the file may be another one now.
    const std::lock_guard lock(mSnapshotMutex);
    mSnapshot.reset();
    return result;
}

std::filesystem::path RegFileBackend::defaultPath()
{
    std::filesystem::path config;
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') {
        config = xdg;
    } else {
        const char *home = std::getenv("HOME");
        std::string homeFolder = home && home[0] ? home : "";
        if (homeFolder.empty()) {
            if (const passwd *pw = ::getpwuid(::getuid()); pw && pw->pw_dir) homeFolder = pw->pw_dir;
        }
        config = std::filesystem::path(homeFolder) / ".config";
    }
    return config / "Zorvandel" / "registry.reg";
}

std::int32_t RegFileBackend::createKey(RegistryRoot root, std::string_view path)
{
    if (!path.empty() && (!validKeyPath(path) || !validName(path))) return RegInvalidParameter;
    const std::string full = fullPath(root, path);
    // A key that is there needs neither the lock nor a fresh read.
    if (const auto now = snapshot();
        now->loaded.state == LoadState::Loaded && keyExists(now->loaded.document, full))
        return RegSuccess;
    return changed(modify(mFile, [&](Document &document) {
        if (keyExists(document, full)) return Change{RegSuccess, false};
        document.add(full);
        return Change{RegSuccess, true};
    }));
}

std::int32_t RegFileBackend::openKey(RegistryRoot root, std::string_view path)
{
    if (!path.empty() && !validKeyPath(path)) return RegInvalidParameter;
    const auto now = snapshot();
    if (now->loaded.state != LoadState::Loaded) return readFailure(now->loaded.state);
    return keyExists(now->loaded.document, fullPath(root, path)) ? RegSuccess : RegFileNotFound;
}

std::int32_t RegFileBackend::queryValue(RegistryRoot root, std::string_view path, std::string_view name,
                                        RegistryValue &value)
{
    if (!path.empty() && !validKeyPath(path)) return RegInvalidParameter;
    const auto now = snapshot();
    if (now->loaded.state != LoadState::Loaded) return readFailure(now->loaded.state);
    const FileKey *key = now->loaded.document.find(fullPath(root, path));
    if (!key) return RegFileNotFound;
    const FileValue *found = key->find(cp1250::toUtf8(name));
    if (!found || !found->verbatim.empty()) return RegFileNotFound;
    value = toRegistryValue(*found);
    return RegSuccess;
}

std::int32_t RegFileBackend::setValue(RegistryRoot root, std::string_view path, std::string_view name,
                                      const RegistryValue &value)
{
    if ((!path.empty() && !validKeyPath(path)) || !validName(name)) return RegInvalidParameter;
    const std::string full = fullPath(root, path);
    FileValue wanted = toFileValue(name, value);
    // What is stored already needs neither the lock nor a fresh read.
    if (const auto now = snapshot(); now->loaded.state == LoadState::Loaded) {
        const FileKey *key = now->loaded.document.find(full);
        const FileValue *existing = key ? key->find(wanted.name) : nullptr;
        if (existing && existing->sameContent(wanted)) return RegSuccess;
    }
    return changed(modify(mFile, [&](Document &document) {
        if (!keyExists(document, full)) return Change{RegFileNotFound, false};
        FileKey *key = document.find(full);
        // A key that exists only as the parent of another one gets its own section now.
        if (!key) key = &document.add(full);
        if (const FileValue *existing = key->find(wanted.name); existing && existing->sameContent(wanted))
            return Change{RegSuccess, false};
        key->put(std::move(wanted));
        return Change{RegSuccess, true};
    }));
}

std::int32_t RegFileBackend::flushKey(RegistryRoot root, std::string_view path)
{
    // Every write has already reached the disk before it returned.
    return openKey(root, path);
}

std::optional<std::string> rewrittenRegistryText(std::string_view text)
{
    const auto document = parse(text);
    if (!document) return std::nullopt;
    return serialise(*document);
}

std::optional<std::vector<RegistryFileValue>> registryFileValues(std::string_view text)
{
    const auto document = parse(text);
    if (!document) return std::nullopt;
    std::vector<RegistryFileValue> values;
    for (const FileKey &key : document->keys) {
        if (key.removal) continue;
        for (const FileValue &value : key.values) {
            if (value.verbatim.empty())
                values.push_back(
                    {cp1250::fromUtf8(key.path), cp1250::fromUtf8(value.name), toRegistryValue(value)});
        }
    }
    return values;
}

RegistryBackend &userRegistry()
{
    static RegFileBackend registry(RegFileBackend::defaultPath());
    return registry;
}

} // namespace zv
