#include "export/site_writer.h"

#include "core/cp1250.h"
#include "core/letter_values.h"
#include "core/reduction.h"
#include "platform/czech_order.h"
#include "platform/data_folder.h"

#include <QFileInfo>

#include <cstring>

namespace zv {

namespace {

std::string cp(const char *utf8)
{
    return cp1250::fromUtf8(utf8);
}

void appendLine(std::string &out, int indent, std::initializer_list<std::string_view> pieces)
{
    out.append(static_cast<std::size_t>(indent), ' ');
    for (std::string_view piece : pieces)
        out += piece;
    out += "\r\n";
}

std::string withoutSpaces(std::string_view word)
{
    std::string out;
    for (char c : word)
        if (c != ' ') out += c;
    return out;
}

} // namespace

bool operator==(const SiteMessage &a, const SiteMessage &b)
{
    return std::strcmp(a.caption, b.caption) == 0 && std::strcmp(a.text, b.text) == 0;
}

namespace site_messages {
const SiteMessage NoName{"Chyba !", "Není uvedeno žádné jméno. Nemá smysl vytvářet stránku beze jména."};
const SiteMessage WrongLetters{
    "Chybné údaje.", "V polích se jmény jsou nesprávné znaky. Vyplňujte prosím pouze česká písmena."};
const SiteMessage WrongDate{"Chyba !", "Uvedli jste špatné údaje v polích s datem. Zkuste to znovu."};
const SiteMessage EmptyList{"Neúplné údaje",
                            "Nejsou uvedena žádná jména v seznamu. Nemůžu vytvořit webovou stránku."};
const SiteMessage NoFolder{"Neúplné údaje", "Nebyla zvolena složka, do které se má vytvořit webová stránka"};
const SiteMessage Reinstall{"Doporučení reinstalace.", "Přeinstalujte prosím tento program, při běhu došlo k "
                                                       "chybě, která brání pokračování programu."};
const SiteMessage NotImplemented{"Pracuje se...", "Tato možnost ještě není implementována."};
} // namespace site_messages

bool onlyTableLetters(std::string_view name)
{
    for (char c : name) {
        bool found = false;
        for (const auto &row : letterValueTable)
            for (const char *cell : row)
                if (cell[0] == c && cell[0] != '\0') found = true;
        if (!found) return false;
    }
    return true;
}

bool validDatePart(std::string_view text, int maximum)
{
    if (text == "X") return true;
    const int n = textToInt(text);
    return n >= 1 && n <= maximum && std::to_string(n) == text;
}

std::string listEntry(const SiteFields &f)
{
    std::string names;
    if (f.firstName.empty() && f.middleName.empty())
        names = f.surname;
    else if (f.firstName.empty())
        names = f.middleName + ' ' + f.surname;
    else
        names = f.firstName + ' ' + f.middleName + ' ' + f.surname;
    return names + ", " + f.day + '.' + f.month + '.' + f.year;
}

SiteAddResult checkSitePerson(SiteFields &f)
{
    SiteAddResult result;
    bool failed = false;
    if (f.firstName.empty() && f.surname.empty() && f.middleName.empty()) {
        result.messages.push_back(site_messages::NoName);
        failed = true;
    }
    bool emptied = false;
    for (std::string *name : {&f.firstName, &f.surname, &f.middleName}) {
        if (!onlyTableLetters(*name)) {
            name->clear();
            emptied = true;
        }
    }
    if (emptied) {
        result.messages.push_back(site_messages::WrongLetters);
        failed = true;
    }
    for (std::string *part : {&f.day, &f.month, &f.year})
        if (part->empty()) part->assign(1, 'X');
    std::string entry = listEntry(f);
    if (!validDatePart(f.day, 31) || !validDatePart(f.month, 12) || !validDatePart(f.year, 10000)) {
        result.messages.push_back(site_messages::WrongDate);
        failed = true;
    }
    if (!failed) result.entry = std::move(entry);
    return result;
}

bool listEntryLess(std::string_view a, std::string_view b)
{
    const int order = czechCompare(pathText(a), pathText(b));
    if (order != 0) return order < 0;
    return a < b; // lines that differ only in case keep one order
}

SitePerson sitePersonOf(std::string_view line)
{
    SitePerson p;
    const std::size_t comma = line.rfind(',');
    const std::string_view names = comma == std::string_view::npos ? line : line.substr(0, comma);
    std::string_view date = comma == std::string_view::npos ? std::string_view() : line.substr(comma + 1);
    if (!date.empty() && date.front() == ' ') date.remove_prefix(1);
    p.dateText.assign(date);

    std::string_view parts[3];
    std::string_view rest = date;
    for (int i = 0; i < 2; ++i) {
        const std::size_t dot = rest.find('.');
        parts[i] = rest.substr(0, dot);
        rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
    }
    parts[2] = rest;
    p.day = textToInt(parts[0]);
    p.month = textToInt(parts[1]);
    p.year = textToInt(parts[2]);

    std::string_view words[3];
    const std::size_t space = names.find(' ');
    words[0] = names.substr(0, space);
    if (space != std::string_view::npos) {
        const std::string_view after = names.substr(space + 1);
        const std::size_t second = after.find(' ');
        if (second == std::string_view::npos) {
            words[2] = after;
        } else {
            words[1] = after.substr(0, second);
            words[2] = after.substr(second + 1);
        }
    }
    const std::string first = withoutSpaces(words[0]);
    const std::string middle = withoutSpaces(words[1]);
    const std::string last = withoutSpaces(words[2]);

    p.nameNumber = reduceNumber(reduceNumber(nameSum(first)) + reduceNumber(nameSum(last)) +
                                reduceNumber(nameSum(middle)));
    p.psycheNumber = reduceNumber(p.day);
    const std::string digits = std::to_string(p.day) + std::to_string(p.month) + std::to_string(p.year);
    p.destinyNumber = reduceNumber(textToInt(digits));

    p.pageName = first + ' ' + middle + ' ' + last;
    for (;;) {
        const std::size_t firstSpace = p.pageName.find(' ');
        if (firstSpace == std::string::npos || firstSpace + 2 < p.pageName.size()) break;
        p.pageName.pop_back();
    }
    return p;
}

PageJob sitePageJob(const SitePerson &person, const QString &siteFolder)
{
    PageJob job;
    job.page.fullName = person.pageName;
    job.page.birthDateText = person.dateText;
    job.page.nameNumberText = std::to_string(person.nameNumber);
    job.page.psycheNumberText = std::to_string(person.psycheNumber);
    job.page.destinyNumberText = std::to_string(person.destinyNumber);
    job.siteMode = true;
    job.siteFolderPath = siteFolder + QLatin1Char('/');
    job.siteDayText = std::to_string(person.day);
    return job;
}

std::string indexHead()
{
    static const std::string head = [] {
        std::string out;
        appendLine(out, 0, {R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Final//CZ">)"});
        appendLine(out, 0, {"<HTML>"});
        appendLine(out, 0, {"<HEAD>"});
        appendLine(out, 4, {R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html;charset=windows-1250">)"});
        appendLine(out, 4, {cp("<TITLE>Numerologické charakteristiky</TITLE>")});
        appendLine(out, 0, {"</HEAD>"});
        appendLine(out, 0,
                   {R"(<BODY TEXT="White" LINK="Black" TOPMARGIN="0" BOTTOMMARGIN="0" RIGHTMARGIN="0" )"
                    R"(LEFTMARGIN="0" BACKGROUND="zvpozadi.gif">)"});
        appendLine(out, 0, {R"(<BASEFONT FACE="serif" SIZE="5" COLOR="Yellow">)"});
        appendLine(out, 0, {R"(<CENTER><IMG SRC="zvnadpis.gif" ALIGN="texttop" USEMAP="#nadpis"></CENTER>)"});
        appendLine(out, 0, {"<BR><BR><BR><BR><BR><BR><BR><BR>"});
        appendLine(out, 0,
                   {cp(R"(<CENTER><B><FONT FACE="Times New Roman" SIZE="5" COLOR="Red">Odkazy na )"
                       R"(charakteristiky jmen:</FONT></B></CENTER>)")});
        appendLine(out, 0, {R"(<CENTER><TABLE WIDTH="80%">)"});
        return out;
    }();
    return head;
}

std::string indexRow(const SitePerson &person)
{
    static const std::string born = cp(R"(TARGET="_blank" TITLE="Datum narození:)");
    const std::string name = escapeHtml(person.pageName);
    const std::string file = escapeHtml(fileNameOf(person.pageName));
    std::string out;
    appendLine(out, 3, {"<TR>"});
    appendLine(out, 6,
               {R"(<TD ALIGN="center" WIDTH="33%"><A HREF=")", file, "/", file, ".htm", "\"", " ", born, " ",
                escapeHtml(person.dateText), R"("><FONT COLOR="White">)", name, "</FONT></A>"});
    appendLine(out, 6, {"</TD>"});
    appendLine(out, 3, {"</TR>"});
    return out;
}

std::string indexTail(std::string_view webAddress)
{
    std::string out;
    appendLine(out, 0, {"</TABLE>"});
    appendLine(out, 0, {"</CENTER>"});
    appendLine(out, 0, {R"(<MAP  NAME="nadpis">)"});
    appendLine(out, 0,
               {R"(<AREA SHAPE="RECT" COORDS="25,15,420,45" HREF=")", escapeHtml(webAddress),
                R"(" TARGET="_blank" >)"});
    appendLine(out, 0, {"</MAP>"});
    appendLine(out, 0, {"</BODY>"});
    appendLine(out, 0, {"</HTML>"});
    appendLine(out, 0, {});
    return out;
}

bool sitePicturesPresent()
{
    enterDataFolder(); // made when missing
    const QString folder = dataFolder() + QLatin1Char('/');
    return QFileInfo(folder + QLatin1String(SiteBackgroundPicture)).isFile() &&
           QFileInfo(folder + QLatin1String(SiteTitlePicture)).isFile();
}

QString siteFolderOf(const QString &chosenFolder)
{
    QString folder = chosenFolder;
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + QStringLiteral("Zorvandel WWW");
}

SiteResult writeSite(const QString &chosenFolder, const std::vector<std::string> &lines,
                     std::string_view webAddress, SiteProgress &progress)
{
    SiteResult result;
    result.siteFolder = siteFolderOf(chosenFolder);
    result.indexPath = result.siteFolder + QStringLiteral("/index.htm");
    const auto stopped = [&result](const FileResult &error) {
        result.error = error;
        result.failedIndex = error.path;
        return result;
    };

    // The chosen folder is the user's and may be a link; "Zorvandel WWW" in it is the program's.
    FileResult error;
    const OutputFolder chosen = OutputFolder::open(chosenFolder, &error);
    const OutputFolder site =
        chosen.isOpen() ? chosen.subfolder(QStringLiteral("Zorvandel WWW"), &error) : OutputFolder();
    // The index is made beside the pages and takes its name last, once every page it links is there.
    OutputFile index(site, QStringLiteral("index.htm"));
    if (site.isOpen()) error = index.open();
    if (!error.ok()) {
        // A folder not made (not refused) shows as the index that cannot be written there.
        if (error.error != 0) error.path = result.indexPath;
        progress.progress(5);
        return stopped(error);
    }
    for (const char *picture : {SiteBackgroundPicture, SiteTitlePicture}) {
        error = site.copy(QLatin1String(picture), dataFolder() + QLatin1Char('/') + QLatin1String(picture));
        if (!error.ok()) return stopped(error);
    }

    progress.progress(5);
    // The index's rows are gathered and written in pieces of some tens of kilobytes.
    constexpr std::size_t IndexPiece = 64 * 1024;
    std::string indexText = indexHead();

    std::vector<SitePerson> persons;
    persons.reserve(lines.size());
    for (const std::string &line : lines)
        persons.push_back(sitePersonOf(line));

    const float count = static_cast<float>(persons.size());
    for (std::size_t i = 0; i < persons.size(); ++i) {
        PageJob job = sitePageJob(persons[i], result.siteFolder);
        job.siteFolder = site;
        const PageResult page = progress.runPage(job);
        if (!page.ok) {
            result.failedPages.push_back(page.failedFile);
            result.pageErrors.push_back(page.error);
        }
        progress.repaint();
        progress.progress(static_cast<int>(static_cast<float>(i + 1) / count * 100.0f));
        progress.pause(800);
        indexText += indexRow(persons[i]);
        if (indexText.size() >= IndexPiece) {
            if (error = index.write(indexText); !error.ok()) return stopped(error);
            indexText.clear();
        }
    }
    indexText += indexTail(webAddress);
    if (error = index.write(indexText); !error.ok()) return stopped(error);
    if (error = index.commit(); !error.ok()) return stopped(error);
    // Once, for every file of the site, before it is reported as made.
    if (error = site.sync(); !error.ok()) return stopped(error);
    progress.progress(100);
    progress.pause(500);
    result.ok = result.failedPages.empty();
    return result;
}

} // namespace zv
