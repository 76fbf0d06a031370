/*
 * Runs the facilities window over the DM->Qsarana listing. The constructor chains every entry
 * widget to a column through m_fields, keyed on Kode_sarana, and adds Bulan and Tahun columns
 * computed from the purchase date. Saving a new item checks m_fields.complete and then inserts.
 * Saving an edit needs a shown item and a non-empty code. Both show the duplicate message when
 * refused and otherwise refresh the listing and clear. A grid click or a name search shows the
 * current row, delete removes the item shown, and the type pair switches which size boxes can be
 * typed in.
 */
#include "U_sarana.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "KeyFilters.h"
#include "MyUnit.h"
#include "RecordWidgets.h"
#include "U_DM.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
// Caption and messages shared by several handlers below.
const QString Caption = QStringLiteral("INFORMASI");
const QString Duplicate = QStringLiteral("MAAF,KODE SARANA DAN PRASARANA SUDAH TERDAFTAR,SILAHKAN GANTI");
const QString Incomplete = QStringLiteral("DATA KODE DAN NAMA SARANA HARUS DIISI");
}   // namespace

Tfrmsarana::Tfrmsarana(QWidget* parent)
    : RecordForm(QStringLiteral("frmsarana"), QStringLiteral("Data SARANA DAN PRASARANA"), parent)
{
    QWidget* b = body();
    const BodyLayout layout = makeBodyLayout();
    QGridLayout* form = layout.form;   // named: the row lambda below captures it

    edkode = makeEdit(QStringLiteral("edkode"));
    ednama = makeEdit(QStringLiteral("ednama"));
    cksarana = makeCheck(QStringLiteral("cksarana"), QStringLiteral("Sarana"), SLOT(cksaranaClick()));
    ckprasarana = makeCheck(QStringLiteral("ckprasarana"), QStringLiteral("Prasarana"), SLOT(ckprasaranaClick()));
    edjumlah = makeEdit(QStringLiteral("edjumlah"));
    tglbeli = MakeDatePicker(b, QStringLiteral("tglbeli"));
    edsertifikat = makeEdit(QStringLiteral("edsertifikat"));
    edluas = makeEdit(QStringLiteral("edluas"));
    cksd = makeCheck(QStringLiteral("cksd"), QStringLiteral("SD (Milik Sendiri)"), SLOT(cksdClick()));
    cksw = makeCheck(QStringLiteral("cksw"), QStringLiteral("SW (Sewa/Kontrak)"), SLOT(ckswClick()));
    ckterawat = makeCheck(QStringLiteral("ckterawat"), QStringLiteral("Terawat"), SLOT(ckterawatClick()));
    cktidakterawat =
        makeCheck(QStringLiteral("cktidakterawat"), QStringLiteral("Tidak Terawat"), SLOT(cktidakterawatClick()));
    edutilitas = makeEdit(QStringLiteral("edutilitas"));
    edharga = makeEdit(QStringLiteral("edharga"));
    edketerangan = makeEdit(QStringLiteral("edketerangan"));

    // Both lambdas read the picker each time they are called; a purchase in March 2021 gives Bulan
    // "03" and Tahun "2021".
    const auto twoDigits = [this] {
        return QStringLiteral("%1").arg(tglbeli->date().month(), 2, 10, QLatin1Char('0'));
    };
    const auto fourDigits = [this] {
        return QStringLiteral("%1").arg(tglbeli->date().year(), 4, 10, QLatin1Char('0'));
    };
    m_fields.key(edkode, QStringLiteral("sarana"), QStringLiteral("Kode_sarana"))
        .text(ednama, QStringLiteral("Nama_sarana"), RecordBinder::Required)
        .choice(cksarana, QStringLiteral("Sarana"), ckprasarana, QStringLiteral("Prasarana"), QStringLiteral("Jenis"))
        .number(edjumlah, QStringLiteral("Jumlah"))
        .date(tglbeli, QStringLiteral("Tgl_beli"))
        .text(edsertifikat, QStringLiteral("No_sertifikat"))
        .number(edluas, QStringLiteral("Total_luas"))
        .choice(cksd, QStringLiteral("SD"), cksw, QStringLiteral("SW"), QStringLiteral("Kepemilikan"))
        .choice(ckterawat, QStringLiteral("Terawat"), cktidakterawat, QStringLiteral("Tidak Terawat"),
                QStringLiteral("Kondisi"))
        .number(edutilitas, QStringLiteral("Utilisasi"))
        .number(edharga, QStringLiteral("Harga"))
        // Month and year of purchase come from the date itself, whatever the date format.
        .derived(QStringLiteral("Bulan"), twoDigits)
        .derived(QStringLiteral("Tahun"), fourDigits)
        .text(edketerangan, QStringLiteral("Keterangan"));

    // Two check boxes side by side, pushed left by a trailing stretch.
    auto pairOf = [&](QCheckBox* a, QCheckBox* c) {
        auto* l = new QHBoxLayout;
        l->addWidget(a);
        l->addWidget(c);
        l->addStretch(1);
        return l;
    };
    // The edit box takes the room and its unit label follows on the right.
    auto withUnit = [&](QLineEdit* e, const QString& unit) {
        auto* l = new QHBoxLayout;
        l->addWidget(e, 1);
        l->addWidget(makeLabel(unit));
        return l;
    };
    int r = 0;
    // Puts the label in column 0 and, in column 1, the widget or, when it is null, the layout; r
    // advances once per call.
    auto row = [&](const QString& label, QWidget* w, QLayout* l = nullptr) {
        form->addWidget(makeLabel(label), r, 0);
        if (w)
            form->addWidget(w, r, 1);
        else
            form->addLayout(l, r, 1);
        ++r;
    };
    row(QStringLiteral("~ Kode Sarana dan Prasarana"), edkode);
    row(QStringLiteral("~ Nama Sarana dan Prasarana"), ednama);
    row(QStringLiteral("~ Jenis"), nullptr, pairOf(cksarana, ckprasarana));
    row(QStringLiteral("~ Jumlah Unit"), edjumlah);
    row(QStringLiteral("~ Tanggal Pembelian"), tglbeli);
    row(QStringLiteral("~ No Sertifikat"), edsertifikat);
    row(QStringLiteral("~ Total Luas"), nullptr, withUnit(edluas, QStringLiteral("( m2 )")));
    row(QStringLiteral("~ Kepemilikan"), nullptr, pairOf(cksd, cksw));
    row(QStringLiteral("~ Kondisi"), nullptr, pairOf(ckterawat, cktidakterawat));
    row(QStringLiteral("~ Utilisasi"), nullptr, withUnit(edutilitas, QStringLiteral("( Jam/Minggu )")));
    row(QStringLiteral("~ Harga"), edharga);
    row(QStringLiteral("~ Keterangan"), edketerangan);
    form->setColumnMinimumWidth(1, 320);

    layout.right->addWidget(makeSearchGroup({{QStringLiteral("cknama"), QStringLiteral("Berdasarkan Nama Sarana")}}));
    cknama = searchBox(QStringLiteral("cknama"));
    // The name option stays disabled; the search runs from edcarinama, whose text changes drive
    // edcarinamaChange.
    cknama->setEnabled(false);
    edcarinama->show();   // the name search box is always there in this window
    layout.right->addStretch(1);

    layout.top->addWidget(makeButtons());
    DBGrid1 = addGrid(layout.top, QStringLiteral("DBGrid1"), 200);

    connectButtons<Tfrmsarana>(&Tfrmsarana::xpBitBtn1Click, &Tfrmsarana::xpBitBtn2Click, &Tfrmsarana::xpBitBtn3Click,
                               &Tfrmsarana::xpBitBtn4Click, &Tfrmsarana::xpBitBtn5Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &Tfrmsarana::DBGrid1CellClick);
    connect(edcarinama, &QLineEdit::textChanged, this, &Tfrmsarana::edcarinamaChange);
    // The four numeric boxes pass every typed key through DigitsOnlyKey.
    OnKeyPress(edjumlah, [this](QChar& k) { edjumlahKeyPress(k); });
    OnKeyPress(edluas, [this](QChar& k) { edluasKeyPress(k); });
    OnKeyPress(edutilitas, [this](QChar& k) { edutilitasKeyPress(k); });
    OnKeyPress(edharga, [this](QChar& k) { edhargaKeyPress(k); });

    resize(1100, 700);
}

