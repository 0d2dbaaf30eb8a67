#include "cli/checked_output.h"

#include "cli/commands.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zv::cli {

StdoutBuffer::StdoutBuffer() : mData(Capacity) {}

void StdoutBuffer::append(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t n = std::min(bytes.size(), mData.size());
        char *at = room(n);
        std::memcpy(at, bytes.data(), n);
        commit(at + n);
        bytes.remove_prefix(n);
    }
}

bool StdoutBuffer::flush()
{
    if (mError == 0) {
        errno = 0;
        if (std::fwrite(mData.data(), 1, mSize, stdout) != mSize || std::fflush(stdout) != 0)
            mError = errno != 0 ? errno : EIO;
    }
    mSize = 0;
    return mError == 0;
}

bool finishStdout(int &error)
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    error = errno;
    if (flushed && !std::ferror(stdout)) return true;
    if (flushed) error = 0; // an earlier write failed; its reason is gone
    return false;
}

void reportLostOutput(const char *command, int error)
{
    std::fprintf(stderr, "zorvandel-cli%s%s: standardní výstup nelze zapsat", *command ? " " : "", command);
    if (error != 0)
        std::fprintf(stderr, " (%s).\n", std::strerror(error));
    else
        std::fprintf(stderr, ".\n");
}

int checkedExit(int status, const char *command)
{
    int error = 0;
    if (!finishStdout(error) && status != ExitWriteFailed) {
        reportLostOutput(command, error);
        return ExitWriteFailed;
    }
    return status;
}

void reserveStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // Opened the other way round, so that it still behaves as a closed stream.
        const int reserved = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
        if (reserved != -1 && reserved != fd) {
            dup2(reserved, fd);
            close(reserved);
        }
    }
}

} // namespace zv::cli
