/*
 * Builds and runs the editor of one masonry unit: a name field, a material list whose choice
 * rebuilds the group list, an f_b list filled for the unit's kind, a category and a unit weight,
 * plus four labels with the hole and web requirements for the chosen material and group. setData
 * loads a row into the controls. A material change rebuilds the groups and then, through
 * groupChanged, the requirement texts and the f_b list, so these follow the current material and
 * group. accept checks the name, f_b and the weight in that order and only then replaces the
 * stored row. The unit-weight table behind the "..." button keeps its rows and places in one
 * static object shared by every instance.
 */
#include "dialogs/ZunNewElement.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "components/DialogKeys.h"
#include "components/MathLabel.h"
#include "components/Realedit.h"
#include "core/MessageService.h"
#include "core/MyUtils.h"
#include "core/ZunMaterials.h"
#include "dialogs/StrengthCombo.h"
#include "platform/NomLib.h"

namespace orv {
namespace {

// One caption per material index, in the order the material combo and Requirements use them; the
// array size ties the list to MasonryMaterialCount.
const char* const kMaterials[MasonryMaterialCount] = {
    "ceramika", "silikat", "beton kruszywowy", "autoklawizowany beton komórkowy", "kamień sztuczny",
    "kamień naturalny"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// What the code requires of the holes and webs of a unit of the group
// (index 0..3) of material 0..2; "n/d" for the other materials.
QStringList Requirements(int material, int group)
{
    // The 12.5 percent limit written with one decimal, used by group 0 and by the grip holes of
    // ceramic units.
    const std::string F = FormatFixed(1, 12.5);
    const std::string none = "nie ma wymagań";
    const std::string verticalHoles = "drążenia pionowe, każdy z otworów (bez chwytowych) <= ";
    // Only ceramic, silicate and aggregate concrete have requirements; any other index, a negative
    // one too, gets four "n/d" texts.
    if (material > mmAggregateConcrete || material < 0) return {"n/d", "n/d", "n/d", "n/d"};
    // Group 0 is the same for all three materials: limits on hole volume and no web requirements.
    if (group == 0) return {"=<25% objętości brutto", Q("=<" + F + "% objętości brutto"), Q(none), Q(none)};
    const std::string ceramicHoles =
        verticalHoles + "2% objętości brutto, otwory chwytowe łącznie do " + F + "% objętości brutto";
    const std::string concreteHoles =
        verticalHoles + "30% objętości brutto, otwory chwytowe łącznie do 30% objętości brutto";
    const char* horizontal = "drążenia poziome, każdy z otworów <= 30 % objętości brutto";
    // For ceramic, groups 1 and 2 differ only in hole volume and web thickness; group 3 and any
    // higher index take the horizontal-hole row.
    if (material == mmCeramic) {
        switch (group) {
        case 1: return {"drążenia pionowe >25; <=55% objętości brutto", Q(ceramicHoles),
                        "węwnętrzna >= 5 mm, zewnętrzna >= 8 mm", ">= 16% szerokości brutto"};
        case 2: return {"drążenia pionowe >25; <=70% objętości brutto", Q(ceramicHoles),
                        "węwnętrzna >= 3 mm, zewnętrzna >= 6 mm", ">= 12% szerokości brutto"};
        default: return {"drążenia poziome >25; <=70 % objętości brutto", horizontal,
                         "węwnętrzna >= 5 mm, zewnętrzna >= 6 mm", ">= 12% szerokości brutto"};
        }
    }
    // Silicate has a single row for every group from 1 up.
    if (material == mmSilicate)
        return {"drążenia pionowe >25; <=55% objętości brutto",
                Q(verticalHoles + "15% objętości brutto, otwory chwytowe łącznie do 30% objętości brutto"),
                "węwnętrzna >= 5 mm, zewnętrzna >= 10 mm", ">= 20% szerokości brutto"};
    // Only aggregate concrete is left here; group 3 and above mean horizontal holes.
    switch (group) {
    case 1: return {"drążenia pionowe >25; <=60% objętości brutto", Q(concreteHoles),
                    "węwnętrzna >= 15 mm, zewnętrzna >= 18 mm", ">= 18% szerokości brutto"};
    case 2: return {"drążenia pionowe >25; <=70% objętości brutto", Q(concreteHoles),
                    "węwnętrzna >= 15 mm, zewnętrzna >= 15 mm", ">= 15% szerokości brutto"};
    default: return {"drążenia poziome >25; <=50 % objętości brutto", horizontal,
                     "węwnętrzna >= 20 mm, zewnętrzna >= 20 mm", ">= 45% szerokości brutto"};
    }
}

// Error box with an OK button only; every caller returns right after it, so the dialog stays open.
void Refuse(const char* headline, const char* text) { ShowMessageDialog(headline, text, mdError, mbOK); }

// The wall unit-weight table of the editor: its rows and dialog places,
// kept from one use of the editor to the next while the program runs.
struct TWallTable {
    // Row text of the table, handed to the table dialog and stored back only when that dialog is
    // confirmed.
    std::string rows;
    // Dialog places, {-1, -1} until the table dialog first gives them values.
    TPoint places[2] = {{-1, -1}, {-1, -1}};
};
TWallTable& WallTable()
{
    // Function-local static: built on first use, then shared by every editor for the rest of the
    // run.
    static TWallTable table;
    return table;
}

} // namespace

// Lays out the unit group, the requirements grid and the OK/Cancel row, then loads a default row
// so every control starts filled.
TNewElementDlg::TNewElementDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewElementDlg"));
    Nazwa1 = new QLineEdit;
    Nazwa1->setObjectName(QStringLiteral("Nazwa1"));
    Nazwa1->setMaxLength(static_cast<int>(MaxUnitNameBytes));

