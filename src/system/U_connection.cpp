/*
 * Shows and saves the database connection settings kept in akademik.ini under KONEKSIBD. Each
 * activation refills the host, user and password boxes from the file and describes the link;
 * saving writes the three boxes back, closes the window and emits settingsSaved with the values
 * read back. The two state labels ask DM's Baseakademik when DM exists and is connected, and
 * otherwise fall back to the file. Pressing Enter in the host or user box moves focus to the next
 * box through eventFilter, instead of reaching a button.
 */
#include "U_connection.h"
#include "Session.h"
#include "U_DM.h"
#include "ErrorBox.h"
#include "MyUnit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The decorative picture of the panel at the left: a server drum on a gradient.
QPixmap connectionPicture()
{
    // A 120×170 pixmap filled top to bottom with the gradient. The loop stacks three drums 32
    // pixels apart: i = 0 gives a body at y 40–68 with its top ellipse at 33–47, and i = 2 gives a
    // body at 104–132.
    QPixmap pm(120, 170);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 170);
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x8c));
    g.setColorAt(1, QColor(0x6d, 0xa3, 0xe0));
    p.fillRect(pm.rect(), g);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(QColor(255, 255, 255, 60));
    for (int i = 0; i < 3; ++i) {
        const int y = 40 + i * 32;
        p.drawRect(30, y, 60, 28);
        p.drawEllipse(QRectF(30, y - 7, 60, 14));
    }
    // The bottom rim of the lowest drum, centred at y 136 just under the last body's lower edge at
    // 132; the caption sits below it from y 148 to 168.
    p.drawEllipse(QRectF(30, 129, 60, 14));
    p.setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    p.drawText(QRect(0, 148, 120, 20), Qt::AlignCenter, QStringLiteral("MySQL"));
    return pm;
}

}   // namespace

