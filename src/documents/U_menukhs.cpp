#include "U_menukhs.h"

#include "BatchPrint.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "Transaction.h"
#include "Report.h"
#include "U_DM.h"
#include "U_cetakkhs.h"
#include "master/KeyFilters.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

// ---------------------------------------------------------------- window

namespace {
const QStringList GradeQueryLines = {
    QStringLiteral("select n.NIM as NIM,       s.Nm_mhs as Nm_mhs,       n.Kd_matakuliah as Kd_matakuliah,       "
                   "m.Nm_matakuliah as Nm_matakuliah,       m.Jurusan as Jurusan,       m.SKS as SKS,       "
                   "n.Semester as Semester,       n.Thn_akademik as Thn_akademik,       n.Nilai as Nilai"),
    QStringLiteral("from penilaian as n"),
    QStringLiteral("left outer join mahasiswa as s on(n.NIM=s.NIM)"),
    QStringLiteral("left outer join mata_kuliah as m on(n.Kd_matakuliah=m.Kd_matakuliah)"),
    QStringLiteral("where 1=1"),
};

QLineEdit* hiddenEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(-500, -500, 40, 20);
    e->hide();
    return e;
}
} // namespace

Tfrmmenukhs::Tfrmmenukhs(QWidget* parent) : TForm(parent)
{
    setObjectName(QStringLiteral("frmmenukhs"));
    setWindowTitle(QStringLiteral("Menu Cetak Kartu Hasil Studi"));
    setWindowFlag(Qt::FramelessWindowHint, false);

    xpPanel1 = new QLabel(QStringLiteral("Menu Cetak Kartu Hasil Studi"), this);
    xpPanel1->setObjectName(QStringLiteral("xpPanel1"));
    QFont tf = xpPanel1->font();
    tf.setBold(true);
    tf.setPointSizeF(tf.pointSizeF() + 2);
    xpPanel1->setFont(tf);
    xpPanel1->setAlignment(Qt::AlignCenter);
    xpPanel1->setStyleSheet(QStringLiteral("background:#2f5597;color:white;padding:6px;"));

    ednim = new QLineEdit(this);
    ednim->setObjectName(QStringLiteral("ednim"));
    ednim->setMaxLength(8);

    cbsemester2 = new QComboBox(this);
    cbsemester2->setObjectName(QStringLiteral("cbsemester2"));
    cbsemester2->setEditable(true);
    cbsemester2->setInsertPolicy(QComboBox::NoInsert);
    for (int i = 1; i <= 7; ++i)
        cbsemester2->addItem(QString::number(i));
    cbsemester2->setCurrentIndex(-1);
    cbsemester2->lineEdit()->setMaxLength(1);
    cbsemester2->setEditText(QString());

    edtahun1 = new QLineEdit(this);
    edtahun1->setObjectName(QStringLiteral("edtahun1"));
    edtahun1->setMaxLength(4);
    edtahun2 = new QLineEdit(this);
    edtahun2->setObjectName(QStringLiteral("edtahun2"));
    edtahun2->setReadOnly(true);

    xpBitBtn1 = new QPushButton(QStringLiteral("&Preview"), this);
    xpBitBtn1->setObjectName(QStringLiteral("xpBitBtn1"));
    xpBitBtn3 = new QPushButton(QStringLiteral("Close"), this);
    xpBitBtn3->setObjectName(QStringLiteral("xpBitBtn3"));
    btncetakmassal = new QPushButton(QStringLiteral("Cetak &Massal"), this);
    btncetakmassal->setObjectName(QStringLiteral("btncetakmassal"));

    edip = hiddenEdit(this, "edip");
    edipk = hiddenEdit(this, "edipk");
    edjmlsks = hiddenEdit(this, "edjmlsks");
    edjmlmatakuliah = hiddenEdit(this, "edjmlmatakuliah");
    edsks = hiddenEdit(this, "edsks");

    auto* grid = new QGridLayout;
    auto caption = [&](const QString& text, const char* name, int row) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        grid->addWidget(l, row, 0);
    };
    caption(QStringLiteral("NIM"), "Label1", 0);
    grid->addWidget(ednim, 0, 1, 1, 3);
    caption(QStringLiteral("Semester           :"), "Label2", 1);
    grid->addWidget(cbsemester2, 1, 1);
    caption(QStringLiteral("Tahun Akademik :"), "Label3", 2);
    grid->addWidget(edtahun1, 2, 1);
    auto* slash = new QLabel(QStringLiteral("/"), this);
    slash->setObjectName(QStringLiteral("Label4"));
    grid->addWidget(slash, 2, 2);
    grid->addWidget(edtahun2, 2, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(xpBitBtn1);
    buttons->addWidget(btncetakmassal);
    buttons->addWidget(xpBitBtn3);

    auto* lay = new QVBoxLayout(this);
    lay->addWidget(xpPanel1);
    lay->addLayout(grid);
    lay->addLayout(buttons);

    OnKeyPress(ednim, [this](QChar& k) { ednimKeyPress(k); });
    OnKeyPress(cbsemester2, [this](QChar& k) { cbsemester2KeyPress(k); });
    OnKeyPress(edtahun1, [this](QChar& k) { edtahun1KeyPress(k); });
    connect(edtahun1, &QLineEdit::textChanged, this, &Tfrmmenukhs::edtahun1Change);
    connect(cbsemester2, &QComboBox::currentTextChanged, this, &Tfrmmenukhs::cbsemester2Change);
    connect(xpBitBtn1, &QPushButton::clicked, this, &Tfrmmenukhs::xpBitBtn1Click);
    connect(xpBitBtn3, &QPushButton::clicked, this, &Tfrmmenukhs::xpBitBtn3Click);
    connect(btncetakmassal, &QPushButton::clicked, this, &Tfrmmenukhs::btncetakmassalClick);
}

