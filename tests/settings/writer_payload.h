#pragma once
// What the writer child stores beside its counter: a text long enough that a torn write would show,
// whose both ends name the counter it belongs to.
#include <string>

namespace zv::test {

inline std::string payloadFor(int counter)
{
    const std::string mark = std::to_string(counter);
    std::string text = mark + ":";
    for (int k = 0; k < 200; ++k)
        text += static_cast<char>('a' + (counter + k) % 26) + std::string("\\\"") + mark;
    text += ":" + mark;
    return text;
}

} // namespace zv::test
