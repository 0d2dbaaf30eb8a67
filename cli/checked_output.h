#pragma once
// Standard output that never loses text in silence: every write is looked at, and a command that could
// not write what it meant to ends with a message and exit status 1.
#include <cstddef>
#include <string_view>
#include <vector>

namespace zv::cli {

// Standard output gathered into large pieces. Once a write failed nothing more is written, and
// failed() tells it; error() is the errno of that write.
class StdoutBuffer {
  public:
    static constexpr std::size_t Capacity = std::size_t(1) << 17;

    StdoutBuffer();

    // A place for n bytes (at most Capacity); flushes first when there is less room.
    char *room(std::size_t n)
    {
        if (mData.size() - mSize < n) flush();
        return mData.data() + mSize;
    }
    // The bytes written into room() end at end.
    void commit(const char *end) { mSize = static_cast<std::size_t>(end - mData.data()); }
    void append(std::string_view bytes);
    // Writes what is gathered and flushes the stream; false once anything was lost.
    bool flush();

    bool failed() const { return mError != 0; }
    int error() const { return mError; }

  private:
    std::vector<char> mData;
    std::size_t mSize = 0;
    int mError = 0;
};

// Flushes stdout. False, with errno in error (0 when unknown), when anything written to it was lost.
bool finishStdout(int &error);
// "zorvandel-cli COMMAND: standardní výstup nelze zapsat (reason)." on stderr.
void reportLostOutput(const char *command, int error);
// A command that wrote to standard output has not succeeded until the text is out: status, or 1
// (ExitWriteFailed) with the message above when what was written is lost.
int checkedExit(int status, const char *command);

// Keeps the descriptors 0, 1 and 2 taken. A closed standard stream would otherwise become the next file
// the program opens, and text meant for the terminal would land in it; a reserved one fails every
// read or write as a closed one does.
void reserveStandardStreams();

} // namespace zv::cli
