// The element editor's plate scheme picker, openings grid and buttons, and
// the joint members' slab library, slab dialog and slab moduli, as a user
// works them.
#include <gtest/gtest.h>

#include "tests/common/QtTestApp.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <functional>

#include "components/CrossSectionBox.h"
#include "components/MCoolGrid.h"
#include "components/Realedit.h"
#include "core/MyUtils.h"
#include "core/ProjectSession.h"
#include "dialogs/ZunWindowDefin.h"
#include "mainwindow/ElementEditor.h"
#include "mainwindow/JointSlabs.h"
#include "mainwindow/OpeningsPanel.h"
#include "platform/MakerLibrary.h"
#include "platform/SlabLibrary.h"
#include "tests/core/support/CalcSupport.h"
#include "tests/core/support/TestSupport.h"

using namespace orv;

namespace {

// Acts on the next modal dialog once it is shown.
void OnNextModal(const std::function<void(QWidget*)>& act)
{
    // Polls every 5 ms for the active modal widget. A dialog's exec loop still runs timers, so the
    // action runs inside the dialog's own loop while the click that opened it is still blocked.
    // This is why each test registers the action before the click.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        // The timer is stopped before the action runs, so a nested event loop started by the
        // action cannot fire it a second time. The timer has no parent, so deleteLater is what
        // frees it.
        timer->stop();
        timer->deleteLater();
        act(w);
    });
    timer->start();
}

// Compares the four stored fields with exact equality. The tests rely on this to prove values are
// kept unrounded, for example 85.04 surviving a tab through cells that show 85,0.
bool SameOpening(const TOpening& a, const TOpening& b)
{
    return a.x == b.x && a.y == b.y && a.l == b.l && a.h == b.h;
}

// Fixture that builds a shown, active element editor over its own ProjectSession, with ',' as the
// decimal separator and the maker library folder set from ORV_WUB_DIR. A test calls prepare or
// prepareOpenings to seed the input, drives widgets as a user would, and then reads the stored
// input back through input().
class EditorGroups : public ::testing::Test {
protected:
    void SetUp() override
    {
        orvtest::EnsureApp<QApplication>();
        // The previous separator is saved so TearDown can restore it. Every expected text such as
        // "20,5" depends on ',' being set here.
        oldSep_ = DecimalSeparator();
        SetDecimalSeparator(',');
        SetMakerLibraryFolder(QStringLiteral(ORV_WUB_DIR));
        editor_ = std::make_unique<TElementEditor>(session);
        editor_->resize(900, 1400);
        editor_->show();
        editor_->activateWindow();
        // Key clicks and focus changes need an active window. The ASSERT ends the test here if
        // activation times out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor_.get(), orvtest::kHangMs));
    }
    void TearDown() override
    {
        // Reset first, so the editor is destroyed before the global settings it was built under
        // are put back.
        editor_.reset();
        SetMakerLibraryFolder({});
        SetDecimalSeparator(oldSep_);
    }

