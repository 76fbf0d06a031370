#include "U_menukhs.h"

#include "BatchPrint.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "StudyCardService.h"
#include "U_DM.h"
#include "U_cetakkhs.h"
#include "KeyFilters.h"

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
QLineEdit* hiddenEdit(QWidget* parent, const char* name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setGeometry(-500, -500, 40, 20);
    e->hide();
    return e;
}
}   // namespace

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
        return l;
    };
    caption(QStringLiteral("NIM"), "Label1", 0);
    grid->addWidget(ednim, 0, 1);
    QLabel* semester = caption(QStringLiteral("Semester           :"), "Label2", 1);
    cbsemester2->setFixedWidth(70);
    grid->addWidget(cbsemester2, 1, 1, Qt::AlignLeft);
    AlignColons({semester, caption(QStringLiteral("Tahun Akademik :"), "Label3", 2)});
    auto* slash = new QLabel(QStringLiteral("/"), this);
    slash->setObjectName(QStringLiteral("Label4"));
    grid->addLayout(YearPair(edtahun1, slash, edtahun2), 2, 1);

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
    resize(400, 0);   // as high as its contents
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

void Tfrmmenukhs::cbsemester2Change() { edtahun1->setFocus(); }

void Tfrmmenukhs::ednimKeyPress(QChar& Key) { DigitsOnlyKey(Key); }

void Tfrmmenukhs::cbsemester2KeyPress(QChar& Key) { KeysOnly(QStringLiteral("1234567"))(Key); }

void Tfrmmenukhs::edtahun1KeyPress(QChar& Key) { DigitsOnlyKey(Key); }

void Tfrmmenukhs::OpenGradeQuery(const Condition& filter) { StudyCardService::OpenGrades(DM->Qpenilaian, filter); }

Condition Tfrmmenukhs::studentFilter() const { return Condition().eq(QStringLiteral("n.NIM"), ednim->text()); }

// The card of the typed student, semester and year (StudyCardService),
// read through the window's grade query, shown in the holders.
bool Tfrmmenukhs::PrepareCard()
{
    const std::optional<StudyCard> card = StudyCardService::Read(
        DM->Qpenilaian, ednim->text(), cbsemester2->currentText(), edtahun1->text(), edtahun2->text());
    if (!card)
        return false;
    m_card = *card;
    edip->setText(m_card.ip);
    edsks->setText(m_card.sks);
    edjmlmatakuliah->setText(m_card.jmlmatakuliah);
    edipk->setText(m_card.ipk);
    edjmlsks->setText(m_card.jmlsks);
    return true;
}

void Tfrmmenukhs::CountPrint()
{
    const QString nim = ednim->text();
    const QString semester = cbsemester2->currentText();
    const double count = StudyCardService::CountRequest(nim, semester);
    MessageDlg(QStringLiteral("Mahasiswa dengan NIM :  ") + nim + QStringLiteral(" Semester :  ") + semester
                   + QStringLiteral(" Sudah Meminta KHS ke - :  ") + GeneralNumber(count),
               QString::fromLatin1(DefaultCaption), QMessageBox::Information);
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
        frmcetakkhs->setCard(m_card);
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
        // Every card is made as a preview makes it (the counter counted), read
        // through a grade query of its own: the window's typed student, its
        // holders and its grade query stay as they are.
        const QString year = edtahun1->text().trimmed() + QLatin1Char('-') + edtahun2->text().trimmed();
        const QString firstYear = edtahun1->text();
        const QString secondYear = edtahun2->text();
        const QString chosenSemester = cbsemester2->currentText();
        Dataset grades(QStringLiteral("QStudyCard"), DM->Baseakademik);
        BatchPrint::runForWindow(this, QStringLiteral("KHS"), QStringLiteral("KHS_smt%1_%2.pdf").arg(semester, year),
                                 [&](const QString& nim) -> std::optional<ReportDocument> {
                                     const std::optional<StudyCard> card =
                                         StudyCardService::Read(&grades, nim, chosenSemester, firstYear, secondYear);
                                     if (!card)
                                         return std::nullopt;
                                     StudyCardService::CountRequest(nim, chosenSemester);
                                     Tfrmcetakkhs form(this);
                                     form.setCard(*card);
                                     return form.QuickRep1->layout();
                                 });
    });
}

void Tfrmmenukhs::xpBitBtn3Click() { close(); }
