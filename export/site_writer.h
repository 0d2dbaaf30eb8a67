#pragma once
// The web site of a list of people: the checks of one person's fields, the list line, what a line
// gives for its page, the index page, and the writing of the whole site through the page writer.
#include "export/page_writer.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// The six fields of one person as typed, Windows-1250.
struct SiteFields {
    std::string firstName, surname, middleName, day, month, year;
};

struct SiteMessage {
    const char *caption; // UTF-8
    const char *text;    // UTF-8
    friend bool operator==(const SiteMessage &a, const SiteMessage &b);
};
namespace site_messages {
extern const SiteMessage NoName;
extern const SiteMessage WrongLetters;
extern const SiteMessage WrongDate;
extern const SiteMessage EmptyList;
extern const SiteMessage NoFolder;
extern const SiteMessage Reinstall;
extern const SiteMessage NotImplemented;
} // namespace site_messages

// What adding a person gives: the messages in the order they are shown, and the list line when none
// was due. A name field with a character outside the letter table is emptied in fields.
struct SiteAddResult {
    std::vector<SiteMessage> messages;
    std::optional<std::string> entry;
};
SiteAddResult checkSitePerson(SiteFields &fields);

// Each character one of the letter table's.
bool onlyTableLetters(std::string_view name);
// "X", or a number from 1 to the maximum written without leading zeros or other characters.
bool validDatePart(std::string_view text, int maximum);
// The names part, ", ", the date part; empty date fields must already be "X".
std::string listEntry(const SiteFields &fields);

// The list's order: alphabetical as in Czech, without regard to case.
bool listEntryLess(std::string_view a, std::string_view b);

// One person of a site, taken apart from its list line.
struct SitePerson {
    std::string pageName;
    int day = 0;
    int month = 0;
    int year = 0;
    int nameNumber = 0;
    int psycheNumber = 0;
    int destinyNumber = 0;
    std::string dateText;
};
SitePerson sitePersonOf(std::string_view listLine);
// What the page writer gets for that person.
PageJob sitePageJob(const SitePerson &person, const QString &siteFolder);

std::string indexHead();
std::string indexRow(const SitePerson &person);
std::string indexTail(std::string_view webAddress);

// The steps of a site that are not the writer's own: the progress bar, the pauses and the pages.
class SiteProgress {
  public:
    virtual ~SiteProgress() = default;
    virtual void progress(int value) { (void)value; }
    virtual void pause(int milliseconds) { (void)milliseconds; }
    // After each person: the windows are repainted before the pause.
    virtual void repaint() {}
    virtual PageResult runPage(const PageJob &job) = 0;
};

struct SiteResult {
    bool ok = false; // index.htm and every page written
    QString siteFolder;
    QString indexPath;
    QString failedIndex; // what stopped the site: index.htm (or its folder), a picture; empty otherwise
    std::vector<QString> failedPages;   // pages that could not be written; their rows are in the index
    std::vector<FileResult> pageErrors; // why, page by page
    FileResult error;                   // the same with its reason
};

// chosenFolder + "/Zorvandel WWW".
QString siteFolderOf(const QString &chosenFolder);

// The site below chosenFolder + "/Zorvandel WWW", the lines in the list's order, replaced file by file:
// the two pictures copied from the data folder, each page whole, index.htm last. A picture that
// cannot be copied stops the site as the index does. The file system is synced once, at the end.
SiteResult writeSite(const QString &chosenFolder, const std::vector<std::string> &lines,
                     std::string_view webAddress, SiteProgress &progress);

// The two pictures of a site that the installation leaves in the data folder.
inline constexpr const char *SiteBackgroundPicture = "zvpozadi.gif";
inline constexpr const char *SiteTitlePicture = "zvnadpis.gif";
bool sitePicturesPresent();

} // namespace zv
