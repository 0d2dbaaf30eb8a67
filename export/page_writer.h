#pragma once
// The one writer of a person's HTML page, for the single page and for every page of a web site.
// The page is made block by block, with a step text and a progress value reported between the steps,
// into a file that replaces the earlier page only once it is whole.
#include "diagram/model/diagram_stats.h"
#include "platform/output_file.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <string>
#include <string_view>

namespace zv {

// The values a page is made of, Windows-1250.
struct PageData {
    std::string fullName;
    std::string birthDateText;
    std::string nameNumberText;
    std::string psycheNumberText;
    std::string destinyNumberText;
    std::string dayText; // the day as typed: the psyche heading and the key of its text
};

// &, <, > and the double quote as entities; every other byte stays.
std::string escapeHtml(std::string_view text);
// A name as a folder or file name: "/" and "\" become "_", so a name never reaches outside its folder.
std::string fileNameOf(std::string_view name);
// A Windows-1250 text as the file system's name (UTF-8 on disk).
QString pathText(std::string_view text);

// The page's blocks as they go into the file: Windows-1250, CR LF line ends.
std::string pageHead(const PageData &page);
std::string pageNumbers(const PageData &page);
std::string pageStatistics(const DiagramStats &stats);
std::string pageNameBlock(const PageData &page);
std::string pagePsycheBlock(const PageData &page);
std::string pageDestinyBlock(const PageData &page);

// What one page needs. The number texts "0" of a site page stand for "X".
struct PageJob {
    PageData page; // dayText is filled by the writer from one of the two below
    bool siteMode = false;
    QString installFolder;   // single page: the folder that receives "Html"
    std::string mainDayText; // single page: the day field of the main window
    QString siteFolderPath;  // site page: the site folder
    OutputFolder siteFolder; // site page: the site folder as the site holds it open, when it does
    std::string siteDayText; // site page: the day in decimal
};

// What the diagram step gives: the counts, and the picture that goes beside the page. The picture is
// either its file's bytes, or, from a diagram window, "zvdiagram.bmp" in the data folder, which the
// window has just written for this name. Counts alone stand for a picture written there whenever the
// name has a letter.
struct DiagramPicture {
    DiagramPicture(DiagramStats counts = {}) : stats(counts), written(counts.total > 0) {}
    DiagramPicture(DiagramStats counts, bool pictureWritten) : stats(counts), written(pictureWritten) {}
    DiagramPicture(DiagramStats counts, QByteArray file)
        : stats(counts), written(!file.isEmpty()), bitmapFile(std::move(file))
    {
    }
    DiagramStats stats;
    bool written = false;
    QByteArray bitmapFile; // empty: copied from the data folder when written
};

// Makes the diagram of a name: writes it as "zvdiagram.bmp" into the data folder, or hands back the
// picture's bytes.
using DiagramStep =
    std::function<DiagramPicture(const std::string &fullName, const std::string &birthDateText)>;

// What the writer tells while it works. The texts are the step texts the user sees.
class PageProgress {
  public:
    virtual ~PageProgress() = default;
    virtual void stepText(const QString &text) { (void)text; }
    virtual void progress(int value) { (void)value; }
    virtual void pause(int milliseconds) { (void)milliseconds; }
};

struct PageResult {
    bool ok = false;
    QString pageFolder;
    QString pagePath;   // the page file, also when it could not be written
    QString failedFile; // the file or folder that could not be made or written; empty when ok
    FileResult error;   // what failed, and why
};

// The page, written whole: it takes the place of an earlier page only once complete, and its picture
// is in place before it. Nothing is synced here; whoever reports the page as done syncs once.
PageResult writePage(const PageJob &job, const DiagramStep &diagram, PageProgress &progress);

// The message that stops an export at a file that cannot be written.
QString fileErrorMessage(const QString &path);
// The same, with the reason.
QString fileErrorMessage(const FileResult &error);

// The pauses that let the progress be seen, painting the windows as the server asks meanwhile; tests
// record them through Seam::exportPause instead of waiting.
void exportPause(int milliseconds);

} // namespace zv
