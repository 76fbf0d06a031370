#include "U_dosen.h"
#include "Lookup.h"

#include "DBGrid.h"
#include "DataError.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "KeyFilters.h"
#include "MyUnit.h"
#include "U_DM.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

QComboBox* makeCombo(QWidget* parent, const QString& name, const QStringList& items)
{
    auto* cb = new QComboBox(parent);
    cb->setObjectName(name);
    cb->setEditable(true);
    cb->setInsertPolicy(QComboBox::NoInsert);
    cb->addItems(items);
    cb->setCurrentIndex(-1);
    return cb;
}

void clearCombo(QComboBox* cb)
{
    cb->setCurrentIndex(-1);
    cb->setEditText(QString());
}

// Honour rates: an empty box is 0, otherwise the box's number.
qint64 honourOf(const QLineEdit* ed)
{
    const QString t = ed->text().trimmed();
    if (t.isEmpty())
        return 0;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' is not a valid integer value").arg(ed->text()));
    return v;
}

}   // namespace

Tfrmdosen::Tfrmdosen(QWidget* parent) : RecordForm(QStringLiteral("frmdosen"), QStringLiteral("Data DOSEN"), parent)
{
    QWidget* b = body();
    auto* top = new QVBoxLayout(b);
    auto* upper = new QHBoxLayout;
    top->addLayout(upper);

    auto* form = new QGridLayout;
    upper->addLayout(form, 1);
    edkode = makeEdit(QStringLiteral("edkode"));
    ednama = makeEdit(QStringLiteral("ednama"));
    cktetap = makeCheck(QStringLiteral("cktetap"), QStringLiteral("Tetap"), SLOT(cktetapClick()));
    cktidaktetap = makeCheck(QStringLiteral("cktidaktetap"), QStringLiteral("Tidak Tetap"), SLOT(cktidaktetapClick()));
    cbjabatan = makeCombo(b, QStringLiteral("cbjabatan"),
                          {"PUKET I", "PUKET II", "Ketua Juruan TI", "Ketua Jurusan MI", "Dosen", "UPT Lab-Kom"});
    edteori = makeEdit(QStringLiteral("edteori"));
    edpraktek = makeEdit(QStringLiteral("edpraktek"));
    cbjafung = makeCombo(b, QStringLiteral("cbjafung"), {"Asisten Ahli", "Lektor", "Lektor Kepala", "Guru Besar"});
    cbpendidikan = makeCombo(b, QStringLiteral("cbpendidikan"), {"S1", "S2", "S3"});

    auto* status = new QHBoxLayout;
    status->addWidget(cktetap);
    status->addWidget(cktidaktetap);
    status->addStretch(1);

    int r = 0;
    form->addWidget(makeLabel(QStringLiteral("No Induk")), r, 0);
    form->addWidget(edkode, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Nama Dosen")), r, 0);
    form->addWidget(ednama, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Status")), r, 0);
    form->addLayout(status, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Jabatan")), r, 0);
    form->addWidget(cbjabatan, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Honor Teori")), r, 0);
    form->addWidget(edteori, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Honor Praktek")), r, 0);
    form->addWidget(edpraktek, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Jabatan Fungsional")), r, 0);
    form->addWidget(cbjafung, r++, 1);
    form->addWidget(makeLabel(QStringLiteral("Pendidikan")), r, 0);
    form->addWidget(cbpendidikan, r++, 1);
    form->setColumnMinimumWidth(1, 260);

    QGroupBox* search = makeSearchGroup({{QStringLiteral("ckno"), QStringLiteral("Berdasarkan No Induk")},
                                         {QStringLiteral("cknama"), QStringLiteral("Berdasarkan Nama Dosen")}});
    ckno = searchBox(QStringLiteral("ckno"));
    cknama = searchBox(QStringLiteral("cknama"));
    auto* right = new QVBoxLayout;
    right->addWidget(search);
    right->addStretch(1);
    upper->addLayout(right);

    top->addWidget(makeButtons());

    DBGrid2 = new DBGrid(b);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setMinimumHeight(220);
    top->addWidget(DBGrid2, 1);

    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmdosen::xpBitBtn1Click);
    connect(xpBitBtn2, &QPushButton::clicked, this, &Tfrmdosen::xpBitBtn2Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmdosen::xpBitBtn3Click);
    connect(xpBitBtn4, &QPushButton::clicked, this, &Tfrmdosen::xpBitBtn4Click);
    connect(xpBitBtn5, &QPushButton::clicked, this, &Tfrmdosen::xpBitBtn5Click);
    connect(DBGrid2, &DBGrid::CellClick, this, &Tfrmdosen::DBGrid2CellClick);
    connect(ckno, &QCheckBox::toggled, this, &Tfrmdosen::cknoClick);
    connect(cknama, &QCheckBox::toggled, this, &Tfrmdosen::cknamaClick);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmdosen::edcarinamaChange);
    OnKeyPress(edteori, [this](QChar& k) { edteoriKeyPress(k); });
    OnKeyPress(edpraktek, [this](QChar& k) { edpraktekKeyPress(k); });

    resize(900, 620);
}

void Tfrmdosen::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        DBGrid2->setDataset(DM->Qdosen);
        QueryDosen(Condition().orderBy(QStringLiteral("No_induk")));
        DatasetModel* m = DM->Qdosen->model();
        m->setTitle(QStringLiteral("No_induk"), QStringLiteral("No Induk"));
        m->setTitle(QStringLiteral("Nm_dosen"), QStringLiteral("Nama Dosen"));
        m->setTitle(QStringLiteral("Status_dosen"), QStringLiteral("Status"));
        m->setTitle(QStringLiteral("Honor_teori"), QStringLiteral("Honor Teori"));
        m->setTitle(QStringLiteral("Honor_praktek"), QStringLiteral("Honor Praktek"));
        m->setTitle(QStringLiteral("Jabatan_fungsional"), QStringLiteral("Jabatan Fungsional"));
        edkode->setFocus();
    });
}

// Status rule: "Tetap" when its box is ticked, otherwise "Tidak Tetap".
void Tfrmdosen::WriteLecturerFields()
{
    Dataset* q = DM->Qdosen;
    q->setValue(QStringLiteral("Nm_dosen"), ednama->text());
    q->setValue(QStringLiteral("Status_dosen"),
                cktetap->isChecked() ? QStringLiteral("Tetap") : QStringLiteral("Tidak Tetap"));
    q->setValue(QStringLiteral("Jabatan"), cbjabatan->currentText());
    q->setValue(QStringLiteral("Honor_teori"), honourOf(edteori));
    q->setValue(QStringLiteral("Honor_praktek"), honourOf(edpraktek));
    q->setValue(QStringLiteral("Jabatan_fungsional"), cbjafung->currentText());
    q->setValue(QStringLiteral("Pendidikan"), cbpendidikan->currentText());
}

void Tfrmdosen::xpBitBtn1Click()
{
    Guarded([&] {
        if (edkode->text().isEmpty() || ednama->text().isEmpty()) {
            ShowMessage(QStringLiteral("Data Belum Lengkap, Silahkan Lengkapi Terlebih Dahulu"));
            return;
        }
        Dataset* q = DM->Qdosen;
        if (KeyExists(QStringLiteral("dosen"), QStringLiteral("No_induk"), edkode->text())) {
            ShowMessage(QStringLiteral("Nomor Induk Sudah Terdaftar"));
            return;
        }
        // Rates are read before the row is opened, so that a bad number leaves nothing half-made.
        honourOf(edteori);
        honourOf(edpraktek);
        RowEdit row(q, RowEdit::Append);
        row.set(QStringLiteral("No_induk"), edkode->text());
        WriteLecturerFields();
        if (!StoreUnlessDuplicate([&] { row.post(); })) {   // stored meanwhile by another workstation
            ShowMessage(QStringLiteral("Nomor Induk Sudah Terdaftar"));
            return;
        }
        ClearLecturerFields();
        edkode->setFocus();
    });
}

void Tfrmdosen::xpBitBtn2Click()
{
    Guarded([&] {
        Dataset* q = DM->Qdosen;
        if (q->locate(QStringLiteral("No_induk"), edkode->text())) {
            honourOf(edteori);
            honourOf(edpraktek);
            RowEdit row(q, RowEdit::Edit);
            WriteLecturerFields();
            row.post();
        }
        SetNewState();
        ClearLecturerFields();
    });
}

void Tfrmdosen::xpBitBtn3Click()
{
    SetNewState();
    ClearLecturerFields();
    edkode->setFocus();
}

void Tfrmdosen::xpBitBtn4Click()
{
    Guarded([&] {
        Dataset* q = DM->Qdosen;
        if (q->isEmpty()) {
            ShowMessage(QStringLiteral("Data Kosong, Tidak Bisa Dihapus"));
            return;
        }
        if (AskYesNo(QStringLiteral("Yakin Data Ini Akan Dihapus?"))) {
            q->remove();
            ClearLecturerFields();
            SetNewState();
            edkode->setFocus();
        } else {
            SetNewState();
            ClearLecturerFields();
            edkode->setFocus();
        }
    });
}

void Tfrmdosen::xpBitBtn5Click() { close(); }

void Tfrmdosen::DBGrid2CellClick()
{
    Guarded([&] {
        ShowLecturer();
        SetSelectedState();
    });
}

void Tfrmdosen::cknoClick()
{
    if (!ckno->isChecked())
        return;
    Guarded([&] {
        cknama->setChecked(false);
        edcarinama->hide();
        const QString answer =
            InputBox(QStringLiteral("PENCARIAN DATA DOSEN"), QStringLiteral("Masukkan Nomor Induk : "));
        QueryDosen(Condition().eq(QStringLiteral("d.No_induk"), answer));
        ShowLecturer();
    });
}

void Tfrmdosen::cknamaClick()
{
    if (!cknama->isChecked())
        return;
    ckno->setChecked(false);
    edcarinama->show();
    edcarinama->setFocus();
}

void Tfrmdosen::edcarinamaChange()
{
    Guarded([&] {
        const QString text = edcarinama->text();
        if (!text.isEmpty()) {
            QueryDosen(Condition().contains(QStringLiteral("d.Nm_dosen"), text));
        } else {
            QueryDosen();
            ClearLecturerFields();
        }
    });
}

void Tfrmdosen::cktetapClick() { UntickOthers(cktetap, {cktetap, cktidaktetap}); }

void Tfrmdosen::cktidaktetapClick() { UntickOthers(cktidaktetap, {cktetap, cktidaktetap}); }

void Tfrmdosen::edteoriKeyPress(QChar& Key) { DigitsOnlyKey(Key); }

void Tfrmdosen::edpraktekKeyPress(QChar& Key) { DigitsOnlyKey(Key); }

void Tfrmdosen::ShowLecturer()
{
    Dataset* q = DM->Qdosen;
    if (q->isEmpty()) {
        ShowMessage(QStringLiteral("Data Kosong, Tidak Bisa Ditampilkan"));
        return;
    }
    edkode->setText(q->asString(QStringLiteral("No_induk")));
    ednama->setText(q->asString(QStringLiteral("Nm_dosen")));
    if (q->asString(QStringLiteral("Status_dosen")) == QLatin1String("Tetap"))
        cktetap->setChecked(true);
    else
        cktidaktetap->setChecked(true);
    cbjabatan->setEditText(q->asString(QStringLiteral("Jabatan")));
    edteori->setText(QString::number(q->asInteger(QStringLiteral("Honor_teori"))));
    edpraktek->setText(QString::number(q->asInteger(QStringLiteral("Honor_praktek"))));
    cbjafung->setEditText(q->asString(QStringLiteral("Jabatan_fungsional")));
    cbpendidikan->setEditText(q->asString(QStringLiteral("Pendidikan")));
}

void Tfrmdosen::ClearLecturerFields()
{
    edkode->clear();
    ednama->clear();
    clearCombo(cbjabatan);
    clearCombo(cbjafung);
    clearCombo(cbpendidikan);
    cktetap->setChecked(false);
    cktidaktetap->setChecked(false);
}
