#pragma once
#include "Form.h"

#include <QString>

class Tfrmhadirdosen;

// Selection window of the lecturer teaching-attendance form: programme,
// academic year and course; previews the form for that course.
class Tfrmmenuhadirdosen : public TForm {
    Q_OBJECT
public:
    explicit Tfrmmenuhadirdosen(QWidget* parent = nullptr);

    QLabel* xpPanel1;
    QCheckBox* ckmanejemen;
    QCheckBox* ckteknik;
    QLineEdit* edth1;
    QLineEdit* edth2;
    QComboBox* cbmatakuliah;
    QPushButton* xpBitBtn1;
    QPushButton* xpBitBtn3;

    // The programme chosen: "Manajemen Informatika", "Teknik Informatika" or empty.
    QString jurusan() const { return m_jurusan; }

    // The report form of the last preview (each preview makes a new one, owned by this window).
    Tfrmhadirdosen* frmhadirdosen = nullptr;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void ckmanejemenClick();
    void ckteknikClick();
    void edth1KeyPress(QChar& Key);
    void edth1Change();
    void xpBitBtn1Click();
    void xpBitBtn3Click();

private:
    void FillCourses();
    QString m_jurusan;
};