    template <typename T>
    T* find(const char* name)
    {
        // When the widget is absent, this records a failure naming it but still returns the null
        // pointer.
        T* w = editor_->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    void prepare(const std::function<void(TCalcInput&)>& change)
    {
        // The change goes through editCurrent, and the modified flag is then cleared, so any later
        // modified state comes only from what the test does. ShowElementData reloads the widgets
        // from the new input, and page 1 makes the geometry widgets visible.
        session.editCurrent([&](TProjectElement& e) { change(e.Input); });
        session.setModified(false);
        editor_->ShowElementData();
        editor_->pages()->setCurrentIndex(1); // "Geometria"
    }

    // A wall 300 x 250 cm loaded horizontally, with openings.
    void prepareOpenings(std::initializer_list<TOpening> openings, int count = -1)
    {
        // Openings fill slots from 0 upward. A count of 0 or more overrides LiczbaOkien, which
        // lets a slot hold data beyond the stored count, as the empty-row test needs.
        prepare([&](TCalcInput& in) {
            in.Case = ccWallHorizontal;
            in.SchematScianyTyp = 2;
            in.l = 300;
            in.h = 250;
            in.ScianaZOtworami = 1;
            int k = 0;
            for (const TOpening& o : openings) in.Okna[k++] = o;
            in.LiczbaOkien = count >= 0 ? count : k;
        });
        // Looked up after ShowElementData, so both pointers refer to the widgets showing this
        // input.
        grid = find<TMCoolGrid>("OknaGrid1");
        panel = find<TOpeningsPanel>("OpeningsPanel");
    }

    // Types into cell (row, column) of the openings grid, as a user does.
    void typeCell(int row, int column, const QString& text)
    {
        // Focus and the current cell are set, and processEvents lets the grid open its cell
        // editor. The text is emptied with select-all and Backspace, then typed key by key, so the
        // editor's own key handling, such as separator conversion, applies. Nothing is committed
        // here.
        grid->setFocus();
        grid->setCurrentCell(row, column);
        QApplication::processEvents();
        ASSERT_NE(grid->cellEditor(), nullptr);
        auto* le = qobject_cast<QLineEdit*>(grid->cellEditor());
        le->selectAll();
        QTest::keyClick(le, Qt::Key_Backspace);
        QTest::keyClicks(le, text);
    }

    // Clicks the "..." part of a numeric field.
    void clickDots(const char* name) { find<TNumberEdit>(name)->findChild<QToolButton*>("speed")->click(); }

    // Returns a copy of the current element's input, so each call sees the latest stored state.
    TCalcInput input() const { return session.current().Input; }

    // Captures every message the code shows instead of a blocking box. Its answer field decides
    // the reply, and a later test sets it to mrNo.
    orvtest::MessageRecorder messages;
    ProjectSession session;
    std::unique_ptr<TElementEditor> editor_;
    TMCoolGrid* grid = nullptr;
    TOpeningsPanel* panel = nullptr;

private:
    // Holds the separator saved in SetUp until TearDown restores it.
    char oldSep_ = '.';
};

} // namespace

// --- plate scheme picker ---------------------------------------------------------------

TEST_F(EditorGroups, PickerChoosesEachOfTheTwelveSchemesAndStoresIt)
{
    prepare([](TCalcInput& in) {
        in.Case = ccWallHorizontal;
        in.SchematScianyTyp = 2;
        in.SchematPlytySciany = 5;
    });
    auto* picker = find<TCrossSectionBox>("SchematPlytySciany1");
    ASSERT_TRUE(picker->isVisible());
    // The picker opens on scheme 5, as seeded by prepare.
    EXPECT_EQ(picker->itemIndex(), 5);
    EXPECT_EQ(picker->items().size(), 12);
    // Pictures 96 px wide, whole in the box.
    EXPECT_GE(picker->width(), picker->sizeHint().width());
    // Scheme 5 comes last, so every click is a change from the current scheme and the picker ends
    // where it started.
    for (int k : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 5}) {
        picker->DropDown();
        EXPECT_EQ(picker->panel()->itemButton(k)->iconSize().width(), 96);
        picker->panel()->itemButton(k)->click();
        EXPECT_EQ(input().SchematPlytySciany, static_cast<u32>(k));
        EXPECT_EQ(picker->itemIndex(), k);
    }
    EXPECT_TRUE(session.modified());
    // "schemat L": top hinged, bottom and left fixed, right free.
    picker->setFocus();
    // Each Right press moves one scheme on from 5, through 6 and 7, to 8.
    QTest::keyClick(picker, Qt::Key_Right);
    QTest::keyClick(picker, Qt::Key_Right);
    QTest::keyClick(picker, Qt::Key_Right);
    EXPECT_EQ(input().SchematPlytySciany, 8u);
    EXPECT_TRUE(picker->toolTip().contains("krawędź prawa: utwierdzona"));
}

// --- openings grid -----------------------------------------------------------------------

// Typing over a selected cell text replaces it, its separator too.
TEST_F(EditorGroups, TypingOverASelectedCellReplacesItsSeparator)
{
    prepareOpenings({{20, 20, 60, 60}});
    // Column 1 holds x. Columns 1 to 4 map to x, y, l and h, and column 0 holds the row number.
    // The typed point is shown as the comma separator.
    typeCell(0, 1, "20.5");
    auto* le = qobject_cast<QLineEdit*>(grid->cellEditor());
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->text(), "20,5");
    // Selects the two characters ",5", so the typed ".7" replaces both and cannot leave a bare
    // separator behind.
    le->setSelection(2, 2); // ",5"
    QTest::keyClicks(le, ".7");
    EXPECT_EQ(le->text(), "20,7"); // never 207
    EXPECT_TRUE(editor_->commitFocused());
    EXPECT_TRUE(SameOpening(input().Okna[0], {20.7, 20, 60, 60}));
    EXPECT_TRUE(messages.messages.empty());
}

