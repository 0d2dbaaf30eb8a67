#pragma once
// A tree of the computer's folders with the desktop's folder icons. The top items are the mounted
// volumes ("/" first) or one given root folder. A folder is read from the disk only when it is
// expanded: until then an item with subfolders carries one empty placeholder child, and collapsing
// puts the placeholder back, so every expansion reads the folder afresh. Items are joined by dotted
// grey lines, and an item with children has a small box with "+" or "-", whatever the style draws.
#include <QString>
#include <QTreeWidget>

namespace zv {

class FolderTreeCtrl : public QTreeWidget {
    Q_OBJECT

  public:
    explicit FolderTreeCtrl(QWidget *parent = nullptr);

    // (Re)fills the tree: the mounted volumes when root is empty, otherwise root as the one top item.
    bool displayTree(const QString &root = QString(), bool showFiles = false);
    // The item's path: its text and its ancestors' joined with "/"; empty for no item.
    QString fullPathOf(const QTreeWidgetItem *item) const;
    bool showsFiles() const { return mShowFiles; }
    QString rootPath() const { return mRootPath; }

    // The folders (and files, when shown) of a folder, sorted without regard to case.
    QStringList childPaths(const QString &folder, bool folders) const;
    bool hasSubfolders(const QString &folder) const;

  protected:
    void drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const override;

  private:
    void displayDrives();
    QTreeWidgetItem *addItem(QTreeWidgetItem *parent, const QString &path);
    void displayPath(QTreeWidgetItem *parent, const QString &folder);
    void expanded(QTreeWidgetItem *item);
    void collapsed(QTreeWidgetItem *item);
    static void addPlaceholder(QTreeWidgetItem *item);

    bool mShowFiles = false;
    QString mRootPath;
    QIcon mFolderIcon;
};

} // namespace zv
