// The form of the load-compilation dialog: its widgets in the order they
// stand, the picture of a storey's lengths, the two paint boxes of the
// result line and the scheme, and the connections from every field to its
// store routine.
#include "dialogs/ZunZestObc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "components/DialogButtons.h"
#include "components/DialogKeys.h"
#include "components/HelpRouterUnit.h"
#include "components/MathLabel.h"
#include "components/Realedit.h"
#include "core/ZunLoadCompilation.h"
#include "drawing/Canvas.h"
#include "drawing/LoadDimensionPicture.h"
#include "drawing/MarkupText.h"
#include "drawing/ZunPaint.h"
#include "drawing/ZunPaintLoadSymbols.h"

namespace orv {

namespace {

// A box that paints through a function.
class PaintBox : public QWidget {
public:
    // The function is called on every paint with a painter already open on this box and the box
    // itself, so it can read the current width and height.
    explicit PaintBox(std::function<void(QPainter&, QWidget&)> paint) : paint_(std::move(paint)) {}

protected:
    // Nothing is cached here: each paint event runs the whole paint function again, and the
    // painter lives only for this call.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        paint_(p, *this);
    }

private:
    std::function<void(QPainter&, QWidget&)> paint_;
};

// A box that draws through a function into a picture it keeps with the
// bytes the drawing was made from: a repaint with neither those nor the
// box's size and resolution changed copies the picture instead of laying
// the drawing out and drawing it again. The text measures are kept from one
// drawing to the next while the resolution stays.
class PictureBox : public QWidget {
public:
    // `draw` lays out and draws the picture; `source` returns the bytes the drawing depends on,
    // and these are compared with the bytes of the last drawing to decide whether to draw again.
    PictureBox(std::function<void(PainterCanvas&, QWidget&)> draw, std::function<std::string()> source)
        : draw_(std::move(draw)), source_(std::move(source))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        // The picture is made in device pixels, not logical ones; for example, a 260×180 box at
        // ratio 1.5 gives a 390×270 image.
        const QSize pixels = (QSizeF(size()) * ratio).toSize();
        // The source bytes are gathered on every repaint, even when the picture turns out to be
        // reusable, because the comparison needs them.
        std::string source = source_();
        // The resolution counts as unchanged only when the kept picture's pixel ratio and both
        // logical DPI values equal the box's current ones.
        const bool sameResolution = picture_.devicePixelRatio() == ratio && picture_.logicalDpiX() == logicalDpiX() &&
                                    picture_.logicalDpiY() == logicalDpiY();
        // The picture is redrawn when any one of three things differs: the resolution, the size in
        // pixels, or the source bytes. Otherwise the kept picture is copied as it is.
        if (!sameResolution || picture_.size() != pixels || source != pictureSource_) {
            // the resolution of the box, so that the fonts come out alike
            QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
            picture.setDevicePixelRatio(ratio);
            // Logical DPI is converted to dots per metre (one inch is 0.0254 m); for example, 96
            // dpi gives 3779.5, rounded to 3780.
            picture.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
            picture.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
            // a new resolution measures anew; new numbers keep adding texts
            if (!sameResolution || measures_.size() > kMeasuresKept) measures_.clear();
            // A zero-sized box gives a null image. It is still stored with its source below, so
            // the check at the end skips painting until the size or source changes.
            if (!picture.isNull()) {
                QPainter p(&picture);
                PainterCanvas canvas(p);
                // The kept measures are swapped into the canvas for the drawing and swapped back
                // out after it, so the next drawing starts from what this one ended with.
                canvas.swapMeasures(measures_);
                draw_(canvas, *this);
                canvas.swapMeasures(measures_);
            }
            picture_ = std::move(picture);
            pictureSource_ = std::move(source);
        }
        if (picture_.isNull()) return;
        QPainter p(this);
        // Because the image carries the device pixel ratio, it is drawn at the box's logical size
        // from the top-left corner.
        p.drawImage(QPoint(0, 0), picture_);
    }

private:
    // The limit on kept text measures before they are cleared.
    static constexpr std::size_t kMeasuresKept = 4096;
    std::function<void(PainterCanvas&, QWidget&)> draw_;
    std::function<std::string()> source_;
    QImage picture_;
    // The source bytes of the picture now held, compared against on each repaint.
    std::string pictureSource_;
    TTextMeasures measures_;
};

