#include "cli/checked_output.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/csv_reader.h"
#include "cli/numbers_line.h"
#include "cli/person_input.h"

#include <QCommandLineParser>
#include <QFile>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string_view>
#include <thread>
#include <unistd.h>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace zv::cli {
namespace {

// The columns of a row: first, middle, surname, day, month, year.
constexpr std::size_t Columns = 6;

// An input file, or standard input for "-"; closed when done.
class Input {
  public:
    explicit Input(const QString &path) : mPath(path)
    {
        if (path == "-") {
            mFd = STDIN_FILENO;
        } else {
            mFd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            mOwned = mFd != -1;
        }
        if (mFd == -1) mError = errno;
    }
    ~Input()
    {
        if (mOwned) ::close(mFd);
    }
    Input(const Input &) = delete;
    Input &operator=(const Input &) = delete;

    // Bytes read into buffer, 0 at the end, -1 on an error.
    long read(char *buffer, std::size_t size)
    {
        if (mFd == -1) return -1;
        for (;;) {
            const ssize_t got = ::read(mFd, buffer, size);
            if (got >= 0) return static_cast<long>(got);
            if (errno != EINTR) {
                mError = errno;
                return -1;
            }
        }
    }

    void reportError() const
    {
        std::fprintf(stderr, "zorvandel-cli: soubor %s nelze přečíst (%s).\n",
                     QFile::encodeName(mPath).constData(), std::strerror(mError));
    }

  private:
    QString mPath;
    int mFd = -1;
    bool mOwned = false;
    int mError = 0;
};

// What a byte of a row without quotes is to the plain reading: a control character is looked at by
// the input checks.
enum ByteKind : unsigned char { Plain, Comma, RowEnd, Control };

constexpr std::array<unsigned char, 256> makeKinds()
{
    std::array<unsigned char, 256> kinds{};
    for (int b = 0; b < 0x20; ++b)
        kinds[static_cast<std::size_t>(b)] = Control;
    kinds[0x7f] = Control;
    kinds[static_cast<unsigned char>(',')] = Comma;
    kinds[static_cast<unsigned char>('\n')] = RowEnd;
    kinds[static_cast<unsigned char>('\r')] = RowEnd;
    return kinds;
}

constexpr std::array<unsigned char, 256> Kinds = makeKinds();

// Which of the 64 bytes from at are not Plain, as bits: the processor compares sixteen at a time (a
// row's bytes are mostly plain, and a branch per byte is what cost most).
std::uint64_t notPlainBits(const char *at)
{
    std::uint64_t bits = 0;
#ifdef __SSE2__
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i del = _mm_set1_epi8(0x7f);
    const __m128i lastControl = _mm_set1_epi8(0x1f);
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(at + 16 * i));
        // A byte at most 0x1f is its own minimum with 0x1f (unsigned); so are line ends.
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(bytes, lastControl), bytes);
        const __m128i other = _mm_or_si128(_mm_cmpeq_epi8(bytes, comma), _mm_cmpeq_epi8(bytes, del));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(control, other)));
        bits |= std::uint64_t(found) << (16 * i);
    }
#else
    for (int i = 0; i < 64; ++i)
        if (Kinds[static_cast<unsigned char>(at[i])] != Plain) bits |= std::uint64_t(1) << i;
#endif
    return bits;
}

// The bytes of rows that are not Plain, one after the other, found 64 at a time.
class NotPlainBytes {
  public:
    NotPlainBytes(const char *begin, const char *end) : mBlock(begin), mEnd(end) { load(); }

    // The next one after those given, or end.
    const char *next()
    {
        while (mBits == 0) {
            if (mEnd - mBlock <= 64) return mEnd;
            mBlock += 64;
            load();
        }
        const char *at = mBlock + __builtin_ctzll(mBits);
        mBits &= mBits - 1;
        return at;
    }

  private:
    void load()
    {
        const std::ptrdiff_t left = mEnd - mBlock;
        if (left >= 64) {
            mBits = notPlainBits(mBlock);
            return;
        }
        // The last bytes, from a copy with plain bytes after them.
        char tail[64];
        std::memset(tail, 'a', sizeof tail);
        if (left > 0) std::memcpy(tail, mBlock, static_cast<std::size_t>(left));
        mBits = notPlainBits(tail) & ((std::uint64_t(1) << left) - 1);
    }

