#include "export/page_writer.h"

#include "core/cp1250.h"
#include "core/reduction.h"
#include "descriptions/description_texts.h"
#include "platform/data_folder.h"
#include "platform/paint_pause.h"
#include "platform/seam.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace zv {

namespace {

// Constant texts are written in UTF-8 in the source and go into the file in Windows-1250.
std::string cp(const char *utf8)
{
    return cp1250::fromUtf8(utf8);
}

// One line of a page: its indent, its text, CR LF.
class Lines {
  public:
    Lines &operator()(int indent, std::string_view text)
    {
        mText.append(static_cast<std::size_t>(indent), ' ');
        mText += text;
        mText += "\r\n";
        return *this;
    }
    Lines &operator()(int indent, std::initializer_list<std::string_view> pieces)
    {
        mText.append(static_cast<std::size_t>(indent), ' ');
        for (std::string_view piece : pieces)
            mText += piece;
        mText += "\r\n";
        return *this;
    }
    // Text without a line end after it.
    Lines &part(int indent, std::string_view text)
    {
        mText.append(static_cast<std::size_t>(indent), ' ');
        mText += text;
        return *this;
    }
    std::string take() { return std::move(mText); }

  private:
    std::string mText;
};

} // namespace

std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string fileNameOf(std::string_view name)
{
    std::string out(name);
    for (char &c : out)
        if (c == '/' || c == '\\') c = '_';
    return out;
}

QString pathText(std::string_view text)
{
    return QString::fromStdString(cp1250::toUtf8(text));
}

std::string pageHead(const PageData &page)
{
    static const std::string title = cp("<TITLE>Charakteristika jména ");
    static const std::string born = cp(", datum narození: ");
    Lines l;
    l(0, "<HTML>");
    l(2, "<HEAD>");
    l(4, R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html;charset=windows-1250">)");
    l(4, {title, escapeHtml(page.fullName), born, escapeHtml(page.birthDateText), "</TITLE>"});
    l(0, "<STYLE>");
    l(1, "{");
    l(2, "text-align :justify ;");
    l(2, "}");
    l(0, "</STYLE>");
    l(2, "</HEAD>");
    l(0, R"(<BODY><BASEFONT FACE="sans-serif" SIZE="2">)");
    l(0, "<BR>");
    return l.take();
}

std::string pageNumbers(const PageData &page)
{
    static const std::string heading = cp(R"(<TH ALIGN="center" COLSPAN="2"><B><FONT FACE="Arial" SIZE="6" )"
                                          R"(COLOR="Red">Numerologická charakteristika</FONT></B><BR>)");
    static const std::string captions[5] = {
        cp(R"(<B><FONT COLOR="Blue">Celé jméno:</FONT></B><BR>)"),
        cp(R"(<B><FONT COLOR="Blue">Datum narození:</FONT></B><BR>)"),
        cp(R"(<B><FONT COLOR="Blue">Číslo jména:</FONT></B><BR>)"),
        cp(R"(<B><FONT COLOR="Blue">Číslo psychiky:</FONT></B><BR>)"),
        cp(R"(<B><FONT COLOR="Blue">Číslo osudu:</FONT></B><BR>)"),
    };
    static const std::string diagram = cp(
        R"(<TD COLSPAN="2"><BR><CENTER><H4><B><FONT COLOR="Fuchsia">Diagram jména:</FONT></B></H4></CENTER>)");
    Lines l;
    l(0, R"(<TABLE CELLSPACING="10" WIDTH="80%" ALIGN="center">)");
    l(3, "<TR>");
    l(6, heading);
    l.part(3, "<BR><BR>");
    l(6, "</TH>");
    l(3, "</TR>");
    l(3, "<TR>");
    l(6, R"(<TD ALIGN="center" VALIGN="TOP" WIDTH="50%">)");
    for (const std::string &caption : captions)
        l(14, caption);
    l(6, "</TD>");
    l(7, R"(<TD ALIGN="center" VALIGN="TOP" WIDTH="50%">)");
    l(14, {"<B>", escapeHtml(page.fullName), "</B><BR>"});
    l(15, {"<B>", escapeHtml(page.birthDateText), "</B><BR>"});
    l(15, {"<B>", escapeHtml(page.nameNumberText), "</B><BR>"});
    l(15, {"<B>", escapeHtml(page.psycheNumberText), "</B><BR>"});
    l(15, {"<B>", escapeHtml(page.destinyNumberText), "</B><BR>"});
    l(6, "</TD>");
    l(3, "</TR>");
    l(3, "<TR>");
    l(6, diagram);
    l(6, "</TD>");
    l(3, "</TR>");
    l(3, "<TR><BR>");
    l(6, R"(<TD ALIGN="center" COLSPAN="2"><IMG SRC="zvdiagram.bmp" BORDER="2">)");
    l(6, "</TD>");
    l(3, "</TR>");
    l(5, "<TR>");
    l(4, R"(<TD ALIGN="center" COLSPAN="2"><BR><H4><B><FONT COLOR="Fuchsia">Statistika:</FONT></B></H4>)");
    l(4, "</TD>");
    l(3, "</TR>");
    l(0, "</TABLE>");
    return l.take();
}

