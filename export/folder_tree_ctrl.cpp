#include "export/folder_tree_ctrl.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileIconProvider>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

namespace zv {

namespace {

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString lastPathComponent(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    const qsizetype slash = p.lastIndexOf(QLatin1Char('/'));
    return slash < 0 || p.size() == 1 ? p : p.mid(slash + 1);
}

constexpr QDir::Filters EveryEntry = QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

} // namespace

FolderTreeCtrl::FolderTreeCtrl(QWidget *parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The folder's icon, and the open folder while the item is selected.
    const QFileIconProvider provider;
    mFolderIcon = provider.icon(QFileIconProvider::Folder);
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    for (const QSize &size : open.availableSizes())
        mFolderIcon.addPixmap(open.pixmap(size), QIcon::Selected);
    connect(this, &QTreeWidget::itemExpanded, this, &FolderTreeCtrl::expanded);
    connect(this, &QTreeWidget::itemCollapsed, this, &FolderTreeCtrl::collapsed);
}

bool FolderTreeCtrl::displayTree(const QString &root, bool showFiles)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    clear();
    mShowFiles = showFiles;
    if (!root.isEmpty()) {
        mRootPath = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        QTreeWidgetItem *top = addItem(nullptr, root);
        if (top) displayPath(top, root);
        return true;
    }
    displayDrives();
    mRootPath.clear();
    return true;
}

void FolderTreeCtrl::displayDrives()
{
    clear();
    QStringList volumes;
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && !volumes.contains(volume.rootPath())) volumes << volume.rootPath();
    if (!volumes.contains(QStringLiteral("/"))) volumes << QStringLiteral("/");
    std::sort(volumes.begin(), volumes.end()); // "/" comes first
    for (const QString &volume : volumes)
        if (QTreeWidgetItem *item = addItem(nullptr, volume); item && hasSubfolders(volume))
            addPlaceholder(item);
}

QTreeWidgetItem *FolderTreeCtrl::addItem(QTreeWidgetItem *parent, const QString &path)
{
    auto *item = new QTreeWidgetItem(QStringList(parent ? lastPathComponent(path) : path));
    item->setIcon(0, mFolderIcon);
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

QStringList FolderTreeCtrl::childPaths(const QString &folder, bool folders) const
{
    QStringList paths;
    QDirIterator it(folder, (folders ? QDir::Dirs : QDir::Files) | EveryEntry);
    while (it.hasNext())
        paths << it.next();
    std::stable_sort(paths.begin(), paths.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return paths;
}

bool FolderTreeCtrl::hasSubfolders(const QString &folder) const
{
    if (QDirIterator(folder, QDir::Dirs | EveryEntry).hasNext()) return true;
    if (!mShowFiles) return false;
    return QDirIterator(folder, QDir::Files | QDir::NoDotAndDotDot | QDir::System).hasNext();
}

void FolderTreeCtrl::displayPath(QTreeWidgetItem *parent, const QString &folder)
{
    setUpdatesEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const QString &path : childPaths(folder, true))
        if (QTreeWidgetItem *item = addItem(parent, path); item && hasSubfolders(path)) addPlaceholder(item);
    if (mShowFiles)
        for (const QString &path : childPaths(folder, false))
            addItem(parent, path);
    QApplication::restoreOverrideCursor();
    setUpdatesEnabled(true);
}

QString FolderTreeCtrl::fullPathOf(const QTreeWidgetItem *item) const
{
    if (!item) return QString();
    QString path = item->text(0);
    for (const QTreeWidgetItem *up = item->parent(); up; up = up->parent())
        path = joined(up->text(0), path);
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

void FolderTreeCtrl::addPlaceholder(QTreeWidgetItem *item)
{
    item->addChild(new QTreeWidgetItem(QStringList(QString())));
}

void FolderTreeCtrl::expanded(QTreeWidgetItem *item)
{
    qDeleteAll(item->takeChildren());
    displayPath(item, fullPathOf(item));
}

void FolderTreeCtrl::collapsed(QTreeWidgetItem *item)
{
    qDeleteAll(item->takeChildren());
    addPlaceholder(item);
}

} // namespace zv
