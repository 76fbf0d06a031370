/*
 * Builds the backup window: a folder list, with a file list that follows it. OK records the folder
 * shown into Backup.txt beside the program, and on the next opening startFolder reads that file's
 * first line back as the starting folder. "Backup Sekarang" connects if needed, dumps the database
 * through DatabaseBackup into the folder shown under a cancellable progress dialog, refreshes the
 * file list and names the file made. Errors in either action go through Guarded.
 */
#include "U_backup.h"
#include "DataError.h"
#include "DatabaseBackup.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "U_DM.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QUrl>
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
    // The file list takes the directory list's folder after that folder is set, so both start
    // together; the changed signal keeps them together afterwards.
    Dlistbox->setDirectory(startFolder());
    Filelist->setDirectory(Dlistbox->directory());
    connect(Dlistbox, &TDirectoryListBox::changed, this, &Tfrmbackup::DlistboxChange);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);   // it has no action; the title bar closes the window
    connect(BitBtn1, &QPushButton::clicked, this, &Tfrmbackup::BitBtn1Click);
    btnBackupSekarang = new QPushButton(QStringLiteral("Backup Sekarang"), this);
    btnBackupSekarang->setObjectName(QStringLiteral("btnBackupSekarang"));
    btnBackupSekarang->setAutoDefault(false);
    connect(btnBackupSekarang, &QPushButton::clicked, this, &Tfrmbackup::btnBackupSekarangClick);

    auto* lists = new QHBoxLayout;
    lists->addWidget(Dlistbox, 1);
    lists->addWidget(Filelist, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBackupSekarang);
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(lists, 1);
    layout->addLayout(buttons);
    resize(520, 360);
}

QString Tfrmbackup::backupFile() { return ExeFolder() + QStringLiteral("Backup.txt"); }

QString Tfrmbackup::startFolder()
{
    QFile file(backupFile());
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // Only the first line is read, trimmed and turned to '/' separators, so a recorded
        // "D:\Backup" becomes "D:/Backup". A missing file, an empty line or a path that is no
        // longer a folder falls through to the home folder.
        const QString recorded = QDir::fromNativeSeparators(QString::fromUtf8(file.readLine()).trimmed());
        if (!recorded.isEmpty() && QFileInfo(recorded).isDir())
            return QDir(recorded).absolutePath();
    }
    return QDir::homePath();
}

void Tfrmbackup::DlistboxChange() { Filelist->setDirectory(Dlistbox->directory()); }

void Tfrmbackup::BitBtn1Click()
{
    Guarded([&] {
        // The folder is kept and written in native separators; startFolder converts them back when
        // reading.
        m_chosen = QDir::toNativeSeparators(Dlistbox->directory());
        // QSaveFile writes to a temporary file and replaces Backup.txt only at commit, so a failed
        // write leaves the previous record in place.
        QSaveFile file(backupFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
            throw DataError(QStringLiteral("Cannot create %1: %2").arg(file.fileName(), file.errorString()));
        file.write(m_chosen.toUtf8() + '\n');
        if (!file.commit())
            throw DataError(QStringLiteral("Cannot write %1: %2").arg(file.fileName(), file.errorString()));
        MessageDlg(QStringLiteral("Setting Directory Sukses !"), QString::fromLatin1(DefaultCaption),
                   QMessageBox::Information);
    });
}

// Dumps the database into a dated file in the folder shown, with a progress
// dialog of the tables written; the message names the file.
void Tfrmbackup::btnBackupSekarangClick()
{
    Guarded([&] {
        // This connects only when not already connected, so an open connection is reused.
        if (!DM->Baseakademik->connected())
            DM->ConnectDatabase();
        const DatabaseBackup::Target target = DatabaseBackup::targetOf(DM->Baseakademik);
        // qMax keeps the maximum from going below zero; with 0 tables the range is 0..0, which
        // QProgressDialog shows as a busy indicator.
        QProgressDialog dlg(QStringLiteral("Membuat backup..."), QStringLiteral("Batal"), 0, qMax(0, target.tables),
                            this);
        dlg.setObjectName(QStringLiteral("dlgBackup"));
        dlg.setWindowTitle(QStringLiteral("Backup Sekarang"));
        dlg.setWindowModality(Qt::WindowModal);
        // The dialog appears only if the dump lasts over 300 ms. With auto-close and auto-reset
        // off, reaching the maximum neither hides nor resets it, so it stays until the explicit
        // close below.
        dlg.setMinimumDuration(300);
        dlg.setAutoClose(false);
        dlg.setAutoReset(false);
        QString file;
        try {
            file = DatabaseBackup::dump(target, Dlistbox->directory(), [&](int done, int total) {
                // done is clamped to total, so 12 of 10 shows "10 dari 10 tabel"; a total of 0
                // leaves the label alone. processEvents lets a Cancel click arrive, and a false
                // return asks the dump to stop.
                if (total > 0) {
                    dlg.setValue(qMin(done, total));
                    dlg.setLabelText(QStringLiteral("%1 dari %2 tabel").arg(qMin(done, total)).arg(total));
                }
                QCoreApplication::processEvents();
                return !dlg.wasCanceled();
            });
        } catch (const DatabaseBackup::Cancelled&) {
            // A cancelled dump ends quietly: no message, and lastBackup and the file list stay as
            // they were.
            return;
        }
        dlg.close();
        m_lastBackup = file;
        // The dump wrote into the folder shown, so refreshing the file list makes the new file
        // appear.
        Filelist->setDirectory(Dlistbox->directory());
        // The message names the file and offers its folder in the desktop's file manager.
        const QString folder = QFileInfo(file).absolutePath();
        QMessageBox box(QMessageBox::Information, QString::fromLatin1(DefaultCaption),
                        QStringLiteral("Backup berhasil disimpan di %1").arg(QDir::toNativeSeparators(file)),
                        QMessageBox::Open | QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("msgBackupSelesai"));
        // The Open button is relabelled, and Ok is the default, so Enter just closes the box.
        box.button(QMessageBox::Open)->setText(QStringLiteral("Buka Folder"));
        box.setDefaultButton(QMessageBox::Ok);
        // Selectable text lets the path of the file be copied.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        if (box.exec() == QMessageBox::Open)
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    });
}
