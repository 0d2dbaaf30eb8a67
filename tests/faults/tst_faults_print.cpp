// The print job into a PDF file when the disk works against it: a read-only folder, a disk that is
// full after a few bytes or in the middle of the page. The job must not end as printed.
#include "fault_helpers.h"

#include "core/cp1250.h"
#include "print/print_job.h"

#include <QtTest>

#include <QPrinter>
#include <QTemporaryDir>

using namespace zv;

namespace {

FigureData janNovak()
{
    FigureData data;
    data.fullName = cp1250::fromUtf8("Jan  Novák");
    data.birthDateText = "5.12.1970";
    data.counts = {0, 2, 0, 1, 0, 2, 1, 1, 0, 1};
    return data;
}

int printInto(const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PrintOptions options;
    options.includeStatistics = true;
    return printDiagramPage(printer, janNovak(), options, LineColourTable(false));
}

} // namespace

class TestFaultsPrint : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QVERIFY2(faults::honourFileModes(), "file modes cannot be made to hold here"); }

    void wholePageIsPrinted()
    {
        QTemporaryDir dir;
        QVERIFY(printInto(dir.filePath("page.pdf")) > 0);
        QVERIFY(QFileInfo(dir.filePath("page.pdf")).size() > 1000);
    }

    void readOnlyFolder()
    {
        QTemporaryDir dir;
        faults::setMode(dir.path(), 0555);
        const int result = printInto(dir.filePath("page.pdf"));
        faults::setMode(dir.path(), 0755);
        QVERIFY2(result <= 0, qPrintable(QString::number(result)));
        QVERIFY(!QFileInfo::exists(dir.filePath("page.pdf")));
    }

    void fullDisk_data()
    {
        QTest::addColumn<qint64>("limit");
        QTest::newRow("nothing fits") << qint64(0);
        QTest::newRow("the header fits") << qint64(100);
        QTest::newRow("half the page") << qint64(-2); // half of what the whole page takes
    }
    void fullDisk()
    {
        QFETCH(qint64, limit);
        QTemporaryDir dir;
        const QString path = dir.filePath("page.pdf");
        if (limit < 0) {
            QVERIFY(printInto(path) > 0);
            limit = QFileInfo(path).size() / -limit;
            QVERIFY(QFile::remove(path));
        }
        int result = 0;
        {
            faults::FullDisk disk(static_cast<rlim_t>(limit));
            QVERIFY(disk.active());
            result = printInto(path);
        }
        QVERIFY2(result <= 0, qPrintable(QStringLiteral("%1 at %2 bytes").arg(result).arg(limit)));
        // Whatever is left of the file, it is not a whole document.
        QVERIFY(QFileInfo(path).size() <= limit);
    }
};

QTEST_MAIN(TestFaultsPrint)
#include "tst_faults_print.moc"