    const char *mBlock; // the 64 bytes that mBits stand for
    const char *mEnd;
    std::uint64_t mBits = 0; // those not yet given
};

// The lines of rows, written into out: typed at once, refused rows as error objects.
// Each on lines of the cache of its own (and their neighbours, which processors fetch in pairs): each
// worker writes its writer's person for every row, and writers side by side would share lines
// between threads.
class alignas(128) RowWriter {
  public:
    void person(OutputBytes &out, std::int64_t line, const PersonFields &fields, bool mayHoldControls = true)
    {
        // Most rows of a long file repeat names met before; the rest are typed in full.
        if (mWriter.writeQuickly(out, fields)) return;
        if (!typeAtOnce(fields, mPerson, mRefusal, mayHoldControls)) return refuse(out, line, mRefusal);
        mWriter.write(out, mPerson, &fields);
    }
    void refuse(OutputBytes &out, std::int64_t line, std::string_view words)
    {
        mWriter.writeError(out, line, words);
        mRefused = true;
    }
    void wrongColumns(OutputBytes &out, std::int64_t line, std::size_t count)
    {
        refuse(out, line, "Řádek nemá šest sloupců (má jich " + std::to_string(count) + ").");
    }
    // A row read by the CSV reader.
    void row(OutputBytes &out, const CsvRow &row)
    {
        if (!row.error.empty()) return refuse(out, row.line, row.error);
        if (row.fieldCount != Columns) return wrongColumns(out, row.line, row.fieldCount);
        person(out, row.line,
               {row.fields[0], row.fields[1], row.fields[2], row.fields[3], row.fields[4], row.fields[5]});
    }

    // Rows without any quote from a row's start on line firstLine: every line end ends a row, a comma
    // ends a field, and each field is a view of the bytes. They give what the CSV reader gives.
    void plainRows(OutputBytes &out, std::string_view data, std::int64_t line, std::size_t maxFieldBytes)
    {
        // No field of a piece shorter than the limit is cut: the usual piece needs no look at it.
        if (data.size() <= maxFieldBytes)
            plainRowsCut<false>(out, data, line, maxFieldBytes);
        else
            plainRowsCut<true>(out, data, line, maxFieldBytes);
    }

    template <bool MayCut>
    void plainRowsCut(OutputBytes &out, std::string_view data, std::int64_t line, std::size_t maxFieldBytes)
    {
        const char *at = data.data();
        const char *const end = at + data.size();
        NotPlainBytes special(at, end);
        const char *next = special.next(); // the first byte from at on that is not plain, or end
        std::string_view fields[Columns];
        // A CR LF ends one line: its LF is passed over.
        const auto afterLineEnd = [&](const char *lineEnd) {
            if (*lineEnd == '\r' && lineEnd + 1 < end && lineEnd[1] == '\n') {
                special.next();
                return lineEnd + 2;
            }
            return lineEnd + 1;
        };
        while (at < end) {
            if (next == at && (*at == '\n' || *at == '\r')) { // a blank line
                at = afterLineEnd(at);
                next = special.next();
                ++line;
                continue;
            }
            std::size_t count = 0;
            bool controls = false;
            const char *fieldStart = at;
            for (;;) {
                const unsigned char kind = next == end ? static_cast<unsigned char>(RowEnd)
                                                       : Kinds[static_cast<unsigned char>(*next)];
                if (kind == Control) {
                    controls = true;
                    next = special.next();
                    continue;
                }
                if (count < Columns) {
                    const auto size = static_cast<std::size_t>(next - fieldStart);
                    fields[count] =
                        std::string_view(fieldStart, MayCut ? std::min(size, maxFieldBytes) : size);
                }
                ++count;
                if (kind == RowEnd) break;
                fieldStart = next + 1;
                next = special.next();
            }
            if (count != Columns)
                wrongColumns(out, line, count);
            else
                person(out, line, {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]},
                       controls);
            if (next < end) {
                at = afterLineEnd(next);
                next = special.next();
            } else {
                at = end;
            }
            ++line;
        }
    }

    bool refused() const { return mRefused; }

  private:
    NumbersLineWriter mWriter;
    TypedPerson mPerson;
    std::string mRefusal;
    bool mRefused = false;
};