    TypMaterialu1 = new QComboBox;
    TypMaterialu1->setObjectName(QStringLiteral("TypMaterialu1"));
    for (const char* m : kMaterials) TypMaterialu1->addItem(QString::fromUtf8(m));
    // Each material change rebuilds the group list and everything that depends on the group.
    connect(TypMaterialu1, &QComboBox::currentIndexChanged, this, [this] { materialChanged(); });

    grupa1 = new QComboBox;
    grupa1->setObjectName(QStringLiteral("grupa1"));
    connect(grupa1, &QComboBox::currentIndexChanged, this, [this] { groupChanged(); });
    groupRow_ = new QWidget;
    auto* gh = new QHBoxLayout(groupRow_);
    gh->setContentsMargins(0, 0, 0, 0);
    gh->addWidget(new QLabel(QStringLiteral(" Rodzaj i grupa              ")));
    gh->addWidget(grupa1, 1);

    fb1 = new TStrengthCombo;
    // Leaving the f_b text checks it at once against the limit for the current kind.
    connect(fb1, &TStrengthCombo::left, this, [this] { fbLeft(); });

    KategoriaWykElementu1 = new QComboBox;
    KategoriaWykElementu1->setObjectName(QStringLiteral("KategoriaWykElementu1"));
    KategoriaWykElementu1->addItems({QStringLiteral("I"), QStringLiteral("II")});

    ro1 = new TSpinSpeedRealEdit;
    ro1->setObjectName(QStringLiteral("ro1"));
    // Weight from 0 up to MaxUnitDensity, stepped by 0.5 and shown with two decimals.
    ro1->setRange(0, MaxUnitDensity);
    ro1->setIncrement(0.5);
    ro1->setPrecision(2);
    connect(ro1, &TNumberEdit::buttonClicked, this, [this] { roButtonClick(); });

