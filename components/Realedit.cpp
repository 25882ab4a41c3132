/*
 * Implements the numeric line edits, the combo that reads numbers, and the key rule they share.
 * TShownNumber keeps the full-precision number behind a shorter shown text; TNumberEdit and
 * TNumberCombo read through it first and parse the text only once it was typed over. A TNumberEdit
 * filters each key with IsValidChar and then TypeNumberKey, and steps through stepAllowed, UpClick
 * and DownClick. Losing focus runs commit(): checkText, then emitting exited() so a handler may
 * call refuseValue(), then rewriting the text. The checking_ flag makes commit() and stepAllowed()
 * return false while a check is already under way.
 */
#include "components/Realedit.h"

#include <QFontMetrics>

#include <QStyle>

#include <QStyleOptionFrame>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <climits>

#include "core/MessageService.h"
#include "core/MyUtils.h"

namespace orv {
namespace {

// Pixel widths of the spin column and the "..." button that layoutParts cuts from the right edge.
constexpr int kSpinWidth = 15;
constexpr int kSpeedWidth = 16;

QChar Separator() { return QLatin1Char(DecimalSeparator()); }

std::string Std(const QString& s) { return s.toStdString(); }

// The parts never take the focus, so a click on one does not fire the edit's focusOutEvent and
// commit(). Only arrow parts auto-repeat, so holding one keeps stepping while "..." fires once.
QToolButton* MakePart(QWidget* parent, const QString& name, const QString& text, Qt::ArrowType arrow)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::ArrowCursor);
    if (arrow != Qt::NoArrow) b->setArrowType(arrow);
    else b->setText(text);
    b->setAutoRepeat(arrow != Qt::NoArrow);
    return b;
}

} // namespace

void ShowNotANumberMessage()
{
    ShowMessageDialog("Popraw!", "Błąd w zapisie! ", mdWarning, mbOK);
}

// Only the text left after removing the selection is searched for the character. For example, on
// "1,5" with "," selected, typing "." inserts the separator again, but with nothing selected it is
// Refused.
TNumberKey TypeNumberKey(QLineEdit* edit, QChar c, bool minus)
{
    const bool separator = c == QLatin1Char('.') || c == QLatin1Char(',') || c == Separator();
    if (!separator && c != QLatin1Char('-')) return TNumberKey::Other;
    if (!edit || (c == QLatin1Char('-') && !minus)) return TNumberKey::Refused;
    QString kept = edit->text();
    // insert() replaces the selection, so the selection must not count as text that stays.
    if (edit->hasSelectedText()) kept.remove(edit->selectionStart(), edit->selectedText().size());
    const QChar typed = separator ? Separator() : c;
    if (kept.contains(typed)) return TNumberKey::Refused;
    edit->insert(QString(typed));
    return TNumberKey::Typed;
}

// setText clears isModified, so held() answers true afterwards. When the same text already stands
// untyped, setText is skipped and the caret stays where it is.
void TShownNumber::show(QLineEdit* edit, double v, const QString& text)
{
    if (edit->isModified() || edit->text() != text) edit->setText(text);
    shown_ = true;
    number_ = v;
    text_ = text;
}

bool TShownNumber::held(const QLineEdit* edit, double& v) const
{
    // Any typing sets isModified, and any other setText changes the text, so either one ends the
    // held number.
    if (!shown_ || edit->isModified() || edit->text() != text_) return false;
    v = number_;
    return true;
}

bool ReadNumberText(const QString& text, double& v)
{
    const QString t = text.trimmed();
    // v is reset first, so a failed read leaves 0. A blank text is accepted as 0.
    v = 0;
    return t.isEmpty() || TryTextToFloat(Std(t), v);
}

TNumberCombo::TNumberCombo(QWidget* parent) : TFreeTextCombo(parent), read_(ReadNumberText)
{
    // A pick is the engineer's act: the item's number, whatever was shown.
    connect(this, &TFreeTextCombo::picked, this, [this](int index) {
        const QString item = itemText(index);
        double v = 0;
        // Recording the item makes value() return its number even where the line edit already
        // showed that text. An item that is no number drops the held number, and value() then
        // reads the text.
        if (read_(item, v)) shown_.show(lineEdit(), v, item);
        else shown_.forget();
    });
}

bool TNumberCombo::value(double& v) const
{
    return shown_.held(lineEdit(), v) || read_(currentText(), v);
}

