#include "U_nilaiall.h"

#include "DataError.h"
#include "Dataset.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "GradeListService.h"
#include "MyUnit.h"
#include "MyUnitWidgets.h"
#include "Report.h"
#include "ReportPictures.h"
#include "SelectionPanel.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct Cell {
    double x, w;
};
constexpr Cell ColNo{0, 12};
constexpr Cell ColNpm{12, 30};
constexpr Cell ColNama{42, 118.5};
constexpr Cell ColNilai{160.5, 30};

}   // namespace

Tfrmnilaiall::Tfrmnilaiall(QWidget* parent) : TForm(parent)
{
    SelectionPanel p(this, "frmnilaiall", QStringLiteral("Cetak Nilai Per Matakuliah"));
    xpPanel1 = p.banner();
    ckteknik = p.check("ckteknik", QStringLiteral("Teknik Informatika"));
    ckmanajemen = p.check("ckmanajemen", QStringLiteral("Manajemen Informatika"));
    cbmatakuliah = p.combo("cbmatakuliah");
    cbmatakuliah->setMinimumContentsLength(36);
    edth1 = p.edit("edth1", 4);
    edth2 = p.edit("edth2");
    edth2->setReadOnly(true);
    p.row("Label1", QStringLiteral("Jurusan"), {ckteknik, ckmanajemen});
    p.row("Label2", QStringLiteral("Matakuliah"), cbmatakuliah);
    p.years("Label3", QStringLiteral("Tahun Akademik"), edth1, "Label4", edth2);
    xpButton1 = p.button("xpButton1", QStringLiteral("Cetak"));
    xpButton2 = p.button("xpButton2", QStringLiteral("Close"));
    p.buttons({xpButton1, xpButton2});

    buildReport();

    connect(ckteknik, &QCheckBox::clicked, this, &Tfrmnilaiall::ckteknikClick);
    connect(ckmanajemen, &QCheckBox::clicked, this, &Tfrmnilaiall::ckmanajemenClick);
    connect(edth1, &QLineEdit::textChanged, this, &Tfrmnilaiall::edth1Change);
    connect(xpButton1, &QPushButton::clicked, this, &Tfrmnilaiall::xpButton1Click);
    connect(xpButton2, &QPushButton::clicked, this, &Tfrmnilaiall::xpButton2Click);
}

// ---------------------------------------------------------------- the list's template

void Tfrmnilaiall::buildReport()
{
    QuickRep2 = new Report(this, QStringLiteral("QuickRep2"));
    Report* r = QuickRep2;
    r->setCustomPageSize(QSizeF(215.9, 290));
    r->orientation = QPageLayout::Portrait;
    r->margins = QMarginsF(12.7, 12.7, 12.7, 9.2);
    r->printIfEmpty = true;
    r->font = ReportFont();   // Arial
    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont val = base.withSize(9);
    const ReportFont cap = base.withSize(9).withBold();
    int n = 0;
    auto next = [&] { return QStringLiteral("QRLabel%1").arg(++n); };

    // ---- title: emblem, title, college, address, a thick rule
    ReportBand* title = r->addBand(ReportBand::Title, 28, QStringLiteral("TitleBand1"));
    title->addPicture(QStringLiteral("QRImage1"), QRectF(0, 0, 22, 22), ReportPictures::emblem());
    title->addLabel(next(), QRectF(24, 2, W - 48, 6), QStringLiteral("DAFTAR NILAI UAS"), base.withSize(12).withBold(),
                    Qt::AlignHCenter);
    title->addLabel(next(), QRectF(24, 9, W - 48, 7), QStringLiteral("STMIK KTZ"), base.withSize(14).withBold(),
                    Qt::AlignHCenter);
    title->addLabel(next(), QRectF(24, 16.5, W - 48, 5),
                    QStringLiteral("Jl. Kenanga No. 22 Telp. (0200) 512301 Cisarani"), base.withBold(),
                    Qt::AlignHCenter);
    title->addLine(QStringLiteral("QRShape1"), QPointF(0, 24.5), QPointF(W, 24.5), 0.8);

    // ---- column header, every page: the course, then the headings
    ReportBand* heads = r->addBand(ReportBand::ColumnHeader, 25, QStringLiteral("ColumnHeaderBand1"));
    auto pair = [&](double x, double capW, double valW, int line, const QString& text, const char* name) {
        const double y = 1 + line * 5;
        heads->addLabel(next(), QRectF(x, y, capW, 4.5), text, cap);
        heads->addLabel(next(), QRectF(x + capW, y, 3, 4.5), QStringLiteral(":"), cap);
        ReportElement* v = heads->addLabel(QLatin1String(name), QRectF(x + capW + 3, y, valW, 4.5), QString(), val);
        v->wordWrap = true;
        v->maxLines = 1;
        return v;
    };
    lbkode = pair(0, 30, 80, 0, QStringLiteral("Kode Matakuliah"), "lbkode");
    lbmatakuliah = pair(0, 30, 80, 1, QStringLiteral("Mata Kuliah"), "lbmatakuliah");
    lbdosen = pair(0, 30, 80, 2, QStringLiteral("Nama Dosen"), "lbdosen");
    lbtahun = pair(120, 25, W - 148, 0, QStringLiteral("Th. Akademik"), "lbtahun");
    lbsemester = pair(120, 25, W - 148, 1, QStringLiteral("Semester"), "lbsemester");
    lbsks = pair(120, 25, W - 148, 2, QStringLiteral("SKS"), "lbsks");
    const struct {
        Cell c;
        const char* text;
    } headings[] = {{ColNo, "NO"}, {ColNpm, "NPM"}, {ColNama, "NAMA MAHASISWA"}, {ColNilai, "Nilai"}};
    for (const auto& h : headings) {
        ReportElement* e =
            heads->addLabel(next(), QRectF(h.c.x, 18, h.c.w, 7), QString::fromLatin1(h.text), cap, Qt::AlignCenter);
        e->frame = Qt::Edges(0xF);
    }

    // ---- one row per student
    ReportBand* detail = r->addBand(ReportBand::Detail, 6, QStringLiteral("DetailBand1"));
    const Qt::Edges sides = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    auto cell = [&](ReportElement* e) {
        e->frame = sides;
        return e;
    };
    cell(detail->addSystem(ReportElement::RowNumber, QStringLiteral("QRSysData1"), QRectF(ColNo.x, 0, ColNo.w, 6),
                           QString(), val, Qt::AlignCenter));
    cell(detail->addField(QStringLiteral("QRDBText1"), QRectF(ColNpm.x, 0, ColNpm.w, 6), QStringLiteral("NIM"), val,
                          Qt::AlignCenter));
    ReportElement* nama = cell(detail->addField(QStringLiteral("QRDBText2"), QRectF(ColNama.x, 0, ColNama.w, 6),
                                                QStringLiteral("Nm_mhs"), val, Qt::AlignLeft | Qt::AlignVCenter));
    nama->wordWrap = true;
    nama->maxLines = 1;
    cell(detail->addField(QStringLiteral("QRDBText3"), QRectF(ColNilai.x, 0, ColNilai.w, 6), QStringLiteral("Nilai"),
                          val, Qt::AlignCenter));

    // ---- summary: place and date to fill in, the two signatures
    ReportBand* sum = r->addBand(ReportBand::Summary, 46, QStringLiteral("SummaryBand1"));
    const double rx = 120, rw = W - rx;
    sum->addLabel(next(), QRectF(rx, 6, rw, 4.5), QStringLiteral("Cisarani, ....................................."),
                  val);
    sum->addLabel(next(), QRectF(0, 12, 60, 4.5), QStringLiteral("Mengetahui :"), val);
    sum->addLabel(next(), QRectF(0, 17, 60, 4.5), QStringLiteral("Ketua Jurusan,"), val);
    sum->addLabel(next(), QRectF(rx, 17, rw, 4.5), QStringLiteral("Dosen Yang Bersangkutan,"), val);
    sum->addLabel(next(), QRectF(0, 38, 60, 4.5), QStringLiteral("(                                 )"), val);
    lbdosen2 = sum->addLabel(QStringLiteral("lbdosen2"), QRectF(rx, 38, rw, 4.5), QString(), cap.withUnderline());
    lbdosen2->wordWrap = true;
    lbdosen2->maxLines = 1;

    connect(QuickRep2, &Report::beforePrint, this, &Tfrmnilaiall::QuickRep2BeforePrint);
}

