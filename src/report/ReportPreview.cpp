#include "ReportPreview.h"

#include "Dialogs.h"
#include "Form.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr double ScreenDpi = 96.0;
}

ReportPreview::ReportPreview(const ReportDocument& doc, TForm* owner)
    : QWidget(owner, Qt::Window), m_doc(doc), m_owner(owner)
{
    setObjectName(QStringLiteral("ReportPreview"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setWindowTitle(QStringLiteral("Preview"));

    auto* bar = new QHBoxLayout;
    auto button = [&](const QString& name, const QString& text, const QString& tip, void (ReportPreview::*slot)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(tip);
        connect(b, &QToolButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button("btnFirst", "|<", "Halaman pertama", &ReportPreview::firstPage);
    button("btnPrior", "<", "Halaman sebelumnya", &ReportPreview::priorPage);
    m_pageLabel = new QLabel(this);
    m_pageLabel->setObjectName("lbPage");
    bar->addWidget(m_pageLabel);
    button("btnNext", ">", "Halaman berikutnya", &ReportPreview::nextPage);
    button("btnLast", ">|", "Halaman terakhir", &ReportPreview::lastPage);
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName("cbZoom");
    for (int z : {50, 75, 100, 125, 150, 200})
        m_zoomBox->addItem(QString("%1%").arg(z), z / 100.0);
    m_zoomBox->setCurrentIndex(2);
    connect(m_zoomBox, &QComboBox::activated, this, [this](int i) { setZoom(m_zoomBox->itemData(i).toDouble()); });
    bar->addWidget(m_zoomBox);
    button("btnPrint", "Cetak", "Cetak ke printer", &ReportPreview::printDocument);
    button("btnPdf", "Simpan PDF", "Simpan sebagai PDF", &ReportPreview::savePdf);
    auto* closeBtn = new QToolButton(this);
    closeBtn->setObjectName("btnClose");
    closeBtn->setText("Tutup");
    connect(closeBtn, &QToolButton::clicked, this, &QWidget::close);
    bar->addWidget(closeBtn);
    bar->addStretch();

    m_scroll = new QScrollArea(this);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);
    m_pageView = new QLabel;
    m_pageView->setObjectName("pageView");
    m_scroll->setWidget(m_pageView);

    auto* lay = new QVBoxLayout(this);
    lay->addLayout(bar);
    lay->addWidget(m_scroll, 1);
    resize(900, 1000);
    render();
}

void ReportPreview::firstPage() { showPage(0); }
void ReportPreview::priorPage() { showPage(m_page - 1); }
void ReportPreview::nextPage() { showPage(m_page + 1); }
void ReportPreview::lastPage() { showPage(m_doc.pageCount() - 1); }

void ReportPreview::showPage(int index)
{
    if (m_doc.pageCount() == 0)
        index = 0;
    else
        index = qBound(0, index, m_doc.pageCount() - 1);
    m_page = index;
    render();
}

void ReportPreview::setZoom(double factor)
{
    m_zoom = qBound(0.25, factor, 4.0);
    render();
}

void ReportPreview::render()
{
    m_pageLabel->setText(QString("Halaman %1 dari %2").arg(m_doc.pageCount() ? m_page + 1 : 0).arg(m_doc.pageCount()));
    const QImage img = m_doc.renderPage(m_page, ScreenDpi * m_zoom);
    m_pageView->setPixmap(QPixmap::fromImage(img));
    m_pageView->resize(img.size());
}

void ReportPreview::printDocument()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(m_doc.pageLayout());
    printer.setFromTo(1, qMax(1, m_doc.pageCount()));
    QPrintDialog dlg(&printer, this);
    dlg.setMinMax(1, qMax(1, m_doc.pageCount()));
    if (dlg.exec() != QDialog::Accepted)
        return;
    int from = 1, to = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        from = printer.fromPage();
        to = printer.toPage();
    } else if (printer.printRange() == QPrinter::CurrentPage) {
        from = to = m_page + 1;
    }
    m_doc.paint(&printer, from, to);
}

void ReportPreview::savePdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Simpan sebagai PDF"),
                                                      m_doc.name + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!savePdfTo(path))
        MessageDlg(QStringLiteral("File PDF tidak dapat ditulis: ") + path, QStringLiteral("Peringatan"),
                   QMessageBox::Warning);
}

bool ReportPreview::savePdfTo(const QString& path)
{
    return m_doc.writePdf(path);
}

void ReportPreview::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted() && m_owner) {
        TForm* owner = m_owner;
        m_owner = nullptr;
        owner->reactivate();
    }
}
