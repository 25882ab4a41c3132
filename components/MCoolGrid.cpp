/*
 * Implements string grids whose cells are edited in place. TMFormatedStringGrid checks each key
 * against the cell's format kind and converts the text when it is stored, while TMCoolGrid chooses
 * a plain, ellipsis or pick-list editor per cell. TGridDelegate gets each editor from the grid's
 * virtual createCellEditor, records it and installs the grid as its event filter, so the editor's
 * keys and resizes reach eventFilter. A change of the current cell by keys, mouse or selectCell
 * goes through askSelect, which commits the open editor and lets onSelectCell refuse the move; a
 * refusal reopens the editor in the old cell. The grid keeps an editor open while it has the focus
 * and reports leaving to another control of its window by exited().
 */
#include "components/MCoolGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <functional>

#include "components/NumberCell.h"
#include "components/Realedit.h"
#include "core/MyUtils.h"

namespace orv {
namespace {

// The check of a Date cell's text and the today's date written in its place both use this
// day/month/year form, which matches the editor's input mask.
const QString kDateFormat = QStringLiteral("dd/MM/yyyy");

QChar Separator() { return QLatin1Char(DecimalSeparator()); }

// The result is null for an editor that is neither a combo nor a line edit, and callers then skip
// it.
QLineEdit* LineEditOf(QObject* editor)
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(editor);
}

// This is the width in pixels of the ellipsis button and of the right text margin kept free for
// it.
constexpr int kEllipsisWidth = 16;

// The pick list of a cell: opens only with lines to show.
class TPickList : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> opening;
    void showPopup() override
    {
        // An empty list neither opens nor calls opening, so dropDown() is raised only for a list
        // that shows.
        if (count() == 0) return;
        if (opening) opening();
        QComboBox::showPopup();
    }
};

} // namespace

// For Integer, " 12 " is kept as typed with its blanks and "1,5" becomes "0". For Real, any text
// TryTextToFloat reads is kept, and the rest becomes "0" with two zero decimals after the locale's
// separator. Real2 is rewritten by FormatFixed with 2 decimals. A Date that does not parse becomes
// today's date.
QString FormatCellText(TFormatKind kind, const QString& text)
{
    double v = 0;
    switch (kind) {
    case TFormatKind::Integer: {
        bool ok = false;
        text.trimmed().toInt(&ok);
        return ok ? text : QStringLiteral("0");
    }
    case TFormatKind::Real:
        return TryTextToFloat(text.toStdString(), v) ? text : QStringLiteral("0") + Separator() + QStringLiteral("00");
    case TFormatKind::Real2:
        if (!TryTextToFloat(text.toStdString(), v)) return QStringLiteral("0") + Separator() + QStringLiteral("00");
        return QString::fromStdString(FormatFixed(2, v));
    case TFormatKind::Date:
        return QDate::fromString(text, kDateFormat).isValid() ? text : QDate::currentDate().toString(kDateFormat);
    case TFormatKind::Text:
        break;
    }
    return text;
}

bool FormatKeyAccepted(TFormatKind kind, const QString& text, int caret, QChar c)
{
    // Control characters such as Backspace, Tab and Enter always pass.
    if (c.unicode() < 32) return true;
    const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
    switch (kind) {
    case TFormatKind::Integer: return digit;
    case TFormatKind::Real:
    case TFormatKind::Real2: {
        const int sep = text.indexOf(Separator());
        // Any of the three separator characters is taken while the text holds none of the locale's
        // separator.
        if (c == Separator() || c == QLatin1Char('.') || c == QLatin1Char(',')) return sep < 0;
        if (!digit) return false;
        // Two decimals at most after the separator.
        if (kind == TFormatKind::Real2 && sep >= 0 && caret > sep && text.size() - (sep + 1) >= 2) return false;
        return true;
    }
    case TFormatKind::Text:
    case TFormatKind::Date: return true;
    }
    return true;
}

