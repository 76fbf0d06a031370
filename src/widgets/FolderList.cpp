/*
 * Folder and file lists for picking a folder. TDirectoryListBox rebuilds itself on each
 * setDirectory: first the chain from the root down, each item two blanks deeper, then the current
 * folder's sub-folders, each item holding its full path. Activating any item feeds that path back
 * into setDirectory. TFileListBox only lists a folder's files when told.
 */
#include "FolderList.h"

#include <QDir>
#include <QStyle>

// ---------------------------------------------------------------- folder list

TDirectoryListBox::TDirectoryListBox(QWidget* parent) : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, &TDirectoryListBox::openItem);
    setDirectory(QDir::currentPath());
}

void TDirectoryListBox::setDirectory(const QString& path)
{
    const QString dir = QDir::cleanPath(QDir(path).absolutePath());
    clear();
    const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QIcon opened = style()->standardIcon(QStyle::SP_DirOpenIcon);

    // Chain from the root down to the folder itself.
    QStringList chain;
    // Example: /home/a gives /, /home and /home/a at 0, 2 and 4 blanks; its sub-folders then get
    // 6.
    for (QDir d(dir);;) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    qsizetype indent = 0;
    for (const QString& p : chain) {
        const QString name = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QDir(p).dirName();
        auto* item = new QListWidgetItem(opened, QString(indent * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, p);
        ++indent;
    }
    // Taken before the sub-folders are added, so the last item is the folder itself.
    QListWidgetItem* current = item(count() - 1);
    const QStringList subs = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subs) {
        auto* sub = new QListWidgetItem(closed, QString(indent * 2, QLatin1Char(' ')) + s, this);
        sub->setData(Qt::UserRole, QDir(dir).absoluteFilePath(s));
    }
    setCurrentItem(current);
    // Listing the same folder again refreshes its contents without emitting changed.
    const bool differs = dir != m_directory;
    m_directory = dir;
    if (differs)
        emit changed();
}

void TDirectoryListBox::openItem(QListWidgetItem* item)
{
    if (item)
        setDirectory(item->data(Qt::UserRole).toString());
}

// ---------------------------------------------------------------- file list

TFileListBox::TFileListBox(QWidget* parent) : QListWidget(parent) {}

void TFileListBox::setDirectory(const QString& path)
{
    m_directory = path;
    clear();
    addItems(QDir(path).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}
