// Writes a site of COUNT people into FOLDER through the site writer, as "site" does, with a cheap
// picture in place of each diagram, so that a test can kill it at any moment of a long rewrite.
// The variant (a or b) gives every person another birth day, and so other page and picture bytes.
#include "core/cp1250.h"
#include "core/product.h"
#include "export/site_writer.h"
#include "platform/data_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

using namespace zv;

namespace {

struct CheapPictures : SiteProgress {
    explicit CheapPictures(char variant) : mVariant(variant) {}
    PageResult runPage(const PageJob &job) override
    {
        PageProgress quiet;
        const char variant = mVariant;
        return writePage(
            job,
            [variant](const std::string &fullName, const std::string &) {
                return DiagramPicture(countDiagramLetters(fullName), QByteArray("BM ") + variant + ' ' +
                                                                         QByteArray::fromStdString(fullName));
            },
            quiet);
    }
    char mVariant;
};

// The i-th person's surname: "Novák" and i in letters of the table, so that every name is another.
std::string surname(int i)
{
    std::string name = cp1250::fromUtf8("Novák");
    do {
        name += char('a' + i % 26);
        i /= 26;
    } while (i > 0);
    return name;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: site_rewrite_helper FOLDER a|b COUNT\n");
        return 64;
    }
    const char variant = arguments[2] == "b" ? 'b' : 'a';
    const int count = arguments[3].toInt();
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) {
        const int day = (variant == 'a' ? i : i + 7) % 28 + 1;
        lines.push_back("Jan  " + surname(i) + ", " + std::to_string(day) + ".11.1970");
    }
    QDir().mkpath(arguments[1]); // as "site" makes the folder it is given
    CheapPictures progress(variant);
    const SiteResult result = writeSite(arguments[1], lines, product::WebAddress, progress);
    return result.ok ? 0 : 1;
}
