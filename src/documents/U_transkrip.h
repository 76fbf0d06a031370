#pragma once
#include "ReportDocument.h"
#include "TranscriptService.h"

#include <QString>
#include <QWidget>
#include <optional>

class Report;
class ReportBand;
class ReportElement;

// Report form of the academic transcript, made by the selection window for
// every preview: the full bilingual transcript (QuickRep1) and the temporary
// transcript (QuickRep2), both over the student's grade rows. It prints the
// values it is given (TranscriptService); the shared before-print step copies
// them into the labels.
class Tfrmtranskrip : public QWidget {
    Q_OBJECT
public:
    explicit Tfrmtranskrip(QWidget* owner);

    // The student's transcript and the texts chosen for it.
    void setTranscript(const Transcript& transcript, const TranscriptTexts& texts);
    // The full (QuickRep1) or the temporary transcript (QuickRep2); the
    // temporary one shows the accreditation number and the signer's office
    // only for Informatika.
    Report* chosenReport(bool full);

    // One student's transcript laid out as batch printing makes it: what
    // printing stores and reads (TranscriptService::Prepare), the programme
    // texts of the student's own number, the signer and decree date given.
    // Nothing for a number that is not registered. The report form lives
    // only for the layout.
    static std::optional<ReportDocument> BatchDocument(QWidget* owner, const QString& nim, bool full,
                                                       const QString& signer, const QDate& decree);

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

    Transcript m_transcript;
    TranscriptTexts m_texts;
};
