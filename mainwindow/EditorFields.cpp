// The controls of the editor's field table: a numeric edit a numeric
// field, and the lists, boxes and buttons of the choice fields, each
// storing through the table's own routine.
#include "mainwindow/ElementEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QToolButton>

#include "components/MathLabel.h"
#include "components/Realedit.h"
#include "core/ZunEditor.h"
#include "mainwindow/EditorLayout.h"
#include "mainwindow/LoadTableButtons.h"

namespace orv {

using namespace editorui;

// Builds one number edit for each entry of NumericFields(), of the class that the field's cls
// names, and records it with its field in numeric_, where edit() later finds it by name. The edits
// get no parent here: numberRow and the joint grid place them. An increment is set only for a step
// above zero; otherwise the edit keeps its own.
void TElementEditor::createNumericEdits()
{
    for (const TNumericField& f : NumericFields()) {
        TNumberEdit* e = nullptr;
        switch (f.cls) {
        case TEditClass::Spin: e = new TSpinRealEdit; break;
        case TEditClass::Speed: e = new TSpeedRealEdit; break;
        case TEditClass::SpinSpeed: e = new TSpinSpeedRealEdit; break;
        }
        e->setObjectName(QString::fromLatin1(f.name));
        e->setRange(f.min, f.max);
        if (f.step > 0) e->setIncrement(f.step);
        e->setPrecision(f.decimals);
        // The "..." parts: load tables of the load fields, the moduli E2
        // and E5 from the modulus dialog, the slabs' from their group and
        // the moments from theirs (connectMomentButtons).
        const bool modulus = qstrcmp(f.name, "E2") == 0 || qstrcmp(f.name, "E5") == 0;
        const bool loadTable = HasLoadTableButton(f.name);
        // Every edit class may carry a "speed" tool button; it is enabled only for E2, E5 and the
        // fields with a load table, and the rest keep it disabled. An edit without such a child is
        // left alone.
        if (auto* speed = e->findChild<QToolButton*>(QStringLiteral("speed")))
            speed->setEnabled(modulus || loadTable);
        if (loadTable) {
            const char* name = f.name;
            connect(e, &TNumberEdit::buttonClicked, this, [this, name] { loadTableButton(name); });
        }
        if (modulus) {
            // Only "E2" and "E5" reach here, so the second character tells them apart: "E5" gives
            // below = true, "E2" gives false.
            const bool below = f.name[1] == '5';
            connect(e, &TNumberEdit::buttonClicked, this, [this, below] { modulusButton(below); });
        }
        // The up and down clicks go to numberLeft just as leaving the edit does, so a spin step is
        // handled at once rather than waiting for the focus to move.
        const NumericControl c{e, &f};
        connect(e, &TNumberEdit::exited, this, [this, c] { numberLeft(c); });
        connect(e, &TNumberEdit::upClicked, this, [this, c] { numberLeft(c); });
        connect(e, &TNumberEdit::downClicked, this, [this, c] { numberLeft(c); });
        numeric_.push_back(c);
    }
}

// A linear search by field name; it gives nullptr for a name with no numeric field, or before
// createNumericEdits has run.
TNumberEdit* TElementEditor::edit(const char* name) const
{
    for (const NumericControl& c : numeric_)
        if (qstrcmp(c.field->name, name) == 0) return c.edit;
    return nullptr;
}

QWidget* TElementEditor::numberRow(const char* name, const QString& caption)
{
    TNumberEdit* e = edit(name);
    // Each edit goes into one row only: the first call puts it under the row's layout, so a second
    // numberRow for the same name would fail this assertion.
    Q_ASSERT(e && !e->parentWidget());
    auto* row = new QWidget;
    row->setObjectName(QString::fromLatin1(name) + QStringLiteral("Row"));
    QHBoxLayout* h = Line(row);
    auto* label = new TMathLabel(caption, row);
    label->setObjectName(QString::fromLatin1(name) + QStringLiteral("Label"));
    label->setMinimumWidth(kCaptionWidth);
    h->addWidget(label);
    e->setFixedWidth(kEditWidth);
    h->addWidget(e);
    h->addStretch(1);
    return row;
}

// Like numberRow but for any widget and without object names; the field takes stretch 1, so it
// fills the row past the caption.
QWidget* TElementEditor::labelled(const QString& caption, QWidget* field)
{
    auto* row = new QWidget;
    QHBoxLayout* h = Line(row);
    auto* label = new TMathLabel(caption, row);
    label->setMinimumWidth(kCaptionWidth);
    h->addWidget(label);
    h->addWidget(field, 1);
    return row;
}

QComboBox* TElementEditor::choiceCombo(const char* name, const QStringList& items)
{
    const TChoiceField* f = FindChoiceField(name);
    // The list must have one item per value of the field, so that the combo index and the stored
    // choice are the same number.
    Q_ASSERT(f && f->count == items.size());
    auto* combo = new QComboBox;
    combo->setObjectName(QString::fromLatin1(name));
    combo->addItems(items);
    // activated is emitted only by the user's choice, so SetComboIndex in the show routine below
    // does not store anything back.
    connect(combo, &QComboBox::activated, this,
            [this, f](int index) { store([=](TCalcInput& in) { StoreChoice(in, *f, index); }); });
    shows_.push_back([combo, f](const TCalcInput& in) { SetComboIndex(combo, ReadChoice(in, *f)); });
    return combo;
}

QCheckBox* TElementEditor::choiceCheck(const char* name, const QString& text)
{
    const TChoiceField* f = FindChoiceField(name);
    Q_ASSERT(f && f->count == 2);
    auto* box = new QCheckBox(text);
    box->setObjectName(QString::fromLatin1(name));
    connect(box, &QCheckBox::clicked, this,
            [this, f](bool checked) { store([=](TCalcInput& in) { StoreChoice(in, *f, checked ? 1 : 0); }); });
    shows_.push_back([box, f](const TCalcInput& in) { box->setChecked(ReadChoice(in, *f) != 0); });
    return box;
}

QRadioButton* TElementEditor::choiceRadio(const char* field, const char* name, const QString& text, int value)
{
    const TChoiceField* f = FindChoiceField(field);
    Q_ASSERT(f && value < f->count);
    auto* radio = new QRadioButton(text);
    radio->setObjectName(QString::fromLatin1(name));
    // Only the button being checked stores its value; the button of the same group that is
    // unchecked at the same time stores nothing.
    connect(radio, &QRadioButton::clicked, this, [this, f, value](bool checked) {
        if (checked) store([=](TCalcInput& in) { StoreChoice(in, *f, value); });
    });
    shows_.push_back([radio, f, value](const TCalcInput& in) {
        int v = ReadChoice(in, *f);
        // A two-state byte: anything but 0 is the set state.
        if (f->count == 2 && v != 0) v = 1;
        SetButtonState(radio, v == value);
    });
    return radio;
}

// No item list is filled here; the caller adds the items.
TNumberCombo* TElementEditor::numberCombo(const char* name)
{
    // The text is the user's number, not completed to an item.
    auto* combo = new TNumberCombo;
    combo->setObjectName(QString::fromLatin1(name));
    combo->setFixedWidth(kEditWidth);
    // An item chosen from the list is taken at once.
    connect(combo, &QComboBox::activated, this, [this, combo] { leaveNumberCombo(combo); });
    return combo;
}

} // namespace orv