// Appends the raw object bytes of `value` to a source string. The static_assert limits it to
// trivially copyable types, whose bytes can be copied this way.
template <typename T>
void AppendBytes(std::string& to, const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    to.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// The label gets stretch 1 and the field and the optional unit keep their natural width, so fields
// in stacked rows line up on the right.
QWidget* Row(QWidget* label, QWidget* field, QWidget* unit = nullptr)
{
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(label, 1);
    h->addWidget(field);
    if (unit) h->addWidget(unit);
    return w;
}

QWidget* Lbl(const char* text) { return new TMathLabel(QString::fromUtf8(text)); }

// Widgets side by side from the left: the two radio buttons of a value's
// mode, or a switch and the symbol of its field.
QWidget* SideBySide(std::initializer_list<QWidget*> parts)
{
    // The closing stretch keeps the parts packed to the left however wide the row becomes.
    auto* w = new QWidget;
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    for (QWidget* p : parts) h->addWidget(p);
    h->addStretch(1);
    return w;
}

// One page of a mode's stack: its rows from the top.
QWidget* Page(std::initializer_list<QWidget*> rows)
{
    // The closing stretch keeps the rows at the top of the page when a taller page of the same
    // stack sets the height.
    auto* w = new QWidget;
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    for (QWidget* r : rows) v->addWidget(r);
    v->addStretch(1);
    return w;
}

} // namespace

// Every edit is limited to the range 0 to `max`, so negative values cannot be entered. `button`
// selects the variant with a "..." part.
TNumberEdit* TZestObcDlg::addEdit(const char* name, double max, double step, int decimals, bool button)
{
    // The cast gives both branches of the conditional a common pointer type.
    TNumberEdit* e = button ? static_cast<TNumberEdit*>(new TSpinSpeedRealEdit) : new TSpinRealEdit;
    e->setObjectName(QString::fromLatin1(name));
    e->setRange(0, max);
    e->setIncrement(step);
    e->setPrecision(decimals);
    // A "..." part is off unless its field opens a load table (connectFields).
    if (auto* speed = e->findChild<QToolButton*>(QStringLiteral("speed"))) speed->setEnabled(false);
    // A fixed minimum width keeps edits of different rows the same width.
    e->setMinimumWidth(110);
    return e;
}

// The button starts out showing "m". The tag is stored as a property and captured in the click
// handler, and it picks which field ChooseFieldUnit changes.
QToolButton* TZestObcDlg::unitLabel(const char* name, int tag)
{
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoRaise(true);
    b->setText(QStringLiteral("m"));
    b->setProperty("tag", tag);
    b->setToolTip(QStringLiteral("Jednostka"));
    connect(b, &QToolButton::clicked, this, [this, tag] { ChooseFieldUnit(tag); });
    return b;
}

// Offers five preset partial factors formatted to two decimals (1.0 shows as "1.00", 1.35 as
// "1.35"). Both a typed value and a chosen item reach gammaLeft.
TNumberCombo* TZestObcDlg::gammaCombo(const char* name)
{
    auto* c = new TNumberCombo;
    c->setObjectName(QString::fromLatin1(name));
    for (double g : {1.0, 1.1, 1.2, 1.3, 1.35}) c->addItem(QString::fromStdString(FormatFixed(2, g)));
    InstallDecimalKeyFilter(c);
    // Whether the combo belongs to the ring beam is decided only by its name; "gf_w1" is the
    // ring-beam combo, and any other name means the wall.
    const bool ring = qstrcmp(name, "gf_w1") == 0;
    connect(c->lineEdit(), &QLineEdit::editingFinished, this, [this, c, ring] { gammaLeft(c, ring); });
    connect(c, &QComboBox::activated, this, [this, c, ring] { gammaLeft(c, ring); });
    c->setFixedWidth(110);
    return c;
}