// A minus typed into a cell stays and is refused when the cell is left,
// never turned into a positive distance.
TEST_F(EditorGroups, AMinusTypedIntoACellIsRefusedOnLeaving)
{
    prepareOpenings({{20, 20, 60, 60}});
    typeCell(0, 1, "-20");
    auto* le = qobject_cast<QLineEdit*>(grid->cellEditor());
    ASSERT_NE(le, nullptr);
    EXPECT_EQ(le->text(), "-20");
    // The lower limit is 0, so the commit fails with one message and x stays 20.
    EXPECT_FALSE(editor_->commitFocused());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].headline, "Wartość za mała!");
    EXPECT_EQ(messages.messages[0].text, "Dopuszczalna wartość 0,0");
    EXPECT_TRUE(SameOpening(input().Okna[0], {20, 20, 60, 60}));
}

TEST_F(EditorGroups, TypedOpeningOnAnotherIsRefusedWithTheCheckMessage)
{
    // Two openings that do not overlap, shown with one decimal, such as "150,0".
    prepareOpenings({{20, 20, 60, 60}, {150, 20, 60, 60}});
    EXPECT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(grid->item(1, 1)->text(), "150,0");
    // Opening 2 moved onto opening 1 (x 50..110 over 20..80).
    typeCell(1, 1, "50");
    // A move inside the same row only checks the single cell, so the overlap is not yet tested.
    EXPECT_TRUE(grid->selectCell(1, 2)); // within the row: the cell is checked only
    EXPECT_EQ(grid->item(1, 1)->text(), "50,0");
    // Leaving the row runs the whole-opening check. It is refused, the cursor stays on row 1, and
    // the stored x is still 150.
    EXPECT_FALSE(grid->selectCell(0, 2)); // leaving the row
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].headline, "Popraw definicję otworu!");
    EXPECT_EQ(messages.messages[0].text, "Zdefiniowany otwór koliduje z otworem już istniejącym.");
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(input().Okna[1].x, 150.0);
    // Committing the same bad row again is refused and adds a second message.
    EXPECT_FALSE(editor_->commitFocused());
    EXPECT_EQ(messages.messages.size(), 2u);

    // Clear of opening 1: stored when the row is left.
    typeCell(1, 1, "100");
    EXPECT_TRUE(editor_->commitFocused());
    EXPECT_TRUE(SameOpening(input().Okna[1], {100, 20, 60, 60}));
    EXPECT_EQ(input().LiczbaOkien, 2);
    EXPECT_TRUE(session.modified());
    EXPECT_EQ(messages.messages.size(), 2u);
}

TEST_F(EditorGroups, TypingIntoTheEmptyRowStartsFromZeros)
{
    // No openings, but slot 1 still holds an old one.
    prepareOpenings({{10, 20, 30, 40}}, 0);
    // With a count of 0 the grid still offers one numbered row of zeros with two decimals,
    // ignoring the old data in slot 0.
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->item(0, 0)->text(), "1.");
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(grid->item(0, c)->text(), "0,00");
    typeCell(0, 1, "12.0");
    EXPECT_EQ(qobject_cast<QLineEdit*>(grid->cellEditor())->text(), "12,0");
    // Typing alone already marks the session as modified, before any commit.
    EXPECT_TRUE(session.modified());
    EXPECT_TRUE(editor_->commitFocused());
    EXPECT_EQ(input().LiczbaOkien, 1);
    // The untouched fields are stored as 0, not as the 20, 30 and 40 left in the slot.
    EXPECT_TRUE(SameOpening(input().Okna[0], {12, 0, 0, 0}));
    EXPECT_EQ(grid->item(0, 1)->text(), "12,0");
}

