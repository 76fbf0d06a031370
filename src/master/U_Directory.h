#pragma once
#include "FolderList.h"

#include <QDialog>
#include "WidgetsFwd.h"

// The folder window of the student window: picks the folder that holds the
// students' photographs and writes it into "DirPhoto.txt" beside the program.
class TFDirectory : public QDialog {
    Q_OBJECT
public:
    explicit TFDirectory(QWidget* parent = nullptr);

    // The folder list: the folder selected in it, and its choice.
    QString directory() const { return m_dir; }
    void setDirectory(const QString& path);
    // The folder last confirmed with "&OK"; empty until then.
    QString chosenFolder() const { return m_chosen; }

    QLabel* lbfolder;
    TDirectoryListBox* DListBox;
    TFileListBox* FileList;
    QPushButton* BtnOK;
    QPushButton* BtnCancel;

public slots:
    void DListBoxChange();
    void BtnOKClick();
    void BtnCancelClick();

private:
    QString m_dir;
    QString m_chosen;
};

// Full name of the folder file beside the program.
QString PhotoFolderFile();