void Tfrmsarana::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        // All datasets are opened here and closed again in FormClose; the grid shows Qsarana.
        OpenAllDatasets();
        DBGrid1->setDataset(DM->Qsarana);
        DBGrid1->resizeColumnsToContents();
        edkode->setFocus();
    });
}

void Tfrmsarana::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmsarana::RefreshListing()
{
    // A listing that is not open is left closed rather than refreshed.
    if (DM->Qsarana->active())
        DM->Qsarana->refresh();
}

// When insert returns false, refresh and clear are skipped, so the typed values stay for the user
// to change the code and save again.
void Tfrmsarana::SaveNewFacility()
{
    const auto refused = [] { MessageDlg(Duplicate, Caption, QMessageBox::Information); };
    // Written through the window's own statement: the listing may hold only the search's columns.
    if (!m_fields.insert(nullptr, refused))
        return;
    RefreshListing();
    ClearFacilityFields();
}

void Tfrmsarana::SaveEditedFacility()
{
    // With no item shown there is nothing to update, and the click does nothing.
    if (m_fields.shownKey().isEmpty())
        return;
    // The code may be changed, but never emptied: no item is stored without one.
    if (edkode->text().trimmed().isEmpty()) {
        MessageDlg(Incomplete, Caption, QMessageBox::Information);
        return;
    }
    // A refused update shows the same duplicate message as a refused insert and leaves the boxes
    // filled.
    const auto refused = [] { MessageDlg(Duplicate, Caption, QMessageBox::Information); };
    // Read on its own (the listing may hold only the search's columns), and
    // compared with the item as it was shown before anything is written.
    if (!m_fields.update(nullptr, refused, DM->Qsarana))
        return;
    RefreshListing();
    ClearFacilityFields();
}