// How often byte occurs in data. The reading thread counts the line ends of every byte read, so
// sixteen bytes at a time where the processor compares them at once: a byte of each comparison's
// result goes into one of sixteen counters, for up to 255 rounds, which are then summed.
std::int64_t countByte(std::string_view data, char byte)
{
    std::int64_t count = 0;
    std::size_t i = 0;
#ifdef __SSE2__
    const __m128i wanted = _mm_set1_epi8(byte);
    while (data.size() - i >= 16) {
        const std::size_t rounds = std::min<std::size_t>((data.size() - i) / 16, 255);
        __m128i counters = _mm_setzero_si128();
        for (std::size_t round = 0; round < rounds; ++round, i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data.data() + i));
            counters = _mm_sub_epi8(counters, _mm_cmpeq_epi8(bytes, wanted)); // a match is -1
        }
        const __m128i sums = _mm_sad_epu8(counters, _mm_setzero_si128()); // two sums of eight
        count += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
#endif
    for (; i < data.size(); ++i)
        count += data[i] == byte;
    return count;
}

// Line ends in data, where each is a CR LF, a bare CR or a bare LF.
std::int64_t lineEnds(std::string_view data)
{
    const std::int64_t lf = countByte(data, '\n');
    if (data.find('\r') == std::string_view::npos) return lf;
    std::int64_t ends = lf;
    for (std::size_t i = 0; i < data.size(); ++i)
        if (data[i] == '\r' && (i + 1 == data.size() || data[i + 1] != '\n')) ++ends;
    return ends;
}

// Bytes as read, shared by the plain pieces cut from them. Only the reading thread copies or drops a
// reference (a piece drops its own when its slot is taken again), so a block that only the pool holds
// is free to be read into again.
struct Block {
    std::unique_ptr<char[]> bytes; // not filled before reading
    std::size_t capacity = 0;
};

// A piece of the input and the lines it gives, in the order of the input.
// Each on lines of the cache of its own, as a RowWriter: a worker writes its piece's output size for every
// row, beside the neighbouring piece that another worker fills.
struct alignas(128) Piece {
    std::shared_ptr<const Block> block; // holds the rows of a plain piece
    std::string_view input;             // the rows of a plain piece, as read
    std::int64_t firstLine = 0;
    OutputBytes output;
    std::vector<CsvRow> rows; // or rows the CSV reader read, the first rowCount of them
    std::size_t rowCount = 0;
    bool plain = false;             // the rows are still in input
    std::atomic<bool> done = false; // its lines are there to be written
};

// A processor's hint that the thread only waits.
inline void pause()
{
#ifdef __SSE2__
    _mm_pause();
#endif
}

// Where each piece is made: by the thread that reads (jobs 1), or by workers while the reading
// thread goes on. The pieces are slots of a ring, filled, typed and written in turn; the counts of
// those filled, taken and written are all the threads share, so that handing on a piece takes no
// lock. A worker that has finished the piece next in turn writes it, and those after it that are done,
// while the others go on: a piece is written from the cache of the processor that made it, and no
// thread of its own waits to be woken for each. A thread that finds nothing to do looks again for a
// while before it sleeps: the reading thread hands on a piece every few microseconds, and waking a
// sleeping thread costs it more than that.
class PieceRunner {
  public:
    explicit PieceRunner(int jobs) : mJobs(jobs)
    {
        // A bounded number of pieces in flight keeps memory flat, however long the input.
        mSlots = jobs <= 1 ? 1 : static_cast<std::size_t>(2 * jobs + 2);
        mPieces.reset(new Piece[mSlots]);
        if (jobs <= 1) return;
        mWorkerWriters.resize(static_cast<std::size_t>(jobs));
        for (int i = 0; i < jobs; ++i)
            mThreads.emplace_back([this, i] { work(mWorkerWriters[static_cast<std::size_t>(i)]); });
    }
    ~PieceRunner() { finish(); }
    PieceRunner(const PieceRunner &) = delete;
    PieceRunner &operator=(const PieceRunner &) = delete;

