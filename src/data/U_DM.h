#pragma once
#include "Connection.h"
#include "Dataset.h"

#include <QObject>

// The data module: the one connection and the datasets every window shares.
// A grid shows a dataset through Dataset::model() (the data source).
class TDM : public QObject {
    Q_OBJECT
public:
    explicit TDM(QObject* parent = nullptr);
    ~TDM() override;

    // Drops the connection (closing every dataset) and opens it again with the
    // settings read anew from akademik.ini. Throws DataError, also when the
    // database's schema version is not the program's (the connection is then
    // closed again).
    void ConnectDatabase();

    Connection* Baseakademik;

    Dataset* Qmatakuliah;
    Dataset* Qdosen;
    Dataset* QSP;
    Dataset* QlapTA;
    Dataset* Qjmlcetak;
    Dataset* Qmahasiswa;
    Dataset* Qpassword;
    Dataset* Qcuti;
    Dataset* Qsuratijin;
    Dataset* Qfrskaryawan;
    Dataset* QFRS;
    Dataset* MyQuery1;
    Dataset* Qtugasakhir;
    Dataset* Qpenilaian;
    Dataset* Qtempmahasiswa;
    Dataset* Qtransisi;
    Dataset* Qmatakuliahkaryawan;
    Dataset* Qdaftarnilai;
    Dataset* Qlistsusulan;
    Dataset* Qtemphitungsiswa;
    Dataset* Qketeranganlulus;
    Dataset* Qsarana;
    Dataset* Qalumni;
    Dataset* Qpegawai;
    Dataset* Qrekapmhs;
    Dataset* Qkerjasama;
    Dataset* QSK;
    Dataset* Qtamu;
    Dataset* Qpendaftaran;
    Dataset* Qnilaiuts;
    Dataset* Qmatakuliahmalam;
    Dataset* Qfrsmalam;

    QList<Dataset*> allDatasets() const;

private:
    // A dataset with its design-time SQL, writing the table it reads.
    Dataset* make(const char* name, const QStringList& sql, const char* table);
};

// The data module of the running program (created at start, after the main window).
extern TDM* DM;

// The college's database named by akademik.ini (NamaDatabase; "akademik" when empty).
QString CollegeDatabase();
// Whether akademik.ini refuses a link that is not encrypted (TLS_Wajib).
bool TlsRequiredByIni();
// The refusal of an akademik.ini that asks for TLS_Wajib without TLS_CA.
QString TlsWithoutCaText();