// Both buttons of a pair share one parent widget (SideBySide), so they exclude each other. Only
// the one being switched on calls modeChanged, which gives one call per change.
QRadioButton* TZestObcDlg::radio(const char* name, const char* text)
{
    auto* r = new QRadioButton(QString::fromUtf8(text));
    r->setObjectName(QString::fromLatin1(name));
    connect(r, &QRadioButton::toggled, this, [this](bool on) {
        if (on) modeChanged();
    });
    return r;
}

// A plain value field has no unit array, unit label or tag; they keep their zero defaults. The
// field is copied into fields_, and the returned edit is what goes into the form.
TNumberEdit* TZestObcDlg::addValueField(const char* name, ValueArray values, double max, double step, int decimals,
                                        bool button)
{
    ValueField f;
    f.edit = addEdit(name, max, step, decimals, button);
    f.values = values;
    fields_.push_back(f);
    return f.edit;
}

// Every length field gets the same limits: 0 to 10 m in steps of 0.05 with three decimals. These
// limits in metres are also kept in the field so that showUnit can be given them when the unit
// changes.
TZestObcDlg::ValueField TZestObcDlg::addLengthField(const char* name, ValueArray values, UnitArray units,
                                                    const char* label, int tag)
{
    ValueField f;
    f.edit = addEdit(name, kLengthMax, kLengthStep, 3, false);
    f.values = values;
    f.units = units;
    f.unitLabel = unitLabel(label, tag);
    f.tag = tag;
    f.baseMax = kLengthMax;
    f.baseStep = kLengthStep;
    // fields_ may reallocate while the form is still being built, so connectFields refers to
    // fields by index rather than by pointer.
    fields_.push_back(f);
    return f;
}

// The left column holds the general data, the storey selector, the picture and the grid of wall,
// ring beam and floors. The result and the scheme form the right column, and the button row runs
// along the bottom.
void TZestObcDlg::buildForm()
{
    auto* root = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    auto* left = new QVBoxLayout;
    body->addLayout(left, 1);
    // the general data and the storeys' selector beside the picture of the lengths
    auto* head = new QHBoxLayout;
    left->addLayout(head);
    auto* headFields = new QVBoxLayout;
    head->addLayout(headFields, 1);
    buildGeneral(headFields);
    buildStoreySelector(headFields);
    head->addWidget(LoadDimensionPicture(), 0, Qt::AlignCenter);
    auto* grid = new QGridLayout;
    left->addLayout(grid);
    buildWall(grid);
    buildRingBeam(grid);
    grid->addWidget(buildFloor(true), 1, 0);
    grid->addWidget(buildFloor(false), 1, 1);
    buildResultAndScheme(body);
    buildButtonRow(root);
    // This must come last: connectFields walks the complete fields_ and finds widgets by name,
    // which needs every widget already placed in the dialog.
    connectFields();
}

