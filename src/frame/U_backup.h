#pragma once
#include "Form.h"

#include <QListWidget>

class QLabel;
class QPushButton;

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

// Chooses the folder meant for database backups and records it in
// Backup.txt beside the program.
class Tfrmbackup : public TForm {
    Q_OBJECT
public:
    explicit Tfrmbackup(QWidget* parent = nullptr);

    QLabel* Label1;
    TDirectoryListBox* Dlistbox;
    TFileListBox* Filelist;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // The folder chosen by the last "OK".
    QString chosenFolder() const { return m_chosen; }
    // The file that records the folder: Backup.txt in the program's folder.
    static QString backupFile();

public slots:
    void DlistboxChange();
    void BitBtn1Click();

private:
    QString m_chosen;
};