// The cell editors of the grids: made by the grid, the text converted by the
// cell's kind when it is taken.
class TGridDelegate : public QStyledItemDelegate {
public:
    explicit TGridDelegate(TMFormatedStringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        QWidget* editor = grid_->createCellEditor(parent, index);
        // The grid keeps the editor so commitEditor and discardEditor can act on it later.
        grid_->editor_ = editor;
        // A combo passes its keys to its line edit directly: watch the combo.
        editor->installEventFilter(grid_);
        grid_->editorCreated(editor);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        // A combo takes the value as edit text, so the value does not have to be one of its items.
        if (auto* combo = qobject_cast<QComboBox*>(editor)) combo->setEditText(text);
        else if (QLineEdit* le = LineEditOf(editor)) le->setText(text);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        QLineEdit* le = LineEditOf(editor);
        // The model gets the text after FormatCellText, so an Integer cell holding "abc" stores
        // "0".
        if (!le) return;
        model->setData(index, FormatCellText(grid_->formatKind(index.column(), index.row()), le->text()), Qt::EditRole);
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        editor->setGeometry(option.rect);
    }

private:
    TMFormatedStringGrid* grid_;
};

// --- the formatted grid ----------------------------------------------------------------

TMFormatedStringGrid::TMFormatedStringGrid(QWidget* parent) : TMFormatedStringGrid(0, 0, parent) {}

TMFormatedStringGrid::TMFormatedStringGrid(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
    // The delegate is owned by the grid.
    setItemDelegate(new TGridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Every trigger opens the editor, so typing in a cell starts editing at once.
    setEditTriggers(QAbstractItemView::AllEditTriggers);
    watchFocus();
}

void TMFormatedStringGrid::watchFocus()
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // The walk goes up the parents, so the cell editor and its buttons count as part of the
        // grid. A change of focus to or from no widget never counts.
        auto inside = [this](QWidget* w) {
            for (; w; w = w->parentWidget())
                if (w == this) return true;
            return false;
        };
        // Another control of the same window: a message box or another
        // window taking the focus is no leaving.
        if (old && now && inside(old) && !inside(now) && now->window() == window()) emit exited();
    });
}

TFormatKind TMFormatedStringGrid::formatKind(int column, int row) const
{
    // Without the callback every cell is Text, which accepts every key and keeps its text.
    return onGetFormatKind ? onGetFormatKind(column, row) : TFormatKind::Text;
}

QWidget* TMFormatedStringGrid::createCellEditor(QWidget* parent, const QModelIndex& index)
{
    auto* le = new QLineEdit(parent);
    le->setFrame(false);
    // The mask lets only digits in and shows '_' in the empty places.
    if (formatKind(index.column(), index.row()) == TFormatKind::Date) le->setInputMask(QStringLiteral("99/99/9999;_"));
    return le;
}

void TMFormatedStringGrid::setCellNumber(int row, int column, double v, const QString& text)
{
    QTableWidgetItem* cell = item(row, column);
    // A cell without an item gets one first, so a number can be set in any cell within the grid's
    // size.
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
    }
    ShowCellNumber(*cell, v, text);
}

bool TMFormatedStringGrid::cellNumber(int row, int column, double& v) const
{
    const QTableWidgetItem* cell = item(row, column);
    v = 0;
    // A cell with no item reads as 0 and counts as a success.
    if (!cell) return true;
    return CellNumber(*cell, v, ReadNumberText);
}

void TMFormatedStringGrid::commitEditor()
{
    // Both methods act only while an editor is open; otherwise they do nothing.
    if (editor_ && state() == QAbstractItemView::EditingState) commitData(editor_);
}

void TMFormatedStringGrid::discardEditor()
{
    if (editor_ && state() == QAbstractItemView::EditingState) closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}

bool TMFormatedStringGrid::askSelect(const QModelIndex& target)
{
    // Without a callback every move is allowed. asking_ guards against re-entry: a move raised
    // while the editor is committed or while the callback runs is let through without a second
    // question.
    if (!onSelectCell || asking_) return true;
    asking_ = true;
    // The editor is committed first, so the callback sees the cell's new text.
    commitEditor();
    const bool ok = onSelectCell(target.column(), target.row());
    asking_ = false;
    if (!ok) {
        refused_ = true;
        // The user stays in the cell, its editor open.
        QTimer::singleShot(0, this, [this] {
            // The reopening waits for the next turn of the event loop, after the key or click that
            // asked has been handled. It edits only if no editor was reopened in the meantime.
            if (isVisible() && currentIndex().isValid() && state() != QAbstractItemView::EditingState)
                edit(currentIndex());
        });
    }
    return ok;
}

