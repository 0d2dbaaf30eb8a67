// The yardstick for zorvandel-cli numbers --csv: reads FILE in the pieces the command reads it in and
// writes BYTES bytes to standard output in the pieces the command writes, each byte first copied into
// the output buffer. What the command does beyond this is its own work.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: io_reference FILE BYTES\n");
        return 64;
    }
    const int fd = open(argv[1], O_RDONLY);
    struct stat info {};
    if (fd == -1 || fstat(fd, &info) != 0 || info.st_size <= 0) {
        std::perror(argv[1]);
        return 1;
    }
    const unsigned long long fileSize = static_cast<unsigned long long>(info.st_size);
    const unsigned long long bytes = std::strtoull(argv[2], nullptr, 10);
    std::vector<char> in(1 << 16), out(1 << 17);
    unsigned long long consumed = 0, written = 0;
    for (;;) {
        const ssize_t got = read(fd, in.data(), in.size());
        if (got < 0) {
            std::perror(argv[1]);
            return 1;
        }
        consumed += static_cast<unsigned long long>(got);
        // The output that belongs to the input read so far.
        const unsigned long long due =
            got == 0 ? bytes : bytes / fileSize * consumed + bytes % fileSize * consumed / fileSize;
        while (written < due) {
            const std::size_t n =
                static_cast<std::size_t>(std::min<unsigned long long>(out.size(), due - written));
            for (std::size_t at = 0; at < n; at += in.size())
                std::memcpy(out.data() + at, in.data(), std::min(in.size(), n - at));
            if (std::fwrite(out.data(), 1, n, stdout) != n) return 1;
            written += n;
        }
        if (got == 0) break;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