// ---------------------------------------------------------------- handlers

void Tfrmnilaiall::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        OpenAllDatasets();
    });
}

void Tfrmnilaiall::FormClose()
{
    Guarded([&] { CloseAllDatasets(); });
}

void Tfrmnilaiall::FillCourses(const QString& jurusan)
{
    QueryMatakuliah(Condition().eq(QStringLiteral("m.Jurusan"), jurusan).orderBy(QStringLiteral("Nm_matakuliah")));
    Dataset* q = DM->Qmatakuliah;
    QStringList items;
    for (q->first(); !q->eof(); q->next())
        items << q->asString(QStringLiteral("Kd_matakuliah")) + QStringLiteral(" | ")
                + q->asString(QStringLiteral("Nm_matakuliah"));
    q->first();
    cbmatakuliah->clear();
    cbmatakuliah->addItems(items);
}

void Tfrmnilaiall::ckteknikClick()
{
    Guarded([&] {
        if (!ckteknik->isChecked())
            return;
        ckmanajemen->setChecked(false);
        FillCourses(QStringLiteral("Teknik Informatika"));
    });
}

void Tfrmnilaiall::ckmanajemenClick()
{
    Guarded([&] {
        if (!ckmanajemen->isChecked())
            return;
        ckteknik->setChecked(false);
        FillCourses(QStringLiteral("Manajemen Informatika"));
    });
}

void Tfrmnilaiall::edth1Change()
{
    Guarded([&] { FollowFirstYear(edth1, edth2); });
}

// The course code of the chosen item: the text before its separator.
QString Tfrmnilaiall::courseCode() const { return KeyOfItem(cbmatakuliah->currentText()); }

// "Cetak": every student's grade of the chosen course and year, in NIM
// order, previewed as the grade list (also when no student has a grade yet:
// the list then is a blank form for the course).
void Tfrmnilaiall::xpButton1Click()
{
    Guarded([&] {
        m_list = GradeListService::Read(courseCode(), edth1->text() + QLatin1Char('/') + edth2->text());
        QuickRep2->preview(this);
    });
}

void Tfrmnilaiall::xpButton2Click() { close(); }

void Tfrmnilaiall::QuickRep2BeforePrint()
{
    QuickRep2->setRows(m_list.rows);
    lbkode->setCaption(m_list.kode);
    lbtahun->setCaption(m_list.tahun);
    lbmatakuliah->setCaption(m_list.matakuliah);
    lbsemester->setCaption(m_list.semester);
    lbdosen->setCaption(m_list.dosen);
    lbdosen2->setCaption(m_list.dosen);
    lbsks->setCaption(m_list.sks);
}
