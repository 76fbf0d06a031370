#pragma once
#include "Form.h"

#include <QString>

class Tfrmcetakabsensiuts;
class Tfrmcetakuas;
struct ExamListHeader;

// The exam a list is for: the window's mode, given when it is opened.
enum class ExamKind { Midterm, Final };
// The mode word of the main window's controls: "Absen UTS" is the midterm,
// any other word the final exam; and back.
ExamKind ExamKindOfWord(const QString& word);
QString WordOfExamKind(ExamKind kind);

// Selection window of the exam attendance-and-grade lists: the midterm
// list, the final list of a semester course and the final list of a
// short-semester course. It is opened for one exam kind, which its hidden
// Edit1 shows as the word ("Absen UTS" or "Absen UAS").
class Tfrmmenuabsensiuts : public TForm {
    Q_OBJECT
public:
    Tfrmmenuabsensiuts(QWidget* parent, ExamKind kind);

    QLabel* xpPanel1;
    QLineEdit* Edit1;   // the exam kind, as its word
    QCheckBox* ckuas;
    QCheckBox* cksp;
    QCheckBox* ckmanejemen;
    QCheckBox* ckteknik;
    QCheckBox* ckreguler;
    QCheckBox* ckkaryawan;
    QCheckBox* ckmalam;
    QLineEdit* edth1;
    QLineEdit* edth2;
    QComboBox* cbmatakuliah;
    QLineEdit* ednamadosen;
    QLineEdit* edsemester;
    QLineEdit* edsks;
    QPushButton* xpBitBtn1;
    QPushButton* xpBitBtn2;
    QPushButton* xpBitBtn3;

    QString jurusan;   // programme, at most 40 characters
    QString kelas;   // "Reguler", "Karyawan" or "Malam"
    QString kode;   // code of the chosen course

    Tfrmcetakabsensiuts* frmcetakabsensiuts = nullptr;
    Tfrmcetakuas* frmcetakuas = nullptr;

    // The course name of the chosen item (the text after the code).
    QString courseName() const;

public slots:
    void FormCreate();
    void FormActivate() override;
    void FormClose() override;
    void ckuasClick();
    void ckspClick();
    void ckmanejemenClick();
    void ckteknikClick();
    void ckregulerClick();
    void ckkaryawanClick();
    void ckmalamClick();
    void edth1Change();
    void cbmatakuliahChange();
    void xpBitBtn1Click();
    void xpBitBtn3Click();

private:
    ExamListHeader ListHeader() const;
    void setTitle();
    void programmeClicked(QCheckBox* box, QCheckBox* other);
    void classTicked(QCheckBox* box, const QString& word, int catalogue);
    void refillCourses(int catalogue);

    ExamKind m_kind;
};
