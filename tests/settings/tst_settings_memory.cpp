// The settings file read once and answered from memory while it stays the same file: what another copy
// of the program or an editor changes is still seen, and a write that stores nothing new neither reads
// nor locks the file.
#include "platform/reg_file_backend.h"

#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>

using namespace zv;
namespace fs = std::filesystem;

namespace {

const std::string Key = "Software\\Kadlestor\\ZV\\Verze";

RegistryValue integer(std::uint8_t low)
{
    return RegistryValue{RegBinary, std::string{char(low), '\0', '\0', '\0'}};
}

std::optional<RegistryValue> stored(RegFileBackend &backend, std::string_view name)
{
    RegistryValue value;
    if (backend.queryValue(RegistryRoot::CurrentUser, Key, name, value) != RegSuccess) return std::nullopt;
    return value;
}

// The bytes this process has read through read(2) and its kin so far.
long long bytesRead()
{
    std::ifstream io("/proc/self/io");
    std::string field;
    long long value = 0;
    while (io >> field >> value)
        if (field == "rchar:") return value;
    return -1;
}

bool isThere(const fs::path &path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

void overwriteInPlace(const fs::path &file, const QByteArray &contents)
{
    QFile out(QString::fromStdString(file.string()));
    QVERIFY(out.open(QIODevice::ReadWrite)); // the same inode, not a replacement
    QVERIFY(out.resize(0));
    QCOMPARE(out.write(contents), contents.size());
}

// A settings file of some size: the three values of the program among twenty others.
struct Settings {
    QTemporaryDir dir;
    fs::path file = fs::path(dir.path().toStdString()) / "registry.reg";
    fs::path lock = fs::path(file.string() + ".lock");
    RegFileBackend backend{file};

    Settings()
    {
        backend.createKey(RegistryRoot::CurrentUser, Key);
        for (int k = 0; k < 20; ++k)
            backend.setValue(RegistryRoot::CurrentUser, Key, "Other" + std::to_string(k),
                             RegistryValue{RegSz, std::string(100, char('a' + k))});
        backend.setValue(RegistryRoot::CurrentUser, Key, "Max", integer(0));
        backend.setValue(RegistryRoot::CurrentUser, Key, "Solid", integer(1));
    }
    // A file changed a moment ago is read afresh every time; one that has stood still is known again.
    static void letItSettle() { QTest::qSleep(120); }
    long long size() const { return static_cast<long long>(fs::file_size(file)); }
};

} // namespace

class TestSettingsMemory : public QObject {
    Q_OBJECT

  private slots:
    void readsAnswerFromMemory()
    {
        Settings s;
        Settings::letItSettle();
        QVERIFY(stored(s.backend, "Max")); // read once
        const long long size = s.size();
        QVERIFY(size > 2000);

        const long long before = bytesRead();
        QVERIFY(before >= 0);
        for (int k = 0; k < 100; ++k) {
            QCOMPARE(s.backend.openKey(RegistryRoot::CurrentUser, Key), RegSuccess);
            QCOMPARE(stored(s.backend, "Max")->data, integer(0).data);
            QCOMPARE(stored(s.backend, "solid")->data, integer(1).data); // names still match in any case
            QVERIFY(!stored(s.backend, "Gradient"));
        }
        const long long fromMemory = bytesRead() - before;
        // Reading /proc/self/io itself counts a little; a single read of the file counts all of it.
        QVERIFY2(fromMemory < size, qPrintable(QString::number(fromMemory)));

        // The measure sees a read of the file when there is one: a file of the same size put in its place.
        QVERIFY(fs::remove(s.file));
        QFile out(QString::fromStdString(s.file.string()));
        QVERIFY(out.open(QIODevice::WriteOnly));
        const QByteArray header = "Windows Registry Editor Version 5.00\n\n;";
        out.write(header + QByteArray(int(size) - header.size() - 1, 'x') + "\n");
        out.close();
        QCOMPARE(s.size(), size);
        const long long again = bytesRead();
        QVERIFY(!stored(s.backend, "Max"));
        QVERIFY(bytesRead() - again >= size);
    }