bool TMFormatedStringGrid::selectCell(int row, int column)
{
    const QModelIndex target = model()->index(row, column);
    // Fixed columns are caption columns, and this call never makes one of them current.
    if (!target.isValid() || column < fixedColumns_) return false;
    // Choosing the current cell again succeeds without asking.
    if (target == currentIndex()) return true;
    if (!askSelect(target)) return false;
    setCurrentCell(row, column);
    return true;
}

QModelIndex TMFormatedStringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    QModelIndex next = QTableWidget::moveCursor(action, modifiers);
    // The redirection applies only while at least one column is not fixed; otherwise the base move
    // stands.
    if (next.isValid() && next.column() < fixedColumns_ && fixedColumns_ < columnCount()) {
        // Caption columns: Shift+Tab goes to the end of the row above.
        if (action == MovePrevious && current.isValid() && current.row() > 0 && next.row() == current.row())
            next = model()->index(current.row() - 1, columnCount() - 1);
        else
            next = model()->index(next.row(), fixedColumns_);
    }
    // With one fixed column out of four, Shift+Tab from row 2, column 1 goes to row 1, column 3.
    // Left from column 1 lands back on the current cell and returns without asking.
    if (!next.isValid() || next == current) return next;
    // A refused move returns the current index, so the cursor stays where it is.
    return askSelect(next) ? next : current;
}

void TMFormatedStringGrid::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex target = indexAt(e->position().toPoint());
    if (target.isValid() && target != currentIndex()) {
        // A click on a caption cell or on a refused cell is swallowed. A click on the current cell
        // or outside every cell goes on to the table.
        if (target.column() < fixedColumns_ || !askSelect(target)) {
            e->accept();
            return;
        }
    }
    QTableWidget::mousePressEvent(e);
}

void TMFormatedStringGrid::keyPressEvent(QKeyEvent* e)
{
    // onKeyPress sees each key before the table does, and a true result consumes the key.
    if (onKeyPress && onKeyPress(e)) return;
    QTableWidget::keyPressEvent(e);
}

void TMFormatedStringGrid::focusInEvent(QFocusEvent* e)
{
    QTableWidget::focusInEvent(e);
    // The cell editor is always shown while the grid has the focus.
    const QModelIndex cell = currentIndex();
    // Caption columns are left alone, and so is an editor that is already open.
    if (!isEditing() && cell.isValid() && cell.column() >= fixedColumns_) edit(cell);
}

bool TMFormatedStringGrid::focusNextPrevChild(bool next)
{
    // Tab moves between the cells; a refused move keeps the focus here.
    if (tabKeyNavigation() && isEnabled() && viewport()->isEnabled()) {
        // The Tab is sent through keyPressEvent, so moveCursor and askSelect judge it like a Tab
        // the user pressed.
        QKeyEvent event(QEvent::KeyPress, next ? Qt::Key_Tab : Qt::Key_Backtab, Qt::NoModifier);
        // The flag is reset here so that only a refusal of this Tab counts.
        refused_ = false;
        keyPressEvent(&event);
        if (event.isAccepted() || refused_) return true;
    }
    // QAbstractScrollArea's version is called directly, past the item view's own Tab handling, so
    // the focus leaves the grid.
    return QAbstractScrollArea::focusNextPrevChild(next);
}

