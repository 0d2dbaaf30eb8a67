#pragma once
// What the tests of an installed program share (scripts/install into a home, the Debian package
// unpacked): running programs in the test's home, a stand-in browser, keys and text through xdotool,
// reading its desktop entry as a launcher does, listing a home, and finding the installed background
// picture in a grab of the main window.
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

namespace installed {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// What a test that drives the installed program on its X server keeps: the environment of its home, a
// stand-in browser that writes down what it is asked to open, and the main window's id for xdotool.
class ProgramSession {
  protected:
    QTemporaryDir mBrowser;
    QProcessEnvironment mEnvironment;
    QString mWindowId;

    // Runs the program to its end, in the session's environment unless given another; one that does
    // not finish in time is killed.
    Run run(const QString &program, const QStringList &arguments, int timeoutMs = 120000,
            const QProcessEnvironment &environment = {})
    {
        QProcess p;
        p.setProcessEnvironment(environment.isEmpty() ? mEnvironment : environment);
        p.start(program, arguments);
        Run r;
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            r.err = program + " did not finish";
            return r;
        }
        r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    // The top-level window with this title, as the X server lists it: id, WM_CLASS and size.
    QRegularExpressionMatch findWindow(const QString &title)
    {
        const Run tree = run("xwininfo", {"-root", "-tree"}, 10000);
        const QRegularExpression line("(0x[0-9a-f]+) \"" + QRegularExpression::escape(title) +
                                      "\": \\(\"([^\"]*)\" \"([^\"]*)\"\\)\\s+(\\d+)x(\\d+)");
        return line.match(tree.out);
    }

    // The stand-in browser: a script that writes down its arguments, and the desktop entry for HTML
    // pages that is the default one in mBrowser/applications. False when a file could not be written.
    bool makeStandInBrowser()
    {
        const auto write = [](const QString &path, const QString &text) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) > 0;
        };
        if (!QDir().mkpath(mBrowser.path() + "/applications") ||
            !write(mBrowser.path() + "/browser.sh",
                   "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" + mBrowser.path() + "/opened.txt\"\n"))
            return false;
        QFile::setPermissions(mBrowser.path() + "/browser.sh",
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return write(mBrowser.path() + "/applications/zv-test-browser.desktop",
                     "[Desktop Entry]\nType=Application\nName=Test browser\nExec=" + mBrowser.path() +
                         "/browser.sh %u\nMimeType=text/html;\n") &&
               write(mBrowser.path() + "/applications/mimeapps.list",
                     "[Default Applications]\ntext/html=zv-test-browser.desktop\n");
    }

    // What the stand-in browser was asked to open, one line each.
    QStringList opened() const
    {
        QFile f(mBrowser.path() + "/opened.txt");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)
                                           : QStringList();
    }
    // The file, by its path or its file: address.
    bool wasOpened(const QString &file) const
    {
        return opened().contains(file) ||
               opened().contains(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded));
    }

    void key(const QStringList &keys)
    {
        const Run r =
            run("xdotool", QStringList{"key", "--window", mWindowId, "--delay", "80"} + keys, 10000);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    }
    // xdotool reads the text in the locale's encoding: "á" needs a UTF-8 one whatever the caller runs in.
    void type(const QString &text)
    {
        QProcessEnvironment utf8 = mEnvironment;
        utf8.insert("LC_ALL", "C.UTF-8");
        const Run r = run("xdotool", {"type", "--window", mWindowId, "--delay", "80", text}, 10000, utf8);
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    }
};

// A Czech keyboard on the test's X server, as a Czech user types on: "á" has a key of its own. On the
// server's US keyboard xdotool types it by binding a spare key for a moment, and a program that reads
// the keyboard's new map only after the binding is gone again (a busy machine) sees no letter at all.
// The server must run with -noreset, so that the map outlives this command. Empty, or what failed.
inline QString useCzechKeyboard()
{
    const auto run = [](const QStringList &arguments) {
        QProcess p;
        p.start(QStringLiteral("setxkbmap"), arguments);
        if (!p.waitForFinished(10000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QString();
        return QString::fromUtf8(p.readAllStandardOutput()) + QLatin1Char('\n');
    };
    if (run({"-layout", "cz", "-variant", "qwerty"}).isEmpty()) return QStringLiteral("setxkbmap failed");
    const QString query = run({"-query"});
    return query.contains(QRegularExpression(QStringLiteral("layout:\\s+cz\\b"))) ? QString() : query;
}

// The arguments of a desktop entry's Exec value: the string escapes of the file, then the quoting of
// the command line, then %% for a percent sign; field codes such as %f are dropped.
inline QStringList execArguments(const QString &value)
{
    QString unescaped;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) {
            const QChar c = value[++i];
            unescaped += c == 's' ? QChar(' ') : c == 'n' ? QChar('\n') : c == 't' ? QChar('\t') : c;
        } else {
            unescaped += value[i];
        }
    }
    QStringList arguments;
    QString current;
    bool quoted = false;
    bool any = false;
    for (int i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (quoted) {
            if (c == '\\' && i + 1 < unescaped.size())
                current += unescaped[++i];
            else if (c == '"')
                quoted = false;
            else
                current += c;
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ' ') {
            if (any) arguments << current;
            current.clear();
            any = false;
        } else {
            current += c;
            any = true;
        }
    }
    if (any) arguments << current;
    QStringList result;
    for (const QString &a : std::as_const(arguments)) {
        if (a.size() == 2 && a[0] == '%' && a != "%%") continue;
        result << QString(a).replace("%%", "%");
    }
    return result;
}

inline QString entryValue(const QString &entryFile, const QString &key)
{
    QFile f(entryFile);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + '=')) return QString::fromUtf8(line.mid(key.size() + 1));
    return QString();
}

// Every file and folder below a folder, relative to it.
inline QStringList treeOf(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(root).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

// Whether a grab of the main window shows the background picture stretched over its client area
// below the menu bar: empty when it does, else what was found. Left of the fields and above the clock
// nothing but the background is drawn.
inline QString backgroundMismatch(const QImage &grab, const QImage &bmp)
{
    if (grab.isNull()) return "no picture of the window";
    if (bmp.isNull()) return "no background picture";
    const QImage screen = grab.convertToFormat(QImage::Format_RGB32);
    int compared = 0;
    int bestEqual = -1;
    QSet<QRgb> colours;
    for (int menuBar = 0; menuBar <= 40; ++menuBar) {
        const QSize client(screen.width(), screen.height() - menuBar);
        const QImage picture = bmp.scaled(client, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                   .convertToFormat(QImage::Format_RGB32);
        const int columnUnit = client.width() / 7;
        const int bottom = client.height() - client.height() / 13 - 40;
        int equal = 0;
        compared = 0;
        for (int y = 5; y < bottom; y += 7) {
            for (int x = 5; x < 3 * columnUnit - 5; x += 7) {
                const QColor s(screen.pixel(x, y + menuBar));
                const QColor p(picture.pixel(x, y));
                colours.insert(s.rgb());
                ++compared;
                if (qAbs(s.red() - p.red()) + qAbs(s.green() - p.green()) + qAbs(s.blue() - p.blue()) < 24)
                    ++equal;
            }
        }
        bestEqual = qMax(bestEqual, equal);
    }
    if (compared <= 500) return QString("only %1 pixels to compare").arg(compared);
    if (bestEqual * 10 < compared * 9)
        return QString("%1 of %2 pixels as the picture").arg(bestEqual).arg(compared);
    if (colours.size() <= 20) return "one of the plain backgrounds, not a picture";
    return QString();
}

} // namespace installed