    auto* unit = new QGroupBox(QStringLiteral(" Element murowy "));
    auto* uv = new QVBoxLayout(unit);
    uv->addWidget(Nazwa1);
    uv->addWidget(TypMaterialu1);
    uv->addWidget(groupRow_);
    auto* props = new QGridLayout;
    props->addWidget(new QLabel(QStringLiteral("Znormalizowana wytrzymałość elementu na ściskanie")), 0, 0);
    props->addWidget(new TMathLabel(QStringLiteral("f_b_ [MPa] =")), 0, 1);
    props->addWidget(fb1, 0, 2);
    props->addWidget(new QLabel(QStringLiteral("Kategoria wykonania elementu")), 1, 0, 1, 2);
    props->addWidget(KategoriaWykElementu1, 1, 2);
    props->addWidget(new QLabel(QStringLiteral("Ciężar objętościowy muru wykonanego z tych elementów")), 2, 0);
    props->addWidget(new TMathLabel(QStringLiteral("@r@_o_ [kN/m!3!] =")), 2, 1);
    props->addWidget(ro1, 2, 2);
    uv->addLayout(props);

    requirements_ = new QGroupBox;
    auto* rg = new QGridLayout(requirements_);
    const char* const captions[4] = {"Objętość wszystkich otworów", "Objętość  jednego otworu",
                                     "Deklarowana grubość ścianki", "Deklarowana grubość zastępcza ścianek"};
    // Pointers to the label members, so the loop creates the four value labels in caption order
    // and stores each in its member.
    QLabel** texts[4] = {&Label6, &Label7, &Label8, &Label9};
    for (int i = 0; i < 4; ++i) {
        auto* value = new QLabel;
        value->setObjectName(QStringLiteral("Label%1").arg(6 + i));
        value->setWordWrap(true);
        *texts[i] = value;
        rg->addWidget(new QLabel(QString::fromUtf8(captions[i])), i, 0);
        rg->addWidget(value, i, 1);
    }
    rg->setColumnStretch(1, 1);

    QHBoxLayout* buttons = CreateOkCancelRow(this, "Nowy_el_mur");

    auto* v = new QVBoxLayout(this);
    v->addWidget(unit);
    v->addWidget(requirements_);
    v->addLayout(buttons);
    InstallEnterMovesFocus(this);

