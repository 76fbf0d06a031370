#include "U_cetakkhs.h"

#include "Report.h"
#include "ReportPictures.h"

namespace {
// Column cells of the grade table: code, course name, credits, grade.
struct Cell {
    double x, w;
};
constexpr Cell ColKode{4, 32};
constexpr Cell ColNama{36, 98};
constexpr Cell ColSks{134, 20};
constexpr Cell ColNilai{154, 26.6};
}   // namespace

Tfrmcetakkhs::Tfrmcetakkhs(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmcetakkhs"));
    setAttribute(Qt::WA_DontShowOnScreen);

    QuickRep1 = new Report(this, QStringLiteral("QuickRep1"));
    Report* r = QuickRep1;
    r->setPageSize(QPageSize::A4);
    r->orientation = QPageLayout::Portrait;
    r->margins = QMarginsF(12.7, 12.7, 12.7, 12.7);
    r->printIfEmpty = true;
    r->font = ReportFont();   // Arial

    const double W = r->contentWidth();
    const ReportFont base;
    const ReportFont heading = base.withSize(12).withBold();
    const ReportFont caption = base.withSize(10).withBold();
    const ReportFont value = base.withSize(10);
    const ReportFont cellHead = base.withSize(8).withBold();
    const ReportFont cell = base.withSize(9);

    // ---- title band
    TitleBand1 = r->addBand(ReportBand::Title, 66, QStringLiteral("TitleBand1"));
    TitleBand1->frame = Qt::TopEdge | Qt::LeftEdge | Qt::RightEdge;
    TitleBand1->addPicture(QStringLiteral("QRImage1"), QRectF(4, 3, 24, 24), ReportPictures::emblem());
    TitleBand1->addLabel(QStringLiteral("QRLabel1"), QRectF(0, 8, W, 6), QStringLiteral("KARTU HASIL STUDI"), heading,
                         Qt::AlignHCenter);
    TitleBand1->addLabel(QStringLiteral("QRLabel2"), QRectF(0, 15, W, 6), QStringLiteral("STMIK KTZ CISARANI"), heading,
                         Qt::AlignHCenter);
    TitleBand1->addLine(QStringLiteral("QRShape1"), QPointF(0, 30), QPointF(W, 30), 0.4);

    const double top = 34, step = 6;
    int n = 3;
    auto pair = [&](double x, double capW, int line, const QString& text) {
        const double y = top + line * step;
        TitleBand1->addLabel(QStringLiteral("QRLabel%1").arg(n++), QRectF(x, y, capW, 5), text, caption);
        TitleBand1->addLabel(QStringLiteral("QRLabel%1").arg(n++), QRectF(x + capW, y, 3, 5), QStringLiteral(":"),
                             caption);
        return QRectF(x + capW + 3, y, 0, 5);
    };
    auto leftValue = [&](int line, const QString& text, const char* name, const QString& field) {
        QRectF v = pair(4, 32, line, text);
        v.setWidth(60);
        return TitleBand1->addField(QLatin1String(name), v, field, value);
    };
    QRDBText1 = leftValue(0, QStringLiteral("NIM"), "QRDBText1", QStringLiteral("NIM"));
    QRDBText2 = leftValue(1, QStringLiteral("Nama"), "QRDBText2", QStringLiteral("Nm_mhs"));
    QRDBText3 = leftValue(2, QStringLiteral("Jurusan"), "QRDBText3", QStringLiteral("Jurusan"));
    QRDBText4 = leftValue(3, QStringLiteral("Tahun Akademik"), "QRDBText4", QStringLiteral("Thn_akademik"));
    QRDBText5 = leftValue(4, QStringLiteral("Semester"), "QRDBText5", QStringLiteral("Semester"));

    auto rightValue = [&](int line, const QString& text, const char* name, const QString& shown) {
        QRectF v = pair(102, 22, line, text);
        v.setWidth(W - v.x() - 2);
        return TitleBand1->addLabel(QLatin1String(name), v, shown, value);
    };
    rightValue(0, QStringLiteral("Status"), "QRLabel20", QStringLiteral("Terakreditasi BAN-PT"));
    rightValue(1, QStringLiteral("Nomor"), "QRLabel21", QStringLiteral("035/BAN-PT/Ak-IV/S1/IX/2007"));
    lbtotalsks = rightValue(2, QStringLiteral("Total SKS"), "lbtotalsks", QString());
    lbip2 = rightValue(3, QStringLiteral("IP"), "lbip2", QString());
    lbipk = rightValue(4, QStringLiteral("IPK"), "lbipk", QString());

    // ---- column headings (child of the title, first page only)
    ChildBand1 = r->addChild(TitleBand1, 8, QStringLiteral("ChildBand1"));
    ChildBand1->frame = Qt::LeftEdge | Qt::RightEdge;
    auto head = [&](const char* name, const Cell& c, const QString& text) {
        ReportElement* e =
            ChildBand1->addLabel(QLatin1String(name), QRectF(c.x, 1, c.w, 7), text, cellHead, Qt::AlignCenter);
        e->frame = Qt::Edges(0xF);
        return e;
    };
    head("QRLabel30", ColKode, QStringLiteral("Kode Matakuliah"));
    head("QRLabel31", ColNama, QStringLiteral("Nama Matakuliah"));
    head("QRLabel32", ColSks, QStringLiteral("SKS"));
    head("QRLabel33", ColNilai, QStringLiteral("Nilai"));

    // ---- detail band
    DetailBand1 = r->addBand(ReportBand::Detail, 6, QStringLiteral("DetailBand1"));
    DetailBand1->frame = Qt::LeftEdge | Qt::RightEdge;
    auto cellOf = [&](const char* name, const Cell& c, const QString& field, Qt::Alignment a) {
        ReportElement* e =
            DetailBand1->addField(QLatin1String(name), QRectF(c.x, 0, c.w, 6), field, cell, a | Qt::AlignVCenter);
        e->frame = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
        return e;
    };
    QRDBText6 = cellOf("QRDBText6", ColKode, QStringLiteral("Kd_matakuliah"), Qt::AlignHCenter);
    QRDBText7 = cellOf("QRDBText7", ColNama, QStringLiteral("Nm_matakuliah"), Qt::AlignLeft);
    QRDBText8 = cellOf("QRDBText8", ColSks, QStringLiteral("SKS"), Qt::AlignHCenter);
    QRDBText9 = cellOf("QRDBText9", ColNilai, QStringLiteral("Nilai"), Qt::AlignHCenter);

    // ---- summary band
    SummaryBand1 = r->addBand(ReportBand::Summary, 22, QStringLiteral("SummaryBand1"));
    SummaryBand1->frame = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
    const double colW = (W - 8) / 3;
    auto total = [&](int i, const char* capName, const QString& text, const char* valName) {
        const double x = 4 + i * colW;
        SummaryBand1->addLabel(QLatin1String(capName), QRectF(x, 5, colW, 5), text, caption, Qt::AlignHCenter);
        return SummaryBand1->addLabel(QLatin1String(valName), QRectF(x, 12, colW, 5), QString(), value,
                                      Qt::AlignHCenter);
    };
    lbjmlmatakuliah = total(0, "QRLabel40", QStringLiteral("Jumlah Matakuliah"), "lbjmlmatakuliah");
    lbsks = total(1, "QRLabel41", QStringLiteral("Jumlah SKS"), "lbsks");
    lbip = total(2, "QRLabel42", QStringLiteral("Indeks Prestasi"), "lbip");

    connect(QuickRep1, &Report::beforePrint, this, &Tfrmcetakkhs::QuickRep1BeforePrint);
}

