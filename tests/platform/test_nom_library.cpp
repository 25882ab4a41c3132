// The load-tables library through its bridge: every entry point with rows
// typed by the user against hand-worked sums, the rows coming back on the
// next call, a cancelled dialog keeping its place and settings but giving
// no text or value, and a folder without the library.
#include <gtest/gtest.h>

#include "tests/common/QtTestApp.h"

#include <QApplication>

#include <functional>

#include "platform/MakerLibrary.h"
#include "platform/NomLib.h"
#include "tests/core/support/TestSupport.h"
#include "tests/platform/support/LoadTableDriver.h"

using namespace orv;
using orvtest::DriveNextLoadTable;
using orvtest::LoadTableSession;

namespace {

// Each test gets a running application and the library folder set to the build directory; TearDown
// clears the folder so no later test inherits it.
class NomLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        orvtest::EnsureApp<QApplication>();
        SetMakerLibraryFolder(QStringLiteral(ORV_BUILD_DIR));
    }
    void TearDown() override { SetMakerLibraryFolder({}); }

    // Every message shown during a test is collected here, so a test can check that a call
    // reported nothing, or exactly which headline and text it reported.
    orvtest::MessageRecorder messages;
    // Both points start at (-1, -1), so any other value after a call means the library wrote its
    // dialog's place back.
    TPoint a{-1, -1}, b{-1, -1};
};

} // namespace

TEST_F(NomLibrary, WallLayersGiveTheirUnitWeightAndReopenWithTheirRows)
{
    // 0.25 m masonry at 18 kN/m3 and 2 x 0.015 m plaster at 20 kN/m3:
    // (0.25*18 + 0.03*20) / 0.28 = (4.5 + 0.6) / 0.28 = 18.2143 kN/m3.
    std::string s;
    double v = 0;
    LoadTableSession user;
    user.rows = {{"Mur", 0.25, 18.0, 1.35}, {"Tynk obustronny", 0.03, 20.0, 1.35}};
    // The driver must be armed before the blocking call. Its timer fires while the modal dialog's
    // event loop runs, types the rows and presses OK; without it the call would never return.
    DriveNextLoadTable(user);
    ASSERT_TRUE(CallShowWallsObcDlg(nullptr, a, b, s, v));
    EXPECT_NEAR(v, 5.1 / 0.28, 1e-9);
    // The typed rows come back as text in s, which is what lets the next call reopen the table
    // with them.
    EXPECT_NE(s.find("Tynk obustronny"), std::string::npos);
    EXPECT_FALSE(a.X == -1 && a.Y == -1); // the dialog's place came back

    // The next call opens with both rows; Cancel keeps text and value.
    const std::string kept = s;
    LoadTableSession second;
    second.rows = {{"Beton", 1.0, 25.0, 1.35}};
    second.confirm = false;
    DriveNextLoadTable(second);
    // Cancel makes the call return false. openedRows is counted before the Beton row is typed, so
    // 2 means exactly the rows confirmed by the first call.
    EXPECT_FALSE(CallShowWallsObcDlg(nullptr, a, b, s, v));
    EXPECT_EQ(second.openedRows, 2);
    EXPECT_EQ(s, kept);
    EXPECT_NEAR(v, 5.1 / 0.28, 1e-9);
}

TEST_F(NomLibrary, ConcreteAndSoilTables)
{
    std::string s;
    double v = 0;
    LoadTableSession user;
    user.rows = {{"Żelbet", 0.24, 25.0, 1.35}};
    DriveNextLoadTable(user);
    ASSERT_TRUE(CallShowConcreteObcDlg(nullptr, a, b, s, v));
    // With a single row the weighted mean is that row's own unit weight, 25, whatever its
    // thickness of 0.24.
    EXPECT_DOUBLE_EQ(v, 25.0);
    EXPECT_NE(s.find("Żelbet"), std::string::npos);

    // Sand 1.2 m over gravel 0.8 m: (1.2*19 + 0.8*20) / 2.0 = 38.8 / 2 = 19.4 kN/m3.
    std::string soil;
    double rho = 0;
    LoadTableSession digger;
    digger.rows = {{"Piasek", 1.2, 19.0, 1.35}, {"Żwir", 0.8, 20.0, 1.35}};
    DriveNextLoadTable(digger);
    // The soil entry point takes no place points, only the text and the result.
    ASSERT_TRUE(CallShowSoilLoadDlg(nullptr, soil, rho));
    EXPECT_NEAR(rho, 19.4, 1e-12);
}

