#pragma once
#include "Form.h"

#include "FolderList.h"

// Chooses the folder meant for database backups and records it in
// Backup.txt beside the program. The folder list starts at the folder
// recorded there, else at the user's home folder. "Backup Sekarang" dumps the
// database into a dated file in the folder shown (DatabaseBackup), names the
// file and offers to open its folder.
class Tfrmbackup : public TForm {
    Q_OBJECT
public:
    explicit Tfrmbackup(QWidget* parent = nullptr);

    QLabel* Label1;
    TDirectoryListBox* Dlistbox;
    TFileListBox* Filelist;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QPushButton* btnBackupSekarang;

    // The folder chosen by the last "OK".
    QString chosenFolder() const { return m_chosen; }
    // The file that records the folder: Backup.txt in the program's folder.
    static QString backupFile();
    // Where the folder list starts: the folder Backup.txt records when it
    // exists, else the user's home folder (never the working folder).
    static QString startFolder();
    // The file made by the last "Backup Sekarang" that succeeded.
    QString lastBackup() const { return m_lastBackup; }

public slots:
    void DlistboxChange();
    void BitBtn1Click();
    void btnBackupSekarangClick();

private:
    QString m_chosen;
    QString m_lastBackup;
};