// General data and the roof.
void TZestObcDlg::buildGeneral(QVBoxLayout* left)
{
    auto* general = new QGroupBox(QStringLiteral(" Ogólne "));
    auto* gv = new QVBoxLayout(general);
    n1_ = new TIntegerSpinEdit;
    n1_->setObjectName(QStringLiteral("n1"));
    // The number of storeys runs from 1 to MaxStoreys - 1, with whole steps and no decimals.
    n1_->setRange(1, MaxStoreys - 1);
    n1_->setIncrement(1);
    n1_->setPrecision(0);
    n1_->setFixedWidth(110);
    gv->addWidget(Row(Lbl("Ilość kondynacji nad rozpatrywaną ścianą"), n1_));
    // The band width b may go up to 100 m, unlike the 10 m limit of the other lengths, and its
    // unit button has tag 101.
    b1_ = addEdit("b1", kBandMax, kLengthStep, 2, false);
    bUnit_ = unitLabel("Label26", 101);
    bLabel_ = new QLabel(QStringLiteral("Szerokość pasma obciążenia b ="));
    bLabel_->setObjectName(QStringLiteral("Label1"));
    gv->addWidget(Row(bLabel_, b1_, bUnit_));
    // The roof load is a plain edit and is not part of fields_; it is stored through roofLeft
    // (connectFields).
    fDach_ = addEdit("F_dach1", 100000, 0.05, 2, false);
    auto* roof = new QGroupBox(QStringLiteral(" Dach "));
    auto* rv = new QVBoxLayout(roof);
    rv->addWidget(Row(Lbl("Obciążenie obliczeniowe z dachu"), fDach_, Lbl("kN/m")));
    left->addWidget(general);
    left->addWidget(roof);
}

// The repeated-storeys switch, the storey lists and their step buttons.
void TZestObcDlg::buildStoreySelector(QVBoxLayout* left)
{
    // The selector holds both storey lists side by side. Which of them is shown is not decided
    // here.
    auto* storeyBox = new QHBoxLayout;
    repeated_ = new QCheckBox(QStringLiteral("Kondygnacje powtarzalne"));
    repeated_->setObjectName(QStringLiteral("kond_powtrz1"));
    storeyBox->addWidget(repeated_);
    selector_ = new QWidget;
    auto* sh = new QHBoxLayout(selector_);
    sh->setContentsMargins(0, 0, 0, 0);
    storeys_ = new QComboBox;
    storeys_->setObjectName(QStringLiteral("ActiveKond1"));
    basementStoreys_ = new QComboBox;
    basementStoreys_->setObjectName(QStringLiteral("ActivePiwnicaKond1"));
    auto* up = new QPushButton(QStringLiteral("▲"));
    up->setObjectName(QStringLiteral("UpperStoreyBtn"));
    up->setToolTip(QStringLiteral("Wyższa kondygnacja"));
    auto* down = new QPushButton(QStringLiteral("▼"));
    down->setObjectName(QStringLiteral("LowerStoreyBtn"));
    down->setToolTip(QStringLiteral("Niższa kondygnacja"));
    sh->addWidget(storeys_);
    sh->addWidget(basementStoreys_);
    sh->addWidget(up);
    sh->addWidget(down);
    storeyBox->addWidget(selector_);
    repeatedCaption_ = new QLabel(QStringLiteral(" Kondygnacja powtarzalna "));
    repeatedCaption_->setObjectName(QStringLiteral("RepeatedCaption"));
    storeyBox->addWidget(repeatedCaption_);
    storeyBox->addStretch(1);
    left->addLayout(storeyBox);
    connect(repeated_, &QCheckBox::toggled, this, [this] { repeatedChanged(); });
    // Both lists report the activated item index to the same routine.
    connect(storeys_, &QComboBox::activated, this, &TZestObcDlg::storeyChosen);
    connect(basementStoreys_, &QComboBox::activated, this, &TZestObcDlg::storeyChosen);
    // The upper storey is the previous entry, so ▲ steps by -1 and ▼ by +1.
    connect(up, &QPushButton::clicked, this, [this] { stepStorey(-1); });
    connect(down, &QPushButton::clicked, this, [this] { stepStorey(1); });
}

