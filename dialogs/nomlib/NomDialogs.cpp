/*
 * Builds the dialog that edits a table of load rows, each with a description, a quantity, a value
 * and a γ_f factor. Rows are filled from the caller's list, then from the preset combo, blank rows
 * or removals. Every edit refreshes the sums line. `rows()` reads the cells back through the
 * numbers stored behind their texts. Band width and the both-sides flag get widgets only when the
 * spec asks for them; otherwise their getters return the spec's own values. `PlaceAt` moves a
 * dialog to a remembered position, but only when that point lies on a screen.
 */
#include "dialogs/nomlib/NomDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

#include "components/DecimalSpinBox.h"
#include "components/DialogButtons.h"
#include "components/NumberCell.h"
#include "components/PaintedHeader.h"

namespace orv::nom {
namespace {

// Column order of the table; cColumns is the column count used to create it.
enum Column { cDescription, cQuantity, cValue, cGammaF, cColumns };

// Fixed-point text in the current default locale, e.g. 2.5 with 2 decimals shows as "2.50", or
// "2,50" where the decimal separator is a comma.
QString Num(double v, int decimals) { return QLocale().toString(v, 'f', decimals); }

// A cell's number: the one behind the text it was shown with, every digit,
// while the text stands (components/NumberCell.h); a typed text has "." and
// "," alike as the decimal separator, never a group separator (1,500 is one
// and a half); the locale's own group separator, where it is another
// character, is dropped; 0 when unreadable.
double RowNumber(const QTableWidgetItem* item)
{
    // Stays 0 for a missing cell, so an absent item reads as zero rather than failing.
    double v = 0;
    if (!item) return v;
    // The lambda parses a typed text; its result is unconditionally accepted, with unreadable text
    // already turned into 0.
    CellNumber(*item, v, [](const QString& text, double& read) {
        QString s = text.trimmed();
        const QString group = QLocale().groupSeparator();
        // A comma or dot group separator is kept, because both are read as the decimal point
        // below. A different one, such as a space, is removed: "1 234,5" becomes "1234,5".
        if (group != QLatin1String(",") && group != QLatin1String(".")) s.remove(group);
        bool ok = false;
        read = s.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        // Also catches texts such as "inf" or "nan", which parse but would poison the sums.
        if (!ok || !std::isfinite(read)) read = 0;
        return true;
    });
    return v;
}

QTableWidgetItem* NumberItem(double v, int decimals)
{
    auto* item = new QTableWidgetItem;
    // The cell keeps v in full while showing it rounded to `decimals` places.
    ShowCellNumber(*item, v, Num(v, decimals));
    return item;
}

// Head cells whose "_" starts an index: "γ_f" is γ with a lowered, smaller f.
class TIndexedHeader : public TPaintedHeader {
public:
    using TPaintedHeader::TPaintedHeader;

protected:
    // Only captions with a "_" are painted here; the others are left to the base header.
    bool paintsCaption(const QString& text) const override { return text.contains(QLatin1Char('_')); }
    void paintCaption(QPainter& painter, const QRect& rect, const QString& text) const override
    {
        // Splits at the first "_" only, so in "a_b_c" the index is "b_c".
        const qsizetype mark = text.indexOf(QLatin1Char('_'));
        const QString base = text.left(mark);
        const QString index = text.mid(mark + 1);
        const QFontMetrics fm(font());
        const QFont small = indexFont();
        const QFontMetrics sm(small);
        const int width = fm.horizontalAdvance(base) + sm.horizontalAdvance(index);
        // The pair is centred as one run whose width mixes both fonts.
        const int x = rect.left() + (rect.width() - width) / 2;
        // Centres the base font's line box vertically; the index shares that baseline, lowered by
        // the base font's descent.
        const int baseline = rect.top() + (rect.height() - fm.height()) / 2 + fm.ascent();
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.setFont(font());
        painter.drawText(x, baseline, base);
        painter.setFont(small);
        painter.drawText(x + fm.horizontalAdvance(base), baseline + fm.descent(), index);
    }