bool CommitNumberEdits(QWidget* form)
{
    // The focused field goes first, and the first refusal stops the loop, so only one message
    // appears. If that field is met again in the loop, its successful commit has just shown the
    // value, so the held check passes and nothing is emitted twice.
    if (auto* e = qobject_cast<TNumberEdit*>(form->focusWidget()); e && !e->commit()) return false;
    for (TNumberEdit* e : form->findChildren<TNumberEdit*>())
        if (e->isVisibleTo(form) && e->isEnabled() && !e->commit()) return false;
    return true;
}

TNumberEdit::TNumberEdit(Kind kind, QWidget* parent) : QLineEdit(parent), kind_(kind)
{
    if (hasSpin()) {
        up_ = MakePart(this, QStringLiteral("up"), QString(), Qt::UpArrow);
        down_ = MakePart(this, QStringLiteral("down"), QString(), Qt::DownArrow);
        connect(up_, &QToolButton::clicked, this, &TNumberEdit::UpClick);
        connect(down_, &QToolButton::clicked, this, &TNumberEdit::DownClick);
    }
    if (hasSpeed()) {
        speed_ = MakePart(this, QStringLiteral("speed"), QStringLiteral("..."), Qt::NoArrow);
        connect(speed_, &QToolButton::clicked, this, &TNumberEdit::buttonClicked);
    }
    layoutParts();
}

// A lone "-" reads 0 only for Kind::Real. Integers must fit in int, so "3000000000" is no number.
bool TNumberEdit::parse(double& v) const
{
    const QString t = text().trimmed();
    if (t.isEmpty() || (kind_ == Kind::Real && t == QLatin1String("-"))) {
        v = 0;
        return true;
    }
    if (isInteger()) {
        bool ok = false;
        const qlonglong n = t.toLongLong(&ok);
        if (!ok || n < INT_MIN || n > INT_MAX) return false;
        v = double(n);
        return true;
    }
    return TryTextToFloat(Std(t), v);
}

bool TNumberEdit::textIsNumber() const
{
    double v;
    return shown_.held(this, v) || parse(v);
}

double TNumberEdit::value() const
{
    double v;
    if (shown_.held(this, v)) return v;
    // A text that is no number falls back to the minimum: "abc" with min_ 2 reads 2.
    return parse(v) ? v : min_;
}

QString TNumberEdit::minMessage() const
{
    return minMessage_.isEmpty() ? QString::fromStdString(RangeLimitLine(true, min_, precision_)) : minMessage_;
}

QString TNumberEdit::maxMessage() const
{
    return maxMessage_.isEmpty() ? QString::fromStdString(RangeLimitLine(false, max_, precision_)) : maxMessage_;
}

double TNumberEdit::CheckValue(double v) const
{
    // Integers clamp whenever the limits differ, reals only when max_ > min_. With the default
    // limits of 0 and 0, neither kind clamps.
    const bool clamps = isInteger() ? max_ != min_ : max_ > min_;
    if (!clamps) return v;
    if (v < min_) return min_;
    if (v > max_) return max_;
    return v;
}

QString TNumberEdit::FormatValue(double v) const
{
    if (isInteger()) return QString::number(RoundToInt(v));
    // Only the precision_ decimals are shown, while shown_ keeps every digit of v.
    return QString::fromStdString(FormatFixed(precision_, v));
}

void TNumberEdit::setValue(double v)
{
    showValue(CheckValue(v));
}

void TNumberEdit::showValue(double v)
{
    shown_.show(this, v, FormatValue(v));
}

void TNumberEdit::refocus()
{
    // The focus is set from the event loop once the current event has been handled, and only if
    // the field is still visible and enabled.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && isEnabled()) setFocus(Qt::OtherFocusReason);
    });
}

bool TNumberEdit::checkText(bool emptyIsNumber, bool held)
{
    double v = 0;
    // With `held`, an untyped text is checked as its full number, so a value shown outside the
    // range is still refused. Steps pass false for both flags, so an empty text is refused.
    const bool number = (held && shown_.held(this, v)) ||
                        (parse(v) && (emptyIsNumber || !text().trimmed().isEmpty()));
    if (!number) {
        ShowNotANumberMessage();
        refocus();
        return false;
    }
    if (v < min_ || v > max_) {
        // Integers report the rounded limits; reals use minMessage() or maxMessage() for the side
        // that was crossed.
        if (isInteger())
            MessageDlg3(Std(QStringLiteral("Wartość spoza zakresu %1 - %2. Popraw !")
                                .arg(RoundToInt(min_))
                                .arg(RoundToInt(max_))),
                        mdWarning, mbOK);
        else
            ShowOutOfRangeMessage(kind_ == Kind::SpinSpeed, Std(v < min_ ? minMessage() : maxMessage()));
        refocus();
        return false;
    }
    return true;
}