    // The next piece to fill; waits while too many are in flight. Null once the output failed.
    Piece *take()
    {
        if (mJobs > 1 && mFilled - mWritten.load() == mSlots) {
            // All in flight: wait until half of them are written, and fill those at once, rather
            // than being woken for every single piece.
            mReaderWaiting.store(true);
            for (;;) {
                const unsigned freed = mFreed.load();
                if (mFilled - mWritten.load() <= mSlots / 2 || mWriteError.load() != 0) break;
                if (!spinWhile([&] { return mFreed.load(std::memory_order_relaxed) == freed; }))
                    mFreed.wait(freed);
            }
            mReaderWaiting.store(false);
        }
        if (mWriteError.load() != 0) return nullptr;
        Piece &piece = mPieces[mFilled % mSlots];
        piece.output.clear();
        piece.block.reset();
        piece.input = {};
        piece.rowCount = 0;
        piece.done.store(false, std::memory_order_relaxed);
        return &piece;
    }

    // The piece taken last is filled: its rows are typed (by a worker) and it is written in its turn.
    void give(Piece &piece, RowWriter &here)
    {
        if (mJobs <= 1) {
            typeRows(here, piece);
            mRefused = mRefused || here.refused();
            write(piece);
            return;
        }
        ++mFilled;
        mGiven.store(mFilled); // the piece's fields go with it
        mSignal.fetch_add(1);
        mSignal.notify_one();
    }

    // Waits until every piece is written; true when the output took all of it.
    bool finish()
    {
        if (!mThreads.empty()) {
            mEnded.store(true);
            mSignal.fetch_add(1);
            mSignal.notify_all();
            // The last of them writes what is left.
            for (std::thread &thread : mThreads)
                thread.join();
            mThreads.clear();
            for (const RowWriter &writer : mWorkerWriters)
                mRefused = mRefused || writer.refused();
        }
        return mWriteError.load() == 0;
    }

    bool refused() const { return mRefused; }
    int writeError() const { return mWriteError.load(); }
    void setMaxFieldBytes(std::size_t bytes) { mMaxFieldBytes = bytes; }

  private:
    // Looks while busy() holds, for a while; false if it still holds.
    template <typename Busy>
    static bool spinWhile(Busy busy)
    {
        for (int round = 0; round < SpinRounds; ++round) {
            if (!busy()) return true;
            pause();
        }
        return !busy();
    }

    void work(RowWriter &rows)
    {
        for (;;) {
            const unsigned signal = mSignal.load();
            std::uint64_t taken = mTaken.load();
            const std::uint64_t given = mGiven.load();
            if (taken < given) {
                if (!mTaken.compare_exchange_weak(taken, taken + 1)) continue;
                Piece &piece = mPieces[taken % mSlots];
                typeRows(rows, piece);
                piece.done.store(true);
                writeDone();
                continue;
            }
            if (mEnded.load()) return; // and nothing left to take
            // mSignal changes with every piece given and at the end.
            if (!spinWhile([&] { return mSignal.load(std::memory_order_relaxed) == signal; }))
                mSignal.wait(signal);
        }
    }

    // Writes the pieces that are done, in their order, from the next in turn on; unless another
    // worker is writing, which then writes these too.
    void writeDone()
    {
        for (;;) {
            bool writing = false;
            if (!mWriting.compare_exchange_strong(writing, true)) return;
            for (;;) {
                const std::uint64_t next = mWritten.load();
                if (next >= mGiven.load() || !mPieces[next % mSlots].done.load()) break;
                write(mPieces[next % mSlots]);
                mWritten.store(next + 1);
                // While the reading thread waits, no piece is given: mGiven is what it filled.
                if (mReaderWaiting.load() &&
                    (mGiven.load() - (next + 1) <= mSlots / 2 || mWriteError.load() != 0)) {
                    mFreed.fetch_add(1);
                    mFreed.notify_one();
                }
            }
            mWriting.store(false);
            // A piece finished while this one was written, by a worker that left the writing to it.
            const std::uint64_t next = mWritten.load();
            if (next >= mGiven.load() || !mPieces[next % mSlots].done.load()) return;
        }
    }

    void typeRows(RowWriter &rows, Piece &piece) const
    {
        if (piece.plain) {
            // A line of output is about 16 times its row (480 bytes for 30 of a generated person).
            piece.output.reserve(piece.input.size() * 16);
            rows.plainRows(piece.output, piece.input, piece.firstLine, mMaxFieldBytes);
            return;
        }
        for (std::size_t i = 0; i < piece.rowCount; ++i)
            rows.row(piece.output, piece.rows[i]);
    }

