#pragma once
#include <QListWidget>

// The folder and file lists of the program's folder pickers (the backup folder
// and the students' photograph folder).

// A folder list: the chain of folders from the root down to the current
// folder, then the sub-folders of the current folder. Double-clicking (or
// Enter on) an item makes it the current folder.
class TDirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget* parent = nullptr);
    QString directory() const { return m_directory; }
    void setDirectory(const QString& path);

signals:
    void changed();

private:
    void openItem(QListWidgetItem* item);
    QString m_directory;
};

// The files of one folder.
class TFileListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TFileListBox(QWidget* parent = nullptr);
    QString directory() const { return m_directory; }
    void setDirectory(const QString& path);

private:
    QString m_directory;
};
