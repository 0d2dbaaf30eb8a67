#pragma once
// What the fault tests need to make a disk misbehave: folders that cannot be written even by root,
// a disk that is full after a few bytes, and a look at a folder's contents.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <csignal>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace faults {

// Root passes over file modes. A test that runs as root gives up the capabilities that let it, for
// itself and every program it starts, so that a folder of mode 0555 is read-only here as it is for
// a user. False when the modes still do not hold.
inline bool honourFileModes()
{
    if (::geteuid() == 0) {
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            ::prctl(PR_CAPBSET_DROP, cap, 0, 0, 0);
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) != 0) return false;
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
            data[cap / 32].effective &= ~(1u << (cap % 32));
            data[cap / 32].permitted &= ~(1u << (cap % 32));
            data[cap / 32].inheritable &= ~(1u << (cap % 32));
        }
        if (::syscall(SYS_capset, &header, data) != 0) return false;
    }
    // Prove it on a folder of our own.
    const QString probe = QDir::tempPath() + QStringLiteral("/zv-faults-probe-%1").arg(::getpid());
    QDir().mkpath(probe);
    ::chmod(QFile::encodeName(probe).constData(), 0555);
    QFile file(probe + QStringLiteral("/x"));
    const bool refused = !file.open(QIODevice::WriteOnly);
    ::chmod(QFile::encodeName(probe).constData(), 0755);
    QFile::remove(probe + QStringLiteral("/x"));
    QDir().rmdir(probe);
    return refused;
}

inline void setMode(const QString &path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// A disk that takes only `bytes` more bytes into any one file, while the object lives: writes past
// that fail with EFBIG instead of ending the process.
class FullDisk {
  public:
    explicit FullDisk(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &mPrevious);
        mPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, mPrevious.rlim_max};
        mActive = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &mPrevious);
        std::signal(SIGXFSZ, mPreviousHandler);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;
    bool active() const { return mActive; }

  private:
    rlimit mPrevious{};
    void (*mPreviousHandler)(int) = nullptr;
    bool mActive = false;
};

// Every file and folder below a folder, relative to it, sorted.
inline QStringList everythingBelow(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    names.sort();
    return names;
}

} // namespace faults