// An opening held with more digits than its cells show, as a file brings it:
// tabbing through its row stores, marks and recalculates nothing, and a
// value typed into one cell is stored beside the others' whole numbers.
TEST_F(EditorGroups, TabbingThroughAnOpeningKeepsTheDigitsItsCellsDoNotShow)
{
    // Each value has two decimals, while the cells show one, for example 60.05 shown as "60,1".
    const TOpening held{60.05, 85.04, 90.03, 135.02};
    prepareOpenings({held});
    // Counts resultsChanged calls, to prove that tabbing triggers no recalculation.
    struct : IProjectObserver {
        void resultsChanged() override { ++count; }
        int count = 0;
    } recalculated;
    session.addObserver(&recalculated);
    EXPECT_EQ(grid->item(0, 1)->text(), "60,1");
    grid->setFocus();
    grid->setCurrentCell(0, 1);
    // Four Tab presses walk across x, y, l and h without typing anything.
    for (int c = 1; c <= 4; ++c) {
        QApplication::processEvents();
        ASSERT_NE(grid->cellEditor(), nullptr) << c;
        QTest::keyClick(grid->cellEditor(), Qt::Key_Tab);
    }
    EXPECT_TRUE(editor_->commitFocused());
    EXPECT_TRUE(SameOpening(input().Okna[0], held));
    EXPECT_FALSE(session.modified());
    EXPECT_EQ(recalculated.count, 0);

    // Only x is retyped. The exact compare below shows y, l and h keep their two-decimal values.
    typeCell(0, 1, "70");
    EXPECT_TRUE(editor_->commitFocused());
    EXPECT_TRUE(SameOpening(input().Okna[0], {70, 85.04, 90.03, 135.02}));
    // Removed before the local observer goes out of scope.
    session.removeObserver(&recalculated);
}

TEST_F(EditorGroups, CellValuesOutsideTheRangeAreRefused)
{
    prepareOpenings({{20, 20, 60, 60}});
    // The l field is above the 200000 upper limit, so moving to the next cell is refused and the
    // cursor stays in column 3.
    typeCell(0, 3, "250000");
    EXPECT_FALSE(grid->selectCell(0, 4));
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].headline, "Wartość za duża!");
    EXPECT_EQ(messages.messages[0].text, "Dopuszczalna wartość 200000,0");
    EXPECT_EQ(grid->currentColumn(), 3);
    EXPECT_EQ(input().Okna[0].l, 60.0);

    // Enter goes along the row, from the last column back to the first.
    typeCell(0, 3, "80");
    // Return moves along the row, from column 3 to column 4.
    QTest::keyClick(grid->cellEditor(), Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 4);
    QApplication::processEvents();
    // If no cell editor is open, the key goes to the grid itself. From the last column, Return
    // wraps to column 1 of the same row.
    QTest::keyClick(grid->cellEditor() ? grid->cellEditor() : static_cast<QWidget*>(grid), Qt::Key_Return);
    EXPECT_EQ(grid->currentColumn(), 1);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_TRUE(editor_->commitFocused());
    EXPECT_EQ(input().Okna[0].l, 80.0);
}

TEST_F(EditorGroups, AddEditAndDeleteThroughTheButtons)
{
    prepareOpenings({{20, 20, 60, 60}, {120, 20, 60, 60}, {220, 20, 40, 60}});
    TCalcInput wallSeen{};
    bool newSeen = false;
    TOpening answer{100, 120, 50, 50};
    // Replaces the real dialog. The stub records the wall and the new-opening flag it receives,
    // writes answer into the opening, and accepts.
    panel->setOpeningDialog([&](const TCalcInput& wall, bool newOpening, TOpening& o) {
        wallSeen = wall;
        newSeen = newOpening;
        o = answer;
        return true;
    });
    find<QPushButton>("DodajBtn1")->click();
    // The wall passed for an add holds only the three existing openings. The new one is stored in
    // slot 3, and its row becomes current.
    EXPECT_TRUE(newSeen);
    EXPECT_EQ(wallSeen.LiczbaOkien, 3);
    EXPECT_EQ(input().LiczbaOkien, 4);
    EXPECT_TRUE(SameOpening(input().Okna[3], answer));
    EXPECT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->currentRow(), 3);

    // Editing passes the wall without the opening edited.
    grid->setCurrentCell(1, 1);
    answer = {120, 30, 60, 60};
    find<QPushButton>("EdytujBtn1")->click();
    EXPECT_FALSE(newSeen);
    EXPECT_EQ(wallSeen.LiczbaOkien, 3);
    EXPECT_TRUE(SameOpening(wallSeen.Okna[1], {220, 20, 40, 60}));
    EXPECT_TRUE(SameOpening(input().Okna[1], answer));

    // Deleting opening 2 of 4 moves the later ones up.
    find<QPushButton>("UsunBtn1")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].headline, "Usunać otwór nr 2?");
    EXPECT_EQ(messages.messages[0].text, "Czy na pewno usunąć otwór o wymiarach 60,0x60,0cm ?");
    EXPECT_EQ(input().LiczbaOkien, 3);
    EXPECT_TRUE(SameOpening(input().Okna[1], {220, 20, 40, 60}));
    EXPECT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->item(1, 1)->text(), "220,0");

    // "No" keeps it.
    messages.answer = mrNo;
    find<QPushButton>("UsunBtn1")->click();
    EXPECT_EQ(input().LiczbaOkien, 3);
}