void TZestObcDlg::buildWall(QGridLayout* grid)
{
    // Page 0 of the stack holds the dimension rows and page 1 the single design value, in the same
    // order as the radio buttons gs0_ and gs1_.
    wallGroup_ = new QGroupBox(QStringLiteral(" Ciężar ściany "));
    wallGroup_->setObjectName(QStringLiteral("WallGroup"));
    auto* wv = new QVBoxLayout(wallGroup_);
    gs0_ = radio("GsTyp0", "wg wymiarów");
    gs1_ = radio("GsTyp1", "wartość");
    wv->addWidget(SideBySide({gs0_, gs1_}));
    const ValueField h = addLengthField("h1", &TLoadCompilation::h, &TLoadCompilation::Unit_h, "Label12", 106);
    const ValueField t = addLengthField("t1", &TLoadCompilation::t, &TLoadCompilation::Unit_t, "Label28", 108);
    // The unit weight field gets a "..." part, and connectFields links it to load table kind 4.
    TNumberEdit* ro = addValueField("ro1", &TLoadCompilation::ro, 50, 0.1, 2, true);
    gfWall_ = gammaCombo("gf_muru1");
    bsInd_ = new QCheckBox(QStringLiteral("Szerokość"));
    bsInd_->setObjectName(QStringLiteral("bs_ind1"));
    // The wall width bs (tag 107) stands in the last dimension row, behind its own switch bsInd_.
    const ValueField bs = addLengthField("bs1", &TLoadCompilation::bs, &TLoadCompilation::Unit_bs, "Label27", 107);
    gsPages_ = new QStackedWidget;
    gsPages_->addWidget(Page({Row(Lbl("Wysokość h ="), h.edit, h.unitLabel), Row(Lbl("Grubość t ="), t.edit, t.unitLabel),
                              Row(Lbl("Ciężar własny"), ro, Lbl("kN/m!3!")), Row(Lbl("@g@_f_="), gfWall_),
                              Row(SideBySide({bsInd_, Lbl("b_s_ =")}), bs.edit, bs.unitLabel)}));
    TNumberEdit* gs = addValueField("Gs1", &TLoadCompilation::Gs, 100000, 0.1, 2, true);
    // The empty widget takes the label's place in the row, so the value field lines up with the
    // fields above it.
    gsPages_->addWidget(Page({Lbl("Obliczeniowe obciążenie liniowe od ciężaru własnego ściany"), Row(new QWidget, gs, Lbl("kN/m"))}));
    wv->addWidget(gsPages_);
    grid->addWidget(wallGroup_, 0, 0);
}

void TZestObcDlg::buildRingBeam(QGridLayout* grid)
{
    // The ring-beam group has no title; its check box wieniec_ names it instead.
    auto* ring = new QGroupBox;
    auto* ringV = new QVBoxLayout(ring);
    wieniec_ = new QCheckBox(QStringLiteral("Ciężar wieńca"));
    wieniec_->setObjectName(QStringLiteral("wieniec1"));
    ringV->addWidget(wieniec_);
    gw0_ = radio("GwTyp0", "wg wymiarów");
    gw1_ = radio("GwTyp1", "wartość");
    ringV->addWidget(SideBySide({gw0_, gw1_}));
    const ValueField hw = addLengthField("hw1", &TLoadCompilation::hw, &TLoadCompilation::Unit_hw, "Label31", 104);
    const ValueField tw = addLengthField("tw1", &TLoadCompilation::tw, &TLoadCompilation::Unit_tw, "Label16", 105);
    twTyp_ = new QCheckBox(QStringLiteral("Grubość"));
    twTyp_->setObjectName(QStringLiteral("twTyp1"));
    twLabel_ = new QLabel(QStringLiteral("Grubość"));
    twLabel_->setObjectName(QStringLiteral("Label35"));
    // The caption of tw is made of the switch twTyp_, the text twLabel_ and the symbol; the
    // caption as a whole is later found by the name "Label16"… not as "Label16", which is the unit
    // button, but is kept only through the row.
    QWidget* twCaption = SideBySide({twTyp_, twLabel_, Lbl("t_w_ =")});
    // The ring-beam unit weight is linked to load table kind 5 in connectFields.
    TNumberEdit* row = addValueField("ro_w1", &TLoadCompilation::ro_w, 50, 0.1, 2, true);
    gfRing_ = gammaCombo("gf_w1");
    gwPages_ = new QStackedWidget;
    gwPages_->addWidget(Page({Row(Lbl("Wysokość h_w_ ="), hw.edit, hw.unitLabel),
                              Row(twCaption, tw.edit, tw.unitLabel),
                              Row(Lbl("Ciężar własny"), row, Lbl("kN/m!3!")), Row(Lbl("@g@_f_="), gfRing_)}));
    TNumberEdit* gw = addValueField("Gw1", &TLoadCompilation::Gw, 100000, 0.1, 2);
    gwPages_->addWidget(Page({Lbl("Obliczeniowe obciążenie liniowe od ciężaru własnego wieńca"), Row(new QWidget, gw, Lbl("kN/m"))}));
    ringV->addWidget(gwPages_);
    grid->addWidget(ring, 0, 1);
}

