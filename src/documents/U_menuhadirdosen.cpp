/*
 * Selection window for the lecturer attendance form: ticking one of two programmes stores its name
 * in m_jurusan and fills the course box from DM->Qmatakuliah, while the first academic year drives
 * the read-only second one. "&Preview" queries DM->Qmatakuliah again for that programme and the
 * chosen course code, then hands its rows and the two years to a new Tfrmhadirdosen preview.
 * FormActivate connects the database and opens the datasets before any query runs.
 */
#include "U_menuhadirdosen.h"
#include "KeyFilters.h"

#include "DataError.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "SelectionPanel.h"
#include "U_DM.h"
#include "U_hadirdosen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

Tfrmmenuhadirdosen::Tfrmmenuhadirdosen(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmmenuhadirdosen", QStringLiteral("Menu Cetak Form Kehadiran Dosen"));
    xpPanel1 = p.banner();
    ckmanejemen = p.check("ckmanejemen", QStringLiteral("Manajemen Informatika"));
    ckteknik = p.check("ckteknik", QStringLiteral("Teknik Informatika"));
    edth1 = p.edit("edth1", 4);
    edth2 = p.edit("edth2");
    edth2->setReadOnly(true);
    cbmatakuliah = p.combo("cbmatakuliah");
    cbmatakuliah->setMinimumContentsLength(36);
    p.row("Label1", QStringLiteral("Jurusan"), {ckmanejemen, ckteknik});
    p.years("Label2", QStringLiteral("Tahun Akademik"), edth1, "Label3", edth2);
    p.row("Label4", QStringLiteral("Mata Kuliah "), cbmatakuliah);
    xpBitBtn1 = p.button("xpBitBtn1", QStringLiteral("&Preview"));
    xpBitBtn3 = p.button("xpBitBtn3", QStringLiteral("Close"));
    p.buttons({xpBitBtn1, xpBitBtn3});

    OnKeyPress(edth1, [this](QChar& k) { edth1KeyPress(k); });
    // clicked fires only on a user click, not on setChecked, so unticking the other box inside a
    // handler starts no second handler.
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
        // At activation the course query opens without a condition; the course box stays empty
        // until a programme is ticked.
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
    // Each row becomes code, two blanks, name: code IF101 and name Algoritma give "IF101
    // Algoritma", and xpBitBtn1Click takes the code back from the text before the blanks.
    for (q->first(); !q->eof(); q->next())
        items << q->asString(QStringLiteral("Kd_matakuliah")) + QStringLiteral("  ")
                + q->asString(QStringLiteral("Nm_matakuliah"));
    // Leaves the shared query on its first row after the walk.
    q->first();
    // The old items are cleared, so switching programme replaces the list instead of adding to it.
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
        // m_jurusan is set before FillCourses, whose filter reads it.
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
        // With no matching row, only the message is shown and no form is made.
        if (DM->Qmatakuliah->isEmpty()) {
            ShowMessage(QStringLiteral("Mata Kuliah Tidak Ditemukan"));
            return;
        }
        // A new form per preview, parented to this window; the pointer keeps only the latest.
        frmhadirdosen = new Tfrmhadirdosen(this);
        frmhadirdosen->setSheets(ReportRows::of(DM->Qmatakuliah), edth1->text(), edth2->text());
        frmhadirdosen->QuickRep1->preview(this);
    });
}

void Tfrmmenuhadirdosen::xpBitBtn3Click() { close(); }
