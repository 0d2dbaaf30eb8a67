// The program's settings as one value: the background mode that "Gradient" and "Solid" stand for, and
// the reads and writes of the start-up, the paint and the settings dialog, in their order.
#include "app/app_settings.h"
#include "app/settings_store.h"
#include "core/cp1250.h"

#include <QtTest>

#include <cctype>
#include <map>

using namespace zv;

Q_DECLARE_METATYPE(zv::Background)

namespace {

using Log = std::vector<std::string>;

std::string folded(std::string_view name)
{
    std::string out(name);
    for (char &c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One key in memory; every read and write as "read NAME" and "write NAME=N" (names in UTF-8).
class MemoryRegistry : public RegistryBackend {
  public:
    Log log;
    std::map<std::string, RegistryValue> values; // by folded name

    void storeInteger(const char *utf8Name, std::int32_t n, std::uint32_t type = RegBinary)
    {
        std::string data;
        for (int k = 0; k < 4; ++k)
            data.push_back(static_cast<char>((static_cast<std::uint32_t>(n) >> (8 * k)) & 0xff));
        values[folded(cp1250::fromUtf8(utf8Name))] = RegistryValue{type, data};
    }
    void storeText(const char *utf8Name, const std::string &text)
    {
        values[folded(cp1250::fromUtf8(utf8Name))] = RegistryValue{RegSz, text + '\0'};
    }

    std::int32_t createKey(RegistryRoot, std::string_view) override { return RegSuccess; }
    std::int32_t openKey(RegistryRoot, std::string_view) override { return RegSuccess; }
    std::int32_t queryValue(RegistryRoot, std::string_view, std::string_view name,
                            RegistryValue &value) override
    {
        log.push_back("read " + cp1250::toUtf8(name));
        const auto found = values.find(folded(name));
        if (found == values.end()) return RegFileNotFound;
        value = found->second;
        return RegSuccess;
    }
    std::int32_t setValue(RegistryRoot, std::string_view, std::string_view name,
                          const RegistryValue &value) override
    {
        std::int32_t n = 0;
        for (int k = 3; k >= 0; --k)
            n = static_cast<std::int32_t>((static_cast<std::uint32_t>(n) << 8) |
                                          static_cast<unsigned char>(value.data[std::size_t(k)]));
        log.push_back("write " + cp1250::toUtf8(name) + "=" + std::to_string(n));
        values[folded(name)] = value;
        return RegSuccess;
    }
    std::int32_t flushKey(RegistryRoot, std::string_view) override { return RegSuccess; }
};

} // namespace

class TestAppSettings : public QObject {
    Q_OBJECT

  private slots:
    void modeOfStoredValues_data()
    {
        QTest::addColumn<int>("gradient");
        QTest::addColumn<int>("solid");
        QTest::addColumn<Background>("mode");
        QTest::addColumn<bool>("inconsistent");
        QTest::newRow("both 0: the picture") << 0 << 0 << Background::Picture << false;
        QTest::newRow("Gradient 1") << 1 << 0 << Background::Gradient << false;
        QTest::newRow("Solid 1") << 0 << 1 << Background::Solid << false;
        // The paint draws the gradient and then the plain colour over it.
        QTest::newRow("both 1: plain blue, repaired by the dialog") << 1 << 1 << Background::Solid << true;
        QTest::newRow("Gradient 5 counts as on") << 5 << 0 << Background::Gradient << false;
        QTest::newRow("Solid -1 and Gradient 7") << 7 << -1 << Background::Solid << true;
    }
    void modeOfStoredValues()
    {
        QFETCH(int, gradient);
        QFETCH(int, solid);
        MemoryRegistry registry;
        registry.storeInteger("Gradient", gradient);
        registry.storeInteger("Solid", solid);
        SettingsStore store = AppSettings::open(registry);
        const StoredBackground stored = AppSettings::readBackground(store);
        QCOMPARE(registry.log, (Log{"read Gradient", "read Solid"}));
        QCOMPARE(stored.gradient, gradient);
        QCOMPARE(stored.solid, solid);
        QTEST(stored.mode(), "mode");
        QTEST(stored.inconsistent(), "inconsistent");
    }

    void backgroundWrittenInTheDialogsOrder_data()
    {
        QTest::addColumn<Background>("mode");
        QTest::addColumn<Log>("writes");
        QTest::newRow("gradient") << Background::Gradient << Log{"write Gradient=1", "write Solid=0"};
        QTest::newRow("plain blue") << Background::Solid << Log{"write Solid=1", "write Gradient=0"};
        QTest::newRow("picture") << Background::Picture << Log{"write Solid=0", "write Gradient=0"};
    }
    void backgroundWrittenInTheDialogsOrder()
    {
        QFETCH(Background, mode);
        MemoryRegistry registry;
        SettingsStore store = AppSettings::open(registry);
        AppSettings::writeBackground(store, mode);
        QTEST(registry.log, "writes");
        registry.log.clear();
        QCOMPARE(AppSettings::readBackground(store).mode(), mode);
    }

    void repairStoresThePicture()
    {
        MemoryRegistry registry;
        registry.storeInteger("Gradient", 1);
        registry.storeInteger("Solid", 1);
        SettingsStore store = AppSettings::open(registry);
        AppSettings::repairBackground(store);
        QCOMPARE(registry.log, (Log{"write Solid=0", "write Gradient=0"}));
    }

    void startUp_data()
    {
        QTest::addColumn<int>("remember"); // -1: not stored
        QTest::addColumn<int>("solid");
        QTest::addColumn<int>("gradient");
        QTest::addColumn<Log>("writes");
        QTest::addColumn<bool>("remembered");
        QTest::addColumn<Background>("mode");
        QTest::newRow("fresh user") << -1 << -1 << -1
                                    << Log{"write Uložitokno=0", "write Solid=0", "write Gradient=0"} << false
                                    << Background::Picture;
        QTest::newRow("remembered, plain blue")
            << 1 << 1 << 0 << Log{"write Solid=1", "write Gradient=0"} << true << Background::Solid;
        QTest::newRow("Gradient 5 is rewritten as 0")
            << 0 << 0 << 5 << Log{"write Solid=0", "write Gradient=0"} << false << Background::Picture;
        QTest::newRow("marker 10 is missing")
            << 10 << 0 << 1 << Log{"write Uložitokno=0", "write Solid=0", "write Gradient=1"} << false
            << Background::Gradient;
        // 100 passes the first read as on; the second takes it for missing.
        QTest::newRow("marker 100 is missing the second time")
            << 100 << 0 << 0 << Log{"write Solid=0", "write Gradient=0", "write Uložitokno=0"} << false
            << Background::Picture;
        QTest::newRow("marker 10000 in Solid")
            << 0 << 10000 << 0 << Log{"write Solid=0", "write Gradient=0"} << false << Background::Picture;
        QTest::newRow("both on stays both on, painted plain blue")
            << 0 << 1 << 1 << Log{"write Solid=1", "write Gradient=1"} << false << Background::Solid;
    }
    void startUp()
    {
        QFETCH(int, remember);
        QFETCH(int, solid);
        QFETCH(int, gradient);
        MemoryRegistry registry;
        if (remember >= 0) registry.storeInteger("UložitOkno", remember); // the other spelling
        if (solid >= 0) registry.storeInteger("Solid", solid);
        if (gradient >= 0) registry.storeInteger("Gradient", gradient, RegDword);
        SettingsStore store = AppSettings::open(registry);
        const AppSettings settings = AppSettings::readAtStartUp(store);

        Log reads, writes;
        for (const std::string &line : registry.log)
            (line.rfind("read", 0) == 0 ? reads : writes).push_back(line);
        QCOMPARE(reads, (Log{"read Uložitokno", "read Solid", "read Gradient", "read Umístění instalace",
                             "read Uložitokno", "read UložitOkno"}));
        QTEST(writes, "writes");
        QTEST(settings.rememberPlacement, "remembered");
        QTEST(settings.background, "mode");
        QCOMPARE(QString::fromStdString(cp1250::toUtf8(settings.installFolder)),
                 QStringLiteral("žádný údaj"));
    }

    void startUpReadsTheInstallationFolder()
    {
        MemoryRegistry registry;
        registry.storeText("Umístění instalace", "/opt/Zorvandel");
        SettingsStore store = AppSettings::open(registry);
        QCOMPARE(AppSettings::readAtStartUp(store).installFolder, std::string("/opt/Zorvandel"));
    }

    void paintStoresMaxBackAsRead_data()
    {
        QTest::addColumn<int>("stored"); // -1: not stored
        QTest::addColumn<Log>("log");
        QTest::addColumn<bool>("maximised");
        QTest::newRow("missing") << -1 << Log{"read Max", "write Max=0"} << false;
        QTest::newRow("1") << 1 << Log{"read Max", "write Max=1"} << true;
        QTest::newRow("5 stays 5") << 5 << Log{"read Max", "write Max=5"} << true;
    }
    void paintStoresMaxBackAsRead()
    {
        QFETCH(int, stored);
        MemoryRegistry registry;
        if (stored >= 0) registry.storeInteger("Max", stored);
        SettingsStore store = AppSettings::open(registry);
        QTEST(AppSettings::readMaximisedAtPaint(store), "maximised");
        QTEST(registry.log, "log");
    }

    void dialogSaves()
    {
        MemoryRegistry registry;
        SettingsStore store = AppSettings::open(registry);
        AppSettings::writeRememberPlacement(store, true);
        AppSettings::writeMaximised(store, true);
        AppSettings::writeRememberPlacement(store, false);
        AppSettings::writeMaximised(store, false);
        QCOMPARE(registry.log,
                 (Log{"write Uložitokno=1", "write Max=1", "write Uložitokno=0", "write Max=0"}));
        registry.log.clear();
        QVERIFY(!AppSettings::readMaximised(store));
        QCOMPARE(registry.log, Log{"read Max"});
    }
};

QTEST_APPLESS_MAIN(TestAppSettings)
#include "tst_app_settings.moc"