TEST_F(NomLibrary, PermanentFloorLoadOverTheBandWidthTheProgramSet)
{
    // 0.05 m screed at 23 and 0.20 m slab at 25 kN/m3, gamma_f 1.35:
    // g_k = 1.15 + 5.00 = 6.15 kN/m2, g_d = 6.15 * 1.35 = 8.3025 kN/m2;
    // over the band of 2.5 m: 20.75625 kN/m.
    TLoadTableSettings st;
    st.I3 = 1;
    st.D3 = 2.5;
    // s1 says b=4 while the settings say I3 = 1 with D3 = 2.5. The checks below show the dialog
    // opens with 2.5 and, on OK, rewrites s1 to b=2.5 and resets I3 to 0.
    std::string s1 = "b=4", s2;
    double a1 = 0, a2 = 0;
    LoadTableSession user;
    user.rows = {{"Wylewka", 0.05, 23.0, 1.35}, {"Płyta", 0.20, 25.0, 1.35}};
    DriveNextLoadTable(user);
    // In mode 2, a1 is the design load per square metre and a2 the band width; their product is
    // the load per metre.
    ASSERT_TRUE(CallShowObcStaleDlg(nullptr, 2, st, s1, s2, a1, a2));
    EXPECT_DOUBLE_EQ(user.openedWidth, 2.5); // the program's width, not the text's 4
    EXPECT_NEAR(a1, 8.3025, 1e-12);
    EXPECT_DOUBLE_EQ(a2, 2.5);
    EXPECT_NEAR(a1 * a2, 20.75625, 1e-12);
    EXPECT_EQ(s1, "b=2.5");
    EXPECT_EQ(st.I3, 0);

    // In the compilation (mode 1) there is no band: A2 = 1.
    LoadTableSession again;
    // Nothing is typed this time, so a1 comes only from the two rows the table reopens with.
    DriveNextLoadTable(again);
    ASSERT_TRUE(CallShowObcStaleDlg(nullptr, 1, st, s1, s2, a1, a2));
    EXPECT_EQ(again.openedRows, 2);
    EXPECT_FALSE(again.hadWidth);
    EXPECT_NEAR(a1, 8.3025, 1e-12);
    EXPECT_DOUBLE_EQ(a2, 1.0);
}

TEST_F(NomLibrary, VariableFloorLoad)
{
    // q_k = 2.0 kN/m2 (offices partitions 0.5 on top): 2.5 kN/m2 characteristic,
    // design 2.5 * 1.5 = 3.75 kN/m2, band 3.0 m.
    TLoadTableSettings st;
    std::string s1, s2;
    double a1 = 0, a2 = 0, a3 = 0;
    LoadTableSession user;
    user.rows = {{"Użytkowe", 1.0, 2.0, 1.5}, {"Ścianki działowe", 1.0, 0.5, 1.5}};
    // The width typed in the dialog comes back in a2 and is also stored in st.D3 for the next
    // call.
    user.width = 3.0;
    DriveNextLoadTable(user);
    ASSERT_TRUE(CallShowObcZmienneDlg(nullptr, 2, st, s1, s2, a1, a2, a3));
    EXPECT_NEAR(a1, 3.75, 1e-12);
    EXPECT_DOUBLE_EQ(a2, 3.0);
    // a3 carries the characteristic sum of 2.0 + 0.5, while a1 carries the design value.
    EXPECT_NEAR(a3, 2.5, 1e-12);
    EXPECT_DOUBLE_EQ(st.D3, 3.0);
}

