/*
 * Edits the name, design case and description of a project element in a modal dialog. setData
 * loads a copy of the caller's data into the widgets, and the hidden combo takes the names already
 * in use. On OK, BitBtn7Click checks the entered name against those names and refuses an empty
 * one. It then writes the name, the joined description and the case index into the copy and
 * accepts. ShowAddPosDlg copies the data back only when the dialog is accepted.
 */
#include "dialogs/AddPoz.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/DialogButtons.h"
#include "components/DialogRunner.h"
#include "core/MessageService.h"

namespace orv {

TAddPosDlg::TAddPosDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AddPosDlg"));
    setWindowTitle(QStringLiteral("Nowy element"));

    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("Name1"));
    // The stored name holds 255 characters.
    name_->setMaxLength(255);
    cases_ = new QComboBox;
    cases_->setObjectName(QStringLiteral("tryb1"));
    memo_ = new QPlainTextEdit;
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setTabChangesFocus(true);
    // Parented to the dialog because it is never added to a layout; it only holds the taken names
    // for the duplicate check.
    taken_ = new QComboBox(this);
    taken_->setObjectName(QStringLiteral("ComboBox1"));
    taken_->hide();

    const TDialogButtons buttons = CreateDialogButtons(*this, {"BitBtn7", "BitBtn8"}, [this] { BitBtn7Click(); });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Nazwa"), name_);
    form->addRow(QStringLiteral("Opcja obliczeń"), cases_);
    form->addRow(QStringLiteral("Opis"), memo_);
    auto* v = new QVBoxLayout(this);
    v->addLayout(form);
    v->addWidget(buttons.box);
    resize(420, 260);
}

void TAddPosDlg::setData(const TElementNameData& data)
{
    data_ = data;
    setWindowTitle(data.mode == 1 ? QStringLiteral("Nowy element") : QStringLiteral("Edytuj istniejący element"));
    name_->setText(data.name);
    cases_->clear();
    cases_->addItems(data.cases);
    // -1: a case the program does not know, shown as none
    cases_->setCurrentIndex(data.caseIndex >= -1 && data.caseIndex < cases_->count() ? data.caseIndex : 0);
    cases_->setEnabled(data.caseEnabled);
    // The stored description uses CR LF while the memo uses LF; JoinDescription restores CR LF on
    // OK.
    memo_->setPlainText(QString(data.description).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    taken_->clear();
    taken_->addItems(data.takenNames);
    name_->setFocus();
}

QString TAddPosDlg::JoinDescription(const QStringList& lines)
{
    QString out = lines.value(0);
    for (qsizetype i = 1; i < lines.size(); ++i)
        if (!lines[i].isEmpty()) out += QStringLiteral("\r\n") + lines[i];
    return out;
}

void TAddPosDlg::BitBtn7Click()
{
    const QString name = name_->text();
    for (int i = 0; i < taken_->count(); ++i) {
        // Letter case is ignored, so "Sciana" is refused when "SCIANA" is taken.
        if (taken_->itemText(i).compare(name, Qt::CaseInsensitive) == 0) {
            ShowMessageDialog("Wprowadzona nazwa już istnieje!", "Proszę wprowadzić inna nazwę.", mdError, mbOK);
            name_->setFocus();
            return;
        }
    }
    if (name.isEmpty()) {
        ShowMessageDialog("Nie wprowadzono żadnej nazwy!", "Proszę wprowadzić jakąś nazwę.", mdError, mbOK);
        name_->setFocus();
        return;
    }
    data_.name = name;
    // Empty lines after the first are dropped, so the memo text "a\n\nb" is stored as "a\r\nb".
    data_.description = JoinDescription(memo_->toPlainText().split(QLatin1Char('\n')));
    data_.caseIndex = cases_->currentIndex();
    accept();
}

void TAddPosDlg::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next control (the memo keeps it for its lines);
    // on a button it presses the button.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
        else focusNextChild();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool ShowAddPosDlg(TElementNameData& data, QWidget* parent)
{
    TAddPosDlg dialog(parent);
    dialog.setData(data);
    if (RunModal(dialog) != QDialog::Accepted) return false;
    // Cancel leaves the caller's data untouched.
    data = dialog.data();
    return true;
}

} // namespace orv