std::string pageStatistics(const DiagramStats &stats)
{
    static const std::string number = cp("Číslo ");
    static const std::string count = cp("Četnost: ");
    static const std::string relative = cp("Rel.četnost: ");
    constexpr std::string_view cell = R"(<TD ALIGN="center" WIDTH="30%"><FONT SIZE="-1">)";
    Lines l;
    l(0, R"(<CENTER><TABLE WIDTH="80%">)");
    for (int n = 1; n <= 9; ++n) {
        const int c = stats.counts[static_cast<std::size_t>(n)];
        // With no letter at all every share is shown as 0.0.
        const float frequency = relativeFrequency(stats, n);
        l(2, "<TR>");
        l(4, {cell, number, std::to_string(n), "</FONT>"});
        l(4, "</TD>");
        l(4, {cell, count, std::to_string(c), "</FONT>"});
        l(4, "</TD>");
        l(4, {cell, relative, formatPercent(frequency), "%</FONT>"});
        l(4, "</TD>");
        l(2, "</TR>");
    }
    l(0, "</TABLE>");
    l(0, "<BR><BR><BR><BR><BR><BR><BR><BR>");
    return l.take();
}

// The table of one number: its heading row and the row of its characteristic. The table stays open.
void numberTable(Lines &l, std::initializer_list<std::string_view> heading, const std::string &text)
{
    l(0, R"(<TABLE WIDTH="80%">)");
    l(3, "<TR>");
    l(6, heading);
    l(6, "</TH>");
    l(3, "</TR>");
    l(3, "<TR>");
    l(6, {"<TD>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;", escapeHtml(text)});
    l(6, "</TD>");
    l(3, "</TR>");
}

std::string pageNameBlock(const PageData &page)
{
    static const std::string heading = cp(R"(<TH><H4><B><FONT COLOR="Fuchsia">Číslo jména )");
    Lines l;
    numberTable(l, {heading, escapeHtml(page.nameNumberText), ":</FONT></B></H4>"},
                nameNumberText(textToInt(page.nameNumberText)));
    return l.take();
}

std::string pagePsycheBlock(const PageData &page)
{
    static const std::string heading = cp(R"(<TH><H4><B><FONT COLOR="Fuchsia">Číslo psychiky )");
    static const std::string ofMonth = cp(".den v měsíci):</FONT></B></H4>");
    Lines l;
    l(0, "</TABLE><BR>");
    numberTable(l, {heading, escapeHtml(page.psycheNumberText), " (", escapeHtml(page.dayText), ofMonth},
                psycheText(textToInt(page.dayText)));
    l(0, "</TABLE><BR>");
    return l.take();
}

std::string pageDestinyBlock(const PageData &page)
{
    static const std::string heading = cp(R"(<TH><H4><B><FONT COLOR="Fuchsia">Číslo osudu )");
    Lines l;
    numberTable(l, {heading, escapeHtml(page.destinyNumberText), ":</FONT></B></H4>"},
                destinyText(textToInt(page.destinyNumberText)));
    l(0, "</TABLE><BR>");
    l(0, "</BODY>");
    return l.take();
}

QString fileErrorMessage(const QString &path)
{
    return QStringLiteral("Soubor „%1“ nelze vytvořit nebo do něj zapsat. Tvorba HTML stránky se zastavila.")
        .arg(path);
}

QString fileErrorMessage(const FileResult &error)
{
    if (error.reason.isEmpty()) return fileErrorMessage(error.path);
    return QStringLiteral(
               "Soubor „%1“ nelze vytvořit nebo do něj zapsat: %2. Tvorba HTML stránky se zastavila.")
        .arg(error.path, error.reason);
}

void exportPause(int milliseconds)
{
    if (seam().exportPause) {
        seam().exportPause(milliseconds);
        return;
    }
    // A pause is there for the progress to be seen: the windows paint meanwhile, as the server asks.
    pauseShowingWindows(milliseconds);
}

namespace {

// The page's folder below `base`, which may exist from an earlier export. What stands there and is
// no folder (a link, a FIFO, a file) is refused; a folder that cannot be made shows at the page.
OutputFolder pageFolderIn(const OutputFolder &base, const QString &name, FileResult *result)
{
    OutputFolder folder = base.subfolder(name, result);
    if (!folder.isOpen() && result->error != 0) {
        // Not made, not refused: the page file named in its folder tells the user what failed.
        result->path = base.filePath(name) + QLatin1Char('/') + name + QStringLiteral(".htm");
    }
    return folder;
}

// Step 1 of a single page: the installation folder (the user's: a link there is followed), then its
// "Html" exactly, in this case: a "html" beside it is another folder here. A plain file "Html" is no
// folder and the page goes into the installation folder; a link or a FIFO there is refused.
OutputFolder installBase(const QString &installFolder, FileResult *result)
{
    FileResult opened;
    OutputFolder install =
        installFolder.isEmpty() ? OutputFolder() : OutputFolder::open(installFolder, &opened);
    if (!install.isOpen()) {
        // Without it the page goes below the data folder, the program's own folder.
        return OutputFolder::openOrMake(dataFolder(), result);
    }
    struct stat st {};
    const bool present = ::fstatat(install.handle(), "Html", &st, AT_SYMLINK_NOFOLLOW) == 0;
    if (present && S_ISREG(st.st_mode)) return install;
    OutputFolder html = install.subfolder(QStringLiteral("Html"), result);
    if (html.isOpen()) return html;
    if (result->error == 0) return {}; // refused
    // "Html" could not be made: the page goes where it can, and says so if it cannot.
    *result = {};
    return install;
}

} // namespace

