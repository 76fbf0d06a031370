#pragma once
#include "ShownRow.h"

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>
#include <initializer_list>
#include "WidgetsFwd.h"

class Dataset;
class RowEdit;

// The fields of a record window, each declared once with its column: the
// declaration drives showing a row in the fields, writing the fields to a
// row, emptying them, and the check of the fields that must be filled.
//
//     m_fields.key(edkode, "sarana", "Kode_sarana")
//         .text(ednama, "Nama_sarana", RecordBinder::Required)
//         .choice(cksarana, "Sarana", ckprasarana, "Prasarana", "Jenis")
//         .number(edjumlah, "Jumlah")
//         .date(tglbeli, "Tgl_beli");
//     m_fields.show(DM->Qsarana);                  // a row clicked in the grid: the record shown
//     if (!m_fields.complete()) { ...message...; return; }
//     m_fields.insert(DM->Qsarana, refuse);        // "Save"
//     m_fields.update(DM->Qsarana, refuse);        // "Edit": the record shown, compared with it first
//     m_fields.removeShown(DM->Qsarana);           // "Delete"
//     m_fields.clear();                            // "Cancel": the fields emptied, no record shown
//
// Fields are shown and written in the order declared: a check box's handler
// that empties other boxes when it is ticked runs before those boxes are filled.
//
// With a key declared, the binder keeps the record shown: its key as shown
// (the key box may be typed over before "Edit") and its row as shown, against
// which an edit or a delete compares the record first (docs/data-safety.md).
class RecordBinder {
public:
    enum Need { Optional, Required };
    enum KeyPart { WithKey, WithoutKey };
    using Values = QVector<QPair<QString, QVariant>>;

    // A text box and a text column.
    RecordBinder& text(QLineEdit* box, const QString& column, Need need = Optional);
    // A multi-line text and a text column.
    RecordBinder& memo(QPlainTextEdit* box, const QString& column, Need need = Optional);
    // An editable list and a text column: written as the list's text, shown as the stored text
    // (whether the list offers it or not), emptied to no text.
    RecordBinder& list(QComboBox* box, const QString& column, Need need = Optional);
    // A text box the window fills itself (read-only, say a name looked up): emptied with the
    // fields, never shown from the row nor written.
    RecordBinder& filled(QLineEdit* box);
    RecordBinder& filled(QPlainTextEdit* box);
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
    // Boxes that exclude each other, each standing for a word (its caption), and a column:
    // written as the word of the first ticked box, or empty text when none is; shown by
    // ticking the box of the stored word only (another word ticks none).
    RecordBinder& oneOf(std::initializer_list<QCheckBox*> boxes, const QString& column);
    // The field declared last keeps what it holds when the fields are emptied.
    RecordBinder& keptOnClear();
    // The text of the field declared last is written as `convert` makes it (a number typed in
    // the user's notation, say); the window checks that it converts before saving.
    RecordBinder& as(std::function<QVariant(const QString&)> convert);
    // A column the window shows and writes by its own rule: `show` fills the controls from the
    // row, `value` gives what to write (an invalid QVariant writes nothing: the column keeps what
    // it holds), `clear` empties the controls.
    RecordBinder& custom(const QString& column, std::function<void(Dataset*)> show, std::function<QVariant()> value,
                         std::function<void()> clear);
    // An academic year typed as two year boxes (see ShowNextYear) and a column holding
    // "2012/2013": written as both years, shown by its first year, emptied as both boxes.
    RecordBinder& years(QLineEdit* first, QLineEdit* second, const QString& column);
    // A column written from the fields, never shown (the month of a date, say).
    RecordBinder& derived(const QString& column, std::function<QVariant()> value);
    // The record's key: a text box (required) and the column of `table` that is its key.
    RecordBinder& key(QLineEdit* box, const QString& table, const QString& column);
    // A key the window reads itself (the number before the separator of a list item, say):
    // required and written like a key box, shown by the window.
    RecordBinder& key(std::function<QString()> typed, const QString& table, const QString& column);

