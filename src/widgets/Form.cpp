#include "Form.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QTextEdit>

#include <algorithm>
#include <utility>

namespace {

// A stop of its own: takes focus by Tab, shown and enabled, and not a part of
// a control that is itself a stop.
bool isStop(QWidget* w, QWidget* window)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(window) || w->focusProxy())
        return false;
    // A group of radio buttons is one stop (arrows move within it): the checked
    // button, or the first one while none is checked.
    if (auto* r = qobject_cast<QRadioButton*>(w); r && r->autoExclusive() && !r->isChecked()) {
        const auto group = r->parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (auto* other : group)
            if (other != r && other->autoExclusive() && other->isVisibleTo(window)
                && (other->isChecked() || std::make_pair(other->y(), other->x()) < std::make_pair(r->y(), r->x())))
                return false;
    }
    for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<QComboBox*>(p) || qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QAbstractItemView*>(p)
            || qobject_cast<QTextEdit*>(p) || qobject_cast<QPlainTextEdit*>(p))
            return false;
    return true;
}

// The children of `parent` in reading order: rows top to bottom (a child
// whose middle lies within the height of the row's first child belongs to
// its row), each row left to right; the stops within each, depth first.
void collect(QWidget* parent, QWidget* window, QList<QWidget*>& out)
{
    QList<QWidget*> kids;
    for (QWidget* c : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && c->isVisibleTo(window))
            kids << c;
    std::stable_sort(kids.begin(), kids.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    QList<QWidget*> ordered;
    while (!kids.isEmpty()) {
        const QRect first = kids.first()->geometry();
        QList<QWidget*> row{kids.takeFirst()};
        for (auto it = kids.begin(); it != kids.end();) {
            const int middle = (*it)->geometry().center().y();
            if (middle >= first.top() && middle <= first.bottom()) {
                row << *it;
                it = kids.erase(it);
            } else {
                ++it;
            }
        }
        std::stable_sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        ordered << row;
    }
    for (QWidget* c : ordered) {
        if (isStop(c, window))
            out << c;
        collect(c, window, out);
    }
}

// The stop that holds the focus widget `w` (itself, its focus proxy's owner,
// or the control it is a part of).
QWidget* stopOf(QWidget* w, const QList<QWidget*>& stops)
{
    for (QWidget* p = w; p; p = p->parentWidget()) {
        if (stops.contains(p))
            return p;
        for (QWidget* s : stops)
            if (s->focusProxy() == p)
                return s;
    }
    return nullptr;
}

// A scroll area that asks for its contents' size, not for a small part of it
// as QScrollArea does: a window holding one is as large as before, and only a
// window made smaller than that (by the screen) scrolls.
class ContentsScroller : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const int f = 2 * frameWidth();
        return widget() ? widget()->sizeHint() + QSize(f, f) : QScrollArea::sizeHint();
    }
};

// Draws a caption's words at its left and its colon at its right edge, so
// that the colons of captions of one width line up whatever blanks pad them
// (their widths differ from font to font).
class ColonAtRightEdge : public QObject {
public:
    static ColonAtRightEdge* instance()
    {
        static ColonAtRightEdge filter;
        return &filter;
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* l = qobject_cast<QLabel*>(watched);
        const qsizetype colon = l ? l->text().lastIndexOf(QLatin1Char(':')) : -1;
        if (e->type() != QEvent::Paint || colon < 0)
            return false;
        QString words = l->text().left(colon);
        while (words.endsWith(QLatin1Char(' ')))
            words.chop(1);
        QPainter p(l);
        const QRect r = l->contentsRect();
        QStyle* style = l->style();
        style->drawItemText(&p, r, Qt::AlignLeft | Qt::AlignVCenter, l->palette(), l->isEnabled(), words,
                            l->foregroundRole());
        style->drawItemText(&p, r, Qt::AlignRight | Qt::AlignVCenter, l->palette(), l->isEnabled(),
                            l->text().mid(colon), l->foregroundRole());
        return true;
    }
};

}   // namespace

