#include "U_menuhadirdosen.h"
#include "KeyFilters.h"

#include "DataError.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "U_DM.h"
#include "U_hadirdosen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Tfrmmenuhadirdosen::Tfrmmenuhadirdosen(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmmenuhadirdosen"));
    setWindowTitle(QStringLiteral("Menu Cetak Form Kehadiran Dosen"));

    xpPanel1 = new QLabel(QStringLiteral("Menu Cetak Form Kehadiran Dosen"), this);
    xpPanel1->setObjectName(QStringLiteral("xpPanel1"));
    QFont tf = xpPanel1->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() + 2);
    xpPanel1->setFont(tf);
    xpPanel1->setAlignment(Qt::AlignCenter);
    xpPanel1->setStyleSheet(QStringLiteral("background:#2f5597;color:white;padding:6px;"));

    ckmanejemen = new QCheckBox(QStringLiteral("Manajemen Informatika"), this);
    ckmanejemen->setObjectName(QStringLiteral("ckmanejemen"));
    ckteknik = new QCheckBox(QStringLiteral("Teknik Informatika"), this);
    ckteknik->setObjectName(QStringLiteral("ckteknik"));
    edth1 = new QLineEdit(this);
    edth1->setObjectName(QStringLiteral("edth1"));
    edth1->setMaxLength(4);
    edth1->setMaximumWidth(80);
    edth2 = new QLineEdit(this);
    edth2->setObjectName(QStringLiteral("edth2"));
    edth2->setReadOnly(true);
    edth2->setMaximumWidth(80);
    cbmatakuliah = new QComboBox(this);
    cbmatakuliah->setObjectName(QStringLiteral("cbmatakuliah"));
    cbmatakuliah->setMinimumContentsLength(36);
    xpBitBtn1 = new QPushButton(QStringLiteral("&Preview"), this);
    xpBitBtn1->setObjectName(QStringLiteral("xpBitBtn1"));
    xpBitBtn3 = new QPushButton(QStringLiteral("Close"), this);
    xpBitBtn3->setObjectName(QStringLiteral("xpBitBtn3"));

    auto* grid = new QGridLayout;
    auto caption = [&](const QString& text, const char* name, int row) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        grid->addWidget(l, row, 0);
    };
    caption(QStringLiteral("Jurusan"), "Label1", 0);
    auto* programmes = new QHBoxLayout;
    programmes->addWidget(ckmanejemen);
    programmes->addWidget(ckteknik);
    programmes->addStretch();
    grid->addLayout(programmes, 0, 1);
    caption(QStringLiteral("Tahun Akademik"), "Label2", 1);
    auto* slash = new QLabel(QStringLiteral("/"), this);
    slash->setObjectName(QStringLiteral("Label3"));
    grid->addLayout(YearPair(edth1, slash, edth2), 1, 1);
    caption(QStringLiteral("Mata Kuliah "), "Label4", 2);
    grid->addWidget(cbmatakuliah, 2, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(xpBitBtn1);
    buttons->addWidget(xpBitBtn3);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    lay->addLayout(grid);
    lay->addStretch();
    lay->addLayout(buttons);

    OnKeyPress(edth1, [this](QChar& k) { edth1KeyPress(k); });
    connect(ckmanejemen, &QCheckBox::clicked, this, &Tfrmmenuhadirdosen::ckmanejemenClick);
    connect(ckteknik, &QCheckBox::clicked, this, &Tfrmmenuhadirdosen::ckteknikClick);
    connect(edth1, &QLineEdit::textChanged, this, &Tfrmmenuhadirdosen::edth1Change);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmmenuhadirdosen::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmmenuhadirdosen::xpBitBtn3Click);
}

void Tfrmmenuhadirdosen::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        QueryMatakuliah();
    });
}

void Tfrmmenuhadirdosen::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

// The courses of the programme by name, as "code  name".
void Tfrmmenuhadirdosen::FillCourses()
{
    QueryMatakuliah(Condition().eq(QStringLiteral("m.Jurusan"), m_jurusan).orderBy(QStringLiteral("Nm_matakuliah")));
    Dataset* q = DM->Qmatakuliah;
    QStringList items;
    for (q->first(); !q->eof(); q->next())
        items << q->asString(QStringLiteral("Kd_matakuliah")) + QStringLiteral("  ")
                + q->asString(QStringLiteral("Nm_matakuliah"));
    q->first();
    cbmatakuliah->clear();
    cbmatakuliah->addItems(items);
}

void Tfrmmenuhadirdosen::ckmanejemenClick()
{
    Guarded([&] {
        if (!ckmanejemen->isChecked())
            return;
        ckteknik->setChecked(false);
        edth1->setFocus();
        m_jurusan = QStringLiteral("Manajemen Informatika");
        FillCourses();
    });
}

void Tfrmmenuhadirdosen::ckteknikClick()
{
    Guarded([&] {
        if (!ckteknik->isChecked())
            return;
        ckmanejemen->setChecked(false);
        edth1->setFocus();
        m_jurusan = QStringLiteral("Teknik Informatika");
        FillCourses();
    });
}

void Tfrmmenuhadirdosen::edth1KeyPress(QChar& Key) { DigitsKey(Key); }


void Tfrmmenuhadirdosen::edth1Change()
{
    Guarded([&] { FollowFirstYear(edth1, edth2); });
}

// "&Preview": the chosen course of the chosen programme (its code is the
// item's text before the blanks); one sheet per matching course row.
void Tfrmmenuhadirdosen::xpBitBtn1Click()
{
    Guarded([&] {
        QueryMatakuliah(Condition()
                            .eq(QStringLiteral("m.Jurusan"), m_jurusan)
                            .eq(QStringLiteral("m.Kd_matakuliah"), KeyOfItem(cbmatakuliah->currentText())));
        if (DM->Qmatakuliah->isEmpty()) {
            ShowMessage(QStringLiteral("Mata Kuliah Tidak Ditemukan"));
            return;
        }
        frmhadirdosen = new Tfrmhadirdosen(this);
        frmhadirdosen->setSheets(ReportRows::of(DM->Qmatakuliah), edth1->text(), edth2->text());
        frmhadirdosen->QuickRep1->preview(this);
    });
}

void Tfrmmenuhadirdosen::xpBitBtn3Click() { close(); }