PageResult writePage(const PageJob &job, const DiagramStep &diagram, PageProgress &progress)
{
    PageData page = job.page;
    PageResult result;
    FileResult error;
    const auto failed = [&result](const FileResult &why) {
        result.error = why;
        result.failedFile = why.path;
        return result;
    };

    // Step 1: the folder that receives the page's folder.
    OutputFolder base;
    if (job.siteMode) {
        if (page.psycheNumberText == "0") page.psycheNumberText = "X";
        if (page.destinyNumberText == "0") page.destinyNumberText = "X";
        base =
            job.siteFolder.isOpen() ? job.siteFolder : OutputFolder::openOrMake(job.siteFolderPath, &error);
    } else {
        base = installBase(job.installFolder, &error);
    }
    const QString name = pathText(fileNameOf(page.fullName));
    if (!base.isOpen()) {
        result.pagePath = error.path;
        return failed(error);
    }

    // Step 2: the page's own folder; it may exist from an earlier export.
    progress.stepText(QStringLiteral("Vytvářím složku pro uložení htm souboru ..."));
    result.pageFolder = base.filePath(name);
    const OutputFolder folder = pageFolderIn(base, name, &error);
    progress.progress(10);
    const QString pageName = name + QStringLiteral(".htm");
    result.pagePath = result.pageFolder + QLatin1Char('/') + pageName;
    if (!folder.isOpen()) return failed(error);

    // Step 3: the head, in a new file that takes the page's name once the page is whole. The page is
    // made in memory and written at once, after its picture.
    progress.stepText(QStringLiteral("Vytvářím hlavičku htm souboru..."));
    OutputFile file(folder, pageName);
    if (error = file.open(); !error.ok()) return failed(error);
    std::string text = pageHead(page);
    progress.progress(20);

    // Step 4: the diagram of the name.
    progress.stepText(QStringLiteral("Vytváření diagramu jména ..."));
    const DiagramPicture made = diagram ? diagram(page.fullName, page.birthDateText) : DiagramPicture();
    const DiagramStats &stats = made.stats;
    progress.progress(30);

    // Step 5: its picture beside the page. When the window wrote no picture (a name without a single
    // letter, a data folder it cannot write), the file there is another person's: it is not copied.
    progress.stepText(QStringLiteral("Tvoří se bitmapový obrázek..."));
    const QString pictureName = QStringLiteral("zvdiagram.bmp");
    if (!made.bitmapFile.isEmpty()) {
        error = folder.write(pictureName, made.bitmapFile);
    } else if (made.written) {
        enterDataFolder(); // as the program always has it; the copy names its file in full
        error = folder.copy(pictureName, dataFolder() + QLatin1Char('/') + pictureName);
    }
    if (!error.ok()) return failed(error);
    progress.progress(40);

    progress.stepText(QStringLiteral("Výpočet čísel..."));
    text += pageNumbers(page);
    progress.progress(50);

    progress.stepText(QStringLiteral("Výpočet statistiky..."));
    text += pageStatistics(stats);
    progress.progress(60);

    progress.stepText(QStringLiteral("Tvorba definice čísla jména..."));
    text += pageNameBlock(page);
    progress.progress(70);

    progress.stepText(QStringLiteral("Tvorba definice čísla psychiky..."));
    if (page.psycheNumberText != "X") {
        page.dayText = job.siteMode ? job.siteDayText : job.mainDayText;
        text += pagePsycheBlock(page);
    }
    progress.progress(80);

    progress.stepText(QStringLiteral("Tvorba definice čísla osudu..."));
    if (page.destinyNumberText != "X") {
        text += pageDestinyBlock(page);
    }
    if (error = file.write(text); !error.ok()) return failed(error);
    if (error = file.commit(); !error.ok()) return failed(error);
    // A single page is done here; a site syncs once for all its pages.
    if (!job.siteMode) {
        if (error = folder.sync(); !error.ok()) return failed(error);
    }
    progress.progress(90);

    progress.stepText(QStringLiteral("Dokončování vytváření HTML souboru..."));
    progress.pause(300);
    progress.progress(100);
    result.ok = true;
    return result;
}

} // namespace zv
