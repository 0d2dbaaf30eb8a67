#include "platform/xdg_associations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>
#include <QTextStream>

namespace zv {

namespace {

QString homeFolder(const char *variable, const char *fallback)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + QLatin1String(fallback));
}

QStringList systemFolders(const char *variable, const char *fallback)
{
    QStringList out;
    const QString value = qEnvironmentVariable(variable);
    for (const QString &dir :
         (value.isEmpty() ? QString::fromLatin1(fallback) : value).split(QLatin1Char(':')))
        if (!dir.isEmpty() && QDir::isAbsolutePath(dir)) out << QDir::cleanPath(dir);
    return out;
}

// The desktops named in XDG_CURRENT_DESKTOP, lower case, for "<desktop>-mimeapps.list".
QStringList currentDesktops()
{
    QStringList out;
    for (const QString &d : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':')))
        if (!d.isEmpty()) out << d.toLower();
    return out;
}

struct Entries {
    QStringList defaults;
    QStringList added;
    QStringList removed;
};

// The lines of one group of a key file for one key: "text/html=a.desktop;b.desktop;".
void readMimeApps(const QString &file, const QString &mimeType, Entries &entries)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QTextStream in(&f);
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0 || line.left(eq).trimmed() != mimeType) continue;
        const QStringList ids = line.mid(eq + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (group == QLatin1String("Default Applications"))
            entries.defaults << ids;
        else if (group == QLatin1String("Added Associations") || group == QLatin1String("MIME Cache"))
            entries.added << ids;
        else if (group == QLatin1String("Removed Associations"))
            entries.removed << ids;
    }
}

// The file of a desktop entry id in the applications folders; "kde-org.foo.desktop" may also be
// kde/org.foo.desktop.
QString desktopFile(const QString &id)
{
    for (const QString &folder : applicationFolders()) {
        const QString direct = folder + QLatin1Char('/') + id;
        if (QFileInfo::exists(direct)) return direct;
        QString nested = id;
        for (qsizetype i = nested.indexOf(QLatin1Char('-')); i >= 0;
             i = nested.indexOf(QLatin1Char('-'), i + 1)) {
            nested[i] = QLatin1Char('/');
            if (QFileInfo::exists(folder + QLatin1Char('/') + nested))
                return folder + QLatin1Char('/') + nested;
            nested[i] = QLatin1Char('-');
        }
    }
    return {};
}

struct DesktopEntry {
    bool usable = false;
    QStringList mimeTypes;
};

DesktopEntry readDesktopEntry(const QString &file)
{
    DesktopEntry entry;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return entry;
    QTextStream in(&f);
    bool inEntry = false;
    bool hidden = false;
    bool hasExec = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntry) continue;
        if (line.startsWith(QLatin1String("Hidden=")))
            hidden = line.mid(7).trimmed() == QLatin1String("true");
        else if (line.startsWith(QLatin1String("Exec=")))
            hasExec = !line.mid(5).trimmed().isEmpty();
        else if (line.startsWith(QLatin1String("MimeType=")))
            entry.mimeTypes = line.mid(9).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    entry.usable = hasExec && !hidden;
    return entry;
}

bool usableEntry(const QString &id)
{
    const QString file = desktopFile(id);
    return !file.isEmpty() && readDesktopEntry(file).usable;
}

QString handlerForExactType(const QString &mimeType)
{
    Entries entries;
    for (const QString &list : mimeAppsLists())
        readMimeApps(list, mimeType, entries);
    for (const QString &id : entries.defaults)
        if (!entries.removed.contains(id) && usableEntry(id)) return id;
    for (const QString &id : entries.added)
        if (!entries.removed.contains(id) && usableEntry(id)) return id;
    // Entries that name the type themselves, where no cache lists them.
    for (const QString &folder : applicationFolders()) {
        Entries cached;
        readMimeApps(folder + QStringLiteral("/mimeinfo.cache"), mimeType, cached);
        for (const QString &id : cached.added)
            if (!entries.removed.contains(id) && usableEntry(id)) return id;
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.desktop")}, QDir::Files)) {
            if (entries.removed.contains(name)) continue;
            const DesktopEntry entry = readDesktopEntry(dir.filePath(name));
            if (entry.usable && entry.mimeTypes.contains(mimeType)) return name;
        }
    }
    return {};
}

} // namespace

QStringList mimeAppsLists()
{
    QStringList configFolders{homeFolder("XDG_CONFIG_HOME", ".config")};
    configFolders << systemFolders("XDG_CONFIG_DIRS", "/etc/xdg");
    QStringList dataFolders{homeFolder("XDG_DATA_HOME", ".local/share") + QStringLiteral("/applications")};
    for (const QString &dir : systemFolders("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        dataFolders << dir + QStringLiteral("/applications");
    QStringList out;
    for (const QStringList &folders : {configFolders, dataFolders})
        for (const QString &folder : folders) {
            for (const QString &desktop : currentDesktops())
                out << folder + QLatin1Char('/') + desktop + QStringLiteral("-mimeapps.list");
            out << folder + QStringLiteral("/mimeapps.list");
        }
    return out;
}

QStringList applicationFolders()
{
    QStringList out{homeFolder("XDG_DATA_HOME", ".local/share") + QStringLiteral("/applications")};
    for (const QString &dir : systemFolders("XDG_DATA_DIRS", "/usr/local/share:/usr/share"))
        out << dir + QStringLiteral("/applications");
    return out;
}

QString mimeTypeForTarget(const QString &target, bool isAddress)
{
    if (isAddress) {
        const qsizetype colon = target.indexOf(QLatin1Char(':'));
        return QStringLiteral("x-scheme-handler/") + target.left(colon).toLower();
    }
    return QMimeDatabase().mimeTypeForFile(target).name();
}

QString desktopHandlerFor(const QString &mimeType)
{
    QStringList types{mimeType};
    const QMimeType type = QMimeDatabase().mimeTypeForName(mimeType);
    if (type.isValid()) {
        types = QStringList{type.name()} + type.aliases() + type.allAncestors();
    }
    QSet<QString> seen;
    for (const QString &t : types) {
        if (seen.contains(t)) continue;
        seen.insert(t);
        const QString id = handlerForExactType(t);
        if (!id.isEmpty()) return id;
    }
    return {};
}

} // namespace zv
