#pragma once
#include "Form.h"
#include "TranscriptService.h"

#include <QString>
#include <QVariantMap>

class Report;
class Tfrmtranskrip;

// Selection window of the academic transcript: full or temporary transcript,
// programme, student and graduation decree date. Choosing a student (or
// pressing "Cetak") computes the cumulative grade-point average, the graded
// credits and the predicate; "Cetak" also stores every grade's weight points
// and previews the chosen transcript.
class Tfrmmenutranskrip : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmenutranskrip(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* cksementara;
    QCheckBox* ckpenuh;
    QCheckBox* ckteknik;
    QCheckBox* cbmi;
    QComboBox* cbnim;
    QDateEdit* datetgl;
    QLineEdit* edbanpt;
    QToolButton* SpeedButton1;
    QLineEdit* edpk;
    QToolButton* SpeedButton2;
    QPushButton* xpBitBtn2;
    QPushButton* xpBitBtn3;
    // "Cetak Massal": the chosen transcript of every student of an intake or
    // programme (BatchPrint).
    QPushButton* btncetakmassal;
    // Holders of the values the report copies.
    QLineEdit* edprogram;
    QLineEdit* edtgllahir;
    QLineEdit* tgllulus;
    QLineEdit* edipk;
    QLineEdit* edsks;
    QLineEdit* edbobot;
    QLineEdit* edyudisium;
    QLineEdit* edketua;
    QLineEdit* edjurusan;
    QLineEdit* edjenjang;

    // The student last chosen: number, name and birth place.
    QString nim() const { return m_transcript.nim; }
    QString namaMahasiswa() const { return m_transcript.name; }
    QString tempatLahir() const { return m_transcript.birthPlace; }

    // The report form of the last preview (each preview makes a new one, owned by this window).
    Tfrmtranskrip* frmtranskrip = nullptr;

    // How often the student list was filled (it is kept while the students are unchanged).
    int studentListFills() const { return m_listFills; }

public slots:
    void FormActivate() override;
    void FormClose() override;
    void cksementaraClick();
    void ckpenuhClick();
    void ckteknikClick();
    void cbmiClick();
    void cbnimClick();
    void cbnimKeyPress(QChar& Key);
    void SpeedButton1Click();
    void SpeedButton2Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void btncetakmassalClick();

private:
    QString chosenNim() const;
    void FillStudentList();
    // Reads the registered student; empty (after the message unless quiet)
    // when the number is not registered.
    QVariantMap FindStudent(const QString& nim, bool quiet);
    // Reads the student's transcript (TranscriptService) and shows it in the holders.
    void ShowStudent(const QString& nim, const QVariantMap& student, bool orderByCourseName);
    // Both; false when the student is not registered.
    bool ChooseStudent(const QString& nim, bool orderByCourseName, bool quiet = false);
    void ShowProgramme(const TranscriptTexts& texts);
    TranscriptTexts ChosenTexts() const;

    Transcript m_transcript;
    QString m_listSignature;
    QStringListModel* m_students = nullptr;
    int m_listFills = 0;
};
