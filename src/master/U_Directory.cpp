/*
 * Implements the photo-folder dialog. A folder list drives a file list and a label, and OK stores
 * the selected folder in DirPhoto.txt beside the program. Every folder change, whether by signal
 * or through setDirectory, goes through DListBoxChange, which keeps m_dir, the label and the file
 * list in step. BtnOKClick copies m_dir into m_chosen before writing, so chosenFolder reports it
 * even when the write then fails.
 */
#include "U_Directory.h"

#include "Dialogs.h"
#include "MyUnit.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

// The file name is joined straight onto ExeFolder(), with no separator added here.
QString PhotoFolderFile() { return ExeFolder() + QStringLiteral("DirPhoto.txt"); }

TFDirectory::TFDirectory(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDirectory"));
    setWindowTitle(QStringLiteral("FDirectory"));
    setModal(true);

    auto* l = new QVBoxLayout(this);
    lbfolder = new QLabel(this);
    lbfolder->setObjectName(QStringLiteral("lbfolder"));
    lbfolder->setWordWrap(true);
    l->addWidget(lbfolder);

    auto* lists = new QHBoxLayout;
    DListBox = new TDirectoryListBox(this);
    DListBox->setObjectName(QStringLiteral("DListBox"));
    FileList = new TFileListBox(this);
    FileList->setObjectName(QStringLiteral("FileList"));
    // Files are only shown for reference, and none of them can be selected.
    FileList->setSelectionMode(QAbstractItemView::NoSelection);
    lists->addWidget(DListBox);
    lists->addWidget(FileList);
    l->addLayout(lists, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnOK = new QPushButton(QStringLiteral("&OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    BtnCancel = new QPushButton(QStringLiteral("&Close"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    for (QPushButton* b : {BtnOK, BtnCancel}) {
        // With auto-default off, neither button becomes the default when it takes focus.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    l->addLayout(buttons);

    connect(DListBox, &TDirectoryListBox::changed, this, &TFDirectory::DListBoxChange);
    connect(BtnOK, &QPushButton::clicked, this, &TFDirectory::BtnOKClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFDirectory::BtnCancelClick);
    resize(520, 360);
}

// Opening a folder of the list selects it; the file list shows its files.
void TFDirectory::setDirectory(const QString& path)
{
    DListBox->setDirectory(path);
    DListBoxChange();
}

void TFDirectory::DListBoxChange()
{
    // m_dir keeps native separators for the label and for the file, while the file list gets the
    // path in the form the folder list returns it.
    m_dir = QDir::toNativeSeparators(DListBox->directory());
    lbfolder->setText(m_dir);
    FileList->setDirectory(DListBox->directory());
}

void TFDirectory::BtnOKClick()
{
    m_chosen = m_dir;
    // QSaveFile writes to a temporary file and replaces DirPhoto.txt only on commit, so a failed
    // write leaves the old content in place. The folder is written as one line ending in a
    // newline.
    QSaveFile f(PhotoFolderFile());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text) || f.write((m_chosen + QLatin1Char('\n')).toUtf8()) < 0
        || !f.commit()) {
        // A failure in open, write or commit reports the file name and Qt's error text, then
        // returns without the success message.
        MessageDlg(QStringLiteral("Cannot create file \"%1\". %2")
                       .arg(QDir::toNativeSeparators(PhotoFolderFile()), f.errorString()),
                   QString::fromLatin1(DefaultCaption), QMessageBox::Critical);
        return;
    }
    MessageDlg(QStringLiteral("Setting Directory Sukses !"), QString::fromLatin1(DefaultCaption),
               QMessageBox::Information);
}

void TFDirectory::BtnCancelClick() { close(); }
