#include "export/folder_tree_ctrl.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileIconProvider>
#include <QPainter>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

namespace zv {

namespace {

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// "/" itself stays.
QString withoutTrailingSlash(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

QString lastPathComponent(const QString &path)
{
    const QString p = withoutTrailingSlash(path);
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
    // A top item shows its whole path, without a trailing "/".
    auto *item =
        new QTreeWidgetItem(QStringList(parent ? lastPathComponent(path) : withoutTrailingSlash(path)));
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
    return withoutTrailingSlash(path);
}

namespace {

constexpr QRgb LineGrey = 0xff808080;
constexpr int ButtonSize = 9; // the expand box, frame included

// A dotted line one pixel wide: every pixel whose x + y is even, so that the pieces of neighbouring
// rows continue one another's pattern.
void dottedLine(QList<QPoint> &dots, QPoint from, QPoint to)
{
    const int dx = from.x() == to.x() ? 0 : 1;
    const int dy = dx ? 0 : 1;
    for (QPoint p = from; dx ? p.x() <= to.x() : p.y() <= to.y(); p += QPoint(dx, dy))
        if (((p.x() + p.y()) & 1) == 0) dots << p;
}

} // namespace

void FolderTreeCtrl::drawBranches(QPainter *painter, const QRect &rect, const QModelIndex &index) const
{
    painter->fillRect(rect, palette().base());
    const int indent = indentation();
    const int middleY = rect.top() + rect.height() / 2;
    QList<QPoint> dots;
    // The item's own column, rightmost: a line from above to its middle, on down where a sibling
    // follows, and across to the icon.
    QRect column(rect.right() - indent + 1, rect.top(), indent, rect.height());
    const int middleX = column.left() + indent / 2;
    const bool hasSiblingBelow = index.sibling(index.row() + 1, 0).isValid();
    const bool first = index.row() == 0 && !index.parent().isValid();
    dottedLine(dots, QPoint(middleX, first ? middleY : rect.top()),
               QPoint(middleX, hasSiblingBelow ? rect.bottom() : middleY));
    dottedLine(dots, QPoint(middleX, middleY), QPoint(column.right(), middleY));
    // The columns of the ancestors: a line straight through wherever the ancestor has a sibling below.
    for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) {
        column.translate(-indent, 0);
        if (up.sibling(up.row() + 1, 0).isValid())
            dottedLine(dots, QPoint(column.left() + indent / 2, rect.top()),
                       QPoint(column.left() + indent / 2, rect.bottom()));
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QColor::fromRgb(LineGrey));
    painter->drawPoints(dots.constData(), static_cast<int>(dots.size()));
    if (model()->hasChildren(index)) {
        const QRect box(middleX - ButtonSize / 2, middleY - ButtonSize / 2, ButtonSize, ButtonSize);
        painter->fillRect(box, palette().base());
        painter->drawRect(box.adjusted(0, 0, -1, -1));
        painter->setPen(palette().color(QPalette::Text));
        painter->drawLine(middleX - 2, middleY, middleX + 2, middleY);
        if (!isExpanded(index)) painter->drawLine(middleX, middleY - 2, middleX, middleY + 2);
    }
    painter->restore();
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
