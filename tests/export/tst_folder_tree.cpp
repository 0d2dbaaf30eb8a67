// The folder tree over a temporary folder tree: sorted folders, placeholders where there are
// subfolders, folders read afresh at every expansion, the mounted volumes at the top.
#include "../faults/fault_helpers.h"

#include "export/folder_tree_ctrl.h"

#include <QtTest>

#include <QStorageInfo>
#include <QTemporaryDir>

using namespace zv;

namespace {

QStringList texts(const QTreeWidgetItem *item)
{
    QStringList list;
    for (int i = 0; i < item->childCount(); ++i)
        list << item->child(i)->text(0);
    return list;
}

QTreeWidgetItem *child(QTreeWidgetItem *item, const QString &text)
{
    for (int i = 0; i < item->childCount(); ++i)
        if (item->child(i)->text(0) == text) return item->child(i);
    return nullptr;
}

void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

constexpr int ButtonClearance = 6; // half the expand box, and a pixel

bool isPlaceholder(const QTreeWidgetItem *item)
{
    return item->childCount() == 1 && item->child(0)->text(0).isEmpty() && item->child(0)->childCount() == 0;
}

} // namespace

class TestFolderTree : public QObject {
    Q_OBJECT

    QTemporaryDir mRoot;

    // The tree over the temporary folders, shown, its top item open.
    QTreeWidgetItem *showOpened(FolderTreeCtrl &tree)
    {
        tree.resize(300, 300);
        tree.displayTree(mRoot.path());
        tree.show();
        if (!QTest::qWaitForWindowExposed(&tree)) return nullptr;
        QTreeWidgetItem *top = tree.topLevelItem(0);
        tree.expandItem(top);
        QCoreApplication::processEvents();
        return top;
    }

  private slots:
    void initTestCase()
    {
        QDir root(mRoot.path());
        // Made in an order that is not the sorted one.
        for (const char *folder : {"b", "Zebra", "c/x", "A", "d", ".hidden", "e/Ypsilon", "e/alfa"})
            QVERIFY(root.mkpath(folder));
        touch(mRoot.path() + "/d/only a file.txt");
        touch(mRoot.path() + "/a file at the top");
    }

    void foldersSortedWithoutCase()
    {
        FolderTreeCtrl tree;
        QVERIFY(tree.displayTree(mRoot.path()));
        QCOMPARE(tree.topLevelItemCount(), 1);
        QTreeWidgetItem *top = tree.topLevelItem(0);
        QCOMPARE(top->text(0), mRoot.path());
        QCOMPARE(texts(top), (QStringList{".hidden", "A", "b", "c", "d", "e", "Zebra"}));
        QCOMPARE(tree.fullPathOf(child(top, "c")), mRoot.path() + "/c");
        QCOMPARE(tree.fullPathOf(nullptr), QString());
        QCOMPARE(tree.rootPath(), mRoot.path() + "/");
        // A root given with its trailing "/" is shown without it, and its path is the same.
        QVERIFY(tree.displayTree(mRoot.path() + "/"));
        QCOMPARE(tree.topLevelItem(0)->text(0), mRoot.path());
        QCOMPARE(tree.fullPathOf(child(tree.topLevelItem(0), "c")), mRoot.path() + "/c");
        QCOMPARE(tree.rootPath(), mRoot.path() + "/");
    }

    // A folder with subfolders has one empty placeholder; one with files only has none.
    void placeholders()
    {
        FolderTreeCtrl tree;
        tree.displayTree(mRoot.path());
        QTreeWidgetItem *top = tree.topLevelItem(0);
        QVERIFY(isPlaceholder(child(top, "c")));
        QVERIFY(isPlaceholder(child(top, "e")));
        QCOMPARE(child(top, "d")->childCount(), 0);
        QCOMPARE(child(top, "b")->childCount(), 0);
        QCOMPARE(child(top, "b")->icon(0).isNull(), false);
    }