TEST_F(EditorGroups, ASixthOpeningIsRefusedAndACancelledDialogChangesNothing)
{
    // Five openings is the maximum, so Add is refused before the dialog is ever called.
    prepareOpenings({{0, 0, 40, 40}, {50, 0, 40, 40}, {100, 0, 40, 40}, {150, 0, 40, 40}, {200, 0, 40, 40}});
    int calls = 0;
    panel->setOpeningDialog([&](const TCalcInput&, bool, TOpening&) { return ++calls, false; });
    find<QPushButton>("DodajBtn1")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].headline, "Nie można dodać więcej otworów.");
    EXPECT_EQ(messages.messages[0].text, "Maksymalna dopuszczalna liczba otworów wynosi 5.");
    EXPECT_EQ(calls, 0);
    // Edit does call the dialog, but the stub returns false, so nothing is stored and the session
    // stays unmodified.
    find<QPushButton>("EdytujBtn1")->click();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(input().LiczbaOkien, 5);
    EXPECT_FALSE(session.modified());
}

TEST_F(EditorGroups, AddedInTheOpeningDialogAndCheckedThere)
{
    prepareOpenings({{20, 20, 60, 60}});
    // Uses the real opening dialog. Its defaults of 0, 0 and 90 x 90 overlap opening 1, so the
    // first OK is refused with a message and the dialog stays open. Moving x to 150 puts the
    // opening at 150 to 240, clear of 20 to 80.
    OnNextModal([](QWidget* w) {
        auto* dlg = qobject_cast<TWindowDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        // The new opening at 0, 0, 90 x 90 lies on opening 1: refused, the dialog stays.
        dlg->findChild<QPushButton*>("OKBtn")->click();
        EXPECT_TRUE(dlg->isVisible());
        dlg->findChild<TNumberEdit*>("x1")->setValue(150);
        dlg->findChild<QPushButton*>("OKBtn")->click();
    });
    find<QPushButton>("DodajBtn1")->click();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].headline, "Popraw definicję otworu!");
    EXPECT_EQ(input().LiczbaOkien, 2);
    EXPECT_TRUE(SameOpening(input().Okna[1], {150, 0, 90, 90}));
}

TEST_F(EditorGroups, TheOpeningDialogStoresNothingTheGridWouldRefuse)
{
    // Starts with no openings, so anything the dialog returns becomes opening 1.
    prepareOpenings({});
    OnNextModal([](QWidget* w) {
        auto* dlg = qobject_cast<TWindowDlg*>(w);
        ASSERT_NE(dlg, nullptr);
        for (const char* name : {"x1", "y1", "l1", "h1"})
            EXPECT_EQ(dlg->findChild<TNumberEdit*>(name)->maxValue(), 200000.0) << name;
        // Dragged or typed beyond, a field holds the grid's largest value.
        dlg->findChild<TNumberEdit*>("x1")->setValue(300000);
        dlg->findChild<QPushButton*>("OKBtn")->click();
    });
    find<QPushButton>("DodajBtn1")->click();
    ASSERT_EQ(input().LiczbaOkien, 1);
    EXPECT_TRUE(SameOpening(input().Okna[0], {200000, 0, 90, 90}));
    EXPECT_EQ(grid->item(0, 1)->text(), "200000,0");
    EXPECT_NE(session.results().Error, ceInvalidInput);
}

