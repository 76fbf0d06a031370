/*
 * Builds the main window: two labels show the database host and user, and a File menu holds one
 * command that opens the connection dialog. The first show requested by the program runs
 * FormActivate once. FormActivate checks the regional setting, fills both labels from the academic
 * ini and writes a note entry. When the dialog emits settingsSaved, the same labels are refreshed.
 */
#include "U_menu.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "U_connection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QShowEvent>
#include <QVBoxLayout>

Tfrmmenu* frmmenu = nullptr;

Tfrmmenu::Tfrmmenu(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmmenu"));
    setWindowTitle(QStringLiteral("SISTEM INFORMASI AKADEMIK"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    lbserver = new QLabel(central);
    lbserver->setObjectName(QStringLiteral("lbserver"));
    lbuser = new QLabel(central);
    lbuser->setObjectName(QStringLiteral("lbuser"));
    layout->addWidget(lbserver);
    layout->addWidget(lbuser);
    layout->addStretch();
    setCentralWidget(central);

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    mnKoneksi = file->addAction(QStringLiteral("&Koneksi Database"));
    mnKoneksi->setObjectName(QStringLiteral("mnKoneksi"));
    connect(mnKoneksi, &QAction::triggered, this, &Tfrmmenu::KoneksiDatabaseClick);
}

void Tfrmmenu::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Spontaneous show events come from the window system, for example when the window is restored
    // from minimised. Setting m_activated before FormActivate runs means a second show arriving
    // during start-up cannot run it again.
    if (!m_activated && !e->spontaneous()) {
        m_activated = true;
        FormActivate();
    }
}

void Tfrmmenu::FormActivate()
{
    Guarded([&] {
        // When the regional check fails, the labels stay empty and no note is written.
        if (!CheckRegionalSetting())
            return;
        lbserver->setText(ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaHost")));
        lbuser->setText(ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaUser")));
        WriteNoteIni(QStringLiteral("027/BAN-PT/Ak-IX/S1/III/2011"),
                     QStringLiteral("Dr. Rahmat Santika, SE., M.Si.Ak., CA."));
    });
}

void Tfrmmenu::KoneksiDatabaseClick()
{
    // The dialog lives on the stack and exec() blocks until it closes. Destroying it afterwards
    // drops the settingsSaved connection.
    Tfrmconnect w(this);
    connect(&w, &Tfrmconnect::settingsSaved, this, [this](const QString& host, const QString& user) {
        lbserver->setText(host);
        lbuser->setText(user);
    });
    w.exec();
}