QScrollArea* TForm::Scrolled(QWidget* contents, QWidget* parent)
{
    auto* area = new ContentsScroller(parent);
    area->setObjectName(QStringLiteral("scrolledContents"));
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);   // a frame around controls, not a stop of Tab
    area->setWidgetResizable(true);
    area->setWidget(contents);
    // The panel behind shows through, as it did without the scroll area.
    area->viewport()->setAutoFillBackground(false);
    contents->setAutoFillBackground(false);
    return area;
}

QHBoxLayout* TForm::YearPair(QLineEdit* first, QWidget* between, QLineEdit* second)
{
    auto* row = new QHBoxLayout;
    for (QLineEdit* year : {first, second})
        year->setFixedWidth(70);
    row->addWidget(first);
    row->addWidget(between);
    row->addWidget(second);
    row->addStretch(1);
    return row;
}

void TForm::AlignColons(const QList<QLabel*>& captions)
{
    int widest = 0;
    for (QLabel* l : captions)
        widest = qMax(widest, l->sizeHint().width());
    for (QLabel* l : captions) {
        l->setMinimumWidth(widest);
        l->installEventFilter(ColonAtRightEdge::instance());
    }
}

QList<QWidget*> TForm::TabOrder(QWidget* window)
{
    QList<QWidget*> out;
    collect(window, window, out);
    return out;
}

TForm::TForm(QWidget* parent) : QDialog(parent)
{
    setModal(true);
    // The control that takes the focus (by Tab, a click or the window's own
    // doing) is scrolled into view within the window's scrolled contents.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (!now || now->window() != this)
            return;
        for (QWidget* p = now->parentWidget(); p && p != this; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p);
                area && area->widget() && area->widget()->isAncestorOf(now)) {
                // The whole control with a little room around it (where it fits),
                // not only a text box's cursor as ensureWidgetVisible does.
                const QRect r(now->mapTo(area->widget(), QPoint(0, 0)), now->size());
                area->ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 8, r.height() / 2 + 8);
            }
    });
}

void TForm::reactivate() { FormActivate(); }

void TForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    m_closed = false;
    if (!m_shownOnce && !e->spontaneous()) {
        m_shownOnce = true;
        // Memos hand Tab on rather than typing it.
        for (auto* t : findChildren<QTextEdit*>())
            t->setTabChangesFocus(true);
        for (auto* t : findChildren<QPlainTextEdit*>())
            t->setTabChangesFocus(true);
        fitIntoScreen();
        FormActivate();
    }
}

void TForm::FitToContents()
{
    if (layout())
        layout()->activate();
    resize(sizeHint().expandedTo(minimumSizeHint()));
    fitIntoScreen();
}

void TForm::fitIntoScreen()
{
    if (isMaximized() || isFullScreen())
        return;
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QRect frame = frameGeometry();
    const QSize extra = frame.size() - size();   // the title bar and borders
    const QSize room = area.size() - extra;
    const QSize fitted = size().boundedTo(room).expandedTo(minimumSizeHint().boundedTo(room));
    if (fitted != size())
        resize(fitted);
    QRect placed(frame.topLeft(), fitted + extra);
    if (!area.contains(placed)) {
        placed.moveLeft(qBound(area.left(), placed.left(), qMax(area.left(), area.right() - placed.width() + 1)));
        placed.moveTop(qBound(area.top(), placed.top(), qMax(area.top(), area.bottom() - placed.height() + 1)));
        move(placed.topLeft());
    }
}

bool TForm::focusNextPrevChild(bool next)
{
    const QList<QWidget*> stops = TabOrder(this);
    if (stops.isEmpty())
        return QDialog::focusNextPrevChild(next);
    const int n = int(stops.size());
    QWidget* at = focusWidget() ? stopOf(focusWidget(), stops) : nullptr;
    const int i = at ? int(stops.indexOf(at)) : (next ? -1 : 0);
    QWidget* target = stops[((i + (next ? 1 : -1)) % n + n) % n];
    target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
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
