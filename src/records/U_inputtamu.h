#pragma once
#include "master/RecordForm.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QSet>

class DBGrid;
class QAction;
class QMenu;
class QTabWidget;
class Report;
class ReportBand;
class ReportElement;

// The admissions desk: the guest book (tb_tamu), the registration form of
// applicants (tb_pendaftaran), the transfer of an admitted applicant into the
// student records, and the entrance-test card (QuickRep1).
class Tfrminputtamu : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrminputtamu(QWidget* parent = nullptr);

    QTabWidget* PageControl1;

    // ---- guest book
    QComboBox* cbtahun;
    QDateEdit* edtgl;
    QLineEdit* ednama;
    QLineEdit* edsekolah;
    QLineEdit* edtelepon;
    QComboBox* cbinformasi;
    QLineEdit* edpenerima;
    QPushButton* xpBitBtn7;
    QCheckBox* cknamatamu;
    DBGrid* DBGrid1;

    // ---- registration form
    QLineEdit* edno;
    QLineEdit* ednmsiswa;
    QLineEdit* edtempat;
    QDateEdit* edlahir;
    QLineEdit* edalamatsiswa;
    QLineEdit* eddesasiswa;
    QLineEdit* edrtsiswa;
    QLineEdit* edrwsiswa;
    QLineEdit* edkecamatansiswa;
    QLineEdit* edkabupatensiswa;
    QLineEdit* edteleponsiswa;
    QPlainTextEdit* edalamatsekarang;
    QCheckBox* cklaki;
    QCheckBox* ckperempuan;
    QLineEdit* edagama;
    QLineEdit* edwarga;
    QLineEdit* edasal;
    QLineEdit* edsaudara;
    QLineEdit* edanak;
    QLineEdit* edsaudarabekerja;
    QComboBox* cbtinggal;
    QComboBox* cbinformasidaftar;
    QLineEdit* ednamatua;
    QLineEdit* edalamattua;
    QLineEdit* eddesatua;
    QLineEdit* edrttua;
    QLineEdit* edrwtua;
    QLineEdit* edkodepos;
    QLineEdit* edkecamatantua;
    QLineEdit* edkabupatentua;
    QLineEdit* edtelepontua;
    QComboBox* cbpekerjaan;
    QComboBox* cbpenghasilan;
    QComboBox* cbjurusan;
    QCheckBox* ckreguler;
    QCheckBox* cksore;
    QCheckBox* ckkaryawan;
    QCheckBox* cksttb;
    QCheckBox* ckphoto;
    QDateEdit* edtgldaftar;
    QLineEdit* eduang;
    QLineEdit* edref;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

    // ---- transfer
    DBGrid* DBGrid2;
    QLineEdit* edfind;
    QMenu* PopupMenu1;
    QAction* oRegistrasi1;
    QAction* Cancel1;
    QAction* Delete1;
    QAction* Refresh1;

    // ---- entrance-test card
    QLineEdit* edth1;
    QLineEdit* edth2;
    QComboBox* cbgelombang;
    QDateEdit* edtanggal;
    QLineEdit* edjam;
    QComboBox* cbketuapmb;
    QLineEdit* Edit1;
    DBGrid* DBGrid3;
    QMenu* PopupMenu2;
    QAction* CetakKartuUSM1;

    // The card template (made on the first print) and the elements its
    // before-print step fills.
    Report* QuickRep1 = nullptr;
    ReportElement* lbtahun = nullptr;
    ReportElement* lbgelombang = nullptr;
    ReportElement* lbhari = nullptr;
    ReportElement* lbwaktu = nullptr;
    ReportElement* lbhariumum = nullptr;
    ReportElement* lbtanggal = nullptr;
    ReportElement* lbketua = nullptr;
    ReportElement* QRDBText1 = nullptr;   // Nama_siswa
    ReportElement* QRDBText2 = nullptr;   // No_daftar

    // The date printed beside "Cisarani" (today unless a caller fixes it).
    QDate printDate;

public slots:
    void FormActivate() override;
    void xpBitBtn1Click();
    void xpBitBtn3Click();
    void xpBitBtn5Click();
    void xpBitBtn7Click();
    void edcarinamaChange();
    void DBGrid1CellClick();
    void BitBtn1Click();
    void BitBtn2Click();
    void oRegistrasi1Click();
    void Delete1Click();
    void Refresh1Click();
    void edfindChange();
    void edth1Change();
    void Edit1Change();
    void CetakKartuUSM1Click();
    void QuickRep1BeforePrint();

private:
    QWidget* makeGuestPage();
    QWidget* makeRegistrationPage();
    QWidget* makeTransferPage();
    QWidget* makeCardPage();
    void makeCard();
    void ClearGuest();
    void ClearRegistration();
    void ListApplicants(const QString& nameStart);
    void FillChairs();
    void SizeShownGrid();
    QList<QWidget*> m_registrationBoxes;
    QSet<DBGrid*> m_sized;
};