    void expandingReadsAfresh()
    {
        FolderTreeCtrl tree;
        tree.displayTree(mRoot.path());
        tree.show();
        QTreeWidgetItem *e = child(tree.topLevelItem(0), "e");
        tree.expandItem(e);
        QCOMPARE(texts(e), (QStringList{"alfa", "Ypsilon"}));
        QCOMPARE(tree.fullPathOf(child(e, "alfa")), mRoot.path() + "/e/alfa");
        tree.collapseItem(e);
        QVERIFY(isPlaceholder(e));
        QVERIFY(QDir(mRoot.path()).mkpath("e/beta"));
        tree.expandItem(e);
        QCOMPARE(texts(e), (QStringList{"alfa", "beta", "Ypsilon"}));
        QDir(mRoot.path() + "/e/beta").removeRecursively();
    }

    // Expanding with the mouse and the keys.
    void expandWithTheMouse()
    {
        FolderTreeCtrl tree;
        QTreeWidgetItem *top = showOpened(tree);
        QVERIFY(top);
        QTreeWidgetItem *c = child(top, "c");
        const QRect row = tree.visualItemRect(c);
        QVERIFY(!row.isEmpty());
        // A click selects the folder, the right arrow key opens it, the left one closes it again.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(tree.currentItem(), c);
        QTest::keyClick(tree.viewport(), Qt::Key_Right);
        QVERIFY(c->isExpanded());
        QCOMPARE(texts(c), QStringList{"x"});
        QTest::keyClick(tree.viewport(), Qt::Key_Left);
        QVERIFY(!c->isExpanded());
        QVERIFY(isPlaceholder(c));
        // Double-clicking it opens it too, as in the desktop's own trees.
        QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, row.center());
        QVERIFY(c->isExpanded());
        QCOMPARE(texts(c), QStringList{"x"});
    }

    // Dotted grey lines join the items, and an item with subfolders has a box with "+", "-" once open,
    // whatever the style would draw: a click on the box opens the folder.
    void linesAndExpandBoxes()
    {
        FolderTreeCtrl tree;
        QTreeWidgetItem *top = showOpened(tree);
        QVERIFY(top);
        const int indent = tree.indentation();
        const auto mark = [&](QTreeWidgetItem *item) { // the middle of the item's own branch column
            const QRect row = tree.visualItemRect(item);
            return QPoint(row.left() - indent + indent / 2, row.top() + row.height() / 2);
        };
        const auto pixels = [&] {
            return tree.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QRgb grey = 0xff808080;
        const QRgb base = tree.palette().color(QPalette::Base).rgb();
        const QRgb ink = tree.palette().color(QPalette::Text).rgb();

        QTreeWidgetItem *c = child(top, "c");
        const QPoint box = mark(c);
        QImage image = pixels();
        for (const QPoint corner : {QPoint(-4, -4), QPoint(4, -4), QPoint(-4, 4), QPoint(4, 4)})
            QCOMPARE(image.pixel(box + corner), grey);
        QCOMPARE(image.pixel(box + QPoint(-3, -3)), base);
        for (int d = -2; d <= 2; ++d) {
            QCOMPARE(image.pixel(box + QPoint(d, 0)), ink); // "+"
            QCOMPARE(image.pixel(box + QPoint(0, d)), ink);
        }
        // Between two siblings the line runs on, one pixel in two; after the last one it ends at its middle.
        const QPoint a = mark(child(top, "A"));
        const QPoint b = mark(child(top, "b"));
        QStringList dots;
        for (int y = a.y() + ButtonClearance; y < b.y() - ButtonClearance; ++y)
            dots << (image.pixel(a.x(), y) == grey ? "x" : image.pixel(a.x(), y) == base ? "." : "?");
        const QString pattern = dots.join(QString());
        QVERIFY2(pattern.size() >= 4 && pattern.count(QLatin1Char('x')) * 2 >= pattern.size() - 1 &&
                     !pattern.contains(QStringLiteral("xx")) && !pattern.contains(QStringLiteral("..")) &&
                     !pattern.contains(QLatin1Char('?')),
                 qPrintable(pattern));
        const QPoint last = mark(child(top, "Zebra"));
        QVERIFY(image.pixel(last.x() + 2, last.y()) == grey || image.pixel(last.x() + 3, last.y()) == grey);
        for (int y = last.y() + 1; y < last.y() + 12; ++y)
            QCOMPARE(image.pixel(last.x(), y), base);

        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, box);
        QVERIFY(c->isExpanded());
        QCOMPARE(texts(c), QStringList{"x"});
        image = pixels();
        for (int d = -2; d <= 2; ++d)
            QCOMPARE(image.pixel(box + QPoint(d, 0)), ink); // "-"
        QCOMPARE(image.pixel(box + QPoint(0, -2)), base);
        QCOMPARE(image.pixel(box + QPoint(0, 2)), base);
    }

    // Closing a folder whose subfolder is selected: the closed folder becomes the selection, as in
    // the system's tree view, and it is the folder the site then goes into.
    void collapsingMovesTheSelectionUp()
    {
        FolderTreeCtrl tree;
        tree.resize(300, 300);
        tree.displayTree(mRoot.path());
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QTreeWidgetItem *top = tree.topLevelItem(0);
        tree.expandItem(top);
        QTreeWidgetItem *e = child(top, "e");
        tree.expandItem(e);
        QCoreApplication::processEvents();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          tree.visualItemRect(child(e, "Ypsilon")).center());
        QCOMPARE(tree.fullPathOf(tree.currentItem()), mRoot.path() + "/e/Ypsilon");
        const QRect row = tree.visualItemRect(e);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                          QPoint(row.left() - tree.indentation() / 2 - 1, row.center().y()));
        QVERIFY(!e->isExpanded());
        QCOMPARE(tree.currentItem(), e);
        QCOMPARE(tree.selectedItems(), QList<QTreeWidgetItem *>{e});
        QVERIFY(isPlaceholder(e));
    }

    void unreadableFolder()
    {
        // Root reads every folder; this test gives up that right first.
        if (!faults::honourFileModes()) QSKIP("file modes cannot be made to hold here");
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("locked/inside"));
        QFile::setPermissions(root.path() + "/locked", QFileDevice::WriteOwner);
        FolderTreeCtrl tree;
        tree.displayTree(root.path());
        QTreeWidgetItem *locked = child(tree.topLevelItem(0), "locked");
        QVERIFY(locked);
        QCOMPARE(locked->childCount(), 0);
        tree.expandItem(locked);
        QCOMPARE(locked->childCount(), 0);
        QFile::setPermissions(root.path() + "/locked",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // A folder that is gone by the time it is expanded shows no children and no error.
    void folderGoneBeforeExpanding()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("gone/inside"));
        FolderTreeCtrl tree;
        tree.displayTree(root.path());
        QTreeWidgetItem *gone = child(tree.topLevelItem(0), "gone");
        QVERIFY(isPlaceholder(gone));
        QVERIFY(QDir(root.path() + "/gone").removeRecursively());
        tree.expandItem(gone);
        QCOMPARE(gone->childCount(), 0);
    }

    // Without a root: the mounted volumes, "/" first, each named by its mount path.
    void volumes()
    {
        FolderTreeCtrl tree;
        QVERIFY(tree.displayTree());
        QVERIFY(tree.topLevelItemCount() >= 1);
        QCOMPARE(tree.topLevelItem(0)->text(0), QString("/"));
        QCOMPARE(tree.fullPathOf(tree.topLevelItem(0)), QString("/"));
        QStringList tops;
        for (int i = 0; i < tree.topLevelItemCount(); ++i)
            tops << tree.topLevelItem(i)->text(0);
        for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
            if (volume.isValid()) QVERIFY2(tops.contains(volume.rootPath()), qPrintable(volume.rootPath()));
        QTreeWidgetItem *root = tree.topLevelItem(0);
        tree.expandItem(root);
        QTreeWidgetItem *tmp = child(root, "tmp");
        QVERIFY(tmp);
        QCOMPARE(tree.fullPathOf(tmp), QString("/tmp"));
        QVERIFY(tree.rootPath().isEmpty());
    }
};

QTEST_MAIN(TestFolderTree)
#include "tst_folder_tree.moc"