    // Keeps ResizeToContents from sizing the column for the raw text, underscore included, in the
    // full font.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        QSize s = QHeaderView::sectionSizeFromContents(logicalIndex);
        const QString text = caption(logicalIndex);
        const qsizetype mark = text.indexOf(QLatin1Char('_'));
        if (mark >= 0) {
            // Less the mark, the index in its smaller font.
            const QFontMetrics fm(font());
            // Takes the plain text width away and adds the width actually painted. For "γ_f" that
            // is the width of "γ" plus "f" in the smaller font.
            s.setWidth(s.width() - fm.horizontalAdvance(text) + fm.horizontalAdvance(text.left(mark)) +
                       QFontMetrics(indexFont()).horizontalAdvance(text.mid(mark + 1)));
        }
        return s;
    }

private:
    QFont indexFont() const
    {
        QFont f = font();
        // Three quarters of the point size, e.g. 10 pt becomes 7.5 pt. A font set in pixels
        // reports no point size and gets 7 pt.
        f.setPointSizeF(f.pointSizeF() > 0 ? f.pointSizeF() * 0.75 : 7);
        return f;
    }
};

} // namespace

TLoadTableDlg::TLoadTableDlg(QWidget* parent, const TTableSpec& spec, const std::vector<TLoadRow>& rows)
    : QDialog(parent), spec_(spec)
{
    setObjectName(QStringLiteral("TLoadTableDlg"));
    setWindowTitle(spec.title);
    auto* v = new QVBoxLayout(this);

    auto* pick = new QHBoxLayout;
    presets_ = new QComboBox;
    presets_->setObjectName(QStringLiteral("presets"));
    for (const TPresetRow& p : spec.presets)
        presets_->addItem(QString::fromUtf8(p.name) + QStringLiteral(" (") + Num(p.value, 2) +
                          QLatin1Char(')'));
    // A stored preset choice is restored only when it still indexes an entry.
    if (spec.presetIndex >= 0 && spec.presetIndex < presets_->count())
        presets_->setCurrentIndex(spec.presetIndex);
    auto* add = new QPushButton(QStringLiteral("Dodaj"));
    add->setObjectName(QStringLiteral("addRow"));
    auto* remove = new QPushButton(QStringLiteral("Usuń"));
    remove->setObjectName(QStringLiteral("removeRow"));
    auto* blank = new QPushButton(QStringLiteral("Nowy wiersz"));
    blank->setObjectName(QStringLiteral("blankRow"));
    pick->addWidget(presets_, 1);
    pick->addWidget(add);
    pick->addWidget(blank);
    pick->addWidget(remove);
    v->addLayout(pick);

    table_ = new QTableWidget(0, cColumns);
    table_->setObjectName(QStringLiteral("rows"));
    table_->setHorizontalHeader(new TIndexedHeader(table_));
    table_->setHorizontalHeaderLabels({QStringLiteral("Opis"), spec.quantityTitle, spec.valueTitle,
                                       QStringLiteral("γ_f")});
    table_->horizontalHeader()->setSectionResizeMode(cDescription, QHeaderView::Stretch);
    // The number columns are as wide as their whole captions and numbers.
    for (int c : {cQuantity, cValue, cGammaF})
        table_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    table_->setMinimumSize(520, 220);
    v->addWidget(table_, 1);

    // The band-width and both-sides widgets exist only when the spec enables them; width() and
    // both() fall back to the spec otherwise.
    if (spec.bandWidth) {
        auto* h = new QHBoxLayout;
        h->addWidget(new QLabel(QStringLiteral("Szerokość pasma [m]:")));
        width_ = new TDecimalSpinBox;
        width_->setObjectName(QStringLiteral("bandWidth"));
        width_->setRange(0, 100);
        width_->setDecimals(3);
        // A non-finite stored width starts the box at 1.0.
        width_->setValue(std::isfinite(spec.width) ? spec.width : 1.0);
        h->addWidget(width_);
        h->addStretch(1);
        v->addLayout(h);
    }
    if (spec.bothSides) {
        both_ = new QCheckBox(QStringLiteral("Parcie i ssanie razem"));
        both_->setObjectName(QStringLiteral("bothSides"));
        both_->setChecked(spec.both);
        v->addWidget(both_);
    }
    // Created before the initial rows are added, because addRow refreshes this label.
    sums_ = new QLabel;
    sums_->setObjectName(QStringLiteral("sums"));
    v->addWidget(sums_);

    v->addWidget(CreateDialogButtons(*this).box);

    // The initial rows are added before the itemChanged connection; each addRow refreshes the sums
    // itself.
    for (const TLoadRow& r : rows) addRow(r);
    connect(add, &QPushButton::clicked, this, [this] { addPreset(); });
    connect(blank, &QPushButton::clicked, this, [this] { addRow(TLoadRow{}); });
    connect(remove, &QPushButton::clicked, this, [this] { removeRow(); });
    connect(table_, &QTableWidget::itemChanged, this, [this] { updateSums(); });
    updateSums();
}