    // setData comes last because it reads and fills controls that all have to exist by then.
    setNewUnit(true);
    setData(TMasonryUnitRow{});
}

void TNewElementDlg::setNewUnit(bool isNew)
{
    setWindowTitle(isNew ? QStringLiteral("Nowy element murowy") : QStringLiteral("Edycja elementu murowego"));
}

void TNewElementDlg::setData(const TMasonryUnitRow& row)
{
    // The whole row is kept; accept later rebuilds it from the controls.
    data_ = row;
    Nazwa1->setText(Q(row.Name));
    // Blocked so the index change does not run materialChanged on its own; it is called once
    // below, before the group index is set, so the group list belongs to the row's material.
    const QSignalBlocker block(TypMaterialu1);
    // A material index out of range falls back to the first material.
    TypMaterialu1->setCurrentIndex(row.Material >= 0 && row.Material < MasonryMaterialCount ? row.Material : 0);
    materialChanged();
    // A group outside the new list falls back to 0; grupa1 is not blocked, so a changed index runs
    // groupChanged again.
    grupa1->setCurrentIndex(row.Group >= 0 && row.Group < grupa1->count() ? row.Group : 0);
    // Category 1 selects "II"; every other value selects "I".
    KategoriaWykElementu1->setCurrentIndex(row.Category == 1 ? 1 : 0);
    // f_b is set after the f_b list was refilled for the row's kind.
    fb1->setValue(row.Fb);
    ro1->setValue(row.Density);
}

void TNewElementDlg::roButtonClick()
{
    TWallTable& table = WallTable();
    // Works on a copy of the rows, so a cancelled or failed table dialog leaves the stored rows as
    // they were.
    std::string rows = table.rows;
    double v = ro1->value();
    // A cancelled dialog or a weight that is not finite changes nothing.
    if (!CallShowWallsObcDlg(this, table.places[0], table.places[1], rows, v) || !std::isfinite(v)) return;
    table.rows = rows;
    // Taken as if typed: a weight outside the field's range is refused there.
    ro1->setText(ro1->FormatValue(v));
    ro1->commit();
}

int TNewElementDlg::kind() const
{
    // An empty group list gives index -1, which is taken as group 0.
    return MasonryKindOf(TypMaterialu1->currentIndex(), std::max(grupa1->currentIndex(), 0));
}

void TNewElementDlg::materialChanged()
{
    const int material = TypMaterialu1->currentIndex();
    // The group chosen before stays when the new list has it.
    const QString previous = grupa1->currentText();
    {
        // Blocked so clearing and refilling do not fire groupChanged at each step; it runs once
        // after the block.
        const QSignalBlocker block(grupa1);
        grupa1->clear();
        for (int g = 0; g < MasonryGroupCount(material); ++g) grupa1->addItem(QStringLiteral("grupa %1").arg(g + 1));
        // For example, "grupa 2" stays selected if the new material has at least two groups;
        // otherwise the first group is taken.
        const int again = grupa1->findText(previous);
        grupa1->setCurrentIndex(again >= 0 ? again : 0);
    }
    groupChanged();
}

void TNewElementDlg::groupChanged()
{
    showRequirements();
    fillStrengthList();
}

void TNewElementDlg::showRequirements()
{
    const int material = TypMaterialu1->currentIndex();
    // An empty group list passes index -1 here.
    const QStringList texts = Requirements(material, grupa1->currentIndex());
    QLabel* labels[4] = {Label6, Label7, Label8, Label9};
    for (int i = 0; i < 4; ++i) labels[i]->setText(texts[i]);
    // Materials after aggregate concrete hide the group row and grey out the requirement texts,
    // which show "n/d".
    const bool grouped = material <= mmAggregateConcrete;
    groupRow_->setVisible(grouped);
    requirements_->setEnabled(grouped);
}

void TNewElementDlg::fillStrengthList()
{
    std::vector<std::string> values;
    // The choices depend on the kind, which combines material and group, so the list is rebuilt
    // after every group change.
    FillStrengthList(values, kind(), mtGeneral);
    fb1->setValues(values);
}

QStringList TNewElementDlg::requirementTexts() const
{
    return {Label6->text(), Label7->text(), Label8->text(), Label9->text()};
}

bool TNewElementDlg::takeStrength(double& v)
{
    // Checks the typed f_b against StrengthLimit for the current kind.
    return fb1->take(v, false, StrengthLimit(kind(), mtGeneral));
}

bool TNewElementDlg::fbLeft()
{
    // The value is discarded; only the check and the message it may show matter here.
    double v = 0;
    return takeStrength(v);
}

void TNewElementDlg::accept()
{
    const std::string name = Nazwa1->text().toStdString();
    // The name is checked against namesInUse_ from setNamesInUse; each failure shows its message
    // and keeps the dialog open.
    switch (CheckUnitName(name, namesInUse_)) {
    case TUnitNameCheck::Empty: Refuse("Nie określono nazwy!", "Proszę wprowadzić nazwę elementu murowego."); return;
    case TUnitNameCheck::BadCharacters:
        Refuse("Niedozwolone znaki w nazwie!", "Nazwa nie może zawierać znaków tabulacji ani końca wiersza.");
        return;
    case TUnitNameCheck::TooLong: Refuse("Zbyt długa nazwa!", "Nazwa może mieć najwyżej 255 znaków."); return;
    case TUnitNameCheck::Duplicate: Refuse("Wprowadzona nazwa już istnieje!", "Proszę wprowadzić inna nazwę."); return;
    case TUnitNameCheck::Ok: break;
    }
    double fb = 0;
    // f_b is checked first; the weight is committed only if f_b passes, and either refusal keeps
    // the dialog open.
    if (!takeStrength(fb) || !ro1->commit()) return;
    // Written as a negation so that zero, negative values and NaN are all refused.
    if (!(fb > 0)) {
        Refuse("Popraw!", "Wartość musi być większa od 0.");
        return;
    }
    // The stored row changes only here, after every check has passed; an empty group list is
    // stored as group 0.
    data_ = TMasonryUnitRow{name,        TypMaterialu1->currentIndex(), std::max(grupa1->currentIndex(), 0), fb,
                            KategoriaWykElementu1->currentIndex(), ro1->value()};
    QDialog::accept();
}

} // namespace orv
