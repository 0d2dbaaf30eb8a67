#pragma once
#include <cstdint>

namespace zv {

// a * b / c with a 64-bit product, rounded half away from zero; -1 when c is 0 or the result does
// not fit an int.
constexpr int mulDiv(int a, int b, int c)
{
    if (c == 0) return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t num = product < 0 ? -product : product;
    const std::int64_t den = c < 0 ? -static_cast<std::int64_t>(c) : c;
    const std::int64_t q = (2 * num + den) / (2 * den);
    const std::int64_t result = negative ? -q : q;
    if (result > INT32_MAX || result < INT32_MIN) return -1;
    return static_cast<int>(result);
}

} // namespace zv