    void changesByOthersAreSeen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("replaced by another copy") << "replaced";
        QTest::newRow("edited in place, same size") << "in place";
        QTest::newRow("edited in place twice at once") << "twice";
    }
    void changesByOthersAreSeen()
    {
        QFETCH(QString, how);
        Settings s;
        Settings::letItSettle();
        QCOMPARE(stored(s.backend, "Solid")->data, integer(1).data);
        QByteArray text;
        {
            QFile in(QString::fromStdString(s.file.string()));
            QVERIFY(in.open(QIODevice::ReadOnly));
            text = in.readAll();
        }
        const QByteArray one = "\"Solid\"=hex:01,00,00,00";
        QVERIFY(text.contains(one));
        QByteArray two = text, three = text;
        two.replace(one, "\"Solid\"=hex:02,00,00,00");
        three.replace(one, "\"Solid\"=hex:03,00,00,00");

        if (how == "replaced") {
            RegFileBackend other(s.file);
            QCOMPARE(other.setValue(RegistryRoot::CurrentUser, Key, "Solid", integer(2)), RegSuccess);
            QCOMPARE(stored(s.backend, "Solid")->data, integer(2).data);
        } else if (how == "in place") {
            overwriteInPlace(s.file, two);
            QCOMPARE(stored(s.backend, "Solid")->data, integer(2).data);
        } else {
            // Both within one step of the file system's clock: size, inode and times all alike.
            overwriteInPlace(s.file, two);
            QCOMPARE(stored(s.backend, "Solid")->data, integer(2).data);
            overwriteInPlace(s.file, three);
            QCOMPARE(stored(s.backend, "Solid")->data, integer(3).data);
        }
    }

    void writesOfWhatIsStoredTakeNoLock()
    {
        Settings s;
        Settings::letItSettle();
        QVERIFY(isThere(s.lock));
        QVERIFY(fs::remove(s.lock));
        struct stat before {};
        QCOMPARE(::stat(s.file.c_str(), &before), 0);

        QCOMPARE(s.backend.createKey(RegistryRoot::CurrentUser, Key), RegSuccess);
        QCOMPARE(s.backend.setValue(RegistryRoot::CurrentUser, Key, "Max", integer(0)), RegSuccess);
        QCOMPARE(s.backend.setValue(RegistryRoot::CurrentUser, Key, "MAX", integer(0)), RegSuccess);
        QCOMPARE(s.backend.flushKey(RegistryRoot::CurrentUser, Key), RegSuccess);
        QVERIFY(!isThere(s.lock));
        struct stat after {};
        QCOMPARE(::stat(s.file.c_str(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

        // A write of something new locks and replaces the file, and is read back.
        QCOMPARE(s.backend.setValue(RegistryRoot::CurrentUser, Key, "Max", integer(1)), RegSuccess);
        QVERIFY(isThere(s.lock));
        QCOMPARE(stored(s.backend, "Max")->data, integer(1).data);
        RegFileBackend other(s.file);
        QCOMPARE(stored(other, "Max")->data, integer(1).data);
    }

    void aKeyCreatedElsewhereIsSeen()
    {
        Settings s;
        Settings::letItSettle();
        const std::string other = "Software\\Kadlestor\\Jiny";
        QCOMPARE(s.backend.openKey(RegistryRoot::CurrentUser, other), RegFileNotFound);
        RegFileBackend elsewhere(s.file);
        QCOMPARE(elsewhere.createKey(RegistryRoot::CurrentUser, other), RegSuccess);
        QCOMPARE(s.backend.openKey(RegistryRoot::CurrentUser, other), RegSuccess);
    }

    void aRemovedFileIsMissing()
    {
        Settings s;
        Settings::letItSettle();
        QVERIFY(stored(s.backend, "Max"));
        QVERIFY(fs::remove(s.file));
        QVERIFY(!stored(s.backend, "Max"));
        QCOMPARE(s.backend.openKey(RegistryRoot::CurrentUser, Key), RegFileNotFound);
        // And a write starts it again.
        QCOMPARE(s.backend.createKey(RegistryRoot::CurrentUser, Key), RegSuccess);
        QCOMPARE(s.backend.setValue(RegistryRoot::CurrentUser, Key, "Max", integer(0)), RegSuccess);
        QCOMPARE(stored(s.backend, "Max")->data, integer(0).data);
    }
};

QTEST_APPLESS_MAIN(TestSettingsMemory)
#include "tst_settings_memory.moc"
