#include "components/FreeTextCombo.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace orv {
namespace {

// The line edit of the box: it knows while its text is being finished, by
// the focus leaving or by Enter, which is when QComboBox selects an item of
// the same text and raises activated() though nothing was picked.
class TFinishingEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    bool finishing() const { return finishing_; }

protected:
    void focusOutEvent(QFocusEvent* e) override
    {
        const QScopedValueRollback finishing(finishing_, true);
        QLineEdit::focusOutEvent(e);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        const QScopedValueRollback finishing(finishing_, true);
        QLineEdit::keyPressEvent(e);
    }

private:
    bool finishing_ = false;
};

} // namespace

TFreeTextCombo::TFreeTextCombo(QWidget* parent) : QComboBox(parent)
{
    // The style is asked, as setEditable() asks it, while the box is not
    // editable yet.
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    scrollingList_ = style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, this);
    auto* edit = new TFinishingEdit(this);
    edit->setPalette(palette());
    // A line edit with a completer of its own gets no default one over the
    // items; setCompleter(nullptr) then takes its own away.
    edit->setCompleter(new QCompleter(edit));
    setLineEdit(edit);
    setCompleter(nullptr);
    setInsertPolicy(QComboBox::NoInsert);
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    connect(this, &QComboBox::activated, this, [this, edit](int index) {
        if (!edit->finishing()) emit picked(index);
    });
}

void TFreeTextCombo::showPopup()
{
    if (scrollingList_) {
        view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        scrollingList_ = false;
    }
    QComboBox::showPopup();
}

} // namespace orv