    // What a piece gave goes out at once, so that a pipe sees its rows promptly: in one write of the
    // system where it can (standard output's buffer would cut it into several), after anything
    // already buffered there.
    void write(const Piece &piece)
    {
        std::string_view bytes = piece.output.view();
        if (mWriteError.load() != 0 || bytes.empty()) return;
        errno = 0;
        if (std::fflush(stdout) != 0) return mWriteError.store(errno != 0 ? errno : EIO);
        while (!bytes.empty()) {
            const ssize_t wrote = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
            if (wrote < 0 && errno == EINTR) continue;
            if (wrote <= 0) return mWriteError.store(wrote < 0 && errno != 0 ? errno : EIO);
            bytes.remove_prefix(static_cast<std::size_t>(wrote));
        }
    }

    static constexpr int SpinRounds = 4000;

    int mJobs;
    std::size_t mSlots = 1;
    std::unique_ptr<Piece[]> mPieces;
    std::vector<RowWriter> mWorkerWriters;
    std::vector<std::thread> mThreads;
    std::size_t mMaxFieldBytes = CsvLimits().maxFieldBytes;

    std::uint64_t mFilled = 0;             // pieces given, as the reading thread counts them
    std::atomic<std::uint64_t> mGiven = 0; // the same, for the workers
    std::atomic<std::uint64_t> mTaken = 0; // pieces a worker took
    std::atomic<std::uint64_t> mWritten = 0;
    std::atomic<bool> mWriting = false; // a worker writes pieces
    std::atomic<bool> mReaderWaiting = false;
    std::atomic<bool> mEnded = false;
    // What threads wait on (of the size the system waits on directly): pieces given and the end, for
    // the workers; pieces written, for the reading thread.
    std::atomic<unsigned> mSignal = 0;
    std::atomic<unsigned> mFreed = 0;
    std::atomic<int> mWriteError = 0;
    bool mRefused = false;
};

// About the bytes of rows handed to a worker at once, and read at once.
// Plain pieces are small, so that the lines of those in flight stay in the processors' caches until
// they are written (16 KiB of rows give about 256 KiB of lines); the CSV reader's rows go in larger
// ones, as it reads on this thread alone.
constexpr std::size_t PieceBytes = std::size_t(16) << 10;
constexpr std::size_t QuotedPieceBytes = std::size_t(64) << 10;
constexpr std::size_t ReadBytes = std::size_t(1) << 20;
// Rows with quotes go back to plain pieces after a run of this many bytes without one.
constexpr std::size_t PlainRun = std::size_t(4) << 10;
// A line without a line end yet beyond this goes to the CSV reader, which keeps only what a row keeps.
constexpr std::size_t LongLine = std::size_t(4) << 20;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The blocks the input is read into, used again once no piece holds them: the reading thread neither
// copies the rows into pieces nor fills fresh memory for every read.
class BlockPool {
  public:
    std::shared_ptr<Block> take(std::size_t size)
    {
        for (const std::shared_ptr<Block> &block : mBlocks)
            if (block.use_count() == 1 && block->capacity >= size) return block;
        for (std::shared_ptr<Block> &block : mBlocks)
            if (block.use_count() == 1) return block = make(size); // too small: replaced
        return mBlocks.emplace_back(make(size));
    }

  private:
    static std::shared_ptr<Block> make(std::size_t size)
    {
        // Room for the rest of a line or two beyond what the next read needs.
        auto block = std::make_shared<Block>();
        block->capacity = size + QuotedPieceBytes;
        block->bytes.reset(new char[block->capacity]);
        return block;
    }

    std::vector<std::shared_ptr<Block>> mBlocks;
};

