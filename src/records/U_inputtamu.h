#pragma once
#include "EntranceCardService.h"
#include "RecordForm.h"
#include "OnDemand.h"
#include "RecordBinder.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QSet>

class DBGrid;
class ReportBand;
class ReportElement;

// The admissions desk: the guest book (tb_tamu), the registration form of
// applicants (tb_pendaftaran), the transfer of an admitted applicant into the
// student records, and the entrance-test card (QuickRep1).
//
// The window opens on the transfer page; the other pages are built when they
// are first shown, or when one of their controls is first used (their
// controls are OnDemand: reading one builds its page).
class Tfrminputtamu : public RecordForm {
    Q_OBJECT
public:
    explicit Tfrminputtamu(QWidget* parent = nullptr);

    // The pages of PageControl1, in tab order.
    enum Page { GuestPage, RegistrationPage, TransferPage, CardPage };

    QTabWidget* PageControl1;

    // ---- guest book
    OnDemand<QComboBox> cbtahun{[this] { buildPage(GuestPage); }};
    OnDemand<QDateEdit> edtgl{[this] { buildPage(GuestPage); }};
    OnDemand<QLineEdit> ednama{[this] { buildPage(GuestPage); }};
    OnDemand<QLineEdit> edsekolah{[this] { buildPage(GuestPage); }};
    OnDemand<QLineEdit> edtelepon{[this] { buildPage(GuestPage); }};
    OnDemand<QComboBox> cbinformasi{[this] { buildPage(GuestPage); }};
    OnDemand<QLineEdit> edpenerima{[this] { buildPage(GuestPage); }};
    OnDemand<QPushButton> xpBitBtn7{[this] { buildPage(GuestPage); }};
    QCheckBox* cknamatamu;
    OnDemand<DBGrid> DBGrid1{[this] { buildPage(GuestPage); }};

    // ---- registration form
    OnDemand<QLineEdit> edno{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> ednmsiswa{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edtempat{[this] { buildPage(RegistrationPage); }};
    OnDemand<QDateEdit> edlahir{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edalamatsiswa{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> eddesasiswa{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edrtsiswa{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edrwsiswa{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edkecamatansiswa{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edkabupatensiswa{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edteleponsiswa{[this] { buildPage(RegistrationPage); }};
    OnDemand<QPlainTextEdit> edalamatsekarang{[this] { buildPage(RegistrationPage); }};
    OnDemand<QCheckBox> cklaki{[this] { buildPage(RegistrationPage); }};
    OnDemand<QCheckBox> ckperempuan{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edagama{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edwarga{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edasal{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edsaudara{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edanak{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edsaudarabekerja{[this] { buildPage(RegistrationPage); }};
    OnDemand<QComboBox> cbtinggal{[this] { buildPage(RegistrationPage); }};
    OnDemand<QComboBox> cbinformasidaftar{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> ednamatua{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edalamattua{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> eddesatua{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edrttua{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edrwtua{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edkodepos{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edkecamatantua{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edkabupatentua{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edtelepontua{[this] { buildPage(RegistrationPage); }};
    OnDemand<QComboBox> cbpekerjaan{[this] { buildPage(RegistrationPage); }};
    OnDemand<QComboBox> cbpenghasilan{[this] { buildPage(RegistrationPage); }};
    OnDemand<QComboBox> cbjurusan{[this] { buildPage(RegistrationPage); }};
    OnDemand<QCheckBox> ckreguler{[this] { buildPage(RegistrationPage); }};
    OnDemand<QCheckBox> cksore{[this] { buildPage(RegistrationPage); }};
    OnDemand<QCheckBox> ckkaryawan{[this] { buildPage(RegistrationPage); }};
    OnDemand<QCheckBox> cksttb{[this] { buildPage(RegistrationPage); }};
    OnDemand<QCheckBox> ckphoto{[this] { buildPage(RegistrationPage); }};
    OnDemand<QDateEdit> edtgldaftar{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> eduang{[this] { buildPage(RegistrationPage); }};
    OnDemand<QLineEdit> edref{[this] { buildPage(RegistrationPage); }};
    OnDemand<QPushButton> BitBtn1{[this] { buildPage(RegistrationPage); }};
    OnDemand<QPushButton> BitBtn2{[this] { buildPage(RegistrationPage); }};

    // ---- transfer
    DBGrid* DBGrid2;
    QLineEdit* edfind;
    QMenu* PopupMenu1;
    QAction* oRegistrasi1;
    QAction* Cancel1;
    QAction* Delete1;
    QAction* Refresh1;

    // ---- entrance-test card
    OnDemand<QLineEdit> edth1{[this] { buildPage(CardPage); }};
    OnDemand<QLineEdit> edth2{[this] { buildPage(CardPage); }};
    OnDemand<QComboBox> cbgelombang{[this] { buildPage(CardPage); }};
    OnDemand<QDateEdit> edtanggal{[this] { buildPage(CardPage); }};
    OnDemand<QLineEdit> edjam{[this] { buildPage(CardPage); }};
    OnDemand<QComboBox> cbketuapmb{[this] { buildPage(CardPage); }};
    OnDemand<QLineEdit> Edit1{[this] { buildPage(CardPage); }};
    OnDemand<DBGrid> DBGrid3{[this] { buildPage(CardPage); }};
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

    // Builds a page's controls when they are not built yet.
    void buildPage(int page);
    bool isPageBuilt(int page) const { return m_built[page]; }

private:
    void makeGuestPage(QWidget* page);
    void makeRegistrationPage(QWidget* page);
    void makeApplicantColumn(QWidget* page, QGridLayout* left);
    void makeParentColumn(QWidget* page, QGridLayout* right);
    void declareRegistration();
    void makeTransferPage(QWidget* page);
    void makeCardPage(QWidget* page);
    void activatePage(int page);
    void makeCard();
    void ClearGuest();
    void ClearRegistration();
    void ListApplicants(const QString& nameStart);
    void FillChairs();
    void SizeShownGrid();
    RecordBinder m_guest;   // the guest's fields of the guest book
    RecordBinder m_registration;   // the applicant's fields of the registration page
    QSet<DBGrid*> m_sized;
    bool m_built[4] = {false, false, false, false};
    bool m_activated = false;   // FormActivate has run: a page built later is activated at once
    // The card of the last print: the applicant (EntranceCardService) and the test as set.
    ReportRows m_applicant;
    EntranceCardChoice m_card;
};
