#pragma once
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

class Dataset;
class QCheckBox;
class QDateEdit;
class QLineEdit;
class RowEdit;

// The fields of a record window, each declared once with its column: the
// declaration drives showing a row in the fields, writing the fields to a
// row, emptying them, and the check of the fields that must be filled.
//
//     m_fields.text(edkode, "Kode_sarana", RecordBinder::Required)
//         .choice(cksarana, "Sarana", ckprasarana, "Prasarana", "Jenis")
//         .number(edjumlah, "Jumlah")
//         .date(tglbeli, "Tgl_beli");
//     m_fields.show(DM->Qsarana);                  // a row clicked in the grid
//     const auto values = m_fields.values();       // numbers converted before any row opens
//     RowEdit row(ds, RowEdit::Append); m_fields.write(values, row); row.post();
//
// Fields are shown and written in the order declared: a check box's handler
// that empties other boxes when it is ticked runs before those boxes are filled.
class RecordBinder {
public:
    enum Need { Optional, Required };
    using Values = QVector<QPair<QString, QVariant>>;

    // A text box and a text column.
    RecordBinder& text(QLineEdit* box, const QString& column, Need need = Optional);
    // A box of a whole number and a number column: written as the number typed (empty text is
    // `whenEmpty`; other text that is no whole number is the number conversion error), shown as
    // the stored number.
    RecordBinder& number(QLineEdit* box, const QString& column, const QVariant& whenEmpty = 0);
    // A date picker and a date column; a row without a valid date leaves the picker as it is.
    RecordBinder& date(QDateEdit* box, const QString& column);
    // Two boxes that exclude each other and a column holding one of two words: written as the
    // first word when the first box is ticked, else the second; shown by ticking the box of the
    // stored word (any other word ticks the second).
    RecordBinder& choice(QCheckBox* first, const QString& firstWord, QCheckBox* second, const QString& secondWord,
                         const QString& column);
    // A column written from the fields, never shown (the month of a date, say).
    RecordBinder& derived(const QString& column, std::function<QVariant()> value);

    // Fills the fields from the dataset's current row.
    void show(Dataset* ds) const;
    // The values to write, every conversion done: call it before opening a row,
    // so that a box that holds no number writes nothing.
    Values values() const;
    void write(const Values& values, RowEdit& row) const;
    // Empties the text and number boxes and unticks the choices (dates stay).
    void clear() const;
    // True when every required box holds text.
    bool complete() const;

private:
    struct Field {
        enum Kind { Text, Number, Date, Choice, Derived } kind = Text;
        QString column;
        QLineEdit* box = nullptr;
        QDateEdit* dateBox = nullptr;
        QCheckBox* first = nullptr;
        QCheckBox* second = nullptr;
        QString firstWord, secondWord;
        QVariant whenEmpty;
        Need need = Optional;
        std::function<QVariant()> value;
    };
    QVector<Field> m_fields;
};
