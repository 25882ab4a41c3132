/*
 * A number combo that checks its entry when it is left. take parses the text, refuses bad or
 * out-of-range values with a message and takes the focus back. The checking_ flag stops left()
 * from being emitted while that message draws the focus away.
 */
#include "dialogs/StrengthCombo.h"

#include <QFocusEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "components/DialogKeys.h"
#include "core/MessageService.h"
#include "core/MyUtils.h"

namespace orv {

TStrengthCombo::TStrengthCombo(QWidget* parent) : TNumberCombo(parent)
{
    setObjectName(QStringLiteral("fb1"));
    InstallDecimalKeyFilter(this);
    // Picking from the list counts as leaving, except while take is showing a refusal.
    connect(this, &QComboBox::activated, this, [this] {
        if (!checking_) emit left();
    });
}

// Signals are blocked while the items change. Setting index -1 and putting the old text back keeps
// what was typed instead of selecting the first value.
void TStrengthCombo::setValues(const std::vector<std::string>& values)
{
    const QString text = currentText();
    const QSignalBlocker block(this);
    clear();
    for (const std::string& v : values) addItem(QString::fromStdString(v));
    setCurrentIndex(-1);
    setEditText(text);
}

void TStrengthCombo::setValue(double v)
{
    showNumber(v, QString::fromStdString(FormatFixed(1, v)));
}

void ShowStrengthAboveLimit(double limit)
{
    ShowOutOfRangeMessage(true, RangeLimitLine(false, limit, 1));
}

bool TStrengthCombo::take(double& v, bool positive, double limit)
{
    checking_ = true;
    // The destructor clears checking_ on every return path out of take.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{checking_};
    double value = 0;
    const char* refusal = nullptr;
    // The checks run in a fixed order: parse error, then the sign (only with positive), then the
    // limit. For example, with limit 75, 80 is refused as above the limit.
    if (!TNumberCombo::value(value)) refusal = "Błąd w zapisie! ";
    if (!refusal && positive && !(value > 0)) refusal = "Wartość musi być większa od 0.";
    const bool above = !refusal && value > limit;
    if (refusal || above) {
        if (above) ShowStrengthAboveLimit(limit);
        else ShowMessageDialog("Popraw!", refusal, mdError, mbOK);
        // The refocus is deferred to the event loop so it happens after the message box has closed
        // and returned the focus.
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        return false;
    }
    v = value;
    setValue(v);
    return true;
}

void TStrengthCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Losing focus to another window or to a popup, such as the list dropping down, does not count
    // as leaving.
    if (!checking_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit left();
}

} // namespace orv