Tfrmconnect::Tfrmconnect(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmconnect"));
    setWindowTitle(QStringLiteral("Connection To MySQL-Host"));

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(connectionPicture());

    Label1 = new QLabel(QStringLiteral("Connection To MySQL- Host"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont f = Label1->font();
    f.setBold(true);
    // Three points above the inherited size, so the heading stands above the field labels.
    f.setPointSize(f.pointSize() + 3);
    Label1->setFont(f);

    Label3 = new QLabel(QStringLiteral("Hostname/IP"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label4 = new QLabel(QStringLiteral("User"), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label5 = new QLabel(QStringLiteral("Password"), this);
    Label5->setObjectName(QStringLiteral("Label5"));

    edhost = new QLineEdit(this);
    edhost->setObjectName(QStringLiteral("edhost"));
    eduser = new QLineEdit(this);
    eduser->setObjectName(QStringLiteral("eduser"));
    eduser->setEchoMode(QLineEdit::Password);
    eduser->setStyleSheet(QStringLiteral("lineedit-password-character: 35;"));   // '#'
    edpassword = new QLineEdit(this);
    edpassword->setObjectName(QStringLiteral("edpassword"));
    edpassword->setEchoMode(QLineEdit::Password);
    edpassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));   // '*'
    // Only these two boxes are filtered; Enter in edpassword is not intercepted here.
    edhost->installEventFilter(this);
    eduser->installEventFilter(this);

    BitBtn4 = new QPushButton(QStringLiteral("&Simpan"), this);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn4->setAutoDefault(false);
    BitBtn2 = new QPushButton(QStringLiteral("&Batal"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    connect(BitBtn4, &QPushButton::clicked, this, &Tfrmconnect::BitBtn4Click);
    connect(BitBtn2, &QPushButton::clicked, this, &Tfrmconnect::BitBtn2Click);

    // Whether the link to the server is encrypted (akademik.ini keys TLS_CA
    // and TLS_Wajib, which this window does not write).
    lbenkripsi = new QLabel(this);
    lbenkripsi->setObjectName(QStringLiteral("lbenkripsi"));
    lbenkripsi->setWordWrap(true);

    lbserveraktif = new QLabel(this);
    lbserveraktif->setObjectName(QStringLiteral("lbserveraktif"));
    lbserveraktif->setWordWrap(true);

    auto* grid = new QGridLayout;
    grid->addWidget(Label3, 0, 0);
    grid->addWidget(edhost, 0, 1);
    grid->addWidget(Label4, 1, 0);
    grid->addWidget(eduser, 1, 1);
    grid->addWidget(Label5, 2, 0);
    grid->addWidget(edpassword, 2, 1);
    // Rows 3 to 5 hold the state labels, each spanning both columns so that long texts wrap across
    // the full width.
    grid->addWidget(lbserveraktif, 3, 0, 1, 2);
    grid->addWidget(lbenkripsi, 4, 0, 1, 2);
    lbmode = new QLabel(this);
    lbmode->setObjectName(QStringLiteral("lbmode"));
    lbmode->setWordWrap(true);
    grid->addWidget(lbmode, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn4);
    buttons->addWidget(BitBtn2);
    auto* right = new QVBoxLayout;
    right->addWidget(Label1);
    right->addSpacing(8);
    right->addLayout(grid);
    right->addStretch();
    right->addLayout(buttons);
    auto* top = new QHBoxLayout(this);
    top->addWidget(Image1);
    // Stretch 1 goes to the right column, so extra width widens the fields while the picture keeps
    // its own width.
    top->addLayout(right, 1);
    resize(430, 200);
}

// Runs at every activation, so edits left unsaved in the boxes are replaced by what the file
// holds, and the state labels reflect any connection made since the window was last shown.
void Tfrmconnect::FormActivate()
{
    edhost->setFocus();
    edhost->setText(ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaHost")));
    eduser->setText(ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaUser")));
    edpassword->setText(ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("Password")));
    lbserveraktif->setText(ServerInUse());
    lbenkripsi->setText(LinkState());
    lbmode->setText(Session::modeText(Session::configuredMode()));
}

QString Tfrmconnect::ServerInUse()
{
    // Only a connected Baseakademik can name the server that answered; a null DM or an unconnected
    // link yields the not-yet-connected text.
    if (DM && DM->Baseakademik->connected())
        return QStringLiteral("Server yang dipakai: %1").arg(DM->Baseakademik->serverInUse());
    return QStringLiteral("Server yang dipakai: belum terhubung");
}

QString Tfrmconnect::LinkState()
{
    if (DM && DM->Baseakademik->connected()) {
        QString text;
        // If Guarded returns false, the connected case falls through to the file-based text below,
        // as if there were no connection.
        if (Guarded([&] { text = DM->Baseakademik->encryptionText(); }))
            return text;
    }
    // When not connected, only a non-blank TLS_CA predicts encryption; a value made only of spaces
    // counts as none.
    const bool ca = !ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("TLS_CA")).trimmed().isEmpty();
    return ca ? QStringLiteral("Belum terhubung; koneksi akan dienkripsi (TLS_CA)")
              : QStringLiteral("Belum terhubung; koneksi tidak dienkripsi");
}

void Tfrmconnect::BitBtn4Click()
{
    Guarded([&] {
        WriteAkademikIni(edhost->text(), eduser->text(), edpassword->text());
        close();
        // The signal carries the host and user read back from the file after writing, not the box
        // texts, so receivers get what was stored.
        emit settingsSaved(ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaHost")),
                           ReadAkademikIni(QStringLiteral("KONEKSIBD"), QStringLiteral("NamaUser")));
    });
}

void Tfrmconnect::BitBtn2Click() { close(); }

void Tfrmconnect::edhostKeyPress() { eduser->setFocus(); }

void Tfrmconnect::eduserKeyPress() { edpassword->setFocus(); }

bool Tfrmconnect::eventFilter(QObject* o, QEvent* e)
{
    // Return and Enter in either filtered box move focus one box on and are consumed by returning
    // true, so the line edit never sees them; all other events go to TForm's filter.
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (o == edhost)
                edhostKeyPress();
            else if (o == eduser)
                eduserKeyPress();
            return true;
        }
    }
    return TForm::eventFilter(o, e);
}