// The floor on one side of the wall.
QGroupBox* TZestObcDlg::buildFloor(bool leftSide)
{
    // The member pointers are bound by reference according to the side, so one body fills either
    // stropL_/sl0_/sl1_/slPages_ or stropP_/sp0_/sp1_/spPages_.
    auto* g = new QGroupBox;
    auto* v = new QVBoxLayout(g);
    QCheckBox*& present = leftSide ? stropL_ : stropP_;
    present = new QCheckBox(leftSide ? QStringLiteral("Obciążenie obl. z lewego stropu")
                                     : QStringLiteral("Obciążenie obl. z prawego stropu"));
    present->setObjectName(leftSide ? QStringLiteral("strop_L1") : QStringLiteral("strop_P1"));
    v->addWidget(present);
    QRadioButton*& r0 = leftSide ? sl0_ : sp0_;
    QRadioButton*& r1 = leftSide ? sl1_ : sp1_;
    r0 = radio(leftSide ? "SlTyp0" : "SpTyp0", "wg wymiarów");
    r1 = radio(leftSide ? "SlTyp1" : "SpTyp1", "wartość");
    v->addWidget(SideBySide({r0, r1}));
    // The span gets tag 102 on the left and 103 on the right, matching the tag list of
    // ChangeFieldUnit.
    const ValueField lo = leftSide
        ? addLengthField("lo_L1", &TLoadCompilation::lo_L, &TLoadCompilation::Unit_lo_L, "Label29", 102)
        : addLengthField("lo_P1", &TLoadCompilation::lo_P, &TLoadCompilation::Unit_lo_P, "Label24", 103);
    // The dead (g) and live (p) loads both have "..." parts; connectFields links them to tables
    // 0–3 by their names.
    TNumberEdit* g0 = addValueField(leftSide ? "gL1" : "gP1", leftSide ? &TLoadCompilation::gL : &TLoadCompilation::gP,
                                    50, 0.1, 2, true);
    TNumberEdit* p0 = addValueField(leftSide ? "pL1" : "pP1", leftSide ? &TLoadCompilation::pL : &TLoadCompilation::pP,
                                    50, 0.1, 2, true);
    QStackedWidget*& pages = leftSide ? slPages_ : spPages_;
    pages = new QStackedWidget;
    pages->addWidget(Page({Row(Lbl("Rozpiętość stropu"), lo.edit, lo.unitLabel),
                           Row(Lbl("Obc.stałe"), g0, Lbl("kN/m!2!")), Row(Lbl("Obc.zmienne"), p0, Lbl("kN/m!2!"))}));
    TNumberEdit* value = addValueField(leftSide ? "Fl1" : "Fp1", leftSide ? &TLoadCompilation::Fl : &TLoadCompilation::Fp,
                                       100000, 0.1, 2);
    QLabel*& caption = leftSide ? leftValueLabel_ : rightValueLabel_;
    // The caption above the value field gets no text here.
    caption = new QLabel;
    caption->setObjectName(leftSide ? QStringLiteral("Label33") : QStringLiteral("Label32"));
    caption->setWordWrap(true);
    pages->addWidget(Page({caption, Row(new QWidget, value, Lbl("kN/m"))}));
    v->addWidget(pages);
    return g;
}

