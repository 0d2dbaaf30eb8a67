#include "diagram/model/diagram_stats.h"

#include "core/letter_values.h"

#include <cmath>

namespace zv {

DiagramStats countDiagramLetters(std::string_view fullName)
{
    DiagramStats stats;
    for (char c : fullName)
        ++stats.counts[static_cast<std::size_t>(letterValue(c))];
    for (int n = 1; n <= 9; ++n)
        stats.total += stats.counts[static_cast<std::size_t>(n)];
    return stats;
}

int pieAngle(const DiagramStats &stats, int n)
{
    if (stats.total <= 0 || n < 1 || n > 9) return 0;
    return static_cast<int>(static_cast<long long>(stats.counts[static_cast<std::size_t>(n)]) * 360 /
                            stats.total);
}

float relativeFrequency(const DiagramStats &stats, int n)
{
    if (stats.total <= 0 || n < 1 || n > 9) return 0.0f;
    return static_cast<float>(static_cast<double>(stats.counts[static_cast<std::size_t>(n)]) / stats.total);
}

std::string formatPercent(float frequency)
{
    // "%.1f" of the exact binary value would round 6.25 to 6.2; the program shows 6.3. Rounding the
    // tenths away from zero and writing them as an integer gives the same digits without printf.
    const double percent = static_cast<double>(frequency) * 100.0;
    const long long tenths = std::llround(percent * 10.0);
    const long long magnitude = tenths < 0 ? -tenths : tenths;
    std::string text = tenths < 0 ? "-" : "";
    text += std::to_string(magnitude / 10);
    text += '.';
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

Rings ringsOf(int count)
{
    if (count <= 0) return {};
    const int tens = count / 10;
    return {tens, count - 10 * tens};
}

bool linkVisible(const DiagramStats &stats, DiagramMode mode, const DiagramLink &link)
{
    if (mode == DiagramMode::MaleFemale && !link.inMaleFemale) return false;
    return stats.counts[static_cast<std::size_t>(link.a)] > 0 &&
           stats.counts[static_cast<std::size_t>(link.b)] > 0;
}

ArrowEnds arrowEnds(const DiagramStats &stats, const DiagramLink &link)
{
    const int a = stats.counts[static_cast<std::size_t>(link.a)];
    const int b = stats.counts[static_cast<std::size_t>(link.b)];
    if (a == b) return {true, true};
    return a > b ? ArrowEnds{false, true} : ArrowEnds{true, false};
}

} // namespace zv
