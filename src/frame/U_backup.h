#pragma once
#include "Form.h"

#include "FolderList.h"

class QLabel;
class QPushButton;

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