void Tfrmcetakkhs::QuickRep1BeforePrint()
{
    QuickRep1->setRows(m_card.rows);
    const struct {
        ReportElement* e;
        const char* field;
    } binds[] = {{QRDBText1, "NIM"},           {QRDBText2, "Nm_mhs"},   {QRDBText3, "Jurusan"},
                 {QRDBText4, "Thn_akademik"},  {QRDBText5, "Semester"}, {QRDBText6, "Kd_matakuliah"},
                 {QRDBText7, "Nm_matakuliah"}, {QRDBText8, "SKS"},      {QRDBText9, "Nilai"}};
    for (const auto& b : binds)
        b.e->field = QLatin1String(b.field);
    lbip->setCaption(m_card.ip);
    lbtotalsks->setCaption(m_card.jmlsks);
    lbjmlmatakuliah->setCaption(m_card.jmlmatakuliah);
    lbsks->setCaption(m_card.sks);
    lbipk->setCaption(m_card.ipk);
    lbip2->setCaption(lbip->caption);

    // The card as the user keeps it: "Kartu Hasil Studi 11220001 Semester 3
    // 2023/2024", saved as KHS_11220001_smt3_2023-2024.pdf.
    const QString nim = m_card.nim.trimmed();
    const QString semester = m_card.semester.trimmed();
    const QString year = m_card.firstYear.trimmed() + QLatin1Char('/') + m_card.secondYear.trimmed();
    QuickRep1->setDocumentTitle(QStringLiteral("Kartu Hasil Studi %1 Semester %2 %3").arg(nim, semester, year));
    QuickRep1->setSuggestedFileName(QStringLiteral("KHS_%1_smt%2_%3.pdf")
                                        .arg(nim, semester, QString(year).replace(QLatin1Char('/'), QLatin1Char('-'))));
}
