#pragma once
// The one writer of a person's HTML page, for the single page and for every page of a web site.
// The page is written block by block, each block appended to the file and the file closed again,
// with a step text and a progress value reported between the steps.
#include "diagram/model/diagram_stats.h"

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
    std::string siteDayText; // site page: the day in decimal
};

// What the diagram step gives: the counts, and whether "zvdiagram.bmp" in the data folder is now this
// name's picture. Counts alone stand for a picture written whenever the name has a letter.
struct DiagramPicture {
    DiagramPicture(DiagramStats counts = {}) : stats(counts), written(counts.total > 0) {}
    DiagramPicture(DiagramStats counts, bool pictureWritten) : stats(counts), written(pictureWritten) {}
    DiagramStats stats;
    bool written = false;
};

// Makes the diagram of a name and writes it as "zvdiagram.bmp" into the data folder.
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
    QString failedFile; // the file that could not be created or written; empty when ok
};

PageResult writePage(const PageJob &job, const DiagramStep &diagram, PageProgress &progress);

// A diagram step that writes the picture straight to the file beside the page, instead of the data
// folder's "zvdiagram.bmp" that the page then copies: for a batch, which writes each picture once.
using PictureStep = std::function<DiagramStats(const std::string &fullName, const std::string &birthDateText,
                                               const QString &pictureFile)>;
PageResult writePage(const PageJob &job, const PictureStep &picture, PageProgress &progress);

// CopyFile with overwriting: a source that cannot be read leaves the target alone; nothing is reported.
void copyFileOver(const QString &from, const QString &to);

// The message that stops an export at a file that cannot be written.
QString fileErrorMessage(const QString &path);

// The pauses that let the progress be seen, painting the windows as the server asks meanwhile; tests
// record them through Seam::exportPause instead of waiting.
void exportPause(int milliseconds);

} // namespace zv
