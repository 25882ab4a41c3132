// The numeric edits of the input forms: a line edit that filters the keys
// typed, steps with the arrow keys and its spin part, opens a table through
// its "..." part, checks the value against its range when the focus leaves
// and rewrites the text with a fixed number of decimals.
//   TRealEdit           real number, no parts, no stepping
//   TSpinRealEdit       real number with a spin part (step 0.1)
//   TSpeedRealEdit      real number with a "..." button
//   TSpinSpeedRealEdit  real number with both (step 1.0)
//   TIntegerSpinEdit    integer with a spin part
// The forms read and write through value()/setValue() and store on
// exited(), which is raised only for a valid value in range that the user
// typed: a field left with the text it showed hands nothing on.
#pragma once

#include <QLineEdit>
#include <QString>

#include <functional>

#include "components/FreeTextCombo.h"

class QMenu;
class QToolButton;

namespace orv {

// A number shown in a line edit with fewer digits than it holds. While the
// text stands as shown (nothing typed since: QLineEdit::isModified() false),
// the number is the one shown, every digit of it; once the user types, the
// text is the number.
class TShownNumber {
public:
    // Shows `text` for v; a text already standing untyped is not set again.
    void show(QLineEdit* edit, double v, const QString& text);
    // The number behind the text, while the text stands as shown.
    bool held(const QLineEdit* edit, double& v) const;
    // The text alone is the number from now on.
    void forget() { shown_ = false; }

private:
    bool shown_ = false;
    double number_ = 0;
    QString text_;
};

// The number of a text typed into a list or a grid cell: "," or "." as the
// separator, blanks around it ignored, an empty text 0; false for a text
// that is no number.
bool ReadNumberText(const QString& text, double& v);

// An editable list of numbers (f_b, gamma_f, a slab's modulus): its text
// follows the rule above, so a number shown with fewer digits than it holds
// is read back whole until the user types; an item picked from the list is
// the item's number, also where its text is the one shown.
class TNumberCombo : public TFreeTextCombo {
    Q_OBJECT
public:
    // Reads a text typed or picked; false when it is no number.
    using Reader = std::function<bool(const QString& text, double& v)>;

    explicit TNumberCombo(QWidget* parent = nullptr);
    void showNumber(double v, const QString& text) { shown_.show(lineEdit(), v, text); }
    // By default a number with either separator, an empty text 0.
    void setReader(Reader read) { read_ = std::move(read); }
    // The number shown while its text stands as shown, else the number of
    // the text typed or the item picked; false when that is no number.
    bool value(double& v) const;

private:
    TShownNumber shown_;
    Reader read_;
};

// The check of confirming a form: the number field being typed in first,
// then every other one shown and enabled, each as TNumberEdit::commit()
// checks it, so that a value shown untouched outside its range is refused
// with its message and the focus goes to it. True when every field stands.
bool CommitNumberEdits(QWidget* form);

class TNumberEdit : public QLineEdit {
    Q_OBJECT
public:
    double minValue() const { return min_; }
    double maxValue() const { return max_; }
    void setMinValue(double v) { min_ = v; }
    void setMaxValue(double v) { max_ = v; }
    void setRange(double lo, double hi) { min_ = lo; max_ = hi; }
    // The second lines of the range message; unset, they give the limit
    // ("Wartość minimalna: 10,0") with the field's decimals.
    QString minMessage() const;
    QString maxMessage() const;
    void setMinMessage(const QString& s) { minMessage_ = s; }
    void setMaxMessage(const QString& s) { maxMessage_ = s; }
    int precision() const { return precision_; }
    void setPrecision(int p) { precision_ = p; }
    double increment() const { return increment_; }
    void setIncrement(double v) { increment_ = v; }
    bool editorEnabled() const { return editorEnabled_; }
    void setEditorEnabled(bool on) { editorEnabled_ = on; }

    // The number shown, every digit of it, while its text stands untyped;
    // otherwise the number of the text: empty reads 0, a text that is no
    // number reads as the minimum. Writing clamps to the range (when
    // max > min); showValue() shows v as it is, in range or not.
    double value() const;
    void setValue(double v);
    void showValue(double v);
    // True when value() reads a number (a text that is empty counts).
    bool textIsNumber() const;