TEST_F(NomLibrary, WindTables)
{
    // c_pe = -0.7, q_p = 0.5 kN/m2, gamma_f = 1.5: w_d = -0.525 kN/m2.
    TLoadTableSettings st;
    std::string s1, s2, s3 = "trzeci", s4 = "czwarty";
    double a1 = 0, a2 = 0;
    LoadTableSession user;
    user.rows = {{"Ssanie", -0.7, 0.5, 1.5}};
    DriveNextLoadTable(user);
    // In mode 1 there is no band, so a2 is 1. The rows' text goes to s2, and s3 and s4 keep what
    // the caller put there.
    ASSERT_TRUE(CallShowWindWallLoadsDlg(nullptr, 1, st, s1, s2, s3, s4, a1, a2));
    EXPECT_NEAR(a1, -0.525, 1e-12);
    EXPECT_DOUBLE_EQ(a2, 1.0);
    EXPECT_NE(s2.find("Ssanie"), std::string::npos);
    EXPECT_EQ(s3, "trzeci");
    EXPECT_EQ(s4, "czwarty");

    // One side: c_pe = -0.6 at 0.5 kN/m2, gamma_f 1.5 = -0.45 kN/m2, over
    // 2.0 m: A1 = -0.9 kN/m, A3 = 1.
    std::string s[6];
    // The driver leaves the both-sides box alone here (both stays -1), so the call keeps reporting
    // 0.
    unsigned char both = 0;
    double b1 = 0, b2 = 0, b3 = 0;
    LoadTableSession one;
    one.rows = {{"Strefa E", -0.6, 0.5, 1.5}};
    one.width = 2.0;
    DriveNextLoadTable(one);
    ASSERT_TRUE(CallShowWindAllWallLoadsDlg(nullptr, 2, both, st, s, b1, b2, b3));
    EXPECT_NEAR(b1, -0.9, 1e-12);
    EXPECT_DOUBLE_EQ(b3, 1.0);
    EXPECT_EQ(both, 0);
    EXPECT_NE(s[2].find("Strefa E"), std::string::npos);
    // The typed band width comes back as text in s[0].
    EXPECT_EQ(s[0], "b=2");

    // Both sides: pressure +0.8 and suction -0.5 at 0.5 kN/m2, gamma_f 1.5:
    // A1 = 0.6, A2 = -0.375 kN/m2; the rows go to both texts.
    LoadTableSession sides;
    sides.clearFirst = true;
    sides.rows = {{"D", 0.8, 0.5, 1.5}, {"E", -0.5, 0.5, 1.5}};
    sides.both = 1;
    DriveNextLoadTable(sides);
    ASSERT_TRUE(CallShowWindAllWallLoadsDlg(nullptr, 2, both, st, s, b1, b2, b3));
    // The one row present on opening is the Strefa E row confirmed just before. clearFirst drops
    // it, so b1 and b2 come from rows D and E only.
    EXPECT_EQ(sides.openedRows, 1);
    EXPECT_EQ(both, 1);
    EXPECT_NEAR(b1, 0.6, 1e-12);
    EXPECT_NEAR(b2, -0.375, 1e-12);
    EXPECT_EQ(s[3], s[2]);
}

TEST_F(NomLibrary, WholeLoadTable)
{
    // 10 kN/m permanent at 1.35 and 4 kN/m variable at 1.5:
    // characteristic 14, design 13.5 + 6.0 = 19.5 kN/m, mean factor 19.5/14.
    TLoadTableSettings st;
    std::string s1, s2;
    // a2 and a3 start at non-zero values, so the checks prove the call overwrites them.
    double a1 = 0, a2 = 1.1, a3 = 1.0;
    LoadTableSession user;
    user.rows = {{"Stałe", 1.0, 10.0, 1.35}, {"Zmienne", 1.0, 4.0, 1.5}};
    DriveNextLoadTable(user);
    ASSERT_TRUE(CallShowAllObcDlg(nullptr, a, b, 3, st, s1, s2, a1, a2, a3));
    EXPECT_NEAR(a1, 19.5, 1e-12);
    // The mean factor is design over characteristic, 19.5 / 14 ≈ 1.393.
    EXPECT_NEAR(a2, 19.5 / 14.0, 1e-12);
    EXPECT_NEAR(a3, 14.0, 1e-12);
    EXPECT_FALSE(a.X == -1 && a.Y == -1);
}