bool TNumberEdit::commit()
{
    if (checking_) return false;
    checking_ = true;
    // The destructor clears checking_ on every return path below.
    struct Reset { bool& flag; ~Reset() { flag = false; } } reset{checking_};

    if (!checkText(true, true)) return false;
    // Left with the text it showed: nothing is handed on, the text stays.
    if (double held = 0; shown_.held(this, held)) return true;
    // refused_ is cleared just before the emit, so only a handler of this emit can refuse the
    // value.
    refused_ = false;
    emit exited();
    if (refused_) {
        // The handler could not take the value: the text stays as typed.
        refocus();
        return false;
    }
    // Rewriting through showValue makes the text count as held, so leaving the field again hands
    // nothing on.
    showValue(CheckValue(value()));
    return true;
}

void TNumberEdit::refuseValue()
{
    refused_ = true;
}

bool TNumberEdit::stepAllowed()
{
    if (isReadOnly()) {
        QApplication::beep();
        return false;
    }
    if (checking_) return false;
    checking_ = true;
    struct Reset { bool& flag; ~Reset() { flag = false; } } reset{checking_};
    // A step starts from the number the field shows, never from what a text
    // that is no number (or none) happens to read as.
    if (!checkText(false, false)) return false;
    // Dropping the held number makes value() read the shown text. For example, 1.23456 shown as
    // "1,23" steps from 1.23.
    shown_.forget();
    return true;
}

void TNumberEdit::UpClick()
{
    // readOnly is read before stepAllowed, so a read-only field still emits upClicked, although
    // its value does not change.
    const bool readOnly = isReadOnly();
    if (!stepAllowed()) {
        if (readOnly) emit upClicked();
        return;
    }
    // At the integer maximum the value stays put, and upClicked is still emitted. Reals rely on
    // setValue's clamp, which acts only when max_ > min_.
    if (isInteger()) setValue(std::min(value() + 1, max_));
    else
        setValue(value() + increment_);
    emit upClicked();
}

void TNumberEdit::DownClick()
{
    const bool readOnly = isReadOnly();
    if (!stepAllowed()) {
        if (readOnly) emit downClicked();
        return;
    }
    if (isInteger()) setValue(std::max(value() - 1, min_));
    else
        setValue(value() - increment_);
    emit downClicked();
}

bool TNumberEdit::IsValidChar(QChar c) const
{
    // A minus goes in whatever the range: leaving the field refuses a
    // value below the minimum with its message.
    const bool digit = c.isDigit() && c.unicode() < 128;
    // Only ASCII digits pass, so digits of other scripts are refused. Integers accept no
    // separator.
    const bool valid = isInteger() ? digit || c == QLatin1Char('-')
                                   : digit || c == QLatin1Char('-') || c == QLatin1Char('.') ||
                                         c == QLatin1Char(',') || c == Separator();
    // With the editor disabled, only Kind::Real still accepts typed characters.
    return valid && (editorEnabled_ || kind_ == Kind::Real);
}

void TNumberEdit::keyPressEvent(QKeyEvent* e)
{
    if (hasSpin() && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down)) {
        if (e->key() == Qt::Key_Up) UpClick();
        else DownClick();
        e->accept();
        return;
    }
    // Paste and cut bypass the character filter for non-Real kinds; a pasted text is checked only
    // when the field is left.
    if (kind_ != Kind::Real && (e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut))) {
        if (!editorEnabled_ || isReadOnly()) return;
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (!editorEnabled_ && kind_ != Kind::Real &&
        (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete)) {
        QApplication::beep();
        return;
    }
    const QString t = e->text();
    // Control characters, Ctrl and Alt chords and multi-character texts go to QLineEdit
    // unfiltered, so editing and shortcut keys keep working.
    if (t.size() != 1 || t.at(0).unicode() < 32 || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // A read-only field shows its number; no key changes it.
    if (isReadOnly()) return;
    const QChar c = t.at(0);
    if (!IsValidChar(c)) {
        // Integer fields refuse silently; the others beep.
        if (!isInteger()) QApplication::beep();
        return;
    }
    switch (TypeNumberKey(this, c, true)) {
    case TNumberKey::Typed: return;
    case TNumberKey::Refused: QApplication::beep(); return;
    case TNumberKey::Other: break;
    }
    // Only digits reach this point, since TypeNumberKey has already handled separators and minus.
    insert(QString(c));
}

void TNumberEdit::focusOutEvent(QFocusEvent* e)
{
    // Qt's own handling runs first, and the check follows it.
    QLineEdit::focusOutEvent(e);
    // Leaving the window or opening a menu is no leaving of the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
    commit();
}

QMenu* TNumberEdit::createContextMenu()
{
    // The caller owns the returned menu; contextMenuEvent deletes it after exec().
    if (editorEnabled_ || kind_ == Kind::Real) return createStandardContextMenu();
    auto* menu = new QMenu(this);
    QAction* copyAction = menu->addAction(QStringLiteral("Kopiuj"), this, &QLineEdit::copy);
    copyAction->setEnabled(hasSelectedText());
    menu->addAction(QStringLiteral("Zaznacz wszystko"), this, &QLineEdit::selectAll);
    return menu;
}

void TNumberEdit::contextMenuEvent(QContextMenuEvent* e)
{
    QMenu* menu = createContextMenu();
    menu->exec(e->globalPos());
    delete menu;
}

void TNumberEdit::setUpDownVisible(bool on)
{
    upDownVisible_ = on;
    layoutParts();
}

void TNumberEdit::setSpeedButtonVisible(bool on)
{
    speedButtonVisible_ = on;
    layoutParts();
}

void TNumberEdit::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    layoutParts();
}

