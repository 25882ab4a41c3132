/*
 * Tests the contract around the calculation dispatcher rather than any single case's arithmetic.
 * They cover the error text table, the case-number-to-function table, and how CalcElement resets
 * results and the trace before each element. Inputs outside the element ranges, or sums that
 * overflow, end as ceInvalidInput, and IsCapacityExceeded then reports "exceeded" instead of a
 * false pass. SetDecimalSeparator is global state, so tests that compare printed numbers set it
 * first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "tests/core/support/CalcSupport.h"
#include "core/MyUtils.h"
#include "core/ZunCalc.h"
#include "core/ZunRtf.h"

using namespace orv;

// A sample of described numbers is pinned word for word. The undescribed ones (0, 34, 49, 255)
// fall back to a text carrying the number itself. Number 50 has its own text even though it is
// above the described block.
TEST(ErrorTexts, Table)
{
    EXPECT_EQ(CalcErrorText(1), "Klasa betonu zbyt niska.");
    EXPECT_EQ(CalcErrorText(7), "Przekroczona graniczna szerokość rys prostopadłych");
    EXPECT_EQ(CalcErrorText(17), "Nie zdefiniowano wartości modułu sprężystości dolnego stropu z prawej strony");
    EXPECT_EQ(CalcErrorText(18), "Brak rozwiązania dla przyjętej geometrii ściany.");
    EXPECT_EQ(CalcErrorText(20), "Nie można posługiwać się modelem ciągłym - zbyt małe średnie naprężenie obliczeniowe ściany.");
    EXPECT_EQ(CalcErrorText(21), "Wysokość ściany piwnicy wynosi h>260 cm  %S®%N  nie jest spełniony warunek stosowania Załącznika A.");
    EXPECT_EQ(CalcErrorText(22), "Grubość ściany t<20 cm  %S®%N  nie jest spełniony warunek stosowania Załącznika A.");
    EXPECT_EQ(CalcErrorText(23), "Norma nie podaje współczynników %Sa%N dla ścian o grubości większej od 25 cm.");
    EXPECT_EQ(CalcErrorText(25), "Przekroczona zalecana smukłość ściany.");
    EXPECT_EQ(CalcErrorText(28), "Głębokość zasypania ściany większa od wysokości ściany  %S®%N  nie jest spełniony warunek stosowania Załącznika A.");
    EXPECT_EQ(CalcErrorText(33), "Zbyt mała średnica prętów ściskanych.");
    EXPECT_EQ(CalcErrorText(35), "Stosunek wymiarów płyty muru poza zakresem tablic B.1 normy murowej.");
    EXPECT_EQ(CalcErrorText(37), "Pola oddziaływania obciążeń skupionych nachodzą na siebie.");
    EXPECT_EQ(CalcErrorText(50), "Brak rozwiązania (błąd nr 50).");
    EXPECT_EQ(CalcErrorText(34), "Błąd nieopisany (nr 34).");
    EXPECT_EQ(CalcErrorText(0), "Błąd nieopisany (nr 0).");
    EXPECT_EQ(CalcErrorText(49), "Błąd nieopisany (nr 49).");
    EXPECT_EQ(CalcErrorText(255), "Błąd nieopisany (nr 255).");
    // every number has a text; the described ones differ from the fallback
    for (int n = 1; n <= 35; ++n)
        if (n != 34) {
            // Within 1..35 only 34 may use the fallback. Any other number in that block that lost
            // its text would contain "Błąd nieopisany" and fail here, with n printed.
            EXPECT_EQ(CalcErrorText(n).find("Błąd nieopisany"), std::string::npos) << n;
        }
}

// Each of the six case constants maps to its own function pointer. Values outside the table give
// nullptr, checked just past each end at 6 and -1.
TEST(Dispatch, CaseFunctions)
{
    EXPECT_EQ(CaseFunction(ccWallVerticalHinged), &CalcWallVerticalHinged);
    EXPECT_EQ(CaseFunction(ccWallVerticalContinuous), &CalcWallVerticalContinuous);
    EXPECT_EQ(CaseFunction(ccWallHorizontal), &CalcWallHorizontal);
    EXPECT_EQ(CaseFunction(ccConcentratedLoad), &CalcWallConcentrated);
    EXPECT_EQ(CaseFunction(ccBasementWall), &CalcBasementWall);
    EXPECT_EQ(CaseFunction(ccColumn), &CalcColumn);
    EXPECT_EQ(CaseFunction(6), nullptr);
    EXPECT_EQ(CaseFunction(-1), nullptr);
}

// The results start out holding another element's values and an old error, so every assertion
// after the first call shows that CalcElement clears them before running the case.
TEST(Dispatch, ResetsResultsAndStoresTheError)
{
    auto in = orvtest::LoadedDefaultWall();
    TTraceLines lines;
    TCalcResults r;
    r.beta = 2.0;           // left over from a case-3 element
    r.PlateCount = 3;
    r.SchemeName = "płyta nr 5";
    r.Error = 24;
    // The loaded default wall runs through the hinged vertical wall case, which the first trace
    // line confirms. Its capacity N_1Rd = 298.687 is the value the later resets must wipe.
    ASSERT_EQ(CalcElement(lines, *in, r), 0);
    EXPECT_EQ(r.Error, 0);
    EXPECT_EQ(r.beta, 0);
    EXPECT_EQ(r.PlateCount, 0);
    EXPECT_TRUE(r.SchemeName.empty());
    EXPECT_NEAR(r.N_1Rd, 298.687, 1e-3);
    EXPECT_EQ(lines.front(), "ŚCIANA OBCIĄŻONA PIONOWO (model przegubowy):");

    // an element that stops early shows none of the previous element's numbers
    in->h = 800;
    // At h = 800 cm the effective height is 8.0 m and the case stops with ceSlenderness after
    // setting h_eff but before any capacity. N_1Rd and N_1d read 0 only because CalcElement
    // cleared them.
    ASSERT_EQ(CalcElement(lines, *in, r), ceSlenderness);
    EXPECT_EQ(r.Error, ceSlenderness);
    EXPECT_EQ(r.N_1Rd, 0);
    EXPECT_EQ(r.N_1d, 0);
    EXPECT_DOUBLE_EQ(r.h_eff, 8.0);

    // a case byte outside 0..5
    in->h = 300;
    // For the unknown case byte 9 the stale trace is replaced by exactly one line, the error text
    // followed by "!". The results are cleared too: A goes from 1 back to 0.
    in->Case = 9;
    lines = {"stale"};
    r.A = 1;
    EXPECT_EQ(CalcElement(lines, *in, r), ceUnknownCase);
    EXPECT_EQ(r.Error, ceUnknownCase);
    EXPECT_EQ(r.A, 0);
    EXPECT_EQ(lines, TTraceLines{CalcErrorText(ceUnknownCase) + "!"});

    // every case byte reaches its own function, and the error lands in the results
    for (u8 c = 1; c <= 5; ++c) {
        if (c == 2) continue; // case 2 is calculated
        in->Case = c;
        TTraceLines direct;
        TCalcResults directResults;
        const u8 expected = CaseFunction(c)(direct, *in, directResults);
        EXPECT_EQ(CalcElement(lines, *in, r), expected) << int(c);
        EXPECT_EQ(r.Error, expected);
        EXPECT_EQ(lines, direct);
    }
}

// A value-initialised TCalcResults uses -1 for "no beam" in both directions and for a plate's
// SupportCase, while numbers and counts start at 0. The last Plates slot is checked for -1, the
// first for L = 0.
TEST(Dispatch, EmptyResults)
{
    const TCalcResults r{};
    EXPECT_EQ(r.Error, 0);
    EXPECT_EQ(r.N_mRd, 0);
    EXPECT_EQ(r.VerticalBeam, -1);
    EXPECT_EQ(r.HorizontalBeam, -1);
    EXPECT_EQ(r.PlateCount, 0);
    EXPECT_EQ(r.Plates[MaxWallPlates - 1].SupportCase, -1);
    EXPECT_EQ(r.Plates[0].L, 0);
}

// An internal continuous wall with slabs and stiffnesses on both sides gives the longest trace.
// Later calculations into the same list must replace it entirely, not append to it or leave its
// tail behind.
TEST(CalcContract, ReusedTraceHoldsOnlyTheLastCalculation)
{
    // a long trace (internal continuous wall), then short ones into the same list
    auto in = orvtest::DefaultInput(ccWallVerticalContinuous);
    in->ScianaZewnetrzna = 0;
    in->Nod = 200;
    in->J3 = in->J4 = in->J6 = in->J7 = 28125;
    in->l3 = in->l4 = in->l6 = in->l7 = 450;
    in->g3d = in->g4d = in->g6d = in->g7d = 10;
    in->p3d = in->p4d = in->p6d = in->p7d = 5;
    in->E2 = in->E5 = 3.655;
    TTraceLines reused;
    TCalcResults r;
    CalcElement(reused, *in, r);
    const std::size_t longCount = reused.size();
    // Cases 0 and 3 and the unknown byte 9 each give a shorter trace. The vector copy compares
    // contents in order without relying on TTraceLines' own equality operator.
    for (u8 c : {u8(0), u8(3), u8(9)}) {
        in->Case = c;
        TTraceLines fresh;
        TCalcResults r1, r2;
        CalcElement(reused, *in, r1);
        CalcElement(fresh, *in, r2);
        EXPECT_EQ(reused, fresh) << int(c);
        EXPECT_LT(reused.size(), longCount);
        EXPECT_EQ(std::vector<std::string>(reused.begin(), reused.end()),
                  std::vector<std::string>(fresh.begin(), fresh.end()));
    }
    // After clear, a single pushed line is everything the list holds. These are the operations
    // callers use to reuse a trace list.
    reused.clear();
    EXPECT_TRUE(reused.empty());
    reused.push_back("a");
    EXPECT_EQ(reused, TTraceLines{"a"});
}

namespace {

// No line of a trace shows INF or NaN or a number of hundreds of digits.
void ExpectPrintableTrace(const TTraceLines& lines)
{
    // Each line is searched for "INF" and "NAN" and kept under 255 characters. A fixed-point
    // rendering of a value near 1e300 would run to about 300 digits and break that length.
    for (std::string_view s : lines) {
        EXPECT_EQ(s.find("INF"), std::string::npos) << s;
        EXPECT_EQ(s.find("NAN"), std::string::npos) << s;
        EXPECT_LT(s.size(), 255u) << s;
    }
}

} // namespace

// Finite inputs whose sums and products overflow: the case itself ends with
// results of +-inf or NaN, which would read as a verdict (an infinite load
// against a zero capacity compares as met). Through the dispatcher they are
// error 50 and the verdict is "exceeded".
TEST(Dispatch, OverflowIsNoVerdict)
{
    // The comma separator is global and set before any number is formatted, so the traces are
    // printed the way the program shows them.
    SetDecimalSeparator(',');
    // case 0: N_0d = N_sl,d = -1e308 add up to N_1d = -inf
    auto wall = orvtest::LoadedDefaultWall();
    // -1e308 + -1e308 is beyond the largest double (about 1.8e308), so N_1d becomes -inf. The case
    // function itself still returns 0.
    wall->Nod = wall->Nsld = -1e308;
    TTraceLines direct;
    TCalcResults dr;
    ASSERT_EQ(CalcWallVerticalHinged(direct, *wall, dr), 0);
    EXPECT_TRUE(std::isinf(dr.N_1d));
    EXPECT_FALSE(ResultsFinite(dr));
    ExpectPrintableTrace(direct);

    TTraceLines lines;
    TCalcResults r;
    // CalcElement applies ResultsFinite after the case and turns non-finite results into
    // ceInvalidInput. IsCapacityExceeded then reports failure, where inf against a cleared
    // capacity would otherwise read as met.
    EXPECT_EQ(CalcElement(lines, *wall, r), ceInvalidInput);
    EXPECT_EQ(r.Error, ceInvalidInput);
    EXPECT_TRUE(IsCapacityExceeded(*wall, r));

    // case 5: a pier of 1e300 x 1e300 cm weighs 3 x 1e298 x 1e298 x 18 x 1.1 = inf
    auto pier = orvtest::DefaultInput(ccColumn);
    // Both pier sides at 1e300 cm make the self-weight product overflow to inf in N_2d. The pier
    // case still returns 0 on its own.
    pier->t = pier->t2 = 1e300;
    direct.clear();
    dr = TCalcResults{};
    ASSERT_EQ(CalcColumn(direct, *pier, dr), 0);
    EXPECT_TRUE(std::isinf(dr.N_2d));
    EXPECT_FALSE(ResultsFinite(dr));
    ExpectPrintableTrace(direct);
    EXPECT_EQ(CalcElement(lines, *pier, r), ceInvalidInput);
    EXPECT_TRUE(IsCapacityExceeded(*pier, r));

    // the check takes in the strips of case 2 as well
    TCalcResults plates;
    // A full PlateCount of zeroed plates is finite. An infinite a_w in the last counted slot makes
    // ResultsFinite false, so the check reaches every slot up to the count.
    plates.PlateCount = MaxWallPlates;
    EXPECT_TRUE(ResultsFinite(plates));
    plates.Plates[MaxWallPlates - 1].a_w = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(ResultsFinite(plates));
}

// A 12 cm wall of ceramic group 1 units on M5 mortar under 2000 kN. Taken
// at f_b = 5000 MPa the strength formula gives f_k = 0.45 x 5000^0.7 x 5^0.3
// = 0.45 x 388.4 x 1.621 = 283.3 MPa and a capacity far above the load: the
// formula holds only up to the largest f_b of the list (75 MPa), so through
// the dispatcher it is error 50 and the verdict is "exceeded".
TEST(Dispatch, UnitStrengthBeyondItsListIsNoVerdict)
{
    // The case function alone accepts f_b = 5000 MPa and reports a capacity above the 2000 kN
    // load. Only the dispatcher's range check stops this.
    auto wall = orvtest::DefaultInput(ccWallVerticalHinged);
    wall->t = 12;
    wall->Nod = 2000;
    wall->Nsld = 0;
    wall->fb = 5000;
    TTraceLines direct;
    TCalcResults dr;
    ASSERT_EQ(CalcWallVerticalHinged(direct, *wall, dr), 0);
    // f_k is stored in Pa, so dividing by 1e6 gives MPa. 0.45 x 388.4 x 1.621 comes to 283.3.
    EXPECT_NEAR(dr.f_k / 1e6, 0.45 * std::pow(5000.0, 0.7) * std::pow(5.0, 0.3), 1e-9);
    EXPECT_NEAR(dr.f_k / 1e6, 283.3, 0.1);
    EXPECT_GT(dr.N_1Rd, dr.N_1d);

    // The same refusal is checked in the three cases that read f_b with a load: the hinged wall,
    // the concentrated load (carried by Sily[0].NSd) and the pier. f_k stays 0 because the case
    // never ran.
    for (int c : {ccWallVerticalHinged, ccConcentratedLoad, ccColumn}) {
        auto in = orvtest::DefaultInput(c);
        in->t = 12;
        in->Nod = in->Sily[0].NSd = 2000;
        in->fb = 5000;
        TTraceLines lines;
        TCalcResults r;
        EXPECT_EQ(CalcElement(lines, *in, r), ceInvalidInput) << c;
        EXPECT_TRUE(IsCapacityExceeded(*in, r)) << c;
        EXPECT_EQ(r.f_k, 0) << c;
    }
}

// Values the element editor refuses (out of its ranges) give error 50 in the
// cases that read them; values a case does not read never matter.
TEST(Dispatch, EditorRangesOfTheValuesACaseReads)
{
    // Each row holds a label, the case to run, a change applied to the defaults, and whether the
    // ranges must refuse the result.
    struct Row {
        const char* what;
        int calcCase;
        void (*set)(TCalcInput&);
        bool refused;
    };
    // Many rows come in pairs: a bad value is refused where the case reads it and accepted where a
    // switch makes the case ignore it. For example, J4 = -1 passes on an external wall but is
    // refused once ScianaZewnetrzna is 0. Load-count rows follow the same rule: Sily[2] matters
    // only when LiczbaSilSkup is 3.
    const Row rows[] = {
        {"negative load", 0, [](TCalcInput& i) { i.Nod = -1; }, true},
        {"load at the limit", 0, [](TCalcInput& i) { i.Nod = 200000; }, false},
        {"load above it", 0, [](TCalcInput& i) { i.Nsld = 200000.01; }, true},
        {"thickness 9.9 cm", 0, [](TCalcInput& i) { i.t = 9.9; }, true},
        {"thickness 10 cm", 0, [](TCalcInput& i) { i.t = 10; }, false},
        {"height 5 cm", 0, [](TCalcInput& i) { i.h = 5; }, false},
        {"pressure in the suction field", 0, [](TCalcInput& i) { i.wd = 0.5; }, true},
        {"suction in the pressure field", 1, [](TCalcInput& i) { i.wd2 = -0.5; }, true},
        {"internal wall, no wind", 0, [](TCalcInput& i) { i.ScianaZewnetrzna = 0; i.wd = 0.5; i.wd2 = NAN; }, false},
        {"external wall, no N(L)", 0, [](TCalcInput& i) { i.Nspd = -5; }, false},
        {"internal wall, N(L)", 0, [](TCalcInput& i) { i.ScianaZewnetrzna = 0; i.Nspd = -5; }, true},
        {"ring beams not given", 0, [](TCalcInput& i) { i.ag = 5; }, false},
        {"ring beam of 5 cm", 0, [](TCalcInput& i) { i.def_szer_wiencow = 1; i.ag = 5; }, true},
        {"ring beam wider than the wall", 1, [](TCalcInput& i) { i.def_szer_wiencow = 1; i.ad = 80; }, false},
        {"no stiffening distance read", 0, [](TCalcInput& i) { i.l_usztw = 1; }, false},
        {"stiffening distance 1 cm", 1, [](TCalcInput& i) { i.UsztywnienieSciany = 2; i.l_usztw = 1; }, true},
        {"self weight from the density", 0, [](TCalcInput& i) { i.Gs = -1; }, false},
        {"self weight given", 0, [](TCalcInput& i) { i.wylicz_Gs = 0; i.Gs = -1; }, true},
        {"density 31", 4, [](TCalcInput& i) { i.ro_muru = 31; }, true},
        {"density of a given weight", 5, [](TCalcInput& i) { i.wylicz_Gs = 0; i.ro_muru = 31; }, false},
        {"slab load 31", 1, [](TCalcInput& i) { i.g3d = 31; }, true},
        {"left slab of an external wall", 1, [](TCalcInput& i) { i.J4 = -1; i.l4 = 0; }, false},
        {"left slab of an internal wall", 1, [](TCalcInput& i) { i.ScianaZewnetrzna = 0; i.J4 = -1; }, true},
        {"walls above and below of the wall, J 1.1e11", 1, [](TCalcInput& i) { i.IdentyczneParametryScian = 1; i.J2 = i.J5 = 1.1e11; }, false},
        {"walls above and below of the wall, J 0", 1, [](TCalcInput& i) { i.IdentyczneParametryScian = 1; i.J5 = 0; }, true},
        {"walls above and below of the wall, J infinite", 1, [](TCalcInput& i) { i.IdentyczneParametryScian = 1; i.J2 = INFINITY; }, true},
        {"walls of their own, J typed 1.5e8", 1, [](TCalcInput& i) { i.IdentyczneParametryScian = 0; i.J2 = 1.5e8; }, true},
        {"walls of their own, J at the limit", 1, [](TCalcInput& i) { i.IdentyczneParametryScian = 0; i.J5 = 1e8; }, false},
        {"slab modulus typed freely", 1, [](TCalcInput& i) { i.E3 = 1e9; }, false},
        {"slab modulus NaN", 1, [](TCalcInput& i) { i.E6 = NAN; }, true},
        {"case 2 wind 10.5", 2, [](TCalcInput& i) { i.wd_kNm2 = 10.5; }, true},
        {"case 2 reads no wall loads", 2, [](TCalcInput& i) { i.Nod = -1; i.wd = 5; }, false},
        {"opening of a wall without openings", 2, [](TCalcInput& i) { i.Okna[0].x = NAN; }, false},
        {"opening NaN", 2, [](TCalcInput& i) { i.ScianaZOtworami = 1; i.LiczbaOkien = 1; i.Okna[0].h = NAN; }, true},
        {"unused opening slot", 2, [](TCalcInput& i) { i.ScianaZOtworami = 1; i.LiczbaOkien = 1; i.Okna[0] = {100, 0, 50, 50}; i.Okna[1].y = NAN; }, false},
        {"negative concentrated load", 3, [](TCalcInput& i) { i.Sily[0].NSd = -1; }, true},
        {"second load not given", 3, [](TCalcInput& i) { i.Sily[1].a1 = -1; }, false},
        {"second load", 3, [](TCalcInput& i) { i.LiczbaSilSkup = 2; i.Sily[1].a1 = -1; }, true},
        {"second load's value", 3, [](TCalcInput& i) { i.LiczbaSilSkup = 2; i.Sily[1].NSd = -1; }, true},
        {"second load's depth", 3, [](TCalcInput& i) { i.LiczbaSilSkup = 3; i.Sily[1].aT = -1; }, true},
        {"third load's value", 3, [](TCalcInput& i) { i.LiczbaSilSkup = 3; i.Sily[2].NSd = 200001; }, true},
        {"third load's depth", 3, [](TCalcInput& i) { i.LiczbaSilSkup = 3; i.Sily[2].aT = NAN; }, true},
        {"third load of two", 3, [](TCalcInput& i) { i.LiczbaSilSkup = 2; i.Sily[2].NSd = -1; i.Sily[2].aT = NAN; }, false},
        {"basement wall of 5 cm", 4, [](TCalcInput& i) { i.t = 5; }, false},
        {"backfill -1 cm", 4, [](TCalcInput& i) { i.he = -1; }, true},
        {"pier of 1e300 cm", 5, [](TCalcInput& i) { i.t2 = 1e300; }, true},
        {"pier of 100 m", 5, [](TCalcInput& i) { i.t2 = 10000; }, false},
        {"pier 5 cm high", 5, [](TCalcInput& i) { i.h = 5; }, true},
        {"moment at the limit", 5, [](TCalcInput& i) { i.Msdy = -200000; }, false},
        {"moment beyond it", 5, [](TCalcInput& i) { i.Msdx = -200001; }, true},
        {"f_b 75, the largest of the list", 0, [](TCalcInput& i) { i.fb = 75; }, false},
        {"f_b above it", 0, [](TCalcInput& i) { i.fb = 75.01; }, true},
        {"f_b NaN", 1, [](TCalcInput& i) { i.fb = NAN; }, true},
        {"f_b 60 with thin-layer mortar", 2, [](TCalcInput& i) { i.RodzajZaprawy = mtThinLayer; i.fb = 60; }, true},
        {"f_b 50 with thin-layer mortar", 2, [](TCalcInput& i) { i.RodzajZaprawy = mtThinLayer; i.fb = 50; }, false},
        {"f_b 20 of ceramic group 3", 3, [](TCalcInput& i) { i.RodzajElementuM = mkCeramic3; i.fb = 20; }, true},
        {"f_b 7.5 of aerated concrete", 4, [](TCalcInput& i) { i.RodzajElementuM = mkAAC; i.fb = 7.5; }, true},
        {"f_b 75 of stone", 5, [](TCalcInput& i) { i.RodzajElementuM = mkNaturalStone; i.fb = 75; }, false},
        {"f_b 76 of stone", 5, [](TCalcInput& i) { i.RodzajElementuM = mkManufacturedStone; i.fb = 76; }, true},
    };
    // Each row starts from its case's defaults with Nod 150 and Nsld 30 before its own change.
    // That way only the row's change can decide whether the input is in range.
    for (const Row& row : rows) {
        auto in = orvtest::DefaultInput(row.calcCase);
        in->Nod = 150;
        in->Nsld = 30;
        row.set(*in);
        // CaseInputInRange and CalcElement must agree. A refused row returns ceInvalidInput; an
        // accepted row may return any other number, including case errors such as slenderness.
        EXPECT_EQ(!CaseInputInRange(row.calcCase, *in), row.refused) << row.what;
        // The stale trace line and N_1Rd = 7 let the refused branch show that both are replaced,
        // not kept.
        TTraceLines lines{"stale"};
        TCalcResults r;
        r.N_1Rd = 7;
        const u8 error = CalcElement(lines, *in, r);
        EXPECT_EQ(error == ceInvalidInput, row.refused) << row.what << " " << int(error);
        if (row.refused) {
            // nothing of the case is shown: only the error line, empty results
            EXPECT_EQ(lines, TTraceLines{CalcErrorText(ceInvalidInput) + "!"}) << row.what;
            EXPECT_EQ(r.N_1Rd, 0) << row.what;
            EXPECT_EQ(r.A, 0) << row.what;
        }
    }
}

// The element defaults, and so every element the program makes itself, lie
// within the ranges of every case.
TEST(Dispatch, DefaultsLieWithinTheRanges)
{
    // Cases 0..CalcCaseCount-1 are each checked. Their defaults must be in range and must not give
    // ceInvalidInput, though another case error is allowed.
    for (int c = 0; c < CalcCaseCount; ++c) {
        auto in = orvtest::DefaultInput(c);
        EXPECT_TRUE(CaseInputInRange(c, *in)) << c;
        TTraceLines lines;
        TCalcResults r;
        EXPECT_NE(CalcElement(lines, *in, r), ceInvalidInput) << c;
    }
    // Case numbers outside the table are refused by CaseInputInRange whatever the input holds.
    auto in = orvtest::DefaultInput();
    EXPECT_FALSE(CaseInputInRange(6, *in));
    EXPECT_FALSE(CaseInputInRange(-1, *in));
}

// h_eff/t exactly at the limit 18 (mortar M1), as typed in centimetres: the
// quotient in binary may come out above 18; a millimetre higher is refused.
TEST(CalcContract, SlendernessEqualToItsLimitPasses)
{
    // Each passing row has h/t exactly 18: 324/18, 432/24, 540/30 and 450/25. For the pier, t2 is
    // the second side b. At 324.1 the wall reaches about 18.006 and fails. The 24 x 24 pier fails
    // in x and the 30 x 24 pier fails in y, both at 432.1 cm.
    struct Row { u8 caseNo; double t, b, h; u8 error; } rows[] = {
        {ccWallVerticalHinged, 18, 0, 324, 0},     {ccWallVerticalHinged, 24, 0, 432, 0},
        {ccWallVerticalHinged, 30, 0, 540, 0},     {ccWallVerticalHinged, 25, 0, 450, 0},
        {ccWallVerticalHinged, 18, 0, 324.1, ceSlenderness},
        {ccColumn, 24, 24, 432, 0},        {ccColumn, 30, 24, 432, 0},
        {ccColumn, 24, 24, 432.1, ceColumnSlendernessX},
        {ccColumn, 30, 24, 432.1, ceColumnSlendernessY},
    };
    for (const Row& r : rows) {
        auto in = orvtest::LoadedDefaultWall();
        in->Case = r.caseNo;
        // Mortar class 0 is the M1 mortar whose slenderness limit is 18.
        in->KlasaZaprawy = 0;
        in->t = r.t;
        in->t2 = r.b;
        in->h = r.h;
        // rho_h = 1 in both directions makes the effective height equal h, so h/t is the typed
        // quotient.
        in->PodpSTyp_x = in->PodpSTyp_y = 1; // rho_h 1 in both directions
        in->Sily[0].NSd = 150;
        TTraceLines lines;
        TCalcResults res;
        // The error must match exactly, so a quotient that rounds a hair above 18 in binary still
        // has to pass.
        EXPECT_EQ(CalcElement(lines, *in, res), r.error) << int(r.caseNo) << ": " << r.t << " x " << r.h;
    }
}