// --- joint members ------------------------------------------------------------------------

class JointMembers : public EditorGroups {
protected:
    // Seeds a continuous vertical wall with separate member parameters. The element length l = 100
    // serves as the slab width b. SlabData[0][5] = 15 and J2 = 1000 give known values to compare
    // against.
    void SetUp() override
    {
        EditorGroups::SetUp();
        prepare([](TCalcInput& in) {
            in.Case = ccWallVerticalContinuous;
            in.IdentyczneParametryScian = 0;
            in.l = 100;
            in.SlabData[0][5] = 15;
            in.J2 = 1000;
        });
    }
};

TEST_F(JointMembers, SlabLibraryGivesJOfTheSolidSlab)
{
    // Sets the library dialog's depth d to 20 and accepts.
    OnNextModal([](QWidget* dlg) {
        dlg->findChild<QDoubleSpinBox*>("d")->setValue(20);
        dlg->findChild<QPushButton*>("OK")->click();
    });
    clickDots("J2");
    // J = b d^3 / 12 = 100 x 20^3 / 12 = 66 666,7 cm4.
    EXPECT_NEAR(input().J2, 66666.6667, 1e-3);
    // The field shows J with one decimal.
    EXPECT_EQ(find<TNumberEdit>("J2")->text(), "66666,7");
    // The chosen depth replaces the seeded 15 in SlabData[0][5].
    EXPECT_EQ(input().SlabData[0][5], 20.0);
    EXPECT_TRUE(session.modified());
    EXPECT_TRUE(messages.messages.empty());
    // The dialog's settings are kept for the next call.
    EXPECT_EQ(editor_->findChild<TJointSlabs*>()->rememberedSetting(1), 20.0);
}

TEST_F(JointMembers, ACancelledSlabLibraryChangesNothing)
{
    // Whole-input copy, compared byte by byte below, so a change to any field would fail the test.
    const TCalcInput before = input();
    OnNextModal([](QWidget* dlg) {
        dlg->findChild<QDoubleSpinBox*>("d")->setValue(30);
        dlg->findChild<QPushButton*>("Cancel")->click();
    });
    clickDots("J5");
    EXPECT_EQ(std::memcmp(&before, &session.current().Input, sizeof before), 0);
    EXPECT_FALSE(session.modified());
}

TEST_F(JointMembers, WithoutTheLibraryTheMessageNamesTheFileAndJIsTyped)
{
    // An empty temporary folder makes the slab library file impossible to find. The warning names
    // the expected path, and the input is left untouched.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    SetMakerLibraryFolder(empty.path());
    const TCalcInput before = input();
    clickDots("J2");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].headline, "Nie można uruchomić tej funkcji!");
    EXPECT_EQ(messages.messages[0].text, SlabLibraryMissingDetails());
    EXPECT_NE(messages.messages[0].text.find(SlabLibraryPath().toStdString()), std::string::npos);
    EXPECT_EQ(messages.messages[0].type, mdWarning);
    EXPECT_EQ(std::memcmp(&before, &session.current().Input, sizeof before), 0);
    EXPECT_FALSE(session.modified());

    // Without the library, J2 can still be typed directly and committed.
    auto* J2 = find<TNumberEdit>("J2");
    J2->setFocus();
    J2->clear();
    QTest::keyClicks(J2, "1234");
    EXPECT_TRUE(editor_->commitFocused());
    EXPECT_EQ(input().J2, 1234.0);
}

