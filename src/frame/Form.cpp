/*
 * Runs FormActivate on the first shown event that the program itself triggers, and FormClose once
 * per close. Each step clears the other's flag, so a reopened window activates again.
 */
#include "Form.h"

#include <QShowEvent>

TForm::TForm(QWidget* parent) : QDialog(parent)
{
    setModal(true);
}

void TForm::reactivate()
{
    FormActivate();
}

void TForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    m_closed = false;
    if (!m_shownOnce && !e->spontaneous()) {
        m_shownOnce = true;
        FormActivate();
    }
}

void TForm::done(int r)
{
    if (!m_closed) {
        m_closed = true;
        m_shownOnce = false;
        FormClose();
    }
    QDialog::done(r);
}
