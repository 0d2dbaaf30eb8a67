// The Windows-1250 crossings: every byte comes back from UTF-8 as it was, and every byte but zero
// (which UTF-16 gives back as "?") from Unicode;
// whatever comes in from outside (UTF-8, UTF-16, code points) lands on Windows-1250 bytes that then
// stay as they are.
#include "core/cp1250.h"
#include "fuzz_check.h"

#include <cstdint>
#include <string>

using namespace zv;

namespace {

std::string withoutZeros(std::string text)
{
    for (char &c : text)
        if (c == '\0') c = '?';
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);

    // As Windows-1250 text: one UTF-16 unit per byte, and back.
    const std::u16string units = cp1250::toUnicode(bytes);
    ZV_FUZZ_CHECK(units.size() == bytes.size());
    for (std::size_t k = 0; k < size; ++k) {
        ZV_FUZZ_CHECK(units[k] == cp1250::toCodePoint(data[k]));
        ZV_FUZZ_CHECK(units[k] < 0xD800 || units[k] > 0xDFFF);
    }
    const std::string roundTrip = withoutZeros(bytes);
    ZV_FUZZ_CHECK(cp1250::fromUnicode(units) == roundTrip);
    const std::string utf8 = cp1250::toUtf8(bytes);
    ZV_FUZZ_CHECK(cp1250::fromUtf8(utf8) == bytes);
    ZV_FUZZ_CHECK(cp1250::fromUnicode(std::u32string(units.begin(), units.end())) == roundTrip);

    // As UTF-8 from a file name, JSON or the terminal: at most one byte per input byte, and a second
    // crossing changes nothing.
    const std::string fromUtf8 = cp1250::fromUtf8(bytes);
    ZV_FUZZ_CHECK(fromUtf8.size() <= bytes.size());
    ZV_FUZZ_CHECK(cp1250::fromUtf8(cp1250::toUtf8(fromUtf8)) == fromUtf8);
    // Valid UTF-8 that Windows-1250 can hold fully comes back as it was.
    if (fromUtf8.find('?') == std::string::npos) ZV_FUZZ_CHECK(cp1250::toUtf8(fromUtf8) == bytes);

    // As UTF-16 from an edit control, lone surrogates and all.
    std::u16string edit;
    for (std::size_t k = 0; k + 1 < size; k += 2)
        edit.push_back(static_cast<char16_t>(data[k] | data[k + 1] << 8));
    const std::string typed = cp1250::fromUnicode(edit);
    ZV_FUZZ_CHECK(typed.size() <= edit.size());
    ZV_FUZZ_CHECK(cp1250::fromUnicode(cp1250::toUnicode(typed)) == typed);

    // As code points, also beyond Unicode.
    std::u32string points;
    for (std::size_t k = 0; k + 3 < size; k += 4)
        points.push_back(static_cast<char32_t>(data[k] | data[k + 1] << 8 | data[k + 2] << 16 |
                                               static_cast<std::uint32_t>(data[k + 3]) << 24));
    const std::string fromPoints = cp1250::fromUnicode(points);
    ZV_FUZZ_CHECK(fromPoints.size() == points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const char c = fromPoints[k];
        ZV_FUZZ_CHECK(c == '?' || cp1250::toCodePoint(static_cast<unsigned char>(c)) == points[k]);
    }
    return 0;
}
