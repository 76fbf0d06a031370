/*
 * Base of the register windows. A subclass supplies its dataset as a member of the data module and
 * its messages, declares its fields on m_fields, and calls addCommandsAndListing. From then on
 * every command works through the binder against listing(), and each handler runs inside Guarded.
 */
#include "RegisterForm.h"

#include "DBGrid.h"
#include "Dialogs.h"
#include "ErrorBox.h"
#include "U_DM.h"

#include <QVBoxLayout>

namespace {
const QString Caption = QStringLiteral("INFORMASI");
}

RegisterForm::RegisterForm(const QString& name, const QString& title, Listing records, const Messages& messages,
                           QWidget* parent)
    : RecordForm(name, title, parent), m_listing(records), m_messages(messages)
{}

// The member pointer is applied on each call, so the listing follows whichever dataset the data
// module holds at that moment.
Dataset* RegisterForm::listing() const { return DM->*m_listing; }

void RegisterForm::addCommandsAndListing(QVBoxLayout* top, int gridHeight)
{
    top->addWidget(makeButtons());
    DBGrid1 = addGrid(top, QStringLiteral("DBGrid1"), gridHeight);
    connectButtons<RegisterForm>(&RegisterForm::xpBitBtn1Click, &RegisterForm::xpBitBtn2Click,
                                 &RegisterForm::xpBitBtn3Click, &RegisterForm::xpBitBtn4Click,
                                 &RegisterForm::xpBitBtn5Click);
    connect(DBGrid1, &DBGrid::CellClick, this, &RegisterForm::DBGrid1CellClick);
    xpBitBtn3->setEnabled(true);   // "Cancel" is always offered
}

void RegisterForm::FormActivate()
{
    Guarded([&] {
        DM->ConnectDatabase();
        listing()->open();
        DBGrid1->setDataset(listing());
        DBGrid1->resizeColumnsToContents();
        m_fields.keyBox()->setFocus();
    });
}

void RegisterForm::Clear()
{
    m_fields.clear();
    SetEntryState();
    m_fields.keyBox()->setFocus();
}

void RegisterForm::Save(bool edited)
{
    Guarded([&] {
        if (!m_fields.complete()) {
            MessageDlg(m_messages.incomplete.text, Caption, m_messages.incomplete.icon);
            return;
        }
        // One record per key; an edit may change the key.
        const Message taken = m_messages.taken;
        // The message is copied into the closure by value, so the refusal callback carries its own
        // text and icon.
        const auto refused = [taken] { MessageDlg(taken.text, Caption, taken.icon); };
        // Only a successful insert or update clears the fields; a refused key leaves the entry in
        // place to be corrected.
        if (edited ? m_fields.update(listing(), refused) : m_fields.insert(listing(), refused))
            Clear();
    });
}

void RegisterForm::xpBitBtn1Click() { Save(false); }

void RegisterForm::xpBitBtn2Click() { Save(true); }

void RegisterForm::xpBitBtn3Click()
{
    Guarded([&] { Clear(); });
}

void RegisterForm::xpBitBtn4Click()
{
    Guarded([&] {
        m_fields.deleteShown(listing(), [] {
            MessageDlg(QStringLiteral("MAAF,DATA KOSONG,TIDAK BISA DIHAPUS"), Caption, QMessageBox::NoIcon,
                       QMessageBox::Ok | QMessageBox::Cancel);
        });
        // Clear runs whether the delete went through, was declined, or found the register empty.
        Clear();
    });
}

void RegisterForm::RecordShown()
{
    SetRecordShownState();
    m_fields.keyBox()->setFocus();
}

void RegisterForm::DBGrid1CellClick()
{
    Guarded([&] {
        if (listing()->isEmpty()) {
            MessageDlg(m_messages.emptyListing.text, Caption, m_messages.emptyListing.icon);
            return;
        }
        m_fields.show(listing());
        RecordShown();
    });
}
