#include "core/cp1250.h"

#include <array>

namespace zv::cp1250 {
namespace {

constexpr std::array<char16_t, 128> HighHalf = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

struct ReverseEntry {
    char16_t codePoint;
    unsigned char byte;
};

// Sorted by code point, for the reverse lookup of the upper half.
constexpr std::array<ReverseEntry, 128> makeReverse()
{
    std::array<ReverseEntry, 128> table{};
    for (int i = 0; i < 128; ++i)
        table[i] = {HighHalf[i], static_cast<unsigned char>(0x80 + i)};
    for (int i = 1; i < 128; ++i)
        for (int j = i; j > 0 && table[j - 1].codePoint > table[j].codePoint; --j) {
            const ReverseEntry t = table[j];
            table[j] = table[j - 1];
            table[j - 1] = t;
        }
    return table;
}

constexpr std::array<ReverseEntry, 128> Reverse = makeReverse();

// The byte of each code point below U+0800 (the two-byte UTF-8 sequences, where every Czech letter
// lies); 0 where the code page has none.
constexpr std::array<unsigned char, 0x800> makeTwoByte()
{
    std::array<unsigned char, 0x800> table{};
    for (int i = 1; i < 0x80; ++i)
        table[i] = static_cast<unsigned char>(i);
    for (int i = 0; i < 128; ++i)
        if (HighHalf[i] < 0x800) table[HighHalf[i]] = static_cast<unsigned char>(0x80 + i);
    return table;
}

constexpr std::array<unsigned char, 0x800> TwoByte = makeTwoByte();

void appendUtf8(std::string &out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

char32_t toCodePoint(unsigned char byte)
{
    return byte < 0x80 ? char32_t(byte) : char32_t(HighHalf[byte - 0x80]);
}

char fromCodePoint(char32_t cp)
{
    if (cp == 0) return '?';
    if (cp < 0x80) return static_cast<char>(cp);
    if (cp > 0xFFFF) return '?';
    if (cp < 0x800) return TwoByte[cp] != 0 ? static_cast<char>(TwoByte[cp]) : '?';
    std::size_t lo = 0, hi = Reverse.size();
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (Reverse[mid].codePoint < cp)
            lo = mid + 1;
        else
            hi = mid;
    }
    if (lo < Reverse.size() && Reverse[lo].codePoint == cp) return static_cast<char>(Reverse[lo].byte);
    return '?';
}

std::string fromUnicode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text)
        out += fromCodePoint(cp);
    return out;
}

std::string fromUnicode(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            ++i; // a character outside the Basic Multilingual Plane: never in the code page
            out += '?';
        } else {
            out += fromCodePoint(u);
        }
    }
    return out;
}

std::u16string toUnicode(std::string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (char c : text)
        out += static_cast<char16_t>(toCodePoint(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(std::string_view s)
{
    std::string out;
    fromUtf8(s, out);
    return out;
}

bool fromUtf8(std::string_view s, std::string &out)
{
    out.resize(s.size()); // never more characters than bytes
    char *const begin = out.data();
    char *at = begin;
    bool exact = true;
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            *at++ = static_cast<char>(b);
            ++i;
            continue;
        }
        // The common case first: a well-formed two-byte sequence.
        if (b >= 0xC2 && b <= 0xDF && i + 1 < n && (static_cast<unsigned char>(s[i + 1]) & 0xC0) == 0x80) {
            const char32_t cp = (char32_t(b & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            const unsigned char byte = TwoByte[cp];
            *at++ = byte != 0 ? static_cast<char>(byte) : '?';
            exact = exact && byte != 0;
            i += 2;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            cp = b & 0x07;
        }
        bool ok = len > 0 && i + len <= n;
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (c & 0x3F);
        }
        // Reject overlong forms, surrogates and values beyond U+10FFFF.
        if (ok && ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
                   (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            *at++ = '?';
            exact = false;
            ++i; // resynchronise on the next byte
            while (i < n && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80)
                ++i;
            continue;
        }
        const char byte = fromCodePoint(cp);
        *at++ = byte;
        exact = exact && byte != '?';
        i += len;
    }
    out.resize(static_cast<std::size_t>(at - begin));
    return exact;
}

std::string toUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    appendUtf8(out, text);
    return out;
}

void appendUtf8(std::string &out, std::string_view text)
{
    for (char c : text)
        appendUtf8(out, toCodePoint(static_cast<unsigned char>(c)));
}

} // namespace zv::cp1250
