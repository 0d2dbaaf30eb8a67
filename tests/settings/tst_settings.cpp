#include "app/settings_store.h"
#include "app/window_placement.h"
#include "core/cp1250.h"
#include "platform/reg_file_backend.h"
#include "writer_payload.h"

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <climits>
#include <csignal>
#include <filesystem>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zv;
namespace fs = std::filesystem;

Q_DECLARE_METATYPE(zv::WindowRect)

namespace {

const std::string Key(settings::KeyPath);

std::string cp(const char *utf8)
{
    return cp1250::fromUtf8(utf8);
}

QByteArray bytes(const std::string &s)
{
    return QByteArray(s.data(), static_cast<qsizetype>(s.size()));
}

std::string str(const QByteArray &b)
{
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

QByteArray readFile(const fs::path &path)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

void writeFile(const fs::path &path, const QByteArray &contents)
{
    fs::create_directories(path.parent_path());
    QFile file(QString::fromStdString(path.string()));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

struct stat statOf(const fs::path &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) st.st_ino = 0;
    return st;
}

std::vector<std::string> folderEntries(const fs::path &folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto &entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int countWithPrefix(const fs::path &folder, std::string_view prefix)
{
    int n = 0;
    for (const std::string &name : folderEntries(folder))
        n += name.compare(0, prefix.size(), prefix) == 0 ? 1 : 0;
    return n;
}

// A registry file in a folder of its own that does not exist yet.
struct TempRegistry {
    QTemporaryDir dir;
    fs::path config = fs::path(dir.path().toStdString()) / "config";
    fs::path folder = config / "Zorvandel";
    fs::path file = folder / "registry.reg";
    RegFileBackend backend{file};
};

// Records what the store asks of its backend.
class RecordingBackend : public RegistryBackend {
  public:
    QStringList calls;
    std::int32_t openResult = RegSuccess;

    std::int32_t createKey(RegistryRoot root, std::string_view path) override
    {
        calls << QStringLiteral("create %1 %2").arg(name(root), text(path));
        return openResult;
    }
    std::int32_t openKey(RegistryRoot root, std::string_view path) override
    {
        calls << QStringLiteral("open %1 %2").arg(name(root), text(path));
        return openResult;
    }
    std::int32_t queryValue(RegistryRoot root, std::string_view path, std::string_view valueName,
                            RegistryValue &) override
    {
        calls << QStringLiteral("query %1 %2 %3").arg(name(root), text(path), text(valueName));
        return RegFileNotFound;
    }
    std::int32_t setValue(RegistryRoot root, std::string_view path, std::string_view valueName,
                          const RegistryValue &value) override
    {
        calls << QStringLiteral("set %1 %2 %3 %4 %5")
                     .arg(name(root), text(path), text(valueName))
                     .arg(value.type)
                     .arg(QString::fromLatin1(bytes(value.data).toHex()));
        return RegSuccess;
    }
    std::int32_t flushKey(RegistryRoot root, std::string_view path) override
    {
        calls << QStringLiteral("flush %1 %2").arg(name(root), text(path));
        return RegSuccess;
    }

  private:
    static QString name(RegistryRoot root) { return QString::fromLatin1(registryRootName(root).data()); }
    static QString text(std::string_view s) { return QString::fromStdString(cp1250::toUtf8(s)); }
};

QByteArray fileWithVerze(const QByteArray &lines)
{
    return "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Kadlestor\\ZV\\Verze]\n" +
           lines;
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT

  private slots:
    // --- the file format ---

    void valuesRoundTripThroughTheFile_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<uint>("type");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QByteArray>("line");

        QTest::newRow("binary 4") << QByteArray("Max") << uint(RegBinary) << QByteArray("\x01\0\0\0", 4)
                                  << QByteArray("\"Max\"=hex:01,00,00,00");
        QTest::newRow("binary 16") << QByteArray("okno") << uint(RegBinary)
                                   << QByteArray("\xff\xff\xff\xff\x10\0\0\0\0\x04\0\0\0\x03\0\0", 16)
                                   << QByteArray(
                                          "\"okno\"=hex:ff,ff,ff,ff,10,00,00,00,00,04,00,00,00,03,00,00");
        QTest::newRow("binary empty")
            << QByteArray("Empty") << uint(RegBinary) << QByteArray() << QByteArray("\"Empty\"=hex:");
        QTest::newRow("dword") << QByteArray("Solid") << uint(RegDword) << QByteArray("\x01\0\0\0", 4)
                               << QByteArray("\"Solid\"=dword:00000001");
        QTest::newRow("dword high bit")
            << QByteArray("Big") << uint(RegDword) << QByteArray("\x78\x56\x34\xf2", 4)
            << QByteArray("\"Big\"=dword:f2345678");
        QTest::newRow("text") << QByteArray("Path") << uint(RegSz) << QByteArray("C:\\Zorvandel\0", 13)
                              << QByteArray("\"Path\"=\"C:\\\\Zorvandel\"");
        QTest::newRow("czech text and name")
            << bytes(cp("Umístění instalace")) << uint(RegSz) << bytes(cp("žádný údaj") + '\0')
            << QByteArray("\"Umístění instalace\"=\"žádný údaj\"");
        QTest::newRow("quotes and backslashes")
            << QByteArray("Say \"hi\"\\") << uint(RegSz) << QByteArray("a\"b\\\\c\"\0", 8)
            << QByteArray("\"Say \\\"hi\\\"\\\\\"=\"a\\\"b\\\\\\\\c\\\"\"");
        QTest::newRow("empty text") << QByteArray("Nothing") << uint(RegSz) << QByteArray("\0", 1)
                                    << QByteArray("\"Nothing\"=\"\"");
        QTest::newRow("text with a line break")
            << QByteArray("Two lines") << uint(RegSz) << QByteArray("a\r\nb\0", 5)
            << QByteArray("\"Two lines\"=hex(1):61,00,0d,00,0a,00,62,00,00,00");
        QTest::newRow("text without its zero") << QByteArray("Raw") << uint(RegSz) << QByteArray("ab")
                                               << QByteArray("\"Raw\"=hex(1):61,00,62,00");
        QTest::newRow("expandable text")
            << QByteArray("Expand") << uint(RegExpandSz) << QByteArray("%HOME%\0", 7)
            << QByteArray("\"Expand\"=hex(2):25,00,48,00,4f,00,4d,00,45,00,25,00,00,00");
        QTest::newRow("czech expandable text")
            << QByteArray("Expand") << uint(RegExpandSz) << bytes(cp("Umístění") + '\0')
            << QByteArray("\"Expand\"=hex(2):55,00,6d,00,ed,00,73,00,74,00,1b,01,6e,00,ed,00,00,00");
        QTest::newRow("multiple texts")
            << QByteArray("Multi") << uint(RegMultiSz) << QByteArray("A\0B\0\0", 5)
            << QByteArray("\"Multi\"=hex(7):41,00,00,00,42,00,00,00,00,00");
        QTest::newRow("other type") << QByteArray("Quad") << uint(0xb)
                                    << QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08")
                                    << QByteArray("\"Quad\"=hex(b):01,02,03,04,05,06,07,08");
        QTest::newRow("default value")
            << QByteArray() << uint(RegSz) << QByteArray("dflt\0", 5) << QByteArray("@=\"dflt\"");
    }
    void valuesRoundTripThroughTheFile()
    {
        QFETCH(QByteArray, name);
        QFETCH(uint, type);
        QFETCH(QByteArray, data);
        QFETCH(QByteArray, line);

        TempRegistry reg;
        QCOMPARE(reg.backend.createKey(RegistryRoot::CurrentUser, Key), RegSuccess);
        QCOMPARE(
            reg.backend.setValue(RegistryRoot::CurrentUser, Key, str(name), RegistryValue{type, str(data)}),
            RegSuccess);

        const QList<QByteArray> lines = readFile(reg.file).split('\n');
        QVERIFY2(lines.contains(line), readFile(reg.file).constData());

        RegFileBackend fresh(reg.file);
        RegistryValue value;
        QCOMPARE(fresh.queryValue(RegistryRoot::CurrentUser, Key, str(name), value), RegSuccess);
        QCOMPARE(value.type, type);
        QCOMPARE(bytes(value.data), data);
    }

    void wholeFileLayout()
    {
        TempRegistry reg;
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeInteger(settings::rememberPlacementName(), 0));
        QVERIFY(store.writeInteger(settings::SolidName, 1));
        QVERIFY(store.writeRect(settings::WindowRectName, WindowRect{0, 0, 1024, 768}));
        QCOMPARE(readFile(reg.file),
                 QByteArray("Windows Registry Editor Version 5.00\n"
                            "\n"
                            "[HKEY_CURRENT_USER\\Software\\Kadlestor\\ZV\\Verze]\n"
                            "\"Uložitokno\"=hex:00,00,00,00\n"
                            "\"Solid\"=hex:01,00,00,00\n"
                            "\"okno\"=hex:00,00,00,00,00,00,00,00,00,04,00,00,00,03,00,00\n"
                            "\n"));
    }

    void namesMatchWithoutRegardToAsciiCase()
    {
        TempRegistry reg;
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeInteger(settings::rememberPlacementName(), 1));
        QCOMPARE(store.readInteger(settings::rememberPlacementReadName(), 0), 1);
        QCOMPARE(store.readInteger(cp("ULOžITOKNO"), 0), 1);

        // Writing under the other spelling changes the one value and keeps the spelling it had.
        QVERIFY(store.writeInteger(settings::rememberPlacementReadName(), 7));
        QCOMPARE(store.readInteger(settings::rememberPlacementName(), 0), 7);
        const QByteArray text = readFile(reg.file);
        QCOMPARE(text.count("=hex:"), 1);
        QVERIFY(text.contains("\"Uložitokno\"=hex:07,00,00,00"));

        // Only ASCII letters fold: a capital Ž is another name.
        QCOMPARE(store.readInteger(cp("UloŽitokno"), -1), -1);

        // Key paths fold too.
        SettingsStore other(reg.backend);
        QVERIFY(other.openKey("SOFTWARE\\kadlestor\\zv\\VERZE", false));
        QCOMPARE(other.readInteger(settings::rememberPlacementName(), 0), 7);
        QVERIFY(other.openKey("software\\Kadlestor\\ZV\\Verze", true));
        QCOMPARE(readFile(reg.file).count("[HKEY_CURRENT_USER"), 1);
    }

