#pragma once
// The Qt classes a window's header names (its controls, layouts and menus),
// declared ahead once. Form.h includes it, so a window's header names them
// without declaring them; its .cpp includes the headers of those it uses.
class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPixmap;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStringListModel;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;
