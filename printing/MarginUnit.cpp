/*
 * Page margin dialog in millimetres: four spin edits each write all four fields into margins_
 * whenever one is left or stepped, and the paint box draws the paper with those margins. On every
 * show, FormShow loads margins_ into the edits, reads the page geometry (the one set on the dialog
 * or the current printer's), fills the parameter lines in pixels and millimetres and raises each
 * edit's minimum to that side's non-printable strip. OK commits a field still being edited, copies
 * the edits into margins_ and accepts only when opposite margins together fit on the paper. A
 * hidden print button outlines the margin rectangle on the current printer.
 */
#include "printing/MarginUnit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

#include "components/DialogButtons.h"
#include "components/Realedit.h"
#include "core/MessageService.h"
#include "core/MyUtils.h"
#include "printing/CurrentPrinter.h"
#include "printing/PaperPicture.h"

namespace orv {
namespace {

// The lowest margin of every side and the value each edit starts with; FormShow may raise a side's
// minimum above it.
constexpr double kMinMarginMm = 5.0;

// A bare widget that leaves its painting to its owner.
class TPaintBox : public QWidget {
public:
    // Every paint of the widget goes to the function given; here it is PB1Paint.
    TPaintBox(QWidget* parent, std::function<void(QPainter&)> paint) : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// Pixels to millimetres; for example 2480 pixels at 300 dpi give 2480 x 25.4 / 300 = 209.97 mm. A
// dpi of zero or less gives 0, which leaves the paper without size.
double Mm(int pixels, int dpi) { return dpi > 0 ? pixels * 25.4 / dpi : 0.0; }

QString Px(int v) { return QString::number(v); }
QString MmText(double v) { return QString::fromStdString(FormatFixed(2, v)); }

// For example Line("Page x = ", "210.00", "297.00", "mm") gives "Page x = 210.00  y =297.00 mm".
QString Line(const char* head, const QString& x, const QString& y, const char* unit)
{
    return QString::fromLatin1(head) + x + QStringLiteral("  y =") + y + QLatin1Char(' ') + QString::fromLatin1(unit);
}

} // namespace

TMarginDlg::TMarginDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MarginDlg"));
    setWindowTitle(QStringLiteral("Ustaw marginesy strony"));

    auto* frame = new QGroupBox(QStringLiteral("Marginesy (milimetry)"), this);
    auto* grid = new QGridLayout(frame);
    struct Side {
        TSpinRealEdit** edit;
        const char* name;
        const char* label;
        const char* hint;
    };
    const Side sides[4] = {
        {&left_, "Left1", "Lewy", "Odległość lewego marginesu od lewego brzegu strony"},
        {&right_, "Right1", "Prawy", "Odległość prawego marginesu od prawego brzegu strony"},
        {&top_, "Top1", "Górny", "Odległość górnego marginesu od góry strony"},
        {&bottom_, "Bottom1", "Dolny", "Odległość dolnego marginesu od dołu strony"},
    };
    // One label and edit per side, in rows 0 to 3 in the order left, right, top, bottom.
    for (int i = 0; i < 4; ++i) {
        auto* e = new TSpinRealEdit(frame);
        e->setObjectName(QString::fromLatin1(sides[i].name));
        e->setToolTip(QString::fromUtf8(sides[i].hint));
        // Each margin lies in 5..100 mm, steps by 1 mm and shows one decimal.
        e->setRange(kMinMarginMm, 100.0);
        e->setIncrement(1.0);
        e->setPrecision(1);
        e->setValue(kMinMarginMm);
        e->setFixedWidth(80);
        // All four edits share Left1Exit, which reads all four at once, so margins_ never mixes
        // old and new values.
        connect(e, &TNumberEdit::exited, this, &TMarginDlg::Left1Exit);
        connect(e, &TNumberEdit::upClicked, this, &TMarginDlg::Left1Exit);
        connect(e, &TNumberEdit::downClicked, this, &TMarginDlg::Left1Exit);
        *sides[i].edit = e;
        grid->addWidget(new QLabel(QString::fromUtf8(sides[i].label), frame), i, 0);
        grid->addWidget(e, i, 1);
    }

    // The picture is the page shown; the geometry page is kept beside it.
    auto* notebook = new QStackedWidget(this);
    notebook->setObjectName(QStringLiteral("Notebook1"));
    // The lambda captures the dialog, so the picture is always painted from its current margins
    // and paper size.
    paintBox_ = new TPaintBox(notebook, [this](QPainter& p) { PB1Paint(p); });
    paintBox_->setObjectName(QStringLiteral("PB1"));
    paintBox_->setMinimumSize(200, 240);
    notebook->addWidget(paintBox_);
    auto* params = new QWidget(notebook);
    params->setObjectName(QStringLiteral("Parametry"));
    auto* paramsLayout = new QVBoxLayout(params);
    // One label per parameter line; FormShow fills indexes 0 to 7, and parameterLines reads them
    // back even though their page is never shown.
    for (QLabel*& l : lines_) {
        l = new QLabel(params);
        paramsLayout->addWidget(l);
    }
    paramsLayout->addStretch(1);
    notebook->addWidget(params);
    // The geometry page stays in the stack but hidden; only the picture is visible.
    notebook->setCurrentWidget(paintBox_);

    auto makeButton = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        return b;
    };
    // OK runs OKBtnClick, which accepts only when the margins pass its checks.
    const TDialogButtons row = CreateDialogButtons(*this, {}, [this] { OKBtnClick(); }, {}, Qt::Vertical);
    row.cancel->setToolTip(QStringLiteral("Zrezygunj z wprowadzonych zmian"));
    QPushButton* print = makeButton("Button1", QStringLiteral("Drukuj"));
    // The print button stays hidden, so Button1Click runs only if it is shown elsewhere.
    print->setVisible(false);
    connect(print, &QPushButton::clicked, this, [this] { Button1Click(); });

