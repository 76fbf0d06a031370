#pragma once
#include "RecordBinder.h"
#include "RecordForm.h"

#include <QMessageBox>

class DBGrid;
class Dataset;
class TDM;
class QVBoxLayout;

// A register kept in one table and listed whole in `DBGrid1` (the partnerships, the decrees).
// The window declares its fields with their key on `m_fields`; the register runs the rest:
// "Save" stores a new record under a key not yet taken, "Edit" writes over the record shown
// (the key may change, not onto another record's), "Cancel" clears, "Delete" removes the
// record shown after the question, a click on the listing shows its row. "Cancel" is always
// offered.
class RegisterForm : public RecordForm {
    Q_OBJECT
public:
    DBGrid* DBGrid1 = nullptr;

    QString shownKey() const { return m_fields.shownKey(); }

public slots:
    void FormActivate() override;
    void xpBitBtn1Click();
    void xpBitBtn2Click();
    void xpBitBtn3Click();
    void xpBitBtn4Click();
    void DBGrid1CellClick();

protected:
    // A window's messages: when a required field is empty, when the key is taken, when the
    // listing clicked is empty.
    struct Message {
        QString text;
        QMessageBox::Icon icon;
    };
    struct Messages {
        Message incomplete;
        Message taken;
        Message emptyListing;
    };
    // `records`: the data module's dataset of the register, listed whole.
    using Listing = Dataset* TDM::*;
    RegisterForm(const QString& name, const QString& title, Listing records, const Messages& messages, QWidget* parent);

    // The command buttons and, below them, the listing `gridHeight` high at least, at the
    // foot of `top`; wired to the handlers above.
    void addCommandsAndListing(QVBoxLayout* top, int gridHeight);

    // "Save" (edited: "Edit") after the check of the required fields.
    void Save(bool edited);
    void Clear();
    // After a record is shown: the shown state, the key box focused.
    virtual void RecordShown();

    RecordBinder m_fields;   // the register's fields, and the record shown

private:
    Dataset* listing() const;
    Listing m_listing;
    Messages m_messages;
};