// A cancelled table leaves in the caller's variables what the library keeps
// there (its dialog's place, the row last picked, the band width typed), so
// it reopens as the user left it; no text and no value comes back.
TEST_F(NomLibrary, CancelKeepsTheTablesPlaceAndSettingsButNoTextOrValue)
{
    // Each case works on a fresh Vars, holding every in-out variable an entry point may touch;
    // `before` is an untouched copy to compare with.
    struct Vars {
        TPoint a{-1, -1}, b{-1, -1};
        TLoadTableSettings st{0, 0, 1, 7.0, 0, 1.25};
        std::string s[6] = {"b=1.25", "Mur|0.25|18|1.35", "t3", "t4", "t5", "t6"};
        double v[3] = {5, 6, 7};
        unsigned char both = 0;
    };
    // placed: the call writes the dialog's place into a. settings: the picked preset is kept in
    // st.I1. band: the typed width is kept in st.D3 and I3 is cleared.
    struct Case {
        const char* table;
        bool placed, settings, band;
        std::function<bool(Vars&)> call;
    };
    const Case cases[] = {
        {"stałe", false, true, true,
         [](Vars& x) { return CallShowObcStaleDlg(nullptr, 2, x.st, x.s[0], x.s[1], x.v[0], x.v[1]); }},
        {"zmienne", false, true, true,
         [](Vars& x) {
             return CallShowObcZmienneDlg(nullptr, 2, x.st, x.s[0], x.s[1], x.v[0], x.v[1], x.v[2]);
         }},
        {"wiatr", false, true, true,
         [](Vars& x) {
             return CallShowWindWallLoadsDlg(nullptr, 1, x.st, x.s[0], x.s[1], x.s[2], x.s[3], x.v[0],
                                             x.v[1]);
         }},
        {"wiatr obie strony", false, true, true,
         [](Vars& x) {
             return CallShowWindAllWallLoadsDlg(nullptr, 2, x.both, x.st, x.s, x.v[0], x.v[1], x.v[2]);
         }},
        {"całość", true, true, false,
         [](Vars& x) {
             return CallShowAllObcDlg(nullptr, x.a, x.b, 3, x.st, x.s[0], x.s[1], x.v[0], x.v[1], x.v[2]);
         }},
        {"ściany", true, false, false,
         [](Vars& x) { return CallShowWallsObcDlg(nullptr, x.a, x.b, x.s[1], x.v[0]); }},
        {"wieniec", true, false, false,
         [](Vars& x) { return CallShowConcreteObcDlg(nullptr, x.a, x.b, x.s[1], x.v[0]); }},
        {"grunt", false, false, false,
         [](Vars& x) { return CallShowSoilLoadDlg(nullptr, x.s[1], x.v[0]); }},
    };
    const Vars before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        Vars x;
        LoadTableSession user;
        user.rows = {{"x", 1.0, 3.0, 1.5}};
        // The driver changes everything the library might keep (preset, width, position), then
        // cancels.
        user.preset = 3;
        user.width = 9.0;
        user.moveTo = QPoint(140, 90);
        user.confirm = false;
        DriveNextLoadTable(user);
        EXPECT_FALSE(c.call(x));
        // If the dialog never appeared, the unchanged texts and values checked next would prove
        // nothing about Cancel.
        ASSERT_TRUE(user.shown);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(x.s[i], before.s[i]) << i;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(x.v[i], before.v[i]) << i;
        EXPECT_EQ(x.both, 0);
        // A settings case keeps preset 3, the one picked, in I1; the others leave it at 0.
        EXPECT_EQ(x.st.I1, c.settings ? 3 : 0);
        EXPECT_EQ(x.st.I3, c.band ? 0 : 1);
        EXPECT_EQ(x.st.D3, c.band ? 9.0 : 1.25);
        EXPECT_EQ(x.st.D1, 7.0);
        EXPECT_EQ(x.a.X, c.placed ? 140 : -1);
        EXPECT_EQ(x.a.Y, c.placed ? 90 : -1);

        // The same variables are passed to a second, cancelled call, to show that what was kept is
        // actually used: the dialog opens where it was dragged, with the preset last picked.
        LoadTableSession reopened;
        reopened.confirm = false;
        DriveNextLoadTable(reopened);
        EXPECT_FALSE(c.call(x));
        if (c.placed) {
            EXPECT_EQ(reopened.openedAt, QPoint(140, 90));
        }
        if (c.settings) {
            EXPECT_EQ(reopened.openedPreset, 3);
        }
    }
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(NomLibrary, DamagedRowsAreSkippedWhenTheTableOpens)
{
    // Four lines: one whose quantity is nan, one without separators, one valid row, and one with a
    // quantity of 1e300. Only the valid row survives, so the table opens with one row and s is
    // rewritten to it alone.
    std::string s = "zły|nan|1|1\nbez pól\nMur|0.25|18|1.35\nDuży|1e300|1|1";
    double v = 0;
    LoadTableSession user;
    DriveNextLoadTable(user);
    ASSERT_TRUE(CallShowWallsObcDlg(nullptr, a, b, s, v));
    EXPECT_EQ(user.openedRows, 1);
    EXPECT_DOUBLE_EQ(v, 18.0);
    EXPECT_EQ(s, "Mur|0.25|18|1.35");
}

