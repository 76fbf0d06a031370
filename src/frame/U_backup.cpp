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
    for (QDir d(dir);; ) {
        chain.prepend(d.absolutePath());
        if (d.isRoot() || !d.cdUp())
            break;
    }
    int indent = 0;
    for (const QString& p : chain) {
        const QString name = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QDir(p).dirName();
        auto* item = new QListWidgetItem(opened, QString(indent * 2, QLatin1Char(' ')) + name, this);
        item->setData(Qt::UserRole, p);
        ++indent;
    }
    QListWidgetItem* current = item(count() - 1);
    const QStringList subs = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subs) {
        auto* sub = new QListWidgetItem(closed, QString(indent * 2, QLatin1Char(' ')) + s, this);
        sub->setData(Qt::UserRole, QDir(dir).absoluteFilePath(s));
    }
    setCurrentItem(current);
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
    Filelist->setDirectory(Dlistbox->directory());
    connect(Dlistbox, &TDirectoryListBox::changed, this, &Tfrmbackup::DlistboxChange);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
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
    return ExeFolder() + QStringLiteral("Backup.txt");
}

void Tfrmbackup::DlistboxChange()
{
    Filelist->setDirectory(Dlistbox->directory());
}

void Tfrmbackup::BitBtn1Click()
{
    Guarded([&] {
        m_chosen = QDir::toNativeSeparators(Dlistbox->directory());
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