void Tfrmsarana::ShowFacility()
{
    // Used by the grid click and by the name search; an empty listing gives a message and shows
    // nothing.
    Dataset* q = DM->Qsarana;
    if (q->isEmpty()) {
        MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DITAMPILKAN"), Caption, QMessageBox::Information);
        return;
    }
    m_fields.show(q);
    SetSelectedState();
}

// Returns the window to new-entry state with focus on the code.
void Tfrmsarana::ClearFacilityFields()
{
    m_fields.clear();
    edkode->setFocus();
    SetNewState();
}

void Tfrmsarana::xpBitBtn1Click()
{
    Guarded([&] {
        // complete() decides; an incomplete item gets the same message as an emptied code on edit.
        if (!m_fields.complete()) {
            MessageDlg(Incomplete, Caption, QMessageBox::Information);
            return;
        }
        SaveNewFacility();
    });
}

void Tfrmsarana::xpBitBtn2Click()
{
    Guarded([&] { SaveEditedFacility(); });
}

void Tfrmsarana::xpBitBtn3Click()
{
    Guarded([&] { ClearFacilityFields(); });
}

void Tfrmsarana::xpBitBtn4Click()
{
    Guarded([&] {
        // The item shown is deleted, even when a search has since moved the listing.
        m_fields.deleteShown(DM->Qsarana, [] {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"), Caption, QMessageBox::Warning);
        });
        // Runs whenever deleteShown returns, so the boxes are emptied and the window goes back to
        // new entry.
        ClearFacilityFields();
    });
}

void Tfrmsarana::DBGrid1CellClick()
{
    Guarded([&] { ShowFacility(); });
}

void Tfrmsarana::cksaranaClick()
{
    // Unticking returns at once, so the boxes keep the state the last tick gave them.
    if (!cksarana->isChecked())
        return;
    ckprasarana->setChecked(false);
    // Sarana takes a unit count: certificate and area are emptied and locked, and the count box
    // opens.
    edsertifikat->setEnabled(false);
    edsertifikat->clear();
    edluas->setEnabled(false);
    edluas->clear();
    edjumlah->setEnabled(true);
    edjumlah->setFocus();
}

void Tfrmsarana::ckprasaranaClick()
{
    if (!ckprasarana->isChecked())
        return;
    cksarana->setChecked(false);
    // Prasarana takes certificate and area: the count is emptied and locked, and focus skips to
    // the date.
    edjumlah->setEnabled(false);
    edjumlah->clear();
    edsertifikat->setEnabled(true);
    edluas->setEnabled(true);
    tglbeli->setFocus();
}

// These pairs hand every click, ticked or not, to UntickOthers and leave the other boxes alone.
void Tfrmsarana::cksdClick() { UntickOthers(cksd, {cksd, cksw}); }
void Tfrmsarana::ckswClick() { UntickOthers(cksw, {cksd, cksw}); }
void Tfrmsarana::ckterawatClick() { UntickOthers(ckterawat, {ckterawat, cktidakterawat}); }
void Tfrmsarana::cktidakterawatClick() { UntickOthers(cktidakterawat, {ckterawat, cktidakterawat}); }
// Key is passed by reference, so DigitsOnlyKey can change it.
void Tfrmsarana::edjumlahKeyPress(QChar& Key) { DigitsOnlyKey(Key); }
void Tfrmsarana::edluasKeyPress(QChar& Key) { DigitsOnlyKey(Key); }
void Tfrmsarana::edutilitasKeyPress(QChar& Key) { DigitsOnlyKey(Key); }
void Tfrmsarana::edhargaKeyPress(QChar& Key) { DigitsOnlyKey(Key); }

void Tfrmsarana::edcarinamaChange()
{
    Guarded([&] {
        const QString text = edcarinama->text();
        // Typed text re-queries with a starts-with condition on s.Nama_sarana, then ShowFacility
        // reads the current row of Qsarana, so each keystroke can change the item shown.
        if (!text.isEmpty()) {
            QuerySarana(Condition().startsWith(QStringLiteral("s.Nama_sarana"), text));
            ShowFacility();
        } else {
            // An emptied box runs QuerySarana with no condition and shows nothing, so the boxes
            // keep what they held.
            QuerySarana();
        }
    });
}