    void handWrittenFileIsRead()
    {
        TempRegistry reg;
        writeFile(reg.file, "\xEF\xBB\xBFWindows Registry Editor Version 5.00\r\n"
                            "\r\n"
                            "; left by the installation\r\n"
                            "[HKEY_CURRENT_USER\\Software\\Kadlestor]\r\n"
                            "\r\n"
                            "[HKEY_CURRENT_USER\\Software\\Kadlestor\\ZV\\Verze]\r\n"
                            "\"Umístění instalace\"=\"C:\\\\Program Files\\\\Zorvandel \\\"1.0\\\"\"\r\n"
                            "\"GRADIENT\"=dword:0000000A\r\n"
                            "\"Solid\" = hex:01,00,00,00\r\n"
                            "\"okno\"=hex:0a,00,00,00,14,00,00,00,\\\r\n"
                            "  1E,01,00,00,\\\r\n"
                            "  28,02,00,00\r\n"
                            "\"Max\"=dword:1\r\n"
                            "\"Foreign\"=\"Ωmega\"\r\n"
                            "\r\n"
                            "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
                            "@=\"kept\"\r\n");

        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, false));
        QCOMPARE(bytes(store.readText(settings::installFolderName(), "none")),
                 bytes(cp("C:\\Program Files\\Zorvandel \"1.0\"")));
        QCOMPARE(store.readInteger("Gradient", 0), 10);
        QCOMPARE(store.readInteger("Solid", 0), 1);
        QCOMPARE(store.readInteger("Max", 0), 1);
        QCOMPARE(bytes(store.readText("Foreign", "")), QByteArray("?mega"));
        WindowRect rect;
        QVERIFY(store.readRect("okno", rect));
        QCOMPARE(rect, (WindowRect{10, 20, 286, 552}));
        QVERIFY(store.openKey("Software\\Kadlestor\\ZV", false)); // exists as the parent of Verze

        SettingsStore machine(reg.backend);
        machine.setRootKey(RegistryRoot::LocalMachine);
        QVERIFY(machine.openKey("Software\\Other", false));
        QCOMPARE(bytes(machine.readText("", "")), QByteArray("kept"));

        // A rewrite keeps what the program never touched exactly as it was.
        QVERIFY(store.openKey(settings::KeyPath, false));
        QVERIFY(store.writeInteger("Max", 0));
        const QByteArray after = readFile(reg.file);
        QVERIFY(after.contains("\"Foreign\"=\"Ωmega\"\n"));
        QVERIFY(after.contains("\"GRADIENT\"=dword:0000000a\n"));
        QVERIFY(after.contains("\"Umístění instalace\"=\"C:\\\\Program Files\\\\Zorvandel \\\"1.0\\\"\"\n"));
        QVERIFY(after.contains("[HKEY_LOCAL_MACHINE\\Software\\Other]\n@=\"kept\"\n"));
        QVERIFY(after.contains("\"Max\"=hex:00,00,00,00\n"));
        QVERIFY(after.startsWith("Windows Registry Editor Version 5.00\n\n; left by the installation\n\n["));
        QCOMPARE(store.readInteger("Gradient", 0), 10);
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 0);
    }

    void unparsableFileIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("contents");
        const QByteArray header = "Windows Registry Editor Version 5.00\n\n";
        const QByteArray key = "[HKEY_CURRENT_USER\\Software\\Kadlestor\\ZV\\Verze]\n";
        QTest::newRow("not a registry file") << QByteArray("hello world\n");
        QTest::newRow("older header") << QByteArray("REGEDIT4\n\n") + key + "\"Max\"=hex:01,00,00,00\n";
        QTest::newRow("value before any key") << header + "\"Max\"=hex:01,00,00,00\n" + key;
        QTest::newRow("unterminated name") << header + key + "\"Max=hex:01,00,00,00\n";
        QTest::newRow("unterminated text") << header + key + "\"Path\"=\"C:\\\\x\n";
        QTest::newRow("unknown escape") << header + key + "\"Path\"=\"C:\\x\"\n";
        QTest::newRow("bad hex byte") << header + key + "\"Max\"=hex:01,0g,00,00\n";
        QTest::newRow("hex byte too long") << header + key + "\"Max\"=hex:001,00,00,00\n";
        QTest::newRow("dword too long") << header + key + "\"Max\"=dword:000000001\n";
        QTest::newRow("key deletion of an unknown root") << header + "[-HKEY_NOWHERE\\Software]\n";
        QTest::newRow("unknown root") << header + "[HKEY_NOWHERE\\Software]\n";
        QTest::newRow("empty key part") << header + "[HKEY_CURRENT_USER\\Software\\\\Kadlestor]\n";
        QTest::newRow("unclosed key") << header + "[HKEY_CURRENT_USER\\Software\n";
        QTest::newRow("not utf-8") << header + key + "\"Path\"=\"C:\\\\Program Files\\\\\xe8\"\n";
        QTest::newRow("truncated") << header + key + "\"okno\"=hex:00,00,00,00,\\\n";
        QTest::newRow("binary zeros") << QByteArray("\0\0\0\0\0\0\0\0", 8);
        // A line that only goes on: nothing before it, and a blank line or nothing after it.
        QTest::newRow("backslash at the end") << header + "\\";
        QTest::newRow("backslash and a line end") << header + "\\\n";
        QTest::newRow("backslash, blank line") << header + key + "\\\n\n\"Max\"=hex:01\n";
        QTest::newRow("backslash, blank line, end") << header + key + "\\\n\n";
        QTest::newRow("backslashes only") << header + key + "\\\n\\\n\\";
        QTest::newRow("hex going on into nothing") << header + key + "\"Max\"=hex:01,\\\n\n";
    }
    void unparsableFileIsKeptAside()
    {
        QFETCH(QByteArray, contents);
        TempRegistry reg;
        writeFile(reg.file, contents);

        {
            SettingsStore store(reg.backend);
            QVERIFY(!store.openKey(settings::KeyPath, false));
            QCOMPARE(store.lastError(), RegBadDatabase);
            QCOMPARE(store.readInteger("Max", 42), 42);
            QCOMPARE(bytes(store.readText(settings::installFolderName(), settings::noInstallFolderText())),
                     bytes(settings::noInstallFolderText()));
            // The placement save never creates the key, so it leaves the file as it found it.
            savePlacement(store, WindowRect{1, 2, 3, 4}, ShowNormal);
        }
        QCOMPARE(readFile(reg.file), contents);
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 0);

        // A write that needs the file keeps the old one aside, untouched, and starts afresh.
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeInteger("Max", 1));
        QCOMPARE(store.readInteger("Max", 0), 1);
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 1);
        for (const std::string &name : folderEntries(reg.folder)) {
            if (name.rfind("registry.reg.broken-", 0) == 0) QCOMPARE(readFile(reg.folder / name), contents);
        }
        QVERIFY(readFile(reg.file).startsWith("Windows Registry Editor Version 5.00\n"));
    }

    void secondBrokenFileGetsItsOwnName()
    {
        TempRegistry reg;
        for (const QByteArray &contents : {QByteArray("first broken\n"), QByteArray("second broken\n")}) {
            writeFile(reg.file, contents);
            SettingsStore store(reg.backend);
            QVERIFY(store.openKey(settings::KeyPath, true));
        }
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 2);
        QList<QByteArray> kept;
        for (const std::string &name : folderEntries(reg.folder)) {
            if (name.rfind("registry.reg.broken-", 0) == 0) kept << readFile(reg.folder / name);
        }
        std::sort(kept.begin(), kept.end());
        QCOMPARE(kept, (QList<QByteArray>{"first broken\n", "second broken\n"}));
    }

    void linesOfOtherFormsAreKept_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("name"); // the name the line holds, empty for none
        QTest::newRow("deletion") << QByteArray("\"Max\"=-") << QByteArray("Max");
        QTest::newRow("deletion with spaces") << QByteArray("\"Max\" = -") << QByteArray("Max");
        QTest::newRow("default value deletion") << QByteArray("@=-") << QByteArray();
        QTest::newRow("unknown type") << QByteArray("\"Quad\"=qword:0000000000000001") << QByteArray("Quad");
        QTest::newRow("no data") << QByteArray("\"Nothing\"=") << QByteArray("Nothing");
        QTest::newRow("unknown type over lines")
            << QByteArray("\"Long\"=blob:01,02,\\\n  03,04") << QByteArray("Long");
        // It goes on into the blank line that ends the key: the next value written must not join it.
        QTest::newRow("going on into nothing") << QByteArray("\"Long\"=blob:01,\\") << QByteArray("Long");
        QTest::newRow("key deletion")
            << QByteArray("[-HKEY_CURRENT_USER\\Software\\Kadlestor\\Old]") << QByteArray();
        QTest::newRow("comment") << QByteArray(
                                        "; \"okno\"=hex:00,00,00,00,00,00,00,00,00,04,00,00,00,03,00,00")
                                 << QByteArray();
        QTest::newRow("comment ending in a backslash") << QByteArray(";  C:\\Zorvandel\\") << QByteArray();
    }
    void linesOfOtherFormsAreKept()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, name);
        TempRegistry reg;
        const QByteArray contents = fileWithVerze("\"Solid\"=hex:01,00,00,00\n" + line + "\n");
        writeFile(reg.file, contents);

        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, false));
        QCOMPARE(store.readInteger("Solid", 0), 1);
        if (!name.isEmpty()) {
            // The line holds the name, but nothing this program could read from it.
            QCOMPARE(store.readInteger(str(name), -5), -5);
            QCOMPARE(bytes(store.readText(str(name), "dflt")), QByteArray("dflt"));
        }

        // Another write keeps the line word for word, and nothing is put aside.
        QVERIFY(store.writeInteger("Gradient", 1));
        QVERIFY2(readFile(reg.file).contains("\n" + line + "\n"), readFile(reg.file).constData());
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 0);
        QCOMPARE(store.readInteger("Gradient", 0), 1);

        // Writing the very name replaces the line by the value.
        if (!name.isEmpty()) {
            QVERIFY(store.writeInteger(str(name), 7));
            QCOMPARE(store.readInteger(str(name), 0), 7);
            QVERIFY(!readFile(reg.file).contains(line + "\n"));
            QCOMPARE(readFile(reg.file).count("=hex:07,00,00,00"), 1);
        }
    }

    void keyDeletionIsNoKey()
    {
        TempRegistry reg;
        writeFile(
            reg.file,
            "Windows Registry Editor Version 5.00\n\n[-HKEY_CURRENT_USER\\Software\\Kadlestor\\ZV\\Verze]\n");
        SettingsStore store(reg.backend);
        QVERIFY(!store.openKey(settings::KeyPath, false));
        QCOMPARE(store.lastError(), RegFileNotFound);
        QVERIFY(!store.openKey("Software\\Kadlestor", false));
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeInteger("Max", 1));
        const QByteArray after = readFile(reg.file);
        QVERIFY(after.contains("[-HKEY_CURRENT_USER\\Software\\Kadlestor\\ZV\\Verze]\n"));
        QVERIFY(
            after.contains("[HKEY_CURRENT_USER\\Software\\Kadlestor\\ZV\\Verze]\n\"Max\"=hex:01,00,00,00\n"));
        QCOMPARE(store.readInteger("Max", 0), 1);
    }

    void everyKindOfLineEnd_data()
    {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void everyKindOfLineEnd()
    {
        QFETCH(QByteArray, end);
        TempRegistry reg;
        const QList<QByteArray> lines = {"Windows Registry Editor Version 5.00",
                                         "",
                                         "[HKEY_CURRENT_USER\\Software\\Kadlestor\\ZV\\Verze]",
                                         "\"Max\"=hex:01,00,00,00",
                                         "\"okno\"=hex:0a,00,00,00,14,00,00,00,\\",
                                         "  1e,01,00,00,28,02,00,00",
                                         "\"Solid\"=dword:00000002"};
        writeFile(reg.file, lines.join(end) + end);
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, false));
        QCOMPARE(store.readInteger("Max", 0), 1);
        QCOMPARE(store.readInteger("Solid", 0), 2);
        WindowRect rect;
        QVERIFY(store.readRect("okno", rect));
        QCOMPARE(rect, (WindowRect{10, 20, 286, 552}));
    }

    void brokenFileIsToldOnce()
    {
        TempRegistry reg;
        writeFile(reg.file, "not a registry file\n");
        const QString writer = QString::fromStdString(ZV_SETTINGS_WRITER);
        const QString file = QString::fromStdString(reg.file.string());

        QProcess first;
        first.start(writer, {"count", file, "Max", "1", "5"});
        QVERIFY(first.waitForFinished(30000));
        QCOMPARE(first.exitCode(), 0);
        const QByteArray told = first.readAllStandardError();
        QCOMPARE(told.count("\n"), 1);
        QVERIFY2(told.contains(reg.file.string().c_str()) && told.contains(".broken-"), told.constData());

        // The new file is whole: a second program has nothing to say.
        QProcess second;
        second.start(writer, {"count", file, "Max", "6", "7"});
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(second.readAllStandardError(), QByteArray());
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 1);
    }

    void fullDiskKeepsTheBrokenFileOnce()
    {
        // The file is put aside, but the new one cannot be written: the next tries neither put it
        // aside again nor tell it again, and nothing half-written is left.
        TempRegistry reg;
        writeFile(reg.file, "not a registry file\n");
        const QString writer = QString::fromStdString(ZV_SETTINGS_WRITER);
        const QString file = QString::fromStdString(reg.file.string());
        QByteArray told;
        for (int run = 0; run < 3; ++run) {
            QProcess child;
            child.setChildProcessModifier([] {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{16, 16};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            });
            child.start(writer, {"count", file, "Max", "1", "1"});
            QVERIFY(child.waitForFinished(30000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 3); // the key could not be created: the file could not be written
            told += child.readAllStandardError();
        }
        QCOMPARE(told.count("\n"), 1);
        QCOMPARE(readFile(reg.file), QByteArray("not a registry file\n"));
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 1);
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.tmp-"), 0);
    }

    void symbolicLinkIsWrittenThrough_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("absolute") << "absolute";
        QTest::newRow("relative") << "relative";
        QTest::newRow("link to a link") << "chain";
        QTest::newRow("target not there yet") << "dangling";
    }
    void symbolicLinkIsWrittenThrough()
    {
        QFETCH(QString, how);
        TempRegistry reg;
        const fs::path elsewhere = reg.config / "dotfiles";
        fs::create_directories(elsewhere);
        fs::create_directories(reg.folder);
        const fs::path target = elsewhere / "zorvandel.reg";
        if (how != "dangling") writeFile(target, fileWithVerze("\"Solid\"=hex:01,00,00,00\n"));
        if (how == "relative") {
            fs::create_symlink("../dotfiles/zorvandel.reg", reg.file);
        } else if (how == "chain") {
            fs::create_symlink(target, elsewhere / "middle.reg");
            fs::create_symlink(elsewhere / "middle.reg", reg.file);
        } else {
            fs::create_symlink(target, reg.file);
        }

        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QCOMPARE(store.readInteger("Solid", 0), how == "dangling" ? 0 : 1);
        QVERIFY(store.writeInteger("Max", 1));
        QVERIFY(store.writeInteger("Max", 2));

        QVERIFY(fs::is_symlink(reg.file));
        QVERIFY(fs::is_regular_file(fs::symlink_status(target)));
        QVERIFY2(readFile(target).contains("\"Max\"=hex:02,00,00,00\n"), readFile(target).constData());
        QCOMPARE(store.readInteger("Max", 0), 2);
        QCOMPARE(statOf(target).st_mode & 07777, mode_t(0600));
        if (how == "chain") QVERIFY(fs::is_symlink(elsewhere / "middle.reg"));
        QCOMPARE(countWithPrefix(elsewhere, "zorvandel.reg.tmp-"), 0);
    }

    void symbolicLinkLoopIsRefused()
    {
        TempRegistry reg;
        fs::create_directories(reg.folder);
        fs::create_symlink(reg.folder / "other.reg", reg.file);
        fs::create_symlink(reg.file, reg.folder / "other.reg");
        SettingsStore store(reg.backend);
        QVERIFY(!store.openKey(settings::KeyPath, true));
        QVERIFY(!store.openKey(settings::KeyPath, false));
        QCOMPARE(store.readInteger("Max", 4), 4);
        QVERIFY(fs::is_symlink(reg.file));
        QCOMPARE(folderEntries(reg.folder), (std::vector<std::string>{"other.reg", "registry.reg"}));
    }

    void fileThatIsNoFileIsRefused_data()
    {
        QTest::addColumn<bool>("throughALink");
        QTest::newRow("FIFO") << false;
        QTest::newRow("link to a FIFO") << true;
    }
    void fileThatIsNoFileIsRefused()
    {
        QFETCH(bool, throughALink);
        TempRegistry reg;
        fs::create_directories(reg.folder);
        const fs::path fifo = throughALink ? reg.folder / "pipe" : reg.file;
        QCOMPARE(::mkfifo(fifo.c_str(), 0600), 0);
        if (throughALink) fs::create_symlink(fifo, reg.file);

        // In a child first: were it to wait for a writer at the other end, it would not hold this test.
        QProcess child;
        child.start(QString::fromStdString(ZV_SETTINGS_WRITER),
                    {"count", QString::fromStdString(reg.file.string()), "Max", "1", "3"});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 3); // the key could not be created

        SettingsStore store(reg.backend);
        QVERIFY(!store.openKey(settings::KeyPath, false));
        QCOMPARE(store.lastError(), RegAccessDenied);
        QVERIFY(!store.openKey(settings::KeyPath, true));
        QCOMPARE(store.readInteger("Max", 9), 9);
        QVERIFY(S_ISFIFO(statOf(fifo).st_mode));
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 0);
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.tmp-"), 0);
        // No lock file was made beside what is not a file.
        QVERIFY(!fs::exists(fs::path(fifo.string() + ".lock")));
        QVERIFY(!fs::exists(fs::path(reg.file.string() + ".lock")));
    }

    void manyValuesInOneKey()
    {
        // A hand-made or imported key with 40,000 values is read and written like a small one (how
        // fast is measured in bench/bench_settings).
        TempRegistry reg;
        QByteArray lines;
        for (int k = 0; k < 40000; ++k)
            lines += "\"Value " + QByteArray::number(k) + "\"=dword:" + QByteArray::number(k, 16) + "\n";
        writeFile(reg.file, fileWithVerze(lines));
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QCOMPARE(store.readInteger("Value 0", -1), 0);
        QCOMPARE(store.readInteger("VALUE 39999", -1), 39999);
        QCOMPARE(store.readInteger("Value 40000", -1), -1);
        QVERIFY(store.writeInteger("value 20000", -7));
        QVERIFY(store.writeInteger("Max", 1));
        QCOMPARE(store.readInteger("Value 20000", 0), -7);
        QCOMPARE(store.readInteger("Value 20001", 0), 20001);
        const QByteArray after = readFile(reg.file);
        QCOMPARE(after.count("=dword:"), 39999);
        QVERIFY(after.contains("\"Value 20000\"=hex:f9,ff,ff,ff\n\"Value 20001\"=dword:00004e21\n"));
        QVERIFY(after.endsWith("\"Value 39999\"=dword:00009c3f\n\"Max\"=hex:01,00,00,00\n\n"));
    }

    void emptyFileHoldsNothing()
    {
        TempRegistry reg;
        writeFile(reg.file, QByteArray());
        SettingsStore store(reg.backend);
        QVERIFY(!store.openKey(settings::KeyPath, false));
        QCOMPARE(store.lastError(), RegFileNotFound);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeInteger("Max", 1));
        QCOMPARE(store.readInteger("Max", 0), 1);
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 0);
    }

    void unreadableFileIsNeverReplaced()
    {
        // Something that cannot even be read is neither parsed nor kept aside: it stays where it is.
        TempRegistry reg;
        fs::create_directories(reg.file);
        writeFile(reg.file / "inside", "mine");
        SettingsStore store(reg.backend);
        QVERIFY(!store.openKey(settings::KeyPath, false));
        QCOMPARE(store.lastError(), RegAccessDenied);
        QVERIFY(!store.openKey(settings::KeyPath, true));
        QCOMPARE(store.readInteger("Max", 8), 8);
        QCOMPARE(readFile(reg.file / "inside"), QByteArray("mine"));
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 0);
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.tmp-"), 0);
        QVERIFY(!fs::exists(fs::path(reg.file.string() + ".lock")));
    }

    void folderAndFileArePrivate()
    {
        TempRegistry reg;
        const mode_t previous = ::umask(022);
        SettingsStore store(reg.backend);
        QVERIFY(!fs::exists(reg.config));
        const bool opened = store.openKey(settings::KeyPath, true);
        ::umask(previous);
        QVERIFY(opened);
        QCOMPARE(statOf(reg.config).st_mode & 07777, mode_t(0700));
        QCOMPARE(statOf(reg.folder).st_mode & 07777, mode_t(0700));
        QCOMPARE(statOf(reg.file).st_mode & 07777, mode_t(0600));
        QCOMPARE(statOf(fs::path(reg.file.string() + ".lock")).st_mode & 07777, mode_t(0600));
        QVERIFY(S_ISREG(statOf(reg.file).st_mode));

        // A rewrite keeps the file private.
        QVERIFY(store.writeInteger("Max", 1));
        QCOMPARE(statOf(reg.file).st_mode & 07777, mode_t(0600));
        // Nothing but the file and its lock is left in the folder.
        QCOMPARE(folderEntries(reg.folder), (std::vector<std::string>{"registry.reg", "registry.reg.lock"}));
    }

    void readsChangeNothing()
    {
        TempRegistry reg;
        SettingsStore store(reg.backend);
        QVERIFY(!store.openKey(settings::KeyPath, false));
        QCOMPARE(store.lastError(), RegFileNotFound);
        QCOMPARE(store.readInteger("Max", 5), 5);
        QVERIFY(!fs::exists(reg.config));
    }

    void unchangedWriteLeavesTheFileAlone()
    {
        TempRegistry reg;
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeInteger(settings::rememberPlacementName(), 1));
        QVERIFY(store.writeRect(settings::WindowRectName, WindowRect{1, 2, 3, 4}));
        const struct stat before = statOf(reg.file);
        QVERIFY(before.st_ino != 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

        QVERIFY(store.writeInteger(settings::rememberPlacementName(), 1));
        QVERIFY(store.writeInteger(settings::rememberPlacementReadName(), 1));
        QVERIFY(store.writeRect(settings::WindowRectName, WindowRect{1, 2, 3, 4}));
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.openKey("Software\\Kadlestor", true)); // exists as a parent
        const struct stat same = statOf(reg.file);
        QCOMPARE(same.st_ino, before.st_ino);
        QCOMPARE(same.st_mtim.tv_sec, before.st_mtim.tv_sec);
        QCOMPARE(same.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        QCOMPARE(same.st_ctim.tv_nsec, before.st_ctim.tv_nsec);

        // A changed value does replace it.
        QVERIFY(store.writeInteger(settings::rememberPlacementName(), 0));
        QVERIFY(statOf(reg.file).st_ino != before.st_ino);
    }

    void dwordIsRewrittenAsBinary()
    {
        TempRegistry reg;
        writeFile(reg.file, fileWithVerze("\"Solid\"=dword:00000001\n"));
        const ino_t inode = statOf(reg.file).st_ino;
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        const int solid = store.readInteger(settings::SolidName, 10000);
        QCOMPARE(solid, 1);
        QCOMPARE(statOf(reg.file).st_ino, inode); // opening an existing key writes nothing
        QVERIFY(store.writeInteger(settings::SolidName, solid));
        QCOMPARE(readFile(reg.file), fileWithVerze("\"Solid\"=hex:01,00,00,00\n\n"));
    }

    void defaultPathFollowsXdg_data()
    {
        QTest::addColumn<QByteArray>("xdgConfigHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("xdg") << QByteArray("/x/config") << QByteArray("/h")
                             << "/x/config/Zorvandel/registry.reg";
        QTest::newRow("unset") << QByteArray() << QByteArray("/h") << "/h/.config/Zorvandel/registry.reg";
        QTest::newRow("relative is ignored")
            << QByteArray("rel/cfg") << QByteArray("/h") << "/h/.config/Zorvandel/registry.reg";
    }
    void defaultPathFollowsXdg()
    {
        QFETCH(QByteArray, xdgConfigHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, expected);
        const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldHome = qgetenv("HOME");
        if (xdgConfigHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", xdgConfigHome);
        qputenv("HOME", home);
        const std::string path = RegFileBackend::defaultPath().string();
        qputenv("XDG_CONFIG_HOME", oldXdg);
        qputenv("HOME", oldHome);
        QCOMPARE(QString::fromStdString(path), expected);
    }

    void userRegistryLivesUnderXdgConfigHome()
    {
        // CTest points XDG_CONFIG_HOME at a folder of this test's own.
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        QVERIFY(!config.isEmpty());
        SettingsStore store; // the current user's registry
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeInteger("Max", 3));
        const fs::path file = fs::path(config.toStdString()) / "Zorvandel" / "registry.reg";
        QVERIFY(readFile(file).contains("\"Max\"=hex:03,00,00,00"));
        QCOMPARE(SettingsStore().openKey(settings::KeyPath, false), true);
    }

    // --- the store ---

    void storeStartsEmpty()
    {
        RecordingBackend backend;
        SettingsStore store(backend);
        QCOMPARE(store.lastError(), 0);
        QCOMPARE(store.rootKey(), RegistryRoot::CurrentUser);
        QCOMPARE(store.lazyWrite(), true);
        QVERIFY(store.currentPath().empty());

        // Never opened: defaults, and writes do nothing.
        QCOMPARE(store.readInteger("Max", 77), 77);
        QCOMPARE(bytes(store.readText("x", "dflt")), QByteArray("dflt"));
        WindowRect rect{9, 8, 7, 6};
        QVERIFY(!store.readRect("okno", rect));
        QCOMPARE(rect, (WindowRect{9, 8, 7, 6}));
        QVERIFY(!store.writeInteger("Max", 1));
        QVERIFY(!store.writeRect("okno", rect));
        QVERIFY(backend.calls.isEmpty());
    }

    void openKeyRules()
    {
        TempRegistry reg;
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey("Software\\Kadlestor\\Other", true));
        QCOMPARE(store.currentPath(), std::string("Software\\Kadlestor\\Other"));
        QCOMPARE(store.lastError(), 0);

        // A failed open keeps the path it had and records why.
        QVERIFY(!store.openKey(settings::KeyPath, false));
        QCOMPARE(store.lastError(), RegFileNotFound);
        QCOMPARE(store.currentPath(), std::string("Software\\Kadlestor\\Other"));
        QVERIFY(store.writeInteger("Max", 4));
        QVERIFY(
            readFile(reg.file).contains("[HKEY_CURRENT_USER\\Software\\Kadlestor\\Other]\n\"Max\"=hex:04"));

        QVERIFY(store.openKey(settings::KeyPath, true));
        QCOMPARE(store.currentPath(), Key);
        QVERIFY(store.openKey(settings::KeyPath, false));
        QCOMPARE(store.lastError(), 0);

        // An empty path empties the current one: nothing to read from or write to.
        QVERIFY(store.openKey("", false));
        QVERIFY(store.currentPath().empty());
        QCOMPARE(store.readInteger("Max", -3), -3);
        QVERIFY(!store.writeInteger("Max", 9));

        QVERIFY(!store.openKey("Software\\\\Kadlestor", true));
        QVERIFY(store.currentPath().empty());
    }

    void lazyWriteDecidesTheFlush()
    {
        RecordingBackend backend;
        SettingsStore store(backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeInteger("Max", 1));
        QCOMPARE(backend.calls,
                 (QStringList{"create HKEY_CURRENT_USER Software\\Kadlestor\\ZV\\Verze",
                              "set HKEY_CURRENT_USER Software\\Kadlestor\\ZV\\Verze Max 3 01000000"}));

        backend.calls.clear();
        store.setLazyWrite(false);
        store.setRootKey(RegistryRoot::LocalMachine);
        QVERIFY(store.openKey("A", false));
        QVERIFY(store.writeRect("R", WindowRect{-1, 2, 0x01020304, INT_MIN}));
        QCOMPARE(backend.calls, (QStringList{"open HKEY_LOCAL_MACHINE A", "flush HKEY_LOCAL_MACHINE A",
                                             "set HKEY_LOCAL_MACHINE A R 3 ffffffff0200000004030201"
                                             "00000080",
                                             "flush HKEY_LOCAL_MACHINE A"}));

        backend.calls.clear();
        backend.openResult = RegAccessDenied;
        QVERIFY(!store.openKey("B", false));
        QCOMPARE(store.lastError(), RegAccessDenied);
        QCOMPARE(store.currentPath(), std::string("A"));
        QCOMPARE(backend.calls, (QStringList{"open HKEY_LOCAL_MACHINE B"}));
    }

    void otherRootGoesIntoItsOwnSection()
    {
        TempRegistry reg;
        SettingsStore store(reg.backend);
        store.setRootKey(RegistryRoot::LocalMachine);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeInteger("Max", 1));
        QVERIFY(readFile(reg.file).contains("[HKEY_LOCAL_MACHINE\\Software\\Kadlestor\\ZV\\Verze]\n"));
        SettingsStore user(reg.backend);
        QVERIFY(!user.openKey(settings::KeyPath, false));
    }

    void readInteger_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("expected");
        QTest::newRow("binary 1") << QByteArray("\"V\"=hex:01,00,00,00") << 1;
        QTest::newRow("binary little-endian") << QByteArray("\"V\"=hex:20,4e,00,00") << 20000;
        QTest::newRow("binary negative") << QByteArray("\"V\"=hex:fe,ff,ff,ff") << -2;
        QTest::newRow("dword like binary") << QByteArray("\"V\"=dword:00002710") << 10000;
        QTest::newRow("dword negative") << QByteArray("\"V\"=dword:80000000") << INT_MIN;
        QTest::newRow("5 bytes") << QByteArray("\"V\"=hex:01,00,00,00,00") << -99;
        QTest::newRow("16 bytes") << QByteArray("\"V\"=hex:00,00,00,00,00,00,00,00,00,04,00,00,00,03,00,00")
                                  << -99;
        QTest::newRow("2 bytes fill the low end") << QByteArray("\"V\"=hex:34,12") << 0x1234;
        QTest::newRow("no bytes") << QByteArray("\"V\"=hex:") << 0;
        QTest::newRow("text is not looked at") << QByteArray("\"V\"=\"1\"") << 0x31;
        QTest::newRow("long text") << QByteArray("\"V\"=\"1234\"") << -99;
        QTest::newRow("missing") << QByteArray("\"W\"=hex:01,00,00,00") << -99;
    }
    void readInteger()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, expected);
        TempRegistry reg;
        writeFile(reg.file, fileWithVerze(line + "\n"));
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, false));
        QCOMPARE(store.readInteger("V", -99), expected);
    }

    void integersRoundTrip_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << 0;
        QTest::newRow("one") << 1;
        QTest::newRow("marker") << 20000;
        QTest::newRow("minus one") << -1;
        QTest::newRow("min") << INT_MIN;
        QTest::newRow("max") << INT_MAX;
    }
    void integersRoundTrip()
    {
        QFETCH(int, value);
        TempRegistry reg;
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeInteger("V", value));
        SettingsStore fresh(reg.backend);
        QVERIFY(fresh.openKey(settings::KeyPath, false));
        QCOMPARE(fresh.readInteger("V", value == 0 ? 1 : 0), value);
    }

    void readText_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray dflt = bytes(settings::noInstallFolderText());
        QTest::newRow("text") << QByteArray("\"T\"=\"C:\\\\Zorvandel\"") << QByteArray("C:\\Zorvandel");
        QTest::newRow("czech") << QByteArray("\"T\"=\"Příliš žluťoučký kůň\"")
                               << bytes(cp("Příliš žluťoučký kůň"));
        QTest::newRow("empty") << QByteArray("\"T\"=\"\"") << QByteArray();
        QTest::newRow("254 bytes fit") << "\"T\"=\"" + QByteArray(254, 'a') + "\"" << QByteArray(254, 'a');
        QTest::newRow("254 czech letters fit")
            << "\"T\"=\"" + QByteArray("ř").repeated(254) + "\"" << QByteArray(254, '\xf8');
        QTest::newRow("255 bytes do not") << "\"T\"=\"" + QByteArray(255, 'a') + "\"" << dflt;
        QTest::newRow("300 bytes do not") << "\"T\"=\"" + QByteArray(300, 'a') + "\"" << dflt;
        QTest::newRow("expandable") << QByteArray("\"T\"=hex(2):25,00,41,00,25,00,00,00")
                                    << QByteArray("%A%");
        QTest::newRow("expandable czech")
            << QByteArray(
                   "\"T\"=hex(2):50,00,59,01,ed,00,6c,00,69,00,61,01,20,00,7e,01,6c,00,75,00,65,01,6f,00,"
                   "75,00,0d,01,6b,00,fd,00,00,00")
            << bytes(cp("Příliš žluťoučký"));
        QTest::newRow("expandable over lines, as exported")
            << QByteArray(
                   "\"T\"=hex(2):25,00,55,00,53,00,45,00,52,00,50,00,52,00,4f,00,46,00,49,00,4c,00,45,00,\\\n"
                   "  25,00,5c,00,5a,00,6f,00,72,00,76,00,61,00,6e,00,64,00,65,00,6c,00,00,00")
            << QByteArray("%USERPROFILE%\\Zorvandel");
        QTest::newRow("expandable, odd last byte") << QByteArray("\"T\"=hex(2):41,00,42") << QByteArray("A");
        QTest::newRow("binary is not text") << QByteArray("\"T\"=hex:41,42,00") << dflt;
        QTest::newRow("dword is not text") << QByteArray("\"T\"=dword:00000041") << dflt;
        QTest::newRow("multi text is not text") << QByteArray("\"T\"=hex(7):41,00,00,00,00,00") << dflt;
        QTest::newRow("missing") << QByteArray("\"U\"=\"x\"") << dflt;
    }
    void readText()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, expected);
        TempRegistry reg;
        writeFile(reg.file, fileWithVerze(line + "\n"));
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, false));
        QCOMPARE(bytes(store.readText("T", settings::noInstallFolderText())), expected);
    }

    void readTextRecordsTheQuery()
    {
        TempRegistry reg;
        writeFile(reg.file, fileWithVerze("\"T\"=\"x\"\n\"L\"=\"" + QByteArray(300, 'a') + "\"\n"));
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, false));
        store.readText("missing", "");
        QCOMPARE(store.lastError(), RegFileNotFound);
        store.readText("L", "");
        QCOMPARE(store.lastError(), RegMoreData);
        store.readText("T", "");
        QCOMPARE(store.lastError(), RegSuccess);
    }

    void readRect_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<WindowRect>("expected");
        const WindowRect untouched{5, 6, 7, 8};
        QTest::newRow("16 bytes") << QByteArray("\"R\"=hex:0a,00,00,00,14,00,00,00,1e,01,00,00,28,02,00,00")
                                  << true << WindowRect{10, 20, 286, 552};
        QTest::newRow("negative") << QByteArray("\"R\"=hex:e0,ff,ff,ff,e0,ff,ff,ff,e0,03,00,00,e0,02,00,00")
                                  << true << WindowRect{-32, -32, 992, 736};
        QTest::newRow("15 bytes") << QByteArray("\"R\"=hex:0a,00,00,00,14,00,00,00,1e,01,00,00,28,02,00")
                                  << false << untouched;
        QTest::newRow("17 bytes") << QByteArray(
                                         "\"R\"=hex:0a,00,00,00,14,00,00,00,1e,01,00,00,28,02,00,00,00")
                                  << false << untouched;
        QTest::newRow("4 bytes") << QByteArray("\"R\"=hex:01,00,00,00") << false << untouched;
        QTest::newRow("missing") << QByteArray("\"S\"=hex:01,00,00,00") << false << untouched;
    }
    void readRect()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, ok);
        QFETCH(WindowRect, expected);
        TempRegistry reg;
        writeFile(reg.file, fileWithVerze(line + "\n"));
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, false));
        WindowRect rect{5, 6, 7, 8};
        QCOMPARE(store.readRect("R", rect), ok);
        QCOMPARE(rect, expected);
    }

    void writesNeedAnExistingKey()
    {
        TempRegistry reg;
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        // Somebody removes the file between the open and the write: the write fails, creates nothing.
        QVERIFY(fs::remove(reg.file));
        QVERIFY(!store.writeInteger("Max", 1));
        QVERIFY(!store.writeRect("okno", WindowRect{}));
        QVERIFY(!fs::exists(reg.file));
        QCOMPARE(store.readInteger("Max", 6), 6);
    }

    void startupSequenceOnAFreshUser()
    {
        // What the main window does on its first start, as far as the store is concerned.
        TempRegistry reg;
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        if (store.readInteger(settings::rememberPlacementName(), 10) == 10)
            QVERIFY(store.writeInteger(settings::rememberPlacementName(), 0));
        if (store.readInteger(settings::SolidName, 10000) == 10000)
            QVERIFY(store.writeInteger(settings::SolidName, 0));
        if (store.readInteger(settings::GradientName, 20000) == 20000)
            QVERIFY(store.writeInteger(settings::GradientName, 0));
        QCOMPARE(bytes(store.readText(settings::installFolderName(), settings::noInstallFolderText())),
                 bytes(settings::noInstallFolderText()));
        QCOMPARE(store.readInteger(settings::rememberPlacementName(), 100), 0);
        QCOMPARE(store.readInteger(settings::rememberPlacementReadName(), 0), 0);
        QCOMPARE(readFile(reg.file), fileWithVerze("\"Uložitokno\"=hex:00,00,00,00\n"
                                                   "\"Solid\"=hex:00,00,00,00\n"
                                                   "\"Gradient\"=hex:00,00,00,00\n\n"));
    }

    // --- the window placement ---

    void restoredPlacement_data()
    {
        QTest::addColumn<WindowRect>("stored");
        QTest::addColumn<QList<int>>("screen");   // width, height, icon width, icon height
        QTest::addColumn<QList<int>>("expected"); // normal right, normal bottom, x, y, width, height
        QTest::addColumn<bool>("centre");

        QTest::newRow("whole screen") << WindowRect{0, 0, 1024, 768} << QList<int>{1024, 768, 32, 32}
                                      << QList<int>{992, 736, -32, -32, 1024, 768} << true;
        QTest::newRow("well inside") << WindowRect{100, 50, 740, 530} << QList<int>{1280, 1024, 32, 32}
                                     << QList<int>{740, 530, 100, 50, 640, 480} << false;
        QTest::newRow("into the right strip")
            << WindowRect{700, 100, 1270, 500} << QList<int>{1280, 1024, 32, 32}
            << QList<int>{1248, 500, 678, 100, 570, 400} << false;
        QTest::newRow("into the bottom strip")
            << WindowRect{10, 600, 650, 1000} << QList<int>{1280, 1024, 32, 32}
            << QList<int>{650, 992, 10, 592, 640, 400} << false;
        QTest::newRow("right edge exactly on the strip")
            << WindowRect{608, 0, 1248, 480} << QList<int>{1280, 1024, 32, 32}
            << QList<int>{1248, 480, 608, 0, 640, 480} << false;
        QTest::newRow("left of and above the screen")
            << WindowRect{-50, -20, 590, 460} << QList<int>{1280, 1024, 32, 32}
            << QList<int>{590, 460, 0, 0, 640, 480} << false;
        QTest::newRow("from a larger screen")
            << WindowRect{2000, 1500, 2640, 1980} << QList<int>{1024, 768, 32, 32}
            << QList<int>{992, 736, 352, 256, 640, 480} << false;
        QTest::newRow("as wide as the screen minus an icon")
            << WindowRect{0, 0, 1248, 600} << QList<int>{1280, 1024, 32, 32}
            << QList<int>{1248, 600, 0, 0, 1280, 600} << true;
        QTest::newRow("one pixel narrower") << WindowRect{0, 0, 1247, 600} << QList<int>{1280, 1024, 32, 32}
                                            << QList<int>{1247, 600, 0, 0, 1247, 600} << false;
        QTest::newRow("as high as the screen minus an icon")
            << WindowRect{10, 0, 650, 992} << QList<int>{1280, 1024, 32, 32}
            << QList<int>{650, 992, 10, 0, 640, 1024} << true;
        QTest::newRow("large icons") << WindowRect{0, 0, 800, 600} << QList<int>{1024, 768, 48, 48}
                                     << QList<int>{800, 600, 0, 0, 800, 600} << false;
        QTest::newRow("large icons, bottom strip")
            << WindowRect{0, 200, 800, 730} << QList<int>{1024, 768, 48, 64}
            << QList<int>{800, 704, 0, 174, 800, 530} << false;
        QTest::newRow("empty") << WindowRect{0, 0, 0, 0} << QList<int>{1024, 768, 32, 32}
                               << QList<int>{0, 0, 0, 0, 0, 0} << false;
        QTest::newRow("wrapping size")
            << WindowRect{INT_MIN, 0, INT_MAX, 100} << QList<int>{1024, 768, 32, 32}
            << QList<int>{992, 100, 0, 0, -1, 100} << false;
    }
    void restoredPlacement()
    {
        QFETCH(WindowRect, stored);
        QFETCH(QList<int>, screen);
        QFETCH(QList<int>, expected);
        QFETCH(bool, centre);
        const RestoredPlacement p =
            zv::restoredPlacement(stored, ScreenMetrics{screen[0], screen[1], screen[2], screen[3]});
        QCOMPARE((QList<int>{p.normalRight, p.normalBottom, p.x, p.y, p.width, p.height}), expected);
        QCOMPARE(p.centre, centre);
    }

    void centredPosition_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("whole screen") << QSize(1024, 768) << QRect(0, 0, 1024, 768) << QPoint(0, 0);
        QTest::newRow("smaller") << QSize(640, 480) << QRect(0, 0, 1280, 1024) << QPoint(320, 272);
        QTest::newRow("odd") << QSize(641, 481) << QRect(0, 0, 1280, 1024) << QPoint(319, 271);
        QTest::newRow("second screen") << QSize(640, 480) << QRect(1280, 0, 1024, 768) << QPoint(1472, 144);
        QTest::newRow("larger than the area") << QSize(1024, 768) << QRect(0, 0, 1024, 728) << QPoint(0, -20);
        QTest::newRow("one pixel larger") << QSize(1025, 769) << QRect(0, 0, 1024, 768) << QPoint(0, 0);
    }
    void centredPosition()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        QCOMPARE(zv::centredPosition(window, area), expected);
    }

    void showCommand_data()
    {
        QTest::addColumn<int>("states");
        QTest::addColumn<int>("expected");
        QTest::newRow("normal") << int(Qt::WindowNoState) << 1;
        QTest::newRow("minimised") << int(Qt::WindowMinimized) << 2;
        QTest::newRow("maximised") << int(Qt::WindowMaximized) << 3;
        QTest::newRow("minimised from maximised") << int(Qt::WindowMinimized | Qt::WindowMaximized) << 2;
        QTest::newRow("full screen") << int(Qt::WindowFullScreen) << 3;
        QTest::newRow("active") << int(Qt::WindowActive) << 1;
    }
    void showCommand()
    {
        QFETCH(int, states);
        QFETCH(int, expected);
        QCOMPARE(showCommandFor(Qt::WindowStates(states)), expected);
    }

    void frameBecomesStoredRect()
    {
        QCOMPARE(windowRectFrom(QRect(10, 20, 300, 200)), (WindowRect{10, 20, 310, 220}));
        QCOMPARE(windowRectFrom(QRect(-5, -7, 1, 1)), (WindowRect{-5, -7, -4, -6}));
        QCOMPARE((WindowRect{10, 20, 310, 220}).width(), 300);
        QCOMPARE((WindowRect{10, 20, 310, 220}).height(), 200);
    }

    void placementIsSavedOnlyIntoAnExistingKey()
    {
        TempRegistry reg;
        {
            SettingsStore store(reg.backend);
            savePlacement(store, WindowRect{0, 0, 1024, 768}, ShowMaximised);
            QVERIFY(!fs::exists(reg.file));
            SettingsStore again(reg.backend);
            QVERIFY(!restorePlacement(again, ScreenMetrics{1024, 768, 32, 32}));
        }
        QVERIFY(SettingsStore(reg.backend).openKey(settings::KeyPath, true));
        SettingsStore store(reg.backend);
        savePlacement(store, WindowRect{0, 0, 1024, 768}, ShowMaximised);
        QCOMPARE(readFile(reg.file),
                 fileWithVerze("\"okno\"=hex:00,00,00,00,00,00,00,00,00,04,00,00,00,03,00,00\n"
                               "\"showCmd\"=hex:03,00,00,00\n\n"));
        SettingsStore restore(reg.backend);
        const auto placement = restorePlacement(restore, ScreenMetrics{1024, 768, 32, 32});
        QVERIFY(placement);
        QCOMPARE((QList<int>{placement->x, placement->y, placement->width, placement->height}),
                 (QList<int>{-32, -32, 1024, 768}));
        QVERIFY(placement->centre);
    }

    void placementWithoutAStoredRectangle()
    {
        TempRegistry reg;
        writeFile(reg.file, fileWithVerze("\"okno\"=hex:00,00,00,00\n"));
        SettingsStore store(reg.backend);
        QVERIFY(!restorePlacement(store, ScreenMetrics{1024, 768, 32, 32}));
    }

    // --- nothing is lost ---

    void killedWriterLeavesAWholeFile()
    {
        TempRegistry reg;
        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, true));
        QVERIFY(store.writeRect(settings::WindowRectName, WindowRect{1, 2, 3, 4}));
        const std::string writer = ZV_SETTINGS_WRITER;

        int counter = 0;
        int killedMidWrite = 0;
        for (int run = 0; run < 200; ++run) {
            QProcess child;
            child.start(QString::fromStdString(writer), {"churn", QString::fromStdString(reg.file.string())});
            QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
            QVERIFY(child.waitForReadyRead(10000));
            QCOMPARE(child.readLine(), QByteArray("ready\n"));
            std::this_thread::sleep_for(
                std::chrono::microseconds(QRandomGenerator::global()->bounded(20000)));
            child.kill(); // SIGKILL
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            killedMidWrite += countWithPrefix(reg.folder, "registry.reg.tmp-") > 0 ? 1 : 0;
            for (const std::string &name : folderEntries(reg.folder)) {
                if (name.rfind("registry.reg.tmp-", 0) == 0)
                    QCOMPARE(statOf(reg.folder / name).st_mode & 07777, mode_t(0600));
            }

            SettingsStore check(reg.backend);
            QVERIFY2(check.openKey(settings::KeyPath, false), qPrintable(QString::number(check.lastError())));
            const int now = check.readInteger("Counter", 0);
            QVERIFY2(now >= counter, qPrintable(QStringLiteral("%1 after %2").arg(now).arg(counter)));
            RegistryValue payload;
            if (reg.backend.queryValue(RegistryRoot::CurrentUser, Key, "Payload", payload) == RegSuccess) {
                // The payload is written right after its counter: it is the new one or the one before.
                const QByteArray text = bytes(payload.data.substr(0, payload.data.size() - 1));
                QVERIFY2(text == bytes(test::payloadFor(now)) || text == bytes(test::payloadFor(now - 1)),
                         qPrintable(QStringLiteral("counter %1").arg(now)));
            } else {
                QCOMPARE(now, 0);
            }
            WindowRect rect;
            QVERIFY(check.readRect(settings::WindowRectName, rect));
            QCOMPARE(rect, (WindowRect{1, 2, 3, 4}));
            counter = now;
        }
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.broken-"), 0);
        QVERIFY(counter > 0);
        // The kills must have hit writes in progress, or this proved nothing.
        QVERIFY2(killedMidWrite > 0, "no kill landed inside a write");
        qInfo("%d writes survived, %d of 200 kills interrupted a write", counter, killedMidWrite);

        // The next write clears what the killed writers left behind.
        QVERIFY(store.writeInteger("Counter", counter + 1));
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.tmp-"), 0);
    }

    void twoWritersLoseNothing()
    {
        TempRegistry reg;
        QVERIFY(SettingsStore(reg.backend).openKey(settings::KeyPath, true));
        const QString writer = QString::fromStdString(ZV_SETTINGS_WRITER);
        const QString file = QString::fromStdString(reg.file.string());
        QProcess first;
        QProcess second;
        first.start(writer, {"count", file, "First", "1", "500"});
        second.start(writer, {"count", file, "Second", "1001", "1500"});
        QVERIFY(first.waitForFinished(300000));
        QVERIFY(second.waitForFinished(300000));
        QCOMPARE(first.exitStatus(), QProcess::NormalExit);
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);

        SettingsStore store(reg.backend);
        QVERIFY(store.openKey(settings::KeyPath, false));
        QCOMPARE(store.readInteger("First", 0), 500);
        QCOMPARE(store.readInteger("Second", 0), 1500);
        QCOMPARE(readFile(reg.file).count("=hex:"), 2);
        QCOMPARE(countWithPrefix(reg.folder, "registry.reg.tmp-"), 0);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