    double CheckValue(double v) const;
    QString FormatValue(double v) const;

    // The check of leaving the field, callable before a command acts on the
    // data: a text that is no number or a value out of range is refused with
    // the message and the focus kept, also a value left untyped; a typed
    // value is handed on by exited() and the text rewritten. True when the
    // value was taken or left as it stood.
    bool commit();
    // Called by a handler of exited() that cannot take the value: leaving is
    // refused (commit() false), the text stays and the focus comes back.
    void refuseValue();

    // One step, as the spin part and the arrow keys do. The text is checked
    // first as leaving checks it (an empty text is no number here): a
    // refused text is not stepped and nothing is raised.
    void UpClick();
    void DownClick();

    // The context menu: the standard one, or where the editor is disabled
    // one that cannot change the text (copy and select all only).
    QMenu* createContextMenu();

    // Wide enough for the text and for the range's limits at the field's
    // decimals, beside the spin and button parts, so no value is shown cut.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    bool upDownVisible() const { return upDownVisible_; }
    bool speedButtonVisible() const { return speedButtonVisible_; }
    void setUpDownVisible(bool on);
    void setSpeedButtonVisible(bool on);

signals:
    void exited();
    void upClicked();
    void downClicked();
    void buttonClicked();

protected:
    enum class Kind { Real, Spin, Speed, SpinSpeed, Integer };
    TNumberEdit(Kind kind, QWidget* parent);

    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    bool IsValidChar(QChar c) const;
    bool hasSpin() const { return kind_ == Kind::Spin || kind_ == Kind::SpinSpeed || kind_ == Kind::Integer; }
    bool hasSpeed() const { return kind_ == Kind::Speed || kind_ == Kind::SpinSpeed; }
    bool isInteger() const { return kind_ == Kind::Integer; }
    bool parse(double& v) const;
    void refocus();
    // The check of leaving: a text that is no number or a value out of range
    // is refused with its message and the focus kept. `held`: an untyped
    // text is checked as the number it shows.
    bool checkText(bool emptyIsNumber, bool held);
    bool stepAllowed();
    void layoutParts();

    Kind kind_;
    double min_ = 0, max_ = 0;
    QString minMessage_, maxMessage_;
    int precision_ = 2;
    double increment_ = 0.1;
    bool editorEnabled_ = true;
    bool upDownVisible_ = true;
    bool speedButtonVisible_ = true;
    bool checking_ = false;
    bool refused_ = false;
    TShownNumber shown_;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    QToolButton* speed_ = nullptr;
};

class TRealEdit : public TNumberEdit {
    Q_OBJECT
public:
    explicit TRealEdit(QWidget* parent = nullptr);
};

class TSpinRealEdit : public TNumberEdit {
    Q_OBJECT
public:
    explicit TSpinRealEdit(QWidget* parent = nullptr);
};

class TSpeedRealEdit : public TNumberEdit {
    Q_OBJECT
public:
    explicit TSpeedRealEdit(QWidget* parent = nullptr);
};

class TSpinSpeedRealEdit : public TNumberEdit {
    Q_OBJECT
public:
    explicit TSpinSpeedRealEdit(QWidget* parent = nullptr);
};

class TIntegerSpinEdit : public TNumberEdit {
    Q_OBJECT
public:
    explicit TIntegerSpinEdit(QWidget* parent = nullptr);
    int intValue() const { return static_cast<int>(value()); }
};

// The message of a text that is no number, the same in every form.
void ShowNotANumberMessage();

// A key typed into the line edit of a number: "." and "," both go in as the
// locale's decimal separator, "-" goes in where `minus` allows it (Typed);
// a second separator or minus is refused (Refused). Only the text the key
// leaves standing counts: a selection is replaced. Any other key is Other.
enum class TNumberKey { Other, Typed, Refused };
TNumberKey TypeNumberKey(QLineEdit* edit, QChar c, bool minus);

} // namespace orv