    // Fills the fields from the dataset's current row. With a key declared, that row
    // becomes the record shown.
    void show(Dataset* ds);
    // The values to write, every conversion done: call it before opening a row,
    // so that a box that holds no number writes nothing. WithoutKey leaves the key out
    // (a record found by the key typed, which is rewritten as it is).
    Values values(KeyPart part = WithKey) const;
    void write(const Values& values, RowEdit& row) const;
    // Empties the text, number and list boxes and unticks the boxes (dates stay, and the
    // fields kept on clear); no record is shown any more.
    void clear();
    // True when every required box holds text.
    bool complete() const;

    // The key of the record shown, as shown (empty when none is).
    QString shownKey() const { return m_shownKey; }
    // The box the key is typed in (null when the key is made by a function).
    QLineEdit* keyBox() const { return m_keyBox; }
    ShownRow& shownRow() { return m_shown; }

    // "Save" of a new record under the key typed. A key the table holds already (asked of
    // the table), or one stored meanwhile by another workstation (the table's unique key),
    // is refused: `refused` runs (the window's message) and nothing is stored. The row is
    // appended to `listing`, or, when it is null, to the record read on its own (for a
    // listing that holds only a search's columns). `ready`, when given, runs once the key is
    // known to be free and before any value is read: false stops the save (a value refused
    // with the window's own message). True when stored.
    bool insert(Dataset* listing, const std::function<void()>& refused, const std::function<bool()>& ready = {}) const;
    // "Edit": writes the fields over the record shown, found by its key as shown in
    // `listing` or read on its own (see KeyedRecord), after comparing it with the row as
    // shown. The key may change, but not onto another record's: `refused` runs then. False
    // (nothing written) when no record is shown or it is gone. `shownIn` is the listing read
    // again when the record turns out changed (by default `listing`).
    // WithoutKey rewrites the record under its key as shown, whatever key is typed.
    bool update(Dataset* listing, const std::function<void()>& refused, Dataset* shownIn = nullptr,
                KeyPart part = WithKey);
    // "Delete" of the record shown, found and compared as for update().
    void removeShown(Dataset* listing);
    // "Delete" as the record windows offer it: on an empty `listing` runs `empty` (the
    // window's message); else, once the user agrees to "YAKIN DATA INI AKAN DIHAPUS?",
    // removeShown(listing).
    void deleteShown(Dataset* listing, const std::function<void()>& empty);

private:
    struct Field {
        enum Kind { Text, Memo, List, Filled, Number, Date, Choice, OneOf, Custom, Derived } kind = Text;
        QString column;
        QLineEdit* box = nullptr;
        QPlainTextEdit* memoBox = nullptr;
        QComboBox* listBox = nullptr;
        QDateEdit* dateBox = nullptr;
        QVector<QCheckBox*> boxes;   // a choice: first, second; one of: each box
        QString firstWord, secondWord;
        QVariant whenEmpty;
        Need need = Optional;
        bool kept = false;
        bool isKey = false;
        std::function<QVariant()> value;
        std::function<void(Dataset*)> show;
        std::function<void()> clear;
        std::function<QVariant(const QString&)> convert;
    };
    Field& add(Field::Kind kind, const QString& column, Need need = Optional);
    QString textOf(const Field& f) const;
    std::function<QString()> m_keyText;   // the key typed
    QLineEdit* m_keyBox = nullptr;
    QString m_table;
    QString m_keyColumn;
    QString m_shownKey;
    ShownRow m_shown;   // the record in the fields, as it was shown
    QVector<Field> m_fields;
};

// The academic year typed as two boxes: the second shows the year after the first one typed,
// and is emptied with it. A first box that holds no whole number raises the number conversion
// error (the second keeps what it showed).
void ShowNextYear(const QLineEdit* first, QLineEdit* second);
