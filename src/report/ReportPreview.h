#pragma once
#include "ReportDocument.h"

#include <QPointer>
#include <QWidget>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class TForm;

// The report preview: a non-modal window over the window that asked for it,
// with page navigation, zoom, printing and saving as PDF. Closing it runs
// the owner's FormActivate again.
class ReportPreview : public QWidget {
    Q_OBJECT
public:
    ReportPreview(const ReportDocument& doc, TForm* owner);

    const ReportDocument& document() const { return m_doc; }
    int currentPage() const { return m_page; }    // 0-based
    double zoom() const { return m_zoom; }

public slots:
    void firstPage();
    void priorPage();
    void nextPage();
    void lastPage();
    void showPage(int index);
    void setZoom(double factor);
    void printDocument();
    void savePdf();
    bool savePdfTo(const QString& path);

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void render();
    ReportDocument m_doc;
    QPointer<TForm> m_owner;
    int m_page = 0;
    double m_zoom = 1.0;
    QLabel* m_pageView;
    QLabel* m_pageLabel;
    QScrollArea* m_scroll;
    QComboBox* m_zoomBox;
};