bool TMFormatedStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    QLineEdit* le = LineEditOf(watched);
    if (le && event->type() == QEvent::Resize) {
        // The ellipsis button follows each resize of its line edit, flush with the right edge and
        // at the editor's full height.
        if (auto* button = le->findChild<QToolButton*>(QStringLiteral("ellipsis")))
            button->setGeometry(le->width() - kEllipsisWidth, 0, kEllipsisWidth, le->height());
    }
    if (le && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        // The hook sees the editor's keys too, before any format check.
        if (onKeyPress && onKeyPress(k)) return true;
        const QString t = k->text();
        const QModelIndex cell = currentIndex();
        // Only single characters typed without Ctrl or Alt are checked, so shortcuts and
        // navigation keys pass.
        if (t.size() == 1 && cell.isValid() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const TFormatKind kind = formatKind(cell.column(), cell.row());
            // Either separator goes in as the locale's.
            if ((kind == TFormatKind::Real || kind == TFormatKind::Real2) &&
                TypeNumberKey(le, t.at(0), false) != TNumberKey::Other)
                return true;
            // A refused key is consumed here and never reaches the editor.
            if (!FormatKeyAccepted(kind, le->text(), le->cursorPosition(), t.at(0))) return true;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

// --- the grid with cell editors of three styles ------------------------------------------

TMCoolGrid::TMCoolGrid(QWidget* parent) : TMCoolGrid(0, 0, parent) {}

TMCoolGrid::TMCoolGrid(int rows, int columns, QWidget* parent) : TMFormatedStringGrid(rows, columns, parent) {}

TEditStyle TMCoolGrid::GetEditStyle(int column, int row, bool& readOnly) const
{
    // Each cell is Simple and writable unless onGetEditStyle says otherwise.
    TEditStyle style = TEditStyle::Simple;
    readOnly = false;
    if (onGetEditStyle) onGetEditStyle(column, row, style, readOnly);
    return style;
}

QWidget* TMCoolGrid::createCellEditor(QWidget* parent, const QModelIndex& index)
{
    bool readOnly = false;
    const TEditStyle style = GetEditStyle(index.column(), index.row(), readOnly);
    if (style == TEditStyle::PickList) {
        auto* combo = new TPickList(parent);
        combo->opening = [this] { emit dropDown(); };
        // The list is editable with no insertion and no completer, so typed text stays as typed
        // and is never completed to an item or added as one.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(nullptr);
        // dropDownCount_ sets how many lines show before the list scrolls.
        combo->setMaxVisibleItems(dropDownCount_);
        QStringList items;
        // The items are fetched afresh each time an editor is made.
        if (onGetDropDownList) onGetDropDownList(index.column(), index.row(), items);
        combo->addItems(items);
        combo->lineEdit()->setReadOnly(readOnly);
        connect(combo, &QComboBox::activated, this, &TMCoolGrid::closeUp);
        connect(combo->lineEdit(), &QLineEdit::textChanged, this, &TMCoolGrid::changeInplaceEditor);
        return combo;
    }
    // Simple and Ellipsis cells both use the base line edit, which gets the Date mask where the
    // cell is a Date.
    QWidget* editor = TMFormatedStringGrid::createCellEditor(parent, index);
    auto* le = qobject_cast<QLineEdit*>(editor);
    le->setReadOnly(readOnly);
    connect(le, &QLineEdit::textChanged, this, &TMCoolGrid::changeInplaceEditor);
    if (style == TEditStyle::Ellipsis) {
        auto* button = new QToolButton(le);
        button->setObjectName(QStringLiteral("ellipsis"));
        button->setText(QStringLiteral("..."));
        // The button takes no focus, so clicking it leaves the editor open.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::ArrowCursor);
        // The right margin keeps the text clear of the button. The geometry set here is corrected
        // by eventFilter at each resize of the editor.
        le->setTextMargins(0, 0, kEllipsisWidth, 0);
        button->setGeometry(le->width() - kEllipsisWidth, 0, kEllipsisWidth, le->height());
        connect(button, &QToolButton::clicked, this, &TMCoolGrid::editButtonClicked);
    }
    return editor;
}

void TMCoolGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QModelIndex cell = indexAt(e->position().toPoint());
    bool readOnly = false;
    // A double-click on an ellipsis cell acts as a press of its button, before the table's own
    // double-click handling.
    if (cell.isValid() && GetEditStyle(cell.column(), cell.row(), readOnly) == TEditStyle::Ellipsis) emit editButtonClicked();
    TMFormatedStringGrid::mouseDoubleClickEvent(e);
}

} // namespace orv