TEST_F(NomLibrary, EveryEntryPointReportsAMissingLibraryAndChangesNothing)
{
    // An empty scratch folder holds no library file, so every entry point must fail before showing
    // any dialog.
    orvtest::ScratchDir empty;
    SetMakerLibraryFolder(QString::fromStdString(empty.path().string()));
    TLoadTableSettings st;
    st.D3 = 1.5;
    std::string t1 = "a", t2 = "b", t3 = "c", t4 = "d", s[6] = {"1", "2", "3", "4", "5", "6"};
    double v1 = 1, v2 = 2, v3 = 3;
    unsigned char both = 1;
    EXPECT_FALSE(CallShowAllObcDlg(nullptr, a, b, 3, st, t1, t2, v1, v2, v3));
    EXPECT_FALSE(CallShowConcreteObcDlg(nullptr, a, b, t1, v1));
    EXPECT_FALSE(CallShowWallsObcDlg(nullptr, a, b, t1, v1));
    EXPECT_FALSE(CallShowWindWallLoadsDlg(nullptr, 1, st, t1, t2, t3, t4, v1, v2));
    EXPECT_FALSE(CallShowWindAllWallLoadsDlg(nullptr, 2, both, st, s, v1, v2, v3));
    EXPECT_FALSE(CallShowObcZmienneDlg(nullptr, 2, st, t1, t2, v1, v2, v3));
    EXPECT_FALSE(CallShowObcStaleDlg(nullptr, 2, st, t1, t2, v1, v2));
    EXPECT_FALSE(CallShowSoilLoadDlg(nullptr, t1, v1));

    // There is one message for each of the eight calls, each with the same headline and the same
    // details.
    ASSERT_EQ(messages.messages.size(), 8u);
    const std::string details = "Nie znaleziono biblioteki " + NomLibraryFile().toStdString() +
                                ".  Proszę skontaktować się z dystrybutorem programu!";
    // The details name the library file with its full path, so the folder searched is visible to
    // the user.
    EXPECT_NE(details.find(empty.path().string()), std::string::npos);
    for (const orvtest::RecordedMessage& m : messages.messages) {
        EXPECT_EQ(m.headline, "Nie można uruchomić tej funkcji!");
        EXPECT_EQ(m.text, details);
    }
    // Spot checks: texts, values, the both-sides flag, the band width and the place all keep what
    // the caller set.
    EXPECT_EQ(t1, "a");
    EXPECT_EQ(t4, "d");
    EXPECT_EQ(s[5], "6");
    EXPECT_EQ(v1, 1);
    EXPECT_EQ(v2, 2);
    EXPECT_EQ(v3, 3);
    EXPECT_EQ(both, 1);
    EXPECT_EQ(st.D3, 1.5);
    EXPECT_EQ(a.X, -1);
}