// The picture of the lengths a storey is described by, labelled with the
// fields' symbols.
QWidget* TZestObcDlg::LoadDimensionPicture()
{
    // The picture depends only on the variant and the system palette, so it is redrawn only when
    // one of them, the size or the resolution changes.
    auto* picture = new PictureBox(
        [this](PainterCanvas& canvas, QWidget& w) {
            canvas.brush.color = clBtnFace;
            canvas.fillRect({0, 0, w.width(), w.height()});
            DrawLoadDimensionPicture(canvas, {w.width(), w.height()}, basement_);
        },
        [this] {
            std::string source;
            AppendBytes(source, basement_);
            AppendBytes(source, QGuiApplication::palette().cacheKey());
            return source;
        });
    picture->setObjectName(QStringLiteral("Image1"));
    // A fixed size means the picture is laid out once per resolution.
    picture->setFixedSize(260, 180);
    image_ = picture;
    return picture;
}

void TZestObcDlg::buildResultAndScheme(QHBoxLayout* body)
{
    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    // The result line is painted afresh on every repaint. It is centred: x = (width − text width)
    // / 2, so a 400 px box with a 250 px text starts at x = 75, and y is found the same way from
    // the height of "@".
    result_ = new PaintBox([this](QPainter& p, QWidget& w) {
        PainterCanvas canvas(p);
        canvas.brush.color = clBtnFace;
        canvas.fillRect({0, 0, w.width(), w.height()});
        canvas.font.color = clNavy;
        const std::string text = resultLine();
        TRect bounds;
        MarkupTextOut(canvas, (w.width() - MarkupTextWidth(canvas, text)) / 2,
                      (w.height() - canvas.textHeight("@")) / 2, text, bounds);
    });
    result_->setObjectName(QStringLiteral("PB1"));
    result_->setFixedHeight(28);
    right->addWidget(result_);
    // The scheme is drawn from the compilation converted by LoadCompilationInMetres together with
    // the element input, the colours and the variant.
    scheme_ = new PictureBox(
        [this](PainterCanvas& canvas, QWidget& w) {
            canvas.brush.color = clWhite;
            canvas.fillRect({0, 0, w.width(), w.height()});
            DrawLoadCollectionScheme(canvas, {w.width(), w.height()}, basement_, LoadCompilationInMetres(*comp_),
                                     *input_, colors_, 0);
        },
        [this] {
            // everything the drawing reads, system colours included
            std::string source;
            // The 16 spare bytes cover the variant flag and the palette cache key appended after
            // the three objects.
            source.reserve(sizeof *comp_ + sizeof *input_ + sizeof colors_ + 16);
            AppendBytes(source, *comp_);
            AppendBytes(source, *input_);
            AppendBytes(source, colors_);
            AppendBytes(source, basement_);
            AppendBytes(source, QGuiApplication::palette().cacheKey());
            return source;
        });
    scheme_->setObjectName(QStringLiteral("PB2"));
    scheme_->setMinimumSize(360, 420);
    scheme_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu is built for each request and runs modally at the clicked point, which is mapped to
    // screen coordinates.
    connect(scheme_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu;
        menu.addAction(QStringLiteral("Kopiuj"), this, &TZestObcDlg::copyScheme);
        menu.addAction(QStringLiteral("Kolorystyka"), this, &TZestObcDlg::editColors);
        menu.exec(scheme_->mapToGlobal(at));
    });
    right->addWidget(scheme_, 1);
}