int runCsv(const QString &path, int jobs)
{
    Input input(path);
    CsvLimits limits;
    limits.maxFields = Columns; // more are counted, and refused, but not kept
    PieceRunner runner(jobs);
    runner.setMaxFieldBytes(limits.maxFieldBytes);
    RowWriter here;           // rows read on this thread
    CsvReader quoted(limits); // rows with quotes, read in order on this thread
    bool inQuoted = false;

    BlockPool blocks;
    std::shared_ptr<Block> current; // read and not yet handed on: its bytes from pendingAt to pendingSize
    std::size_t pendingSize = 0;
    std::size_t pendingAt = 0;
    const auto pending = [&] { return std::string_view(current ? current->bytes.get() : "", pendingSize); };
    std::int64_t line = 1;
    bool atStart = true;
    bool afterCr = false; // the last byte handed on was a CR: an LF next ends no line of its own
    bool atEnd = false;

    // Hands on what is pending: runs of rows without quotes as plain pieces, the rest through the
    // CSV reader here, until that stands between rows again.
    auto handOn = [&]() -> bool {
        while (pendingAt < pendingSize || (atEnd && inQuoted)) {
            std::string_view rest = pending().substr(pendingAt);
            if (!inQuoted) {
                if (afterCr && rest.front() == '\n') { // the LF of a CR LF handed on before
                    ++pendingAt;
                    afterCr = false;
                    continue;
                }
                const std::size_t quote = rest.find('"');
                const std::string_view free = rest.substr(0, quote);
                std::size_t cut = free.find_last_of("\r\n");
                cut = cut == std::string_view::npos ? 0 : cut + 1;
                if (quote == std::string_view::npos && atEnd) cut = free.size();
                const bool longLine = cut == 0 && quote == std::string_view::npos && rest.size() > LongLine;
                if (cut == 0 && quote == std::string_view::npos && !longLine) return true; // more to come
                if (cut > 0) afterCr = false;
                for (std::size_t at = 0; at < cut;) {
                    // Whole lines, about PieceBytes of them (or one longer line), per piece.
                    std::size_t to = cut;
                    if (cut - at > PieceBytes) {
                        to = free.substr(at, PieceBytes).find_last_of("\r\n");
                        to = to != std::string_view::npos ? at + to + 1
                                                          : free.find_first_of("\r\n", at + PieceBytes);
                        to = to == std::string_view::npos ? cut : std::max(to, at + 1);
                        if (to < cut && free[to - 1] == '\r' && free[to] == '\n') ++to; // CR LF stays whole
                    }
                    Piece *piece = runner.take();
                    if (!piece) return false;
                    const std::string_view rows = free.substr(at, to - at);
                    piece->block = current;
                    piece->input = rows;
                    piece->firstLine = line;
                    piece->plain = true;
                    line += lineEnds(rows);
                    runner.give(*piece, here);
                    at = to;
                }
                if (cut > 0) afterCr = free[cut - 1] == '\r';
                pendingAt += cut;
                if (quote == std::string_view::npos && !longLine) continue;
                // A quote in the row that starts here (or a line longer than is kept): the reader takes
                // over. That row does not start with an LF, so a CR before it is of no account.
                quoted.restartAt(line, false);
                afterCr = false;
                inQuoted = true;
            }
            // Up to the line end after the next run of PlainRun bytes without a quote (or all that is
            // pending), until the reader stands between rows at the end of what it was fed: rows with
            // quotes here and there go on as plain pieces soon after, a file of quoted fields stays
            // with the reader in pieces of a read each.
            Piece *piece = runner.take();
            if (!piece) return false;
            piece->plain = false;
            while (inQuoted) {
                rest = pending().substr(pendingAt);
                if (rest.empty() && !atEnd) break;
                std::size_t from = 0; // where a run without a quote starts
                for (std::size_t quote = rest.find('"');
                     quote != std::string_view::npos && quote - from < PlainRun; quote = rest.find('"', from))
                    from = quote + 1;
                std::size_t feed = rest.size();
                if (from + PlainRun <= rest.size() || rest.find('"', from) != std::string_view::npos) {
                    const std::size_t lineEnd = rest.find_first_of("\r\n", from);
                    if (lineEnd != std::string_view::npos) feed = lineEnd + 1;
                }
                if (feed > QuotedPieceBytes) { // rows for one piece at a time
                    const std::size_t lineEnd = rest.find_first_of("\r\n", QuotedPieceBytes);
                    if (lineEnd != std::string_view::npos) feed = std::min(feed, lineEnd + 1);
                }
                quoted.feed(rest.substr(0, feed));
                pendingAt += feed;
                const bool last = atEnd && pendingAt == pendingSize;
                if (last) quoted.finish();
                // The rows go to a worker; each takes the place (and the room) of one read before.
                for (;;) {
                    if (piece->rowCount == piece->rows.size()) piece->rows.emplace_back();
                    if (!quoted.next(piece->rows[piece->rowCount])) break;
                    ++piece->rowCount;
                }
                if (last) {
                    inQuoted = false;
                } else if (quoted.atRowBoundary()) {
                    inQuoted = false;
                    line = quoted.line();
                    afterCr = quoted.afterCr();
                }
                if (feed >= QuotedPieceBytes) break; // the piece is full; the next one goes on
            }
            runner.give(*piece, here);
        }
        return true;
    };

    bool readFailed = false;
    while (!atEnd) {
        // What is left of the last read (part of a line) starts the next block.
        const std::size_t had = pendingSize - pendingAt;
        std::shared_ptr<Block> next = blocks.take(had + ReadBytes);
        if (had > 0) std::memcpy(next->bytes.get(), current->bytes.get() + pendingAt, had);
        current = std::move(next);
        pendingAt = 0;
        const long got = input.read(current->bytes.get() + had, ReadBytes);
        pendingSize = had + static_cast<std::size_t>(std::max(got, 0L));
        if (got < 0) {
            readFailed = true;
            break;
        }
        atEnd = got == 0;
        if (atStart) {
            // A byte order mark is left out; one not yet whole waits for more.
            if (pendingSize < ByteOrderMark.size() && !atEnd &&
                std::string_view(ByteOrderMark).substr(0, pendingSize) == pending())
                continue;
            if (pending().substr(0, ByteOrderMark.size()) == ByteOrderMark) pendingAt = ByteOrderMark.size();
            atStart = false;
        }
        if (!handOn()) break;
    }
    if (!runner.finish()) {
        reportLostOutput("numbers", runner.writeError());
        return ExitWriteFailed;
    }
    if (readFailed) {
        input.reportError();
        return ExitWriteFailed;
    }
    return runner.refused() ? ExitRefused : ExitOk;
}

