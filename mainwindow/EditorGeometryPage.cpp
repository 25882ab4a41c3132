// The "Geometria" page: the dimensions of a wall, a basement wall or a
// column, the supports and the joint, the plate scheme and the openings.
#include "mainwindow/ElementEditor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "components/CrossSectionBox.h"
#include "components/MathLabel.h"
#include "components/Realedit.h"
#include "core/MyUtils.h"
#include "core/ProjectSession.h"
#include "core/ZunEditor.h"
#include "core/ZunMaterials.h"
#include "core/ZunStrings.h"
#include "drawing/DimensionSketches.h"
#include "drawing/PlateSchemePictures.h"
#include "mainwindow/EditorLayout.h"
#include "mainwindow/JointSlabs.h"
#include "mainwindow/OpeningsPanel.h"

namespace orv {

using namespace editorui;

namespace {

// The sketch of what the dimension fields of a group mean.
class TSketchBox : public QWidget {
public:
    // A fixed 120 by 96 pixel box that hands its whole rectangle to the draw function on every
    // paint.
    TSketchBox(const char* name, void (*draw)(QPainter&, const QRect&)) : draw_(draw)
    {
        setObjectName(QString::fromLatin1(name));
        setFixedSize(120, 96);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        draw_(p, rect());
    }

private:
    void (*draw_)(QPainter&, const QRect&);
};

// The group takes all the spare width and the sketch sits at the bottom right, with no margins
// around the row.
QWidget* WithSketch(QWidget* group, const char* name, void (*draw)(QPainter&, const QRect&))
{
    auto* row = new QWidget;
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(group, 1);
    h->addWidget(new TSketchBox(name, draw), 0, Qt::AlignBottom);
    return row;
}

} // namespace

QWidget* TElementEditor::buildGeometryPage()
{
    // The order of addWidget gives the page indices 0, 1 and 2 that the page builders' comments
    // name.
    geometryBook_ = new QStackedWidget;
    geometryBook_->setObjectName(QStringLiteral("Notebook3"));
    geometryBook_->addWidget(buildWallGeometry());
    geometryBook_->addWidget(buildBasementGeometry());
    geometryBook_->addWidget(buildColumnGeometry());
    return AroundBook(geometryBook_);
}

// Page 0: walls of cases 0 to 3.
QWidget* TElementEditor::buildWallGeometry()
{
    auto* dims = new QGroupBox(QStringLiteral(" Wymiary ściany "));
    QVBoxLayout* dv = Column(dims);
    dv->addWidget(numberRow("t1a", QStringLiteral("t [cm] =")));
    dv->addWidget(numberRow("h1a", QStringLiteral("h [cm] =")));
    dv->addWidget(numberRow("l1", QStringLiteral("b [cm] =")));
    QWidget* dimensions = WithSketch(dims, "Image1", DrawWallDimensionSketch);

    auto* ring = new QGroupBox(QStringLiteral(" Wieńce "));
    ring->setObjectName(QStringLiteral("Panel1"));
    panelRingBeams_ = ring;
    QVBoxLayout* rv = Column(ring);
    narrowRingBeams_ = choiceCheck("def_szer_wiencow1", QStringLiteral("szerokość wieńców mniejsza od grubości ściany"));
    rv->addWidget(narrowRingBeams_);
    // The two ring beam rows sit in one member widget apart from the check box above them.
    ringBeamRows_ = new QWidget;
    auto* rr = new QVBoxLayout(ringBeamRows_);
    rr->setContentsMargins(0, 0, 0, 0);
    rr->addWidget(numberRow("ag1", QStringLiteral("a_w,g_ [cm] =")));
    rr->addWidget(numberRow("ad1", QStringLiteral("a_w,d_ [cm] =")));
    rv->addWidget(ringBeamRows_);

    QWidget* support = buildSupportGroup();
    QWidget* joint = buildJointGroup();

    auto* scheme = new QGroupBox(QStringLiteral(" Schemat podparcia krawędzi ściany "));
    scheme->setObjectName(QStringLiteral("Panel14a"));
    panelScheme_ = scheme;
    QVBoxLayout* scv = Column(scheme);
    wallScheme_ = new QComboBox;
    wallScheme_->setObjectName(QStringLiteral("SchematScianyTyp1"));
    // The list order is not the order of the stored values: storing goes through StoreWallScheme
    // and showing through ListIndexOfWallScheme, which map between the two.
    for (const char* text : WallSchemeListTexts) wallScheme_->addItem(Q(text));
    connect(wallScheme_, &QComboBox::activated, this,
            [this](int i) { store([=](TCalcInput& in) { StoreWallScheme(in, i); }); });
    // Each entry of shows_ sets its control from the input whenever the editor shows it, so the
    // control needs no slot of its own for that.
    shows_.push_back([this](const TCalcInput& in) {
        SetComboIndex(wallScheme_, ListIndexOfWallScheme(static_cast<int>(in.SchematScianyTyp)));
    });
    scv->addWidget(wallScheme_);

    QWidget* plate = buildPlateGroup();

    auto* openings = new QGroupBox(QStringLiteral(" Otwory "));
    openings->setObjectName(QStringLiteral("Panel14c"));
    panelOpenings_ = openings;
    QVBoxLayout* ov = Column(openings);
    withOpenings_ = choiceCheck("ScianaZOtworami1", QStringLiteral("ściana z otworami"));
    ov->addWidget(withOpenings_);
    openingsBody_ = new TOpeningsPanel(session_);
    // The openings panel gets commitPendingEdit as its guard, and after it stores, the editor
    // refreshes with the panel as the source.
    openingsBody_->setGuard([this] { return commitPendingEdit(); });
    connect(openingsBody_, &TOpeningsPanel::stored, this, [this] { refresh(openingsBody_, false); });
    ov->addWidget(openingsBody_);
    // The groups stand on the page in this order, top to bottom.
    return BookPage({dimensions, ring, support, joint, scheme, plate, openings});
}

// The supports of a vertically loaded wall and its stiffened edges.
QWidget* TElementEditor::buildSupportGroup()
{
    auto* support = new QGroupBox(QStringLiteral(" Podparcie ściany "));
    support->setObjectName(QStringLiteral("Panel1a"));
    panelSupport_ = support;
    QVBoxLayout* sv = Column(support);
    // An indicator: every wall is supported at top and bottom.
    auto* fixedSupport = new QCheckBox(QStringLiteral("podparta u góry i u dołu"));
    fixedSupport->setObjectName(QStringLiteral("CheckBox1"));
    fixedSupport->setChecked(true);
    fixedSupport->setFocusPolicy(Qt::NoFocus);
    // With the focus and mouse turned off and no connection, the user cannot change this box; it
    // always shows checked.
    fixedSupport->setAttribute(Qt::WA_TransparentForMouseEvents);
    sv->addWidget(fixedSupport);
    auto* stiffLine = new QWidget;
    QHBoxLayout* slh = Line(stiffLine);
    stiffened_ = new QCheckBox(QStringLiteral("usztywniona pionowo"));
    stiffened_->setObjectName(QStringLiteral("UsztywnienieSciany1"));
    stiffenedEdges_ = new QComboBox;
    stiffenedEdges_->setObjectName(QStringLiteral("UsztywnienieScianyBox12"));
    stiffenedEdges_->addItems({QStringLiteral("wzdłuż jednej krawędzi"), QStringLiteral("wzdłuż obu krawędzi ")});
    slh->addWidget(stiffened_);
    slh->addWidget(stiffenedEdges_, 1);
    sv->addWidget(stiffLine);
    connect(stiffened_, &QCheckBox::clicked, this, [this](bool checked) {
        // The check box stores together with the edge count currently chosen in the combo, so
        // checking it keeps one edge or both as the combo shows.
        const int edges = stiffenedEdges_->currentIndex();
        store([=](TCalcInput& in) { SetWallStiffened(in, checked, edges); });
    });
    connect(stiffenedEdges_, &QComboBox::activated, this,
            [this](int i) { store([=](TCalcInput& in) { StoreStiffenedEdges(in, i); }); });
    shows_.push_back([this](const TCalcInput& in) {
        stiffened_->setChecked(IsStiffened(in.UsztywnienieSciany));
        // Only the stored value 2 selects "both edges"; every other value, unstiffened included,
        // shows "one edge".
        stiffenedEdges_->setCurrentIndex(in.UsztywnienieSciany == 2 ? 1 : 0);
    });
    panelDistance_ = new QWidget;
    panelDistance_->setObjectName(QStringLiteral("Panel23"));
    auto* dist = new QVBoxLayout(panelDistance_);
    dist->setContentsMargins(0, 0, 0, 0);
    // The caption is left empty here, and word wrap lets a long text break inside the narrow
    // group.
    distanceCaption_ = new QLabel;
    distanceCaption_->setObjectName(QStringLiteral("l_usztw1Caption"));
    distanceCaption_->setWordWrap(true);
    dist->addWidget(distanceCaption_);
    dist->addWidget(numberRow("l_usztw1", QStringLiteral("l [cm] =")));
    sv->addWidget(panelDistance_);
    return support;
}

// The walls and slabs at the joint of the continuous model.
QWidget* TElementEditor::buildJointGroup()
{
    auto* joint = new QGroupBox(QStringLiteral(" Parametry ścian i stropów przywęzłowych "));
    joint->setObjectName(QStringLiteral("Panel4"));
    panelJoint_ = joint;
    QVBoxLayout* jv = Column(joint);
    identicalWalls_ = new QCheckBox(QStringLiteral("parametry wszystkich ścian identyczne"));
    identicalWalls_->setObjectName(QStringLiteral("IdentyczneParametryScian1"));
    connect(identicalWalls_, &QCheckBox::clicked, this,
            [this](bool checked) { store([=](TCalcInput& in) { SetIdenticalJointWalls(in, checked); }); });
    // Any stored value other than 0 shows the box checked.
    shows_.push_back([this](const TCalcInput& in) { identicalWalls_->setChecked(in.IdentyczneParametryScian != 0); });
    jv->addWidget(identicalWalls_);
    // One line per member: J, E and the height or span under a common head.
    static const struct {
        int index;
        const char* name;
        const char* length;
    } kMembers[6] = {
        {2, "ściana górna", "h2"}, {3, "strop górny (prawy)", "l3"}, {4, "strop górny lewy", "l4"},
        {5, "ściana dolna", "h5"}, {6, "strop dolny (prawy)", "l6"}, {7, "strop dolny lewy", "l7"},
    };
    auto* grid = new QWidget;
    auto* g = new QGridLayout(grid);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    g->addWidget(new TMathLabel(QStringLiteral("J [cm!4!]")), 0, 1);
    g->addWidget(new TMathLabel(QStringLiteral("E [GPa]")), 0, 2);
    g->addWidget(new TMathLabel(QStringLiteral("h, l [cm]")), 0, 3);
    // slabModulus_ is filled in table order, one slot per member without a numeric E edit. The
    // show routine below reads E3, E4, E6 and E7 into slots 0 to 3, so those four members, and
    // only they, must lack one; E2 and E5 are numeric edits.
    int slab = 0;
    int line = 1;
    for (const auto& m : kMembers) {
        auto* name = new TMathLabel(QStringLiteral("%1 - %2").arg(m.index).arg(Q(m.name)));
        name->setMinimumWidth(kMemberWidth);
        const QByteArray J = "J" + QByteArray::number(m.index);
        const QByteArray E = "E" + QByteArray::number(m.index);
        QWidget* modulus = edit(E.constData());
        if (!modulus) {
            // Slab moduli: a number or a concrete class.
            auto* combo = new TNumberCombo;
            combo->setObjectName(QString::fromLatin1(E));
            for (const char* cls : ConcreteClassNamesB) combo->addItem(Q(cls));
            slabModulus_[slab++] = combo;
            modulus = combo;
        }
        // The J and length edits go straight into the grid, not through numberRow, and the grid's
        // layout gives them their parent.
        QWidget* cells[4] = {name, edit(J.constData()), modulus, edit(m.length)};
        for (int col = 0; col < 4; ++col) {
            // Only the name column keeps its own width; the other three columns all share
            // kEditWidth, so they line up.
            if (col > 0) cells[col]->setFixedWidth(kEditWidth);
            g->addWidget(cells[col], line, col);
            // The cells of members 4 and 7, the left slabs, are gathered so that their lines can
            // be treated together.
            if (m.index == 4 || m.index == 7) farSideJointRows_.push_back(cells[col]);
        }
        ++line;
    }
    // The empty fifth column takes the spare width, keeping the four columns packed to the left.
    g->setColumnStretch(4, 1);
    jv->addWidget(grid);
    shows_.push_back([this](const TCalcInput& in) {
        const double E[4] = {in.E3, in.E4, in.E6, in.E7};
        for (int i = 0; i < 4; ++i) {
            // Any chosen class is cleared first, so the box shows the stored number, as
            // FormatFixed with 1 renders it, rather than a concrete class item.
            slabModulus_[i]->setCurrentIndex(-1);
            slabModulus_[i]->showNumber(E[i], Q(FormatFixed(1, E[i])));
        }
    });
    // The J edits in member order, J2 to J7, go with the four slab combos into the joint slab
    // helper.
    TNumberEdit* const jointJ[6] = {edit("J2"), edit("J3"), edit("J4"), edit("J5"), edit("J6"), edit("J7")};
    jointSlabs_ = new TJointSlabs(session_, this, jointJ, slabModulus_);
    jointSlabs_->setGuard([this] { return commitPendingEdit(); });
    // The helper names the widget it stored from, and the refresh takes it as the source.
    connect(jointSlabs_, &TJointSlabs::stored, this, [this](QWidget* source) { refresh(source, false); });
    return joint;
}

// The edge supports of a horizontally loaded wall, as pictures.
QWidget* TElementEditor::buildPlateGroup()
{
    auto* plate = new QGroupBox(QStringLiteral(" Podparcie krawędzi płyty "));
    plate->setObjectName(QStringLiteral("Panel14b"));
    panelPlate_ = plate;
    QVBoxLayout* pv = Column(plate);
    const TChoiceField* plateField = FindChoiceField("SchematPlytySciany1");
    QStringList plateItems, plateTips;
    for (int sc = 0; sc < PlateSchemePictureCount; ++sc) {
        plateItems << PlateSchemePictureName(sc);
        // Scheme 0 is titled "A", scheme 1 "B", and so on; the edge indices 0 to 3 give the top,
        // bottom, left and right supports, in that order.
        plateTips << Q("schemat " + std::string(1, char('A' + sc)) + "\nkrawędź górna: " + EdgeSupportName(sc, 0) +
                       "\nkrawędź dolna: " + EdgeSupportName(sc, 1) + "\nkrawędź lewa: " + EdgeSupportName(sc, 2) +
                       "\nkrawędź prawa: " + EdgeSupportName(sc, 3));
    }
    // One picture per stored value, so the picture index is the stored choice.
    Q_ASSERT(plateField && plateField->count == plateItems.size());
    plateScheme_ = new TCrossSectionBox;
    plateScheme_->setObjectName(QStringLiteral("SchematPlytySciany1"));
    plateScheme_->setItemWidth(96);
    plateScheme_->setItemHeight(40);
    plateScheme_->setItems(plateItems);
    plateScheme_->setItemToolTips(plateTips);
    // The picture whole beside the "..." part.
    plateScheme_->setFixedWidth(plateScheme_->sizeHint().width());
    connect(plateScheme_, &TCrossSectionBox::changed, this, [this, plateField] {
        // The index is read when the signal arrives and copied into the store lambda.
        const int index = plateScheme_->itemIndex();
        store([=](TCalcInput& in) { StoreChoice(in, *plateField, index); });
    });
    shows_.push_back([this, plateField, plateTips](const TCalcInput& in) {
        plateScheme_->setItemIndex(ReadChoice(in, *plateField));
        // QStringList::value gives an empty tip for an index outside the list.
        plateScheme_->setToolTip(plateTips.value(plateScheme_->itemIndex()));
    });
    pv->addWidget(plateScheme_);
    return plate;
}

// Page 1: basement wall.
QWidget* TElementEditor::buildBasementGeometry()
{
    auto* basement = new QGroupBox(QStringLiteral(" Wymiary ściany piwnic "));
    QVBoxLayout* bv = Column(basement);
    bv->addWidget(numberRow("t1b", QStringLiteral("t [cm] =")));
    bv->addWidget(numberRow("h1b", QStringLiteral("h [cm] =")));
    bv->addWidget(numberRow("he1", QStringLiteral("h_e_ [cm] =")));
    bv->addWidget(numberRow("be1", QStringLiteral("b_e_ [cm] =")));
    // The page holds only the basement group, with no sketch beside it.
    return BookPage({basement});
}

// Page 2: column.
QWidget* TElementEditor::buildColumnGeometry()
{
    auto* column = new QGroupBox(QStringLiteral(" Wymiary słupa "));
    QVBoxLayout* cv = Column(column);
    cv->addWidget(numberRow("t1c", QStringLiteral("t [cm] =")));
    cv->addWidget(numberRow("t2", QStringLiteral("b [cm] =")));
    cv->addWidget(numberRow("h1c", QStringLiteral("h [cm] =")));
    auto* columnPage = new QWidget;
    QVBoxLayout* cpv = Column(columnPage);
    cpv->setContentsMargins(0, 0, 0, 0);
    cpv->addWidget(WithSketch(column, "Image2", DrawColumnDimensionSketch));
    for (const char* axis : {"x", "y"}) {
        auto* group = new QGroupBox(axis[0] == 'x' ? QStringLiteral(" Podparcie góry słupa w kierunku osi y ")
                                                   : QStringLiteral(" Podparcie góry słupa w kierunku osi x "));
        QVBoxLayout* gv = Column(group);
        // The field names are PodpSTyp_x and PodpSTyp_y, and the buttons are named by appending
        // the value, as in PodpSTyp_x0 to PodpSTyp_x2.
        const QByteArray field = QByteArray("PodpSTyp_") + axis;
        static const char* const kTexts[3] = {"brak podparcia", "element żelbetowy", "inny element"};
        for (int value = 0; value < 3; ++value) {
            const QByteArray name = field + QByteArray::number(value);
            // The three buttons share the group's parent, so Qt's auto-exclusive radios let only
            // one of them be checked at a time. Each value must be below the field's count.
            gv->addWidget(choiceRadio(field.constData(), name.constData(), Q(kTexts[value]), value));
        }
        cpv->addWidget(group);
    }
    // The stretch keeps the groups at the top of the page when the page is taller than they are.
    cpv->addStretch(1);
    return columnPage;
}

} // namespace orv