void TZestObcDlg::buildButtonRow(QVBoxLayout* root)
{
    auto* buttons = new QHBoxLayout;
    auto* open = new QPushButton(QStringLiteral("Otwórz"));
    open->setObjectName(QStringLiteral("OpenBtn"));
    auto* save = new QPushButton(QStringLiteral("Zapisz"));
    save->setObjectName(QStringLiteral("SaveBtn"));
    buttons->addWidget(open);
    buttons->addWidget(save);
    // The help topic is picked when Help is pressed, from the variant then in force.
    buttons->addWidget(CreateDialogButtons(*this, {"OKBtn", "CancelBtn", "HelpBtn"}, {}, [this] {
                           ShowHelpTopic(basement_ ? QStringLiteral("obc_pionowe_zestawienie_2")
                                                   : QStringLiteral("obc_pionowe_zestawienie"));
                       }).box, 1);
    root->addLayout(buttons);
    connect(open, &QPushButton::clicked, this, &TZestObcDlg::openFile);
    connect(save, &QPushButton::clicked, this, &TZestObcDlg::saveFile);
}

// Every field to its store routine, the "..." parts to their load tables.
void TZestObcDlg::connectFields()
{
    // The index of each field is worked out from its position in fields_ and captured, so each
    // handler reads fields_[i] at the time the signal fires. Leaving the edit and both step clicks
    // store the value.
    for (const ValueField& f : fields_) {
        const ValueField* fp = &f;
        const std::size_t i = fp - fields_.data();
        auto left = [this, i] { valueLeft(fields_[i]); };
        connect(f.edit, &TNumberEdit::exited, this, left);
        connect(f.edit, &TNumberEdit::upClicked, this, left);
        connect(f.edit, &TNumberEdit::downClicked, this, left);
    }
    // The load tables behind the "..." parts of the unit weights and floor loads.
    const char* const tableFields[] = {"gL1", "gP1", "pL1", "pP1", "ro1", "ro_w1"};
    for (int kind = 0; kind < 6; ++kind) {
        TNumberEdit* e = findChild<TNumberEdit*>(QString::fromLatin1(tableFields[kind]));
        // A name that is not found is skipped, and its "..." part stays disabled as addEdit left
        // it.
        if (!e) continue;
        if (auto* speed = e->findChild<QToolButton*>(QStringLiteral("speed"))) speed->setEnabled(true);
        connect(e, &TNumberEdit::buttonClicked, this, [this, e, kind] { loadTableButton(e, kind); });
    }
    // These three edits are not in fields_; each handler compares the captured edit with the
    // members to choose its store routine.
    for (TNumberEdit* e : {b1_, fDach_, n1_}) {
        auto left = [this, e] {
            if (e == b1_) bandWidthLeft();
            else if (e == fDach_) roofLeft();
            else countLeft();
        };
        connect(e, &TNumberEdit::exited, this, left);
        connect(e, &TNumberEdit::upClicked, this, left);
        connect(e, &TNumberEdit::downClicked, this, left);
    }
    // All five switches go to one routine, which deals with whatever each switch enables.
    for (QCheckBox* c : {bsInd_, stropL_, stropP_, wieniec_, twTyp_})
        connect(c, &QCheckBox::toggled, this, [this] { switchChanged(); });

    auto named = [this](const char* name) { return findChild<QWidget*>(QString::fromLatin1(name)); };
    // The struct is filled by position, so the order of names here must follow the order of
    // members in Dependents. A name that is not found leaves a null pointer.
    dependents_ = {named("lo_L1"), named("Label29"), named("gL1"), named("Fl1"), named("pL1"),
                   named("lo_P1"), named("Label24"), named("gP1"), named("Fp1"), named("pP1"),
                   named("hw1"),   named("Label31"), named("ro_w1"), named("Gw1"), named("tw1"), named("Label16"),
                   named("bs1"),   named("Label27")};
}

} // namespace orv
