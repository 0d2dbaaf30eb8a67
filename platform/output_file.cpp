#include "platform/output_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zv {

namespace {

QString reasonOf(int error)
{
    switch (error) {
    case ENOSPC:
        return QStringLiteral("na disku není místo");
    case EFBIG:
        return QStringLiteral("soubor by byl větší, než disk dovolí");
    case EDQUOT:
        return QStringLiteral("je překročena kvóta disku");
    case EACCES:
    case EPERM:
        return QStringLiteral("přístup byl odepřen");
    case EROFS:
        return QStringLiteral("disk je jen pro čtení");
    case ENOENT:
        return QStringLiteral("složka neexistuje");
    case ENOTDIR:
        return QStringLiteral("v cestě stojí něco jiného než složka");
    case EIO:
        return QStringLiteral("chyba čtení nebo zápisu na disk");
    default:
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

// What stands under a name that is not a regular file, as the user is told it.
QString kindOf(mode_t mode)
{
    if (S_ISLNK(mode)) return QStringLiteral("je to symbolický odkaz");
    if (S_ISFIFO(mode)) return QStringLiteral("je to pojmenovaná roura");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("je to zařízení");
    if (S_ISDIR(mode)) return QStringLiteral("je to složka");
    if (S_ISSOCK(mode)) return QStringLiteral("je to soket");
    return QStringLiteral("není to obyčejný soubor");
}

QByteArray encoded(const QString &name)
{
    return QFile::encodeName(name);
}

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool writeAll(int fd, const char *data, qsizetype size, int &error)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errno;
            return false;
        }
        if (n == 0) {
            error = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// A name inside a folder that a file may take: absent, or a regular file (its mode is kept).
FileResult checkFileName(int folder, const QString &name, const QString &path, mode_t *mode)
{
    struct stat st {};
    if (::fstatat(folder, encoded(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return {};
        return FileResult::failure(path, errno);
    }
    if (!S_ISREG(st.st_mode)) return FileResult::refusal(path, kindOf(st.st_mode));
    if (mode) *mode = st.st_mode & 07777;
    return {};
}

} // namespace

FileResult FileResult::failure(const QString &path, int error)
{
    return FileResult{path, reasonOf(error), error};
}

FileResult FileResult::refusal(const QString &path, const QString &reason)
{
    return FileResult{path, reason, 0};
}

QString fileResultText(const FileResult &result)
{
    return QStringLiteral("soubor %1 nelze zapsat: %2.").arg(result.path, result.reason);
}

struct OutputFolder::Handle {
    explicit Handle(int descriptor) : fd(descriptor) {}
    ~Handle() { ::close(fd); }
    int fd;
};

OutputFolder OutputFolder::open(const QString &path, FileResult *result)
{
    OutputFolder folder;
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const int fd = ::open(encoded(absolute).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if (error == ENOTDIR && ::stat(encoded(absolute).constData(), &st) == 0)
            *result = FileResult::refusal(absolute, kindOf(st.st_mode));
        else
            *result = FileResult::failure(absolute, error);
        return folder;
    }
    folder.mFd = std::make_shared<Handle>(fd);
    folder.mPath = absolute;
    *result = {};
    return folder;
}

OutputFolder OutputFolder::openOrMake(const QString &path, FileResult *result)
{
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QDir().mkpath(absolute); // what is missing or not a folder shows when it is opened
    return open(absolute, result);
}

OutputFolder OutputFolder::subfolder(const QString &name, FileResult *result) const
{
    OutputFolder folder;
    const QString path = filePath(name);
    const QByteArray n = encoded(name);
    if (::mkdirat(handle(), n.constData(), 0777) != 0 && errno != EEXIST) {
        *result = FileResult::failure(path, errno);
        return folder;
    }
    const int fd =
        ::openat(handle(), n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        struct stat st {};
        if ((error == ELOOP || error == ENOTDIR) &&
            ::fstatat(handle(), n.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            // A plain file is no folder, as for mkdir; anything else is not what it seems.
            *result = S_ISREG(st.st_mode) ? FileResult{path, QStringLiteral("není to složka"), ENOTDIR}
                                          : FileResult::refusal(path, kindOf(st.st_mode));
        else
            *result = FileResult::failure(path, error);
        return folder;
    }
    folder.mFd = std::make_shared<Handle>(fd);
    folder.mPath = path;
    *result = {};
    return folder;
}

QString OutputFolder::filePath(const QString &name) const
{
    return joined(mPath, name);
}

int OutputFolder::handle() const
{
    return mFd ? mFd->fd : -1;
}

FileResult OutputFolder::write(const QString &name, QByteArrayView bytes) const
{
    OutputFile file(*this, name);
    if (FileResult r = file.open(); !r.ok()) return r;
    if (FileResult r = file.write(bytes); !r.ok()) return r;
    return file.commit();
}

FileResult OutputFolder::copy(const QString &name, const QString &sourcePath) const
{
    // Never blocks on a FIFO or a device in the source's place, and takes only a regular file.
    const int source = ::open(encoded(sourcePath).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (source < 0) return FileResult::failure(sourcePath, errno);
    struct stat st {};
    if (::fstat(source, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = errno;
        ::close(source);
        return S_ISREG(st.st_mode) ? FileResult::failure(sourcePath, error)
                                   : FileResult::refusal(sourcePath, kindOf(st.st_mode));
    }
    OutputFile file(*this, name);
    FileResult result = file.open();
    char buffer[64 * 1024];
    while (result.ok()) {
        const ssize_t n = ::read(source, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = FileResult::failure(sourcePath, errno);
            break;
        }
        if (n == 0) break;
        result = file.write(QByteArrayView(buffer, n));
    }
    ::close(source);
    if (!result.ok()) return result; // the file cancels itself
    return file.commit();
}

FileResult OutputFolder::sync() const
{
    if (::syncfs(handle()) != 0) return FileResult::failure(mPath, errno);
    return {};
}

OutputFile::OutputFile(OutputFolder folder, QString name) : mFolder(std::move(folder)), mName(std::move(name))
{
}

OutputFile::~OutputFile()
{
    cancel();
}

FileResult OutputFile::failed(int error)
{
    if (mError.ok()) mError = FileResult::failure(finalPath(), error);
    return mError;
}

FileResult OutputFile::open()
{
    mode_t mode = 0;
    bool existing = false;
    {
        mode_t found = 0;
        if (FileResult r = checkFileName(mFolder.handle(), mName, finalPath(), &found); !r.ok())
            return mError = r;
        existing = found != 0;
        mode = found;
    }
    const QByteArray base = encoded(QLatin1Char('.') + mName + QStringLiteral(".zv-"));
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray candidate = base;
        for (int i = 0; i < 8; ++i)
            candidate += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        const int fd = ::openat(mFolder.handle(), candidate.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return failed(errno);
        mFd = fd;
        mTemporary = QFile::decodeName(candidate);
        // A replaced file keeps its permissions; a new one has those the umask gives.
        if (existing) ::fchmod(mFd, mode);
        return {};
    }
    return failed(EEXIST);
}

FileResult OutputFile::write(QByteArrayView bytes)
{
    if (mFd < 0) return mError.ok() ? failed(EBADF) : mError;
    if (!mError.ok()) return mError;
    int error = 0;
    if (!writeAll(mFd, bytes.data(), bytes.size(), error)) return failed(error);
    return {};
}

QString OutputFile::temporaryPath() const
{
    return mTemporary.isEmpty() ? QString() : mFolder.filePath(mTemporary);
}

FileResult OutputFile::commit()
{
    if (mFd < 0 && mTemporary.isEmpty()) return mError.ok() ? failed(EBADF) : mError;
    if (mFd >= 0) {
        const int fd = mFd;
        mFd = -1;
        if (::close(fd) != 0 && mError.ok()) failed(errno);
    }
    if (!mError.ok()) {
        cancel();
        return mError;
    }
    // A planted name that came while the file was written is refused, not replaced.
    if (FileResult r = checkFileName(mFolder.handle(), mName, finalPath(), nullptr); !r.ok()) {
        mError = r;
        cancel();
        return r;
    }
    if (::renameat(mFolder.handle(), encoded(mTemporary).constData(), mFolder.handle(),
                   encoded(mName).constData()) != 0) {
        failed(errno);
        cancel();
        return mError;
    }
    mTemporary.clear();
    return {};
}

void OutputFile::cancel()
{
    if (mFd >= 0) {
        ::close(mFd);
        mFd = -1;
    }
    if (!mTemporary.isEmpty()) {
        ::unlinkat(mFolder.handle(), encoded(mTemporary).constData(), 0);
        mTemporary.clear();
    }
}

OutputFolder openFolderOf(const QString &path, QString *name, FileResult *result)
{
    const QFileInfo info(path);
    *name = info.fileName();
    if (name->isEmpty()) {
        *result = FileResult::refusal(info.absoluteFilePath(), QStringLiteral("je to složka"));
        return {};
    }
    OutputFolder folder = OutputFolder::open(info.absolutePath(), result);
    if (!result->ok()) result->path = info.absoluteFilePath(); // named as the user chose it
    return folder;
}

FileResult writeFileAt(const QString &path, QByteArrayView bytes, bool sync)
{
    QString name;
    FileResult result;
    const OutputFolder folder = openFolderOf(path, &name, &result);
    if (!result.ok()) return result;
    result = folder.write(name, bytes);
    if (result.ok() && sync) result = folder.sync();
    return result;
}

} // namespace zv
