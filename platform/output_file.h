#pragma once
// The one way the program writes a file a user keeps: pages, sites, pictures, PNG and PDF files.
//
// A file is written in its folder, opened once, under a temporary name made there exclusively and
// without following links; every write and the close are checked, and only a complete file takes
// the final name. Whatever fails, the temporary file goes and the earlier file stays as it was.
// A link, FIFO, device or folder where the program creates a folder or writes a file is refused
// and named, never followed and never opened in a way that could block. No file is synced on its
// own: an export syncs its file system once, before it reports success.
#include <QByteArrayView>
#include <QString>

#include <memory>

namespace zv {

// What writing gave: success, or the file or folder at fault and why.
struct FileResult {
    QString path;   // absolute
    QString reason; // for the user, in Czech; empty on success
    int error = 0;  // the system's error number, or 0 for a refusal

    bool ok() const { return reason.isEmpty(); }
    static FileResult failure(const QString &path, int error);
    static FileResult refusal(const QString &path, const QString &reason);
};

// "soubor „PATH“ nelze zapsat: REASON." style text for a CLI line or a message box.
QString fileResultText(const FileResult &result);

// A folder to write in, held open. Copies share the one open folder.
class OutputFolder {
  public:
    OutputFolder() = default;

    // A folder the user chose: a link there is the user's choice and is followed. It must exist.
    static OutputFolder open(const QString &path, FileResult *result);
    // The same, created with its missing parents first (a folder named on the command line).
    static OutputFolder openOrMake(const QString &path, FileResult *result);

    // A folder the program makes inside this one, made when missing. Anything but a folder there
    // (a link, a FIFO, a file) is refused.
    OutputFolder subfolder(const QString &name, FileResult *result) const;

    bool isOpen() const { return mFd != nullptr; }
    const QString &path() const { return mPath; }
    QString filePath(const QString &name) const;
    int handle() const;

    // The whole file `name` in this folder, replaced only once complete.
    FileResult write(const QString &name, QByteArrayView bytes) const;
    // The file `name` as a copy of sourcePath, which must be a regular file.
    FileResult copy(const QString &name, const QString &sourcePath) const;
    // One sync of the file system this folder is on.
    FileResult sync() const;

  private:
    struct Handle;
    std::shared_ptr<Handle> mFd;
    QString mPath;
};

// One file written in parts, or by a writer that opens files by name (Qt's PDF printer).
class OutputFile {
  public:
    OutputFile(OutputFolder folder, QString name);
    ~OutputFile(); // a file neither committed nor cancelled is cancelled
    OutputFile(const OutputFile &) = delete;
    OutputFile &operator=(const OutputFile &) = delete;

    // Checks the final name (absent or a regular file) and makes the temporary file.
    FileResult open();
    FileResult write(QByteArrayView bytes);
    // The temporary file by its absolute name, while open.
    QString temporaryPath() const;
    QString finalPath() const { return mFolder.filePath(mName); }
    // Closes, checks that the file was made whole, and renames it over the final name.
    FileResult commit();
    // Removes the temporary file; the final name stays as it was.
    void cancel();

  private:
    FileResult failed(int error);
    OutputFolder mFolder;
    QString mName;
    QString mTemporary;
    int mFd = -1;
    FileResult mError; // the first failure of a write
};

// A file at a path the user chose ("Uložit jako", --out, --png): its folder is followed, the file
// itself must be a regular file or absent. Synced to its file system when `sync` is set.
FileResult writeFileAt(const QString &path, QByteArrayView bytes, bool sync = true);
// The folder of such a path, opened; name gets the file's name.
OutputFolder openFolderOf(const QString &path, QString *name, FileResult *result);

} // namespace zv