void Tfrmmenukhs::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
        OpenGradeQuery(studentFilter());
    });
}

void Tfrmmenukhs::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmmenukhs::edtahun1Change()
{
    Guarded([&] { FollowFirstYear(edtahun1, edtahun2); });
}

void Tfrmmenukhs::cbsemester2Change()
{
    edtahun1->setFocus();
}

void Tfrmmenukhs::ednimKeyPress(QChar& Key)
{
    DigitsOnlyKey(Key);
}

void Tfrmmenukhs::cbsemester2KeyPress(QChar& Key)
{
    KeysOnly(QStringLiteral("1234567"))(Key);
}

void Tfrmmenukhs::edtahun1KeyPress(QChar& Key)
{
    DigitsOnlyKey(Key);
}

void Tfrmmenukhs::OpenGradeQuery(const Condition& filter)
{
    Dataset* q = DM->Qpenilaian;
    q->setQuery(GradeQueryLines, filter);
    q->open();
}

Condition Tfrmmenukhs::semesterFilter() const
{
    return Condition()
        .eq(QStringLiteral("n.NIM"), ednim->text())
        .eq(QStringLiteral("n.Semester"), cbsemester2->currentText())
        .eq(QStringLiteral("n.Thn_akademik"), edtahun1->text() + QLatin1Char('/') + edtahun2->text());
}

Condition Tfrmmenukhs::studentFilter() const
{
    return Condition().eq(QStringLiteral("n.NIM"), ednim->text());
}

static GradeSums sumRows(Dataset* q)
{
    GradeSums s;
    q->fetchAll();   // the rows the card prints, read whole
    for (q->first(); !q->eof(); q->next()) {
        // A grade whose course is missing from the catalogue has no credits.
        const QVariant sks = q->value(QStringLiteral("SKS"));
        s.add(q->asString(QStringLiteral("Nilai")), sks.isNull() ? 0.0 : sks.toDouble());
    }
    return s;
}

bool Tfrmmenukhs::ComputeSemesterGpa()
{
    const GradeSums s = sumRows(DM->Qpenilaian);
    if (s.gradedK == 0)
        return false;
    edip->setText(GeneralNumber(RoundedHundredths(s.pointsK, s.gradedK) / 100.0));
    edsks->setText(GeneralNumber(s.credits()));
    edjmlmatakuliah->setText(QString::number(s.rows));
    return true;
}

