/*
 * Connects the "..." buttons of the six J edits and the four modulus combos to the current element
 * held by the session. J2 and J5 open the slab library with a call block built from a copy of the
 * element. J3, J4, J6 and J7 open the slab dialog on a copy of their slab record. The combos read
 * a number or a class text and are checked and stored when left, through focus-out or a list
 * choice, with leaving_ keeping one leave from starting another. remembered_ carries the library's
 * first two block values from one call to the next.
 */
#include "mainwindow/JointSlabs.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

#include "components/Realedit.h"
#include "core/MyUtils.h"
#include "core/ProjectSession.h"
#include "core/ZunSlabs.h"
#include "dialogs/ZunSlabDlg.h"
#include "platform/MakerLibrary.h"
#include "platform/SlabLibrary.h"

namespace orv {
namespace {

// The member number of each modulus combo by its place in E_: E_[0] is E3, E_[1] is E4, E_[2] is
// E6 and E_[3] is E7.
constexpr int kModulusMembers[4] = {3, 4, 6, 7};

} // namespace

TJointSlabs::TJointSlabs(ProjectSession& session, QWidget* owner, TNumberEdit* const (&J)[6],
                         TNumberCombo* const (&E)[4])
    : QObject(owner), session_(session), owner_(owner)
{
    std::copy(std::begin(J), std::end(J), J_);
    std::copy(std::begin(E), std::end(E), E_);
    // The library's start values are in the first slab block of a new element.
    const TCalcInput& in = session_.current().Input;
    // Read once, from the element current at construction; after that only a library call the
    // session accepted replaces them.
    remembered_[0] = in.SlabData[0][0];
    remembered_[1] = in.SlabData[0][1];

    for (int k = 0; k < 6; ++k) {
        // J_[0] belongs to J2 and J_[5] to J7, so J_[member - 2] finds the edit again when stored
        // is emitted.
        const int member = k + 2;
        if (auto* speed = J_[k]->findChild<QToolButton*>(QStringLiteral("speed"))) speed->setEnabled(true);
        connect(J_[k], &TNumberEdit::buttonClicked, this, [this, member] {
            // The guard runs before any dialog; when it returns false nothing opens.
            if (guard_ && !guard_()) return;
            if (member == 2 || member == 5) J2ButtonClick(member);
            else J3ButtonClick(member);
        });
    }
    for (TNumberCombo* combo : E_) {
        // A number, or a concrete class read as its modulus.
        combo->setReader([](const QString& text, double& v) {
            const std::string t = text.trimmed().toStdString();
            // Text refused by CheckSlabModulusText returns false without setting v.
            if (!CheckSlabModulusText(t)) return false;
            v = SlabModulusValue(t);
            return true;
        });
        combo->setEnabled(true);
        combo->installEventFilter(this);
        // A class chosen from the list is replaced by its modulus at once.
        connect(combo, &QComboBox::activated, this, [this, combo] { leaveModulus(combo); });
    }
    // The default slab dialog, parented to the owner's window; setSlabDialog replaces it.
    slabDialog_ = [this](TSlabRecord& record, int slab) { return ShowSlabDlg(owner_->window(), record, slab); };
}

void TJointSlabs::J2ButtonClick(int member)
{
    TCalcInput copy = session_.current().Input;
    TSlabLibraryCall call;
    call.b = copy.l;
    const f64* block = JointSlabBlock(copy, member);
    std::copy(block, block + 20, call.block.begin());
    // The first two block values come from the last accepted call, not from this element's block,
    // so the library dialog reopens with its previous settings.
    call.block[0] = remembered_[0];
    call.block[1] = remembered_[1];
    call.flag = copy.Reserved17;
    // Missing reports the library path and Cancelled returns; in both cases the element and
    // remembered_ stay as they were.
    switch (ShowSlabLibraryDialog(owner_->window(), call)) {
    case TSlabLibraryResult::Missing:
        ShowLibraryNotFound(SlabLibraryPath());
        return;
    case TSlabLibraryResult::Cancelled:
        return;
    case TSlabLibraryResult::Confirmed:
        break;
    }
    const ProjectSession::TStore outcome = session_.storeEdit([&](TProjectElement& e) {
        std::copy(call.block.begin(), call.block.end(), JointSlabBlock(e.Input, member));
        e.Input.Reserved17 = call.flag;
        StoreJointJ(e.Input, member, call.J);
    });
    // The settings are kept only when the session did not refuse the store.
    if (outcome != ProjectSession::TStore::Refused) {
        remembered_[0] = call.block[0];
        remembered_[1] = call.block[1];
    }
    emit stored(J_[member - 2]);
}

void TJointSlabs::J3ButtonClick(int member)
{
    TCalcInput copy = session_.current().Input;
    TSlabRecord* record = JointSlabRecord(copy, member);
    // A member without a slab record returns here without a dialog.
    if (!record) return;
    TSlabRecord edited = *record;
    // The dialog edits a copy; when it answers false the element is untouched.
    if (!slabDialog_(edited, member)) return;
    session_.storeEdit([&](TProjectElement& e) {
        *JointSlabRecord(e.Input, member) = edited;
        StoreJointJ(e.Input, member, edited.J);
    });
    emit stored(J_[member - 2]);
}

bool TJointSlabs::isModulusCombo(const QObject* w) const
{
    return std::find(std::begin(E_), std::end(E_), w) != std::end(E_);
}

int TJointSlabs::memberOf(const QComboBox* combo) const
{
    for (int k = 0; k < 4; ++k)
        if (E_[k] == combo) return kModulusMembers[k];
    return 0;
}

bool TJointSlabs::leaveModulus(TNumberCombo* combo)
{
    // A nested call while a leave is running answers true and does nothing.
    if (leaving_) return true;
    leaving_ = true;
    double E = 0;
    if (!combo->value(E)) {
        leaving_ = false;
        // The focus is put back on the next turn of the event loop, after the focus change now
        // under way, and only while the combo can take it.
        QTimer::singleShot(0, combo, [combo] {
            if (combo->isVisible() && combo->isEnabled()) combo->setFocus(Qt::OtherFocusReason);
        });
        return false;
    }
    // Clearing the list choice lets a chosen class text give way to its modulus, shown with one
    // decimal.
    combo->setCurrentIndex(-1);
    combo->showNumber(E, QString::fromStdString(FormatFixed(1, E)));
    // The modulus held, left with the text it showed, is no change.
    const TCalcInput& in = session_.current().Input;
    const double held[4] = {in.E3, in.E4, in.E6, in.E7};
    // Exact comparison with the modulus held in the same place as the combo in E_; an equal value
    // stores nothing and emits no stored.
    if (held[std::find(std::begin(E_), std::end(E_), combo) - std::begin(E_)] == E) {
        leaving_ = false;
        return true;
    }
    const int member = memberOf(combo);
    session_.storeEdit([&](TProjectElement& e) { StoreSlabModulus(e.Input, member, E); });
    leaving_ = false;
    emit stored(combo);
    return true;
}

bool TJointSlabs::eventFilter(QObject* watched, QEvent* event)
{
    auto* combo = qobject_cast<TNumberCombo*>(watched);
    if (!combo || !isModulusCombo(combo)) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QString t = k->text();
        // Only single printable characters typed without Ctrl or Alt are filtered here; other keys
        // pass on.
        if (t.size() == 1 && t.at(0).isPrint() && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Digits and one decimal separator.
            const QChar c = t.at(0);
            // ASCII digits reach the combo as usual; any other printable key goes to TypeNumberKey
            // and is consumed.
            if (c.isDigit() && c.unicode() < 128) return false;
            TypeNumberKey(combo->lineEdit(), c, false);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Losing the focus to another window or to a popup, such as the combo's own list, is not a
        // leave.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) leaveModulus(combo);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace orv