TEST_F(JointMembers, SlabDialogOfJ3EditsItsRecordOnOkOnly)
{
    auto* slabs = editor_->findChild<TJointSlabs*>();
    ASSERT_NE(slabs, nullptr);
    int slabSeen = 0;
    bool ok = false;
    // The stub records which member it was called for, writes depth 12 and J 5000 into the record,
    // and returns ok.
    slabs->setSlabDialog([&](TSlabRecord& r, int slab) {
        slabSeen = slab;
        r.Data[5] = 12;
        r.J = 5000;
        return ok;
    });
    const TCalcInput before = input();
    // J6 opens the dialog for slab 6. With ok false, the input stays byte-identical.
    clickDots("J6");
    EXPECT_EQ(slabSeen, 6);
    EXPECT_EQ(std::memcmp(&before, &session.current().Input, sizeof before), 0);
    ok = true;
    clickDots("J6");
    EXPECT_EQ(input().J6, 5000.0);
    // Slab 6 maps to record Stropy[2]. Only that record changes, as the unchanged Stropy[0] shows.
    EXPECT_EQ(input().Stropy[2].Data[5], 12.0);
    EXPECT_EQ(input().Stropy[2].J, 5000.0);
    EXPECT_EQ(input().Stropy[0].J, before.Stropy[0].J);
    EXPECT_EQ(find<TNumberEdit>("J6")->text(), "5000,0");
}

TEST_F(JointMembers, ASlabsJAboveItsRangeIsRefused)
{
    // Doubles the width to 200, so the depth typed below produces a J above the 1e8 limit.
    prepare([](TCalcInput& in) { in.l = 200; });
    const TCalcInput before = input();
    auto* slabs = editor_->findChild<TJointSlabs*>();
    const double remembered = slabs->rememberedSetting(1);
    // A 2 m wide, 200 cm deep slab: 200 x 200^3 / 12 = 133 333 333 cm4, above 10^8.
    OnNextModal([](QWidget* dlg) {
        dlg->findChild<QDoubleSpinBox*>("d")->setValue(200);
        dlg->findChild<QPushButton*>("OK")->click();
    });
    clickDots("J5");
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(orvtest::Shown(messages.messages[0].headline),
              PlainMarkup("Wartość spoza zakresu.\rmoment bezwładności ściany dolnej J_5 = "
                          "133333333,3 cm⁴\rWartość maksymalna: 100000000,0 cm⁴"));
    EXPECT_EQ(std::memcmp(&before, &session.current().Input, sizeof before), 0);
    // The refused result leaves the remembered dialog settings as they were.
    EXPECT_EQ(slabs->rememberedSetting(1), remembered);
    EXPECT_FALSE(session.modified());

    // A slab dialog that returns J = 2e8 is refused the same way, and the J3 field keeps the old
    // value formatted with one decimal.
    slabs->setSlabDialog([](TSlabRecord& r, int) {
        r.J = 2e8;
        return true;
    });
    clickDots("J3");
    EXPECT_EQ(messages.messages.size(), 2u);
    EXPECT_EQ(std::memcmp(&before, &session.current().Input, sizeof before), 0);
    EXPECT_EQ(find<TNumberEdit>("J3")->text(), QString::fromStdString(FormatFixed(1, before.J3)));
    EXPECT_FALSE(session.modified());
}

TEST_F(JointMembers, SlabModulusTypedOrChosenAsAConcreteClass)
{
    auto* E3 = find<QComboBox>("E3");
    ASSERT_TRUE(E3->isEnabled());
    E3->setFocus();
    E3->lineEdit()->clear();
    // Letters and a second separator are dropped as they are typed, leaving "25,5".
    QTest::keyClicks(E3, "25.5B,x");
    EXPECT_EQ(E3->currentText(), "25,5");
    EXPECT_TRUE(editor_->commitFocused());
    EXPECT_EQ(input().E3, 25.5);

    // Stored as shown, with one decimal.
    E3->lineEdit()->clear();
    // The input is rounded to one decimal both in the box and in storage: 31.27 becomes 31.3.
    QTest::keyClicks(E3, "31.27");
    EXPECT_TRUE(editor_->commitFocused());
    EXPECT_EQ(E3->currentText(), "31,3");
    EXPECT_EQ(input().E3, 31.3);

    // B25 (C20/25) has E_cm = 30 GPa.
    auto* E6 = find<QComboBox>("E6");
    E6->setFocus();
    // setCurrentIndex alone does not emit activated, which is emitted only on user interaction.
    // The signal is therefore sent by hand, so the editor stores the concrete class value.
    E6->setCurrentIndex(2);
    emit E6->activated(2);
    EXPECT_EQ(E6->currentText(), "30,0");
    EXPECT_EQ(input().E6, 30.0);
}
