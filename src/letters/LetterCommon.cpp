/*
 * Holds small builders and helpers shared by the letter windows: the search group box, the listing
 * grid, a grid pop-up menu, whole-number parsing, list-item keys, the client-right check and a
 * plain silver image.
 */
#include "LetterCommon.h"

#include "Banner.h"
#include "DBGrid.h"
#include "DataError.h"
#include "Dataset.h"
#include "MyUnit.h"
#include "Session.h"
#include "U_DM.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

namespace Letters {

QLabel* PanelTitle(QWidget* parent, const QString& text) { return Banner(parent, text); }

QGroupBox* SearchGroup(QWidget* parent, std::initializer_list<QCheckBox*> searches, QLineEdit* text)
{
    auto* g = new QGroupBox(QStringLiteral("Pencarian Data"), parent);
    g->setObjectName(QStringLiteral("GroupBox1"));
    auto* line = new QHBoxLayout(g);
    for (QCheckBox* c : searches)
        line->addWidget(c);
    line->addWidget(text, 1);
    return g;
}

DBGrid* ListingGrid(QWidget* parent, const char* name, int minimumHeight)
{
    auto* grid = new DBGrid(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setMinimumHeight(minimumHeight);
    return grid;
}

void ShowMenuOnGrid(DBGrid* grid, QMenu* menu)
{
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is the context object, so the connection ends when the menu is destroyed. The
    // position arrives in viewport coordinates and is mapped to the screen from there.
    QObject::connect(grid, &QWidget::customContextMenuRequested, menu,
                     [grid, menu](const QPoint& p) { menu->popup(grid->viewport()->mapToGlobal(p)); });
}

int WholeNumber(const QString& text)
{
    bool ok = false;
    // Surrounding spaces are ignored, so " 12 " gives 12. Text such as "12a" or an empty string
    // throws a DataError.
    const int n = text.trimmed().toInt(&ok);
    if (!ok)
        throw DataError(QStringLiteral("'%1' bukan bilangan bulat yang sah").arg(text));
    return n;
}

QString ItemKey(const QString& item)
{
    // For "IF01 | Basis Data" the key is "IF01". Items without a bar are handed to KeyOfItem.
    const int bar = item.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        return item.left(bar).trimmed();
    return KeyOfItem(item);
}

bool IsClientAccount() { return Session::current().right() == Right::Client; }

QString ClientRefusal() { return QStringLiteral("Anda Tidak Punya Akses Untuk Merubah Data"); }

QImage SilverFill(const QSizeF& millimetres)
{
    // Four pixels per millimetre, so 50 x 20 mm gives 200 x 80 px. qMax keeps zero or tiny sizes
    // at 1 pixel or more.
    QImage img(qMax(1, int(millimetres.width() * 4)), qMax(1, int(millimetres.height() * 4)), QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    return img;
}

}   // namespace Letters