void TLoadTableDlg::addRow(const TLoadRow& r)
{
    // New rows always go at the end.
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, cDescription, new QTableWidgetItem(QString::fromStdString(r.description)));
    table_->setItem(row, cQuantity, NumberItem(r.quantity, 3));
    table_->setItem(row, cValue, NumberItem(r.value, 3));
    table_->setItem(row, cGammaF, NumberItem(r.gammaF, 2));
    updateSums();
}

void TLoadTableDlg::addPreset()
{
    const int i = presets_->currentIndex();
    // Returns quietly when there are no presets or no choice.
    if (i < 0 || i >= static_cast<int>(spec_.presets.size())) return;
    // The new row uses the spec's presetQuantity as its quantity.
    addRow(PresetToRow(spec_.presets[static_cast<std::size_t>(i)], spec_.presetQuantity));
}

void TLoadTableDlg::removeRow()
{
    // Only the current row is removed; with none selected nothing changes, but the sums are still
    // redone.
    const int row = table_->currentRow();
    if (row >= 0) table_->removeRow(row);
    updateSums();
}

std::vector<TLoadRow> TLoadTableDlg::rows() const
{
    std::vector<TLoadRow> out;
    // Each table row yields one TLoadRow, blank ones included.
    for (int row = 0; row < table_->rowCount(); ++row) {
        TLoadRow r;
        if (const QTableWidgetItem* d = table_->item(row, cDescription))
            r.description = d->text().toStdString();
        r.quantity = RowNumber(table_->item(row, cQuantity));
        r.value = RowNumber(table_->item(row, cValue));
        // The factor is taken as its magnitude, so a typed -1.35 counts as 1.35.
        r.gammaF = std::fabs(RowNumber(table_->item(row, cGammaF)));
        out.push_back(r);
    }
    return out;
}

double TLoadTableDlg::width() const { return width_ ? width_->value() : spec_.width; }
bool TLoadTableDlg::both() const { return both_ ? both_->isChecked() : spec_.both; }
int TLoadTableDlg::presetIndex() const { return presets_->currentIndex(); }

QString TLoadTableDlg::sumsText() const
{
    // Parses the whole table again on every call, so the sums always match what the cells show.
    const std::vector<TLoadRow> r = rows();
    QString text = QStringLiteral("Suma charakterystyczna: ") + Num(CharacteristicSum(r), 3) +
                   QLatin1Char(' ') + spec_.sumUnit + QStringLiteral(",  obliczeniowa: ") +
                   Num(DesignSum(r), 3) + QLatin1Char(' ') + spec_.sumUnit;
    if (spec_.meanValue)
        text += QStringLiteral(";  ciężar objętościowy: ") + Num(MeanValue(r), 2) +
                QStringLiteral(" kN/m³");
    return text;
}

void TLoadTableDlg::updateSums()
{
    // Guards calls made before the label exists.
    if (sums_) sums_->setText(sumsText());
}

void PlaceAt(QDialog& dlg, int x, int y)
{
    // The pair (-1, -1) means no remembered position; the dialog keeps Qt's own placement.
    if (x == -1 && y == -1) return;
    // A point outside every screen's available area is ignored, so the dialog cannot open off
    // screen.
    for (const QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().contains(x, y)) {
            dlg.move(x, y);
            return;
        }
}

} // namespace orv::nom
