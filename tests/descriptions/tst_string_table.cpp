#include "core/cp1250.h"
#include "res/string_table.h"

#include <QtTest>

#include <climits>

using namespace zv;

class TestStringTable : public QObject {
    Q_OBJECT

  private slots:
    void strings_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("100 OLE failed")
            << 100
            << "Selhala inicializace OLE. Ujistěte se, že máte nainstalovánu správnou verzi knihoven OLE.";
        QTest::newRow("101 About entry") << 101 << "&O Zorvandelovi v1.0...";
        QTest::newRow("108 detail tooltip") << 108 << "Přepne z/do režimu podrobného zobrazení čísel jména";
    }
    void strings()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        const std::string loaded = loadString(id);
        QCOMPARE(QString::fromStdString(cp1250::toUtf8(loaded)), text);
        QCOMPARE(loaded, cp1250::fromUtf8(text.toStdString()));
    }

    // The table hands out Windows-1250 bytes, one byte a letter.
    void windows1250Bytes()
    {
        const std::string tooltip = loadString(108);
        QCOMPARE(tooltip.size(), std::size_t(51));
        QCOMPARE(tooltip.substr(0, 6), std::string("P\xF8"
                                                   "epne"));
        QCOMPARE(tooltip.substr(12, 4), std::string("re\x9E"
                                                    "i"));
    }

    void unknownNumbers_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("0") << 0;
        QTest::newRow("99") << 99;
        QTest::newRow("102") << 102;
        QTest::newRow("107") << 107;
        QTest::newRow("109") << 109;
        QTest::newRow("-1") << -1;
        QTest::newRow("INT_MAX") << INT_MAX;
    }
    void unknownNumbers()
    {
        QFETCH(int, id);
        QVERIFY(loadString(id).empty());
    }
};

QTEST_APPLESS_MAIN(TestStringTable)
#include "tst_string_table.moc"
