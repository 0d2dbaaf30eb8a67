#include "descriptions/description_texts.h"
#include "descriptions/text_sources.h"

#include "core/cp1250.h"

#include <cstddef>

namespace zv {
namespace {

template <std::size_t N>
std::array<std::string, N> converted(const std::array<const char *, N> &utf8)
{
    std::array<std::string, N> table;
    for (std::size_t i = 0; i < N; ++i)
        table[i] = utf8[i] ? cp1250::fromUtf8(utf8[i]) : std::string();
    table[0].clear(); // no number, no text
    return table;
}

template <std::size_t N>
const std::string &entry(const std::array<std::string, N> &table, int key)
{
    static const std::string empty;
    if (key < 0 || static_cast<std::size_t>(key) >= N) return empty;
    return table[static_cast<std::size_t>(key)];
}

} // namespace

const std::array<std::string, 10> &nameNumberTexts()
{
    static const std::array<std::string, 10> table = converted(texts::NameNumberTextsUtf8);
    return table;
}

const std::array<std::string, 32> &psycheTexts()
{
    static const std::array<std::string, 32> table = converted(texts::PsycheTextsUtf8);
    return table;
}

const std::array<std::string, 10> &destinyTexts()
{
    static const std::array<std::string, 10> table = converted(texts::DestinyTextsUtf8);
    return table;
}

const std::string &nameNumberText(int nameNumber)
{
    return entry(nameNumberTexts(), nameNumber);
}

const std::string &psycheText(int day)
{
    return entry(psycheTexts(), day);
}

const std::string &destinyText(int destinyNumber)
{
    return entry(destinyTexts(), destinyNumber);
}

const std::string &planetName(int nameNumber)
{
    static const std::array<std::string, 10> planets = converted(std::array<const char *, 10>{
        "", "Slunce", "Měsíc", "Mars", "Merkur", "Jupiter", "Venuše a Uran", "Saturn", "Pluto", "Neptun"});
    static const std::string error = "chyba";
    if (nameNumber < 1 || nameNumber > 9) return error;
    return planets[static_cast<std::size_t>(nameNumber)];
}

} // namespace zv