QSize TNumberEdit::minimumSizeHint() const
{
    QSize size = QLineEdit::minimumSizeHint();
    const QFontMetrics fm(font());
    int w = fm.horizontalAdvance(text());
    // The formatted limits are measured only when a range is set, so the field is wide enough for
    // either limit.
    if (max_ > min_)
        for (double v : {min_, max_}) w = std::max(w, fm.horizontalAdvance(FormatValue(v)));
    // the text margins hold the parts; the cursor and QLineEdit's own
    // padding of two pixels a side
    const QMargins m = textMargins();
    QStyleOptionFrame opt;
    initStyleOption(&opt);
    const QSize need = style()->sizeFromContents(
        QStyle::CT_LineEdit, &opt, QSize(w + m.left() + m.right() + 4 + fm.horizontalAdvance(QLatin1Char('0')) / 2,
                                         size.height()), this);
    size.setWidth(std::max(size.width(), need.width()));
    return size;
}

QSize TNumberEdit::sizeHint() const
{
    QSize size = QLineEdit::sizeHint();
    size.setWidth(std::max(size.width(), minimumSizeHint().width()));
    return size;
}

void TNumberEdit::layoutParts()
{
    // Parts are placed from the right edge inward, "..." first. For h 23 the up button gets rows 1
    // to 10 and the down button gets the remaining 11.
    const int h = height();
    int right = width() - 1;
    int used = 0;
    if (speed_) {
        speed_->setVisible(speedButtonVisible_);
        if (speedButtonVisible_) {
            right -= kSpeedWidth;
            speed_->setGeometry(right, 1, kSpeedWidth, h - 2);
            used += kSpeedWidth;
        }
    }
    if (up_) {
        const bool show = upDownVisible_;
        up_->setVisible(show);
        down_->setVisible(show);
        if (show) {
            right -= kSpinWidth;
            up_->setGeometry(right, 1, kSpinWidth, (h - 2) / 2);
            down_->setGeometry(right, 1 + (h - 2) / 2, kSpinWidth, h - 2 - (h - 2) / 2);
            used += kSpinWidth;
        }
    }
    // The two extra pixels keep text clear of the parts; with both parts shown, the right margin
    // is 33.
    setTextMargins(0, 0, used ? used + 2 : 0, 0);
}

TRealEdit::TRealEdit(QWidget* parent) : TNumberEdit(Kind::Real, parent)
{
    setText(QStringLiteral("5"));
}

TSpinRealEdit::TSpinRealEdit(QWidget* parent) : TNumberEdit(Kind::Spin, parent)
{
    setText(QStringLiteral("0"));
}

TSpeedRealEdit::TSpeedRealEdit(QWidget* parent) : TNumberEdit(Kind::Speed, parent)
{
    setText(QStringLiteral("0"));
}

TSpinSpeedRealEdit::TSpinSpeedRealEdit(QWidget* parent) : TNumberEdit(Kind::SpinSpeed, parent)
{
    // This kind steps by whole units, where the other kinds keep the default increment of 0.1.
    setIncrement(1.0);
    setText(QStringLiteral("0"));
}

TIntegerSpinEdit::TIntegerSpinEdit(QWidget* parent) : TNumberEdit(Kind::Integer, parent)
{
    setText(QStringLiteral("0"));
}

} // namespace orv
