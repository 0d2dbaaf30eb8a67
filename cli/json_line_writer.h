#pragma once
// A JSON writer for the fixed records of zorvandel-cli. It appends straight into one buffer, so that a
// list of a million people is written at the speed of the computation rather than of a document tree.
// Strings must be valid UTF-8; they are escaped as JSON requires.
#include <cstdint>
#include <string>
#include <string_view>

namespace zv::cli {

// A character that a JSON string must escape: a quote, a backslash or a control character.
constexpr bool jsonEscapes(char c)
{
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

// A UTF-8 text that a JSON string holds as it is, so that its bytes can be copied into a line.
constexpr bool jsonTakesAsIs(std::string_view utf8)
{
    for (char c : utf8)
        if (jsonEscapes(c)) return false;
    return true;
}

class JsonLineWriter {
  public:
    JsonLineWriter &beginObject();
    JsonLineWriter &endObject();
    JsonLineWriter &beginArray(std::string_view key = {});
    JsonLineWriter &endArray();
    JsonLineWriter &key(std::string_view name);
    JsonLineWriter &value(std::string_view utf8);
    JsonLineWriter &value(int number);
    JsonLineWriter &value(std::int64_t number);
    JsonLineWriter &null();
    JsonLineWriter &field(std::string_view name, std::string_view utf8) { return key(name).value(utf8); }
    JsonLineWriter &field(std::string_view name, int number) { return key(name).value(number); }
    JsonLineWriter &field(std::string_view name, std::int64_t number) { return key(name).value(number); }
    // Ends the current line of JSON Lines.
    JsonLineWriter &endLine();

    const std::string &buffer() const { return mBuffer; }
    void clear() { mBuffer.clear(); }

  private:
    void separate();

    std::string mBuffer;
    bool mFirst = true; // no value yet in the current object or array
};

} // namespace zv::cli
