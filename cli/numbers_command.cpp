#include "cli/checked_output.h"
#include "cli/command_line.h"
#include "cli/commands.h"
#include "cli/csv_reader.h"
#include "cli/numbers_line.h"
#include "cli/person_input.h"

#include <QCommandLineParser>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace zv::cli {
namespace {

constexpr std::size_t ReadChunk = std::size_t(1) << 16;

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

class CsvRun {
  public:
    // The row's output line; false when it was refused.
    bool process(const CsvRow &row)
    {
        if (!row.error.empty()) return refuse(row, row.error);
        if (row.fieldCount != Columns)
            return refuse(row, "Řádek nemá šest sloupců (má jich " + std::to_string(row.fieldCount) + ").");
        const PersonFields fields{row.fields[0], row.fields[1], row.fields[2],
                                  row.fields[3], row.fields[4], row.fields[5]};
        if (!typeAtOnce(fields, mPerson, mRefusal)) return refuse(row, mRefusal);
        mWriter.write(mOut, mPerson);
        return true;
    }

    StdoutBuffer &out() { return mOut; }

  private:
    bool refuse(const CsvRow &row, const std::string &words)
    {
        mWriter.writeError(mOut, row.line, words);
        return false;
    }

    StdoutBuffer mOut;
    NumbersLineWriter mWriter;
    TypedPerson mPerson;
    std::string mRefusal;
};

int runCsv(const QString &path)
{
    Input input(path);
    auto run = std::make_unique<CsvRun>();
    CsvLimits limits;
    limits.maxFields = Columns; // more are counted, and refused, but not kept
    CsvReader reader(limits);
    CsvRow row;
    std::unique_ptr<char[]> chunk(new char[ReadChunk]);
    int status = ExitOk;
    bool more = true;
    while (more) {
        const long got = input.read(chunk.get(), ReadChunk);
        if (got < 0) {
            run->out().flush();
            input.reportError();
            return ExitWriteFailed;
        }
        if (got == 0) {
            reader.finish();
            more = false;
        } else {
            reader.feed({chunk.get(), static_cast<std::size_t>(got)});
        }
        while (reader.next(row))
            if (!run->process(row)) status = ExitRefused;
        // What a chunk gave goes out before the next is read, so that a pipe sees its rows promptly.
        if (!run->out().flush()) {
            reportLostOutput("numbers", run->out().error());
            return ExitWriteFailed;
        }
    }
    return status;
}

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
    if (const auto status = parseCommandLine(parser, arguments, "numbers")) return *status;
    if (parser.isSet("csv")) {
        for (const char *option : {"first", "middle", "surname", "day", "month", "year"})
            if (parser.isSet(option)) {
                std::fprintf(stderr, "zorvandel-cli numbers: --csv a --%s nelze použít spolu.\n", option);
                return ExitUsage;
            }
        return runCsv(parser.value("csv"));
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
