#pragma once
#include "Form.h"

#include <functional>

class DBGrid;
class Dataset;
class SheetGrid;

namespace Feeder {
struct StoredSettings;
}

// "Sinkronisasi Feeder PDDikti", for the administrator: sends a period's
// students, classes with their participants, grades, semester activity and
// graduates to the college's Neo Feeder (src/feeder/FeederSync.h does the
// work), checks first what would be sent or is missing ("Periksa"), and keeps
// the supplementary data of the students and the feeder's codes of the
// college's values in two grids of its own.
class Tfrmfeeder : public TForm {
    Q_OBJECT
public:
    explicit Tfrmfeeder(QWidget* parent = nullptr);

    QTabWidget* pgcFeeder;
    // tab "Sinkronisasi"
    QLineEdit* edalamat;
    QLineEdit* edpengguna;
    QLineEdit* edpassword;   // never shows the stored password
    QCheckBox* cksimpan;   // keep the password in feeder.ini
    QDoubleSpinBox* splaju;   // requests per second at most
    QLineEdit* edtahun1;
    QLineEdit* edtahun2;
    QComboBox* cbsemester;   // "Ganjil" / "Genap"
    QCheckBox* ckmahasiswa;
    QCheckBox* ckkelas;
    QCheckBox* cknilai;
    QCheckBox* ckakm;
    QCheckBox* ckkeluar;
    QCheckBox* ckcocokkan;   // look in the feeder before sending a new record
    QPushButton* btnperiksa;   // "Periksa"
    QPushButton* btnkirim;   // "Kirim"
    QPushButton* xpBitBtn5;   // "Close"
    QLabel* lbringkasan;
    DBGrid* DBGrid1;   // results of the latest run
    Dataset* Qhasil;
    // tab "Data Pelengkap"
    QLineEdit* edcari;
    QCheckBox* ckkurang;   // only students whose required data is missing
    QPushButton* btntambah;   // "Tambahkan Mahasiswa Periode Ini"
    SheetGrid* DBGrid2;
    Dataset* Qpelengkap;
    // tab "Kode Referensi"
    QComboBox* cbjenis;
    QPushButton* btnbaca;   // "Baca dari Feeder"
    SheetGrid* DBGrid3;
    Dataset* Qkode;

    // For tests: called after every record of a run; false stops the run as "Batal" does.
    static std::function<bool(qint64 done, qint64 total)> afterRecord;

public slots:
    void FormActivate() override;
    void FormClose() override;
    void btnperiksaClick();
    void btnkirimClick();
    void xpBitBtn5Click();
    void edcariChange();
    void btntambahClick();
    void cbjenisChange();
    void btnbacaClick();

private:
    void buildSyncTab();
    QGroupBox* buildAccountBox(QWidget* tabSync);
    QGroupBox* buildPeriodBox(QWidget* tabSync);
    QGroupBox* buildContentBox(QWidget* tabSync);
    void buildSupplementTab();
    void buildCodesTab();
    void connectControls();
    void showCurrentPeriod();
    void runSync(bool dryRun);
    bool settingsFromFields(Feeder::StoredSettings* out);
    void showRun(qint64 runId);
    bool chosenPeriod(int* firstYear, int* term);
    bool m_ready = false;
};
