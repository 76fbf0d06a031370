/*
 * Builds the shared banner label and command buttons. The banner's colours come only from its
 * stylesheet; CommandButtonWidth is a minimum, so a longer text still widens a button.
 */
#include "Banner.h"

#include <QLabel>
#include <QPushButton>

QLabel* Banner(QWidget* parent, const QString& text, const QString& name)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setStyleSheet(
        QStringLiteral("QLabel { color: white; font-weight: bold; padding: 5px 8px;"
                       " background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #1f4e8c, stop:1 #7fa7d9); }"));
    return l;
}

QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setMinimumWidth(CommandButtonWidth);
    return b;
}