// More threads than this would only wait for each other.
constexpr int MaxJobs = 256;

} // namespace

int runNumbers(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Vypíše čísla jména, psychiky a osudu a statistiku diagramu jména v JSON.");
    addPersonOptions(parser);
    parser.addOption({"csv",
                      "Soubor CSV se šesti sloupci (jméno, druhé jméno, příjmení, den, měsíc, rok); "
                      "- čte standardní vstup. Vypíše jeden objekt JSON na řádek.",
                      "soubor"});
    parser.addOption(
        {"jobs",
         "Počet vláken pro --csv (nejvýše " + QString::number(MaxJobs) +
             "); bez něj tolik, kolik procesorů smí program používat. 1 čte vše v jednom vlákně.",
         "počet"});
    if (const auto status = parseCommandLine(parser, arguments, "numbers")) return *status;
    int jobs = availableCores();
    if (parser.isSet("jobs")) {
        bool number = false;
        const int wanted = parser.value("jobs").toInt(&number);
        if (!number || wanted < 1 || wanted > MaxJobs) {
            std::fprintf(stderr, "zorvandel-cli numbers: --jobs chce celé číslo od 1 do %d.\n", MaxJobs);
            return ExitUsage;
        }
        if (!parser.isSet("csv")) {
            std::fprintf(stderr, "zorvandel-cli numbers: --jobs platí jen s --csv.\n");
            return ExitUsage;
        }
        jobs = wanted;
    }
    if (parser.isSet("csv")) {
        for (const char *option : {"first", "middle", "surname", "day", "month", "year"})
            if (parser.isSet(option)) {
                std::fprintf(stderr, "zorvandel-cli numbers: --csv a --%s nelze použít spolu.\n", option);
                return ExitUsage;
            }
        return runCsv(parser.value("csv"), std::min(jobs, MaxJobs));
    }

    // One person is typed into the record field by field, as the main window sees it.
    std::string storage[6];
    const TypingResult typed = typePerson(personFields(parser, storage));
    if (typed.refusal) {
        std::fprintf(stderr, "%s\n", typed.refusal->c_str());
        return ExitRefused;
    }
    StdoutBuffer out;
    NumbersLineWriter().write(out, typed.person);
    if (!out.flush()) {
        reportLostOutput("numbers", out.error());
        return ExitWriteFailed;
    }
    return ExitOk;
}

} // namespace zv::cli
