#pragma once
#include <QString>
#include <QWidget>

class Report;
class ReportBand;
class ReportElement;
class Tfrmmenutranskrip;

// Report form of the academic transcript, made by the selection window for
// every preview: the full bilingual transcript (QuickRep1) and the temporary
// transcript (QuickRep2), both over the student's grade rows. The shared
// before-print step binds the fields and copies the selection window's values.
class Tfrmtranskrip : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmtranskrip(Tfrmmenutranskrip* owner);

    Report* QuickRep1;
    Report* QuickRep2;

    // ---- full transcript
    ReportElement* lbnama;
    ReportElement* lbnpm;
    ReportElement* lblahir;
    ReportElement* lblahirenglish;
    ReportElement* lbtanggal;
    ReportElement* lbtgllulusenglish;
    ReportElement* lbprogramstudi;
    ReportElement* lbstudi;
    ReportElement* lbjurusan1;
    ReportElement* lbjurusan;
    ReportElement* lbpendidikan;
    ReportElement* lblevel;
    ReportElement* lbnoban;
    ReportElement* QRLblNim;
    ReportElement* lbtitleti;
    ReportElement* lbfinal;
    ReportElement* lbtitlesk;
    ReportElement* lbproject;
    ReportElement* lbjmlmatakuliah;
    ReportElement* lbjmlsks;
    ReportElement* lbipk;
    ReportElement* lbyudisum;
    ReportElement* lbtglsk;
    ReportElement* lbtglskenglish;
    ReportElement* lbpk;

    // ---- temporary transcript
    ReportElement* lbnama2;
    ReportElement* lbnpm2;
    ReportElement* lbprogram;
    ReportElement* lbnomor;
    ReportElement* lbsks;
    ReportElement* lbbobot;
    ReportElement* lbprestasi;
    ReportElement* lbti;
    ReportElement* lbmi;
    ReportElement* lbketua;

    // Dates in words from a day/month/year text ("15/08/2012"): "15 Agustus 2012"
    // and "August 15, 2012"; empty for an empty or unreadable date.
    static QString IndonesianWords(const QString& shortDate);
    static QString EnglishWords(const QString& shortDate);

public slots:
    void QuickRep1BeforePrint();
    void QuickRep1StartPage(int page);

private:
    void buildFull();
    void buildTemporary();

    Tfrmmenutranskrip* m_owner;
    QString m_nim;
    QString m_name;
};
