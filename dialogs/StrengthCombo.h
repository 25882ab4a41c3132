// The editable list of normalised unit strengths f_b [MPa] of the masonry
// dialogs: digits and one decimal separator only, checked whenever it is
// left (by the focus or a choice from the list). A refused text is reported
// and the focus comes back.
#pragma once

#include "components/Realedit.h"

#include <string>
#include <vector>

namespace orv {

class TStrengthCombo : public TNumberCombo {
    Q_OBJECT
public:
    explicit TStrengthCombo(QWidget* parent = nullptr);

    // The values offered; the typed text stays.
    void setValues(const std::vector<std::string>& values);
    // Shows v with one decimal.
    void setValue(double v);

    // The list's value (TNumberCombo::value()), shown again with one
    // decimal. A text that is no number, with `positive` a value not above
    // 0, or a value above `limit` is refused with the focus kept: false.
    bool take(double& v, bool positive, double limit);

signals:
    // The box was left; not raised while its own refusal is on screen.
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool checking_ = false;
};

// The refusal of an f_b above the largest its unit kind and mortar allow:
// "Wartość spoza zakresu." over "Wartość maksymalna: 75,0".
void ShowStrengthAboveLimit(double limit);

} // namespace orv
