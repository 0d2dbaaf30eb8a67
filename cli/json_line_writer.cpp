#include "cli/json_line_writer.h"

#include <charconv>

namespace zv::cli {

void JsonLineWriter::separate()
{
    if (!mFirst) mBuffer += ',';
    mFirst = false;
}

JsonLineWriter &JsonLineWriter::beginObject()
{
    separate();
    mBuffer += '{';
    mFirst = true;
    return *this;
}

JsonLineWriter &JsonLineWriter::endObject()
{
    mBuffer += '}';
    mFirst = false;
    return *this;
}

JsonLineWriter &JsonLineWriter::beginArray(std::string_view name)
{
    if (!name.empty())
        key(name);
    else
        separate();
    mBuffer += '[';
    mFirst = true;
    return *this;
}

JsonLineWriter &JsonLineWriter::endArray()
{
    mBuffer += ']';
    mFirst = false;
    return *this;
}

JsonLineWriter &JsonLineWriter::key(std::string_view name)
{
    value(name);
    mBuffer += ':';
    mFirst = true; // the value that follows needs no comma
    return *this;
}

JsonLineWriter &JsonLineWriter::value(std::string_view utf8)
{
    separate();
    static const char Hex[] = "0123456789abcdef";
    mBuffer += '"';
    std::size_t plain = 0; // start of the run of characters that need no escape
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        const auto u = static_cast<unsigned char>(c);
        if (!jsonEscapes(c)) continue;
        mBuffer.append(utf8.substr(plain, i - plain));
        plain = i + 1;
        switch (c) {
        case '"':
            mBuffer += "\\\"";
            break;
        case '\\':
            mBuffer += "\\\\";
            break;
        case '\n':
            mBuffer += "\\n";
            break;
        case '\r':
            mBuffer += "\\r";
            break;
        case '\t':
            mBuffer += "\\t";
            break;
        default:
            mBuffer += "\\u00";
            mBuffer += Hex[u >> 4];
            mBuffer += Hex[u & 15];
        }
    }
    mBuffer.append(utf8.substr(plain));
    mBuffer += '"';
    return *this;
}

JsonLineWriter &JsonLineWriter::value(int number)
{
    return value(static_cast<std::int64_t>(number));
}

JsonLineWriter &JsonLineWriter::value(std::int64_t number)
{
    separate();
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    mBuffer.append(digits, end);
    return *this;
}

JsonLineWriter &JsonLineWriter::null()
{
    separate();
    mBuffer += "null";
    return *this;
}

JsonLineWriter &JsonLineWriter::endLine()
{
    mBuffer += '\n';
    mFirst = true;
    return *this;
}

} // namespace zv::cli