    auto* left = new QVBoxLayout;
    left->addWidget(frame);
    left->addStretch(1);
    left->addWidget(print);
    left->addWidget(row.box);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(notebook, 1);
}

TPageGeometry TMarginDlg::currentGeometry() const
{
    // A geometry set on the dialog wins; without one the current printer's is read.
    return geometry_ ? *geometry_ : PageGeometryOf(CurrentPrinter());
}

void TMarginDlg::FormShow()
{
    // Shown as stored; OK refuses a margin outside its range.
    left_->showValue(margins_.left);
    right_->showValue(margins_.right);
    top_->showValue(margins_.top);
    bottom_->showValue(margins_.bottom);

    const TPageGeometry g = currentGeometry();
    const TPageMargins strip = NonPrintableStrips(g);
    // Pixels from the end of the printable area to the paper's far edge, per axis; for example
    // physical 2480, page 2400 and offset 40 leave 40.
    const TPoint end{g.physicalSize.X - g.pageSize.X - g.offset.X, g.physicalSize.Y - g.pageSize.Y - g.offset.Y};
    // The paper size in millimetres is what the picture is scaled by and what OKBtnClick checks
    // the margins against.
    paperWidthMm_ = Mm(g.physicalSize.X, g.dpiX);
    paperHeightMm_ = Mm(g.physicalSize.Y, g.dpiY);

    lines_[0]->setText(Line("PhysPage x = ", Px(g.physicalSize.X), Px(g.physicalSize.Y), "pixels"));
    lines_[1]->setText(Line("PhysPage x = ", MmText(paperWidthMm_), MmText(paperHeightMm_), "mm"));
    lines_[2]->setText(Line("Printer.Page x = ", Px(g.pageSize.X), Px(g.pageSize.Y), "pixels"));
    lines_[3]->setText(
        Line("Page x = ", MmText(Mm(g.pageSize.X, g.dpiX)), MmText(Mm(g.pageSize.Y, g.dpiY)), "mm"));
    lines_[4]->setText(Line("PrOrigin x = ", Px(g.offset.X), Px(g.offset.Y), "pixels"));
    lines_[5]->setText(Line("PrOrigin x = ", MmText(strip.left), MmText(strip.top), "mm"));
    lines_[6]->setText(Line("PrEnd x = ", Px(end.X), Px(end.Y), "pixels"));
    lines_[7]->setText(Line("PrEnd x = ", MmText(strip.right), MmText(strip.bottom), "mm"));

    // A margin may not fall inside the printer's non-printable strip: with a 6.35 mm strip on the
    // left, the left edit's minimum becomes 6.35, while a 3 mm strip keeps it at 5.
    left_->setMinValue(std::max(kMinMarginMm, strip.left));
    right_->setMinValue(std::max(kMinMarginMm, strip.right));
    top_->setMinValue(std::max(kMinMarginMm, strip.top));
    bottom_->setMinValue(std::max(kMinMarginMm, strip.bottom));
    paintBox_->update();
}

QStringList TMarginDlg::parameterLines() const
{
    QStringList lines;
    for (const QLabel* l : lines_) lines << l->text();
    return lines;
}

void TMarginDlg::showEvent(QShowEvent* event)
{
    // FormShow runs before the base showEvent so the values, minima and picture are in place for
    // the first paint.
    FormShow();
    QDialog::showEvent(event);
}

void TMarginDlg::Left1Exit()
{
    margins_ = {left_->value(), right_->value(), top_->value(), bottom_->value()};
    paintBox_->update();
}

void TMarginDlg::OKBtnClick()
{
    // A field still being typed in is checked as if it were left.
    if (!CommitNumberEdits(this)) return;
    // After the commit, margins_ is refreshed so the check below sees the edits' final values.
    Left1Exit();
    // Equality passes: on paper 297 mm high, margins of 148.5 mm top and bottom pass, while 150 mm
    // each fail.
    if (margins_.top + margins_.bottom > paperHeightMm_ || margins_.left + margins_.right > paperWidthMm_) {
        ShowMessageDialog("Popraw!", "Błąd w definicji marginesów.", mdError, mbOK);
        return;
    }
    accept();
}

bool TMarginDlg::Button1Click()
{
    QPrinter& printer = CurrentPrinter();
    // The rectangle is laid out for the printer it goes to.
    const TRect r = SetMargin(margins_, PageGeometryOf(printer));
    QPainter painter;
    // Returns false without drawing when the painter can't start on the printer.
    if (!painter.begin(&printer)) return false;
    painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    // outlines over [left, right) x [top, bottom), as the rectangle is given
    painter.drawRect(QRect(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1));
    painter.drawRect(QRect(0, 0, 99, 99));
    return painter.end();
}

void TMarginDlg::PB1Paint(QPainter& painter)
{
    // The background is filled first because DrawPaperPicture only paints the shadow, paper and
    // frame.
    painter.fillRect(QRect(QPoint(0, 0), paintBox_->size()), palette().color(QPalette::Button));
    DrawPaperPicture(painter, paintBox_->size(), paperWidthMm_, paperHeightMm_, margins_, QColor(0x80, 0x80, 0x80));
}

void TMarginDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter moves to the next field rather than closing the dialog; the buttons are not
    // auto-default either.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace orv
