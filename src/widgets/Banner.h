#pragma once
#include <QString>
#include "WidgetsFwd.h"

// The look the selection windows and the record windows share: one banner
// over their controls and one width of command button. Both lay out their
// rows with the style's own spacing.

// The title over a window's controls: white bold text on the blue gradient
// of the program's titled panels, at its left. A selection window's banner
// is the label `xpPanel1`; a record window's is `xpPanel1Title` inside its
// panel `xpPanel1`.
QLabel* Banner(QWidget* parent, const QString& text, const QString& name = QStringLiteral("xpPanel1"));

// The narrowest a command button ("Save", "&Preview", "Close") is drawn.
constexpr int CommandButtonWidth = 80;

// A command button of that width.
QPushButton* CommandButton(QWidget* parent, const QString& name, const QString& text);
