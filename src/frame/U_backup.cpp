/*
 * A window that picks a folder for database backups and records its path as one line in Backup.txt
 * beside the program. The directory list drives the file list through DlistboxChange. OK writes
 * the record through QSaveFile, so an existing Backup.txt is replaced only if the whole write
 * commits. Failures reach the standard error box through Guarded.
 */
#include "U_backup.h"
#include "DataError.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QVBoxLayout>

// ---------------------------------------------------------------- window

Tfrmbackup::Tfrmbackup(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmbackup"));
    setWindowTitle(QStringLiteral("frmbackup"));

    Label1 = new QLabel(QStringLiteral("Pilih Directory Database Backup"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);

    Dlistbox = new TDirectoryListBox(this);
    Dlistbox->setObjectName(QStringLiteral("Dlistbox"));
    Filelist = new TFileListBox(this);
    Filelist->setObjectName(QStringLiteral("Filelist"));
    // The file list starts on the directory list's folder, because the changed signal only covers
    // later moves.
    Filelist->setDirectory(Dlistbox->directory());
    connect(Dlistbox, &TDirectoryListBox::changed, this, &Tfrmbackup::DlistboxChange);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // With auto-default off, Enter does not press OK.
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);   // it has no action; the title bar closes the window
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrmbackup::BitBtn1Click);

    auto* lists = new QHBoxLayout;
    lists->addWidget(Dlistbox, 1);
    lists->addWidget(Filelist, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(520, 360);
}

QString Tfrmbackup::backupFile()
{
    // The name is appended directly, so ExeFolder's result must end in a separator.
    return ExeFolder() + QStringLiteral("Backup.txt");
}

void Tfrmbackup::DlistboxChange()
{
    Filelist->setDirectory(Dlistbox->directory());
}

void Tfrmbackup::BitBtn1Click()
{
    Guarded([&] {
        // The choice is kept before writing, so chosenFolder reports it even when the write then
        // fails.
        m_chosen = QDir::toNativeSeparators(Dlistbox->directory());
        QSaveFile file(backupFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            throw DataError(QStringLiteral("Cannot create %1: %2").arg(file.fileName(), file.errorString()));
        // Native separators, UTF-8, and a trailing newline.
        file.write(m_chosen.toUtf8() + '\n');
        // commit() is what replaces the target file; if it fails, the old record stays as it was.
        if (!file.commit())
            throw DataError(QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
        MessageDlg(QStringLiteral("Setting Directory Sukses !"), QString::fromLatin1(DefaultCaption),
                   QMessageBox::Information);
    });
}