void Tfrmmenukhs::ComputeCumulativeGpa()
{
    const GradeSums s = sumRows(DM->Qpenilaian);
    const double ipk = s.gpa();
    OpenGradeQuery(semesterFilter());
    edipk->setText(GeneralNumber(ipk));
    edjmlsks->setText(GeneralNumber(s.credits()));
}

double Tfrmmenukhs::CountRequest(const QString& nim, const QString& semester)
{
    // The counter grows on the server, so that two workstations printing the
    // same card at once count two requests and a first request makes one row
    // (the table is unique by student and semester). The count read back in
    // the same transaction is this request's own.
    Dataset* q = DM->Qjmlcetak;
    Transaction::run(DM->Baseakademik, [&](Transaction& t) {
        DM->Baseakademik->exec(QStringLiteral("INSERT INTO tbl_jmlcetakkhs (NIM, Semester, Jumlah_cetak) VALUES (:pnim, :psemester, 1)"
                                              " ON DUPLICATE KEY UPDATE Jumlah_cetak = Jumlah_cetak + 1"),
                               QVariantMap{{QStringLiteral("pnim"), nim}, {QStringLiteral("psemester"), semester}});
        q->setSql({QStringLiteral("select * from tbl_jmlcetakkhs"), QStringLiteral("where NIM=:pnim"),
                   QStringLiteral("AND Semester=:psemester")});
        q->setParam(QStringLiteral("pnim"), nim);
        q->setParam(QStringLiteral("psemester"), semester);
        q->open();
        t.commit();
    });
    return q->asFloat(QStringLiteral("Jumlah_cetak"));
}

void Tfrmmenukhs::CountPrint()
{
    const QString nim = ednim->text();
    const QString semester = cbsemester2->currentText();
    const double count = CountRequest(nim, semester);
    MessageDlg(QStringLiteral("Mahasiswa dengan NIM :  ") + nim + QStringLiteral(" Semester :  ") + semester
                   + QStringLiteral(" Sudah Meminta KHS ke - :  ")
                   + GeneralNumber(count),
               QString::fromLatin1(DefaultCaption), QMessageBox::Information);
}

bool Tfrmmenukhs::PrepareCard()
{
    OpenGradeQuery(semesterFilter());
    if (!ComputeSemesterGpa())
        return false;
    OpenGradeQuery(studentFilter());
    ComputeCumulativeGpa();
    return true;
}

void Tfrmmenukhs::xpBitBtn1Click()
{
    Guarded([&] {
        if (!PrepareCard()) {
            MessageDlg(QStringLiteral("Belum ada nilai pada semester ini, IP tidak dapat dihitung"),
                       QStringLiteral("Peringatan"), QMessageBox::Warning);
            return;
        }
        CountPrint();
        frmcetakkhs = new Tfrmcetakkhs(this);
        frmcetakkhs->QuickRep1->preview(this);
    });
}

void Tfrmmenukhs::btncetakmassalClick()
{
    Guarded([&] {
        const QString semester = cbsemester2->currentText().trimmed();
        if (semester.isEmpty() || edtahun1->text().trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Isi semester dan tahun akademik lebih dulu"), QStringLiteral("Peringatan"),
                       QMessageBox::Warning);
            return;
        }
        // Every card is made as a preview makes it: the typed student number
        // stands for the student being printed and comes back afterwards.
        const QString typed = ednim->text();
        struct Restore {
            Tfrmmenukhs* w;
            QString nim;
            ~Restore()
            {
                w->ednim->setText(nim);
                Guarded([&] { w->OpenGradeQuery(w->studentFilter()); });
            }
        } restore{this, typed};
        const QString year = edtahun1->text().trimmed() + QLatin1Char('-') + edtahun2->text().trimmed();
        BatchPrint::runForWindow(this, QStringLiteral("KHS"), QStringLiteral("KHS_smt%1_%2.pdf").arg(semester, year),
                                 [&](const QString& nim) -> std::optional<ReportDocument> {
                                     ednim->setText(nim);
                                     if (!PrepareCard())
                                         return std::nullopt;
                                     CountRequest(nim, cbsemester2->currentText());
                                     Tfrmcetakkhs card(this);
                                     return card.QuickRep1->layout();
                                 });
    });
}

void Tfrmmenukhs::xpBitBtn3Click()
{
    close();
}
