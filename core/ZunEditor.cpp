/*
 * Table-driven editing of one TCalcInput record. Numeric fields are rows that name a control, the
 * byte offset of an f64, its range, step, decimals and the follow-up steps to run after a store.
 * Choice fields hold a u8 or u32 value with an optional base. Every store routine first compares
 * against the stored value and returns false or Unchanged when nothing would change; otherwise it
 * writes and runs the steps that depend on the value, in a fixed order. FieldLeftOutOfRange
 * compares a record before and after an edit so the caller can refuse the whole store, and the
 * remaining routines map list indices to stored codes for the case, wall scheme, masonry unit,
 * mortar and edge stiffening.
 */
#include "core/ZunEditor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/MessageService.h"
#include "core/MyUtils.h"
#include "core/ZunCalc.h"
#include "core/ZunCaseSetup.h"
#include "core/ZunMaterials.h"

namespace orv {
namespace {

using C = TEditClass;
// Byte offset of a TCalcInput member; numeric rows must point at an f64 and choice rows at a
// member of their stated size, since both are reached by raw offset and memcpy.
#define OFF(member) offsetof(TCalcInput, member)

// A change of t recomputes self weights and column moments, cuts ring beams and bearing widths to
// it, and refreshes the joint walls' J.
constexpr unsigned kThickness = feSelfWeight | feColumnMoments | feCutRingBeams | feJointWalls;
// A change of h recomputes self weights and caps every load depth h_N at h - 5 through
// ApplyGeometryLimits.
constexpr unsigned kHeight = feSelfWeight | feDepthLimit;

// Columns: name, offset, min, max, step, decimals, class, extras, quantity, unit. Order matters
// because lookups and FieldLeftOutOfRange return the first matching row. Several rows share one
// offset (t1a/t1b/t1c, h1a/h1b/h1c, ro_muru1..3), so one record value has controls with different
// minima: t may be 5 through t1b but 10 through t1a.
const TNumericField kNumeric[] = {
    {"t1a", OFF(t), 10, 10000, 5, 1, C::Spin, kThickness, "grubość ściany t", "cm"},
    {"t1b", OFF(t), 5, 10000, 5, 1, C::Spin, kThickness, "grubość ściany t", "cm"},
    {"t1c", OFF(t), 10, 10000, 5, 1, C::Spin, kThickness, "wymiar słupa t", "cm"},
    {"t2", OFF(t2), 10, 10000, 5, 1, C::Spin, feSelfWeight | feColumnMoments, "wymiar słupa b", "cm"},
    {"h1a", OFF(h), 5, 10000, 5, 1, C::Spin, kHeight, "wysokość ściany h", "cm"},
    {"h1b", OFF(h), 5, 10000, 5, 1, C::Spin, kHeight, "wysokość ściany h", "cm"},
    {"h1c", OFF(h), 10, 10000, 5, 1, C::Spin, kHeight, "wysokość słupa h", "cm"},
    {"l1", OFF(l), 10, 10000, 5, 1, C::Spin, feSelfWeight | feJointWalls, "szerokość ściany b", "cm"},
    {"ag1", OFF(ag), 10, 10000, 1, 1, C::Spin, feLimitToT, "szerokość wieńca a_w,g", "cm"},
    {"ad1", OFF(ad), 10, 10000, 1, 1, C::Spin, feLimitToT, "szerokość wieńca a_w,d", "cm"},
    {"Gs1", OFF(Gs), 0, 200000, 1, 2, C::Spin, feGsWall, "ciężar własny ściany G_s", "kN"},
    {"Nod1", OFF(Nod), 0, 200000, 1, 2, C::SpinSpeed, feNone, "siła N_0d", "kN"},
    {"Nsld1", OFF(Nsld), 0, 200000, 1, 2, C::SpinSpeed, feNone, "obciążenie od stropu N_sl,d", "kN"},
    {"Nspd1", OFF(Nspd), 0, 200000, 1, 2, C::SpinSpeed, feNone, "obciążenie od stropu lewego N_sl,d(L)", "kN"},
    {"wd1", OFF(wd), -100, 0, 0.1, 3, C::SpinSpeed, feWindFlag, "ssanie wiatru w_d", "kN/m"},
    {"wd_kNm2", OFF(wd_kNm2), -10, 10, 0.1, 3, C::SpinSpeed, feWindFlag, "obciążenie poziome w_d", "kN/m²"},
    {"wd2", OFF(wd2), 0, 100, 0.1, 3, C::SpinSpeed, feWindFlag2, "parcie wiatru w_d", "kN/m"},
    {"ro_muru1", OFF(ro_muru), 0, 30, 0.5, 2, C::SpinSpeed, feSelfWeight, "ciężar objętościowy muru ρ", "kN/m³"},
    {"ro_muru2", OFF(ro_muru), 0, 30, 0.5, 2, C::SpinSpeed, feSelfWeight, "ciężar objętościowy muru ρ", "kN/m³"},
    {"ro_muru3", OFF(ro_muru), 0, 30, 0.5, 2, C::SpinSpeed, feSelfWeight, "ciężar objętościowy muru ρ", "kN/m³"},
    {"J2", OFF(J2), 0, 100000000, 0, 1, C::Speed, feNone, "moment bezwładności ściany górnej J_2", "cm⁴"},
    {"J3", OFF(J3), 0, 100000000, 0, 1, C::Speed, feNone, "moment bezwładności stropu górnego J_3", "cm⁴"},
    {"J4", OFF(J4), 0, 100000000, 0, 1, C::Speed, feNone, "moment bezwładności stropu górnego lewego J_4", "cm⁴"},
    {"J5", OFF(J5), 0, 100000000, 0, 1, C::Speed, feNone, "moment bezwładności ściany dolnej J_5", "cm⁴"},
    {"J6", OFF(J6), 0, 100000000, 0, 1, C::Speed, feNone, "moment bezwładności stropu dolnego J_6", "cm⁴"},
    {"J7", OFF(J7), 0, 100000000, 0, 1, C::Speed, feNone, "moment bezwładności stropu dolnego lewego J_7", "cm⁴"},
    {"h2", OFF(h2), 5, 10000, 5, 1, C::Spin, feNone, "wysokość ściany górnej h_2", "cm"},
    {"l3", OFF(l3), 5, 10000, 5, 1, C::Spin, feNone, "rozpiętość stropu górnego l_3", "cm"},
    {"l4", OFF(l4), 5, 10000, 5, 1, C::Spin, feNone, "rozpiętość stropu górnego lewego l_4", "cm"},
    {"h5", OFF(h5), 5, 10000, 5, 1, C::Spin, feNone, "wysokość ściany dolnej h_5", "cm"},
    {"l6", OFF(l6), 5, 10000, 5, 1, C::Spin, feNone, "rozpiętość stropu dolnego l_6", "cm"},
    {"l7", OFF(l7), 5, 10000, 5, 1, C::Spin, feNone, "rozpiętość stropu dolnego lewego l_7", "cm"},
    {"E2", OFF(E2), 0, 100000000, 0, 1, C::Speed, feNone, "moduł sprężystości ściany górnej E_2", "GPa"},
    {"E5", OFF(E5), 0, 100000000, 0, 1, C::Speed, feNone, "moduł sprężystości ściany dolnej E_5", "GPa"},
    {"g3d", OFF(g3d), 0, 30, 0.5, 2, C::SpinSpeed, feNone, "obciążenie stałe stropu górnego g_d", "kN/m"},
    {"g4d", OFF(g4d), 0, 30, 0.5, 2, C::SpinSpeed, feNone, "obciążenie stałe stropu górnego lewego g_d", "kN/m"},
    {"g6d", OFF(g6d), 0, 30, 0.5, 2, C::SpinSpeed, feNone, "obciążenie stałe stropu dolnego g_d", "kN/m"},
    {"g7d", OFF(g7d), 0, 30, 0.5, 2, C::SpinSpeed, feNone, "obciążenie stałe stropu dolnego lewego g_d", "kN/m"},
    {"p3d", OFF(p3d), 0, 30, 0.5, 2, C::SpinSpeed, feNone, "obciążenie zmienne stropu górnego p_d", "kN/m"},
    {"p4d", OFF(p4d), 0, 30, 0.5, 2, C::SpinSpeed, feNone, "obciążenie zmienne stropu górnego lewego p_d", "kN/m"},
    {"p6d", OFF(p6d), 0, 30, 0.5, 2, C::SpinSpeed, feNone, "obciążenie zmienne stropu dolnego p_d", "kN/m"},
    {"p7d", OFF(p7d), 0, 30, 0.5, 2, C::SpinSpeed, feNone, "obciążenie zmienne stropu dolnego lewego p_d", "kN/m"},
    {"Nsd1a", OFF(Sily[0].NSd), 0, 200000, 1, 2, C::SpinSpeed, feColumnMoments, "obciążenie skupione N_Sd", "kN"},
    {"NSd1b", OFF(Sily[0].NSd), 0, 200000, 1, 2, C::SpinSpeed, feColumnMoments, "siła w głowicy słupa N_Sd", "kN"},
    {"aL1", OFF(Sily[0].aL), 0, 200000, 1, 1, C::Spin, feNone, "długość pola docisku a_l", "cm"},
    {"aL2", OFF(Sily[1].aL), 0, 200000, 1, 1, C::Spin, feNone, "długość pola docisku a_l,2", "cm"},
    {"aL3", OFF(Sily[2].aL), 0, 200000, 1, 1, C::Spin, feNone, "długość pola docisku a_l,3", "cm"},
    {"aT1", OFF(Sily[0].aT), 0, 200000, 1, 1, C::Spin, feLimitToT, "szerokość pola docisku a_t", "cm"},
    {"aT2", OFF(Sily[1].aT), 0, 200000, 1, 1, C::Spin, feLimitToT, "szerokość pola docisku a_t,2", "cm"},
    {"aT3", OFF(Sily[2].aT), 0, 200000, 1, 1, C::Spin, feLimitToT, "szerokość pola docisku a_t,3", "cm"},
    {"a11", OFF(Sily[0].a1), 0, 200000, 1, 1, C::Spin, feNone, "odległość pola docisku a", "cm"},
    {"a12", OFF(Sily[1].a1), 0, 200000, 1, 1, C::Spin, feNone, "odległość pola docisku a_2", "cm"},
    {"a13", OFF(Sily[2].a1), 0, 200000, 1, 1, C::Spin, feNone, "odległość pola docisku a_3", "cm"},
    {"hN1", OFF(Sily[0].hN), 0, 200000, 1, 1, C::Spin, feNone, "głębokość pola docisku h_N", "cm"},
    {"hN2", OFF(Sily[1].hN), 0, 200000, 1, 1, C::Spin, feNone, "głębokość pola docisku h_N,2", "cm"},
    {"hN3", OFF(Sily[2].hN), 0, 200000, 1, 1, C::Spin, feNone, "głębokość pola docisku h_N,3", "cm"},
    {"NSd2", OFF(Sily[1].NSd), 0, 200000, 1, 2, C::Spin, feColumnMoments, "obciążenie skupione N_Sd,2", "kN"},
    {"NSd3", OFF(Sily[2].NSd), 0, 200000, 1, 2, C::Spin, feColumnMoments, "obciążenie skupione N_Sd,3", "kN"},
    {"N0_mb1", OFF(N0_mb), 0, 200000, 1, 2, C::SpinSpeed, feNone, "obciążenie ściany piwnic N_0d", "kN/m"},
    {"he1", OFF(he), 0, 200000, 5, 1, C::Spin, feNone, "wysokość naziomu h_e", "cm"},
    {"be1", OFF(be), 0, 200000, 30, 1, C::Spin, feNone, "odległość ścian usztywniających b_e", "cm"},
    {"Gs_mb1", OFF(Gs_mb), 0, 200000, 1, 2, C::Spin, feGsBasement, "ciężar własny ściany piwnic G_s", "kN/m"},
    {"ro_e1", OFF(ro_e), 0, 30, 0.5, 2, C::SpinSpeed, feNone, "ciężar objętościowy gruntu ρ_e", "kN/m³"},
    {"Gs_s1", OFF(Gs_s), 0, 200000, 1, 2, C::Spin, feNone, "ciężar własny słupa G_s", "kN"},
    {"Msdx1", OFF(Msdx), -200000, 200000, 1, 2, C::SpinSpeed, feNone, "moment zginający M_Sd,x", "kNm"},
    {"Msdy1", OFF(Msdy), -200000, 200000, 1, 2, C::SpinSpeed, feNone, "moment zginający M_Sd,y", "kNm"},
    {"l_usztw1", OFF(l_usztw), 5, 10000, 1, 1, C::Spin, feNone, "odległość ścian usztywniających l", "cm"},
};

// Columns: name, offset, size in bytes, count, base; only LiczbaSilSkup1 has base 1, so its
// indices 0..2 are stored as 1..3.
const TChoiceField kChoices[] = {
    {"sytuacja1", OFF(sytuacja), 4, 3, 0},
    {"KategoriaWykRobot1", OFF(KategoriaWykRobot), 4, 2, 0},
    {"KategoriaWykElementu1", OFF(KategoriaWykElementu), 4, 2, 0},
    {"RodzajKonstrSciany1", OFF(RodzajKonstrSciany), 4, 3, 0},
    {"RodzajStropow1", OFF(RodzajStropow), 4, 2, 0},
    {"ScianaZewnetrzna1", OFF(ScianaZewnetrzna), 1, 2, 0},
    {"ScianaNajwyzszejKodnygnacji1", OFF(ScianaNajwyzszejKodnygnacji), 1, 2, 0},
    {"def_szer_wiencow1", OFF(def_szer_wiencow), 1, 2, 0},
    {"zezwolB251", OFF(zezwolB25), 1, 2, 0},
    {"SchematPlytySciany1", OFF(SchematPlytySciany), 4, 12, 0},
    {"LiczbaSilSkup1", OFF(LiczbaSilSkup), 4, 3, 1},
    {"PodpSTyp_x", OFF(PodpSTyp_x), 4, 3, 0},
    {"PodpSTyp_y", OFF(PodpSTyp_y), 4, 3, 0},
    {"ZaprawaTyp", OFF(ZaprawaTyp), 4, 2, 0},
    {"OgolnaDefElementu1", OFF(OgolnaDefElementu), 1, 2, 0},
    {"spoina_podluzna1", OFF(spoina_podluzna), 1, 2, 0},
    {"ScianaZOtworami1", OFF(ScianaZOtworami), 1, 2, 0},
};

#undef OFF

// Exact comparison: the editor stores only what differs.
bool Same(double a, double b) { return a == b; }

// List order of the wall schemes: the plate first, then the beams, cantilevers and arches.
constexpr int kSchemeOfListIndex[WallSchemeCount] = {2, 0, 1, 7, 8, 5, 6, 3, 4};

// Indexed by material kind, one text per kind; UnitKindListText checks the kind before indexing.
const char* const kUnitKindTexts[MaterialKindCount] = {
    "element ceramiczny, grupy 1",
    "element ceramiczny, grupy 2",
    "element ceramiczny, grupy 3",
    "element ceramiczny, grupy 4",
    "element silikatowy, grupy 1",
    "element silikatowy, grupy 2",
    "element z betonu kruszywowego, grupy 1",
    "element z betonu kruszywowego, grupy 2",
    "element z betonu kruszywowego, grupy 3",
    "element z betonu kruszywowego, grupy 4",
    "element z autoklawizowanego betonu komórkowego",
    "element z kamienia sztucznego",
    "element z kamienia naturalnego",
};

} // namespace

std::span<const TNumericField> NumericFields() { return kNumeric; }

// Linear, case-sensitive search returning the first row with the name, so "Nsd1a" and "NSd1b" are
// distinct rows; nullptr when no row matches.
const TNumericField* FindNumericField(std::string_view name)
{
    for (const TNumericField& f : kNumeric)
        if (name == f.name) return &f;
    return nullptr;
}

// memcpy reads the 8 bytes at the offset without alignment or aliasing concerns; the offset is not
// checked against the record size.
double ReadField(const TCalcInput& in, std::size_t offset)
{
    double v = 0;
    std::memcpy(&v, reinterpret_cast<const char*>(&in) + offset, sizeof v);
    return v;
}

void WriteField(TCalcInput& in, std::size_t offset, double v)
{
    std::memcpy(reinterpret_cast<char*>(&in) + offset, &v, sizeof v);
}

// h = 30 gives 25; h = 3 gives 0 rather than -2.
double LoadDepthLimit(double h)
{
    return h - 5 > 0 ? h - 5 : 0;
}

// Only feLimitToT rows (ag1, ad1, aT1..aT3) are cut: with t = 25 a typed 38 becomes 25. No range
// check happens here.
double LimitedFieldValue(const TCalcInput& in, const TNumericField& f, double v)
{
    if ((f.extras & feLimitToT) && v > in.t) return in.t;
    return v;
}

// Overwrites all three weights whichever case is being edited; callers here run it only in
// computed mode or when switching into it.
void ComputeSelfWeights(TCalcInput& in)
{
    in.Gs = ComputedWallWeight(in);
    in.Gs_mb = ComputedBasementWeight(in);
    in.Gs_s = ComputedColumnWeight(in);
}

// Snapshots the three weights, recomputes them and compares the bytes; in entered mode nothing is
// touched and the result is false.
bool KeepSelfWeightsInStep(TCalcInput& in)
{
    if (in.wylicz_Gs != 1) return false;
    const f64 stored[3] = {in.Gs, in.Gs_mb, in.Gs_s};
    ComputeSelfWeights(in);
    const f64 now[3] = {in.Gs, in.Gs_mb, in.Gs_s};
    return std::memcmp(stored, now, sizeof now) != 0;
}

// Mode bit 4 switches a direction to automatic. Bit 2 takes that direction's own force (Sily[1]
// for x, Sily[2] for y) instead of Sily[0].NSd. Bit 1 uses 0.4 × the section dimension instead of
// ex/ey, with both cm values divided by 100.
void UpdateColumnMoments(TCalcInput& in)
{
    // Example: mode 5, N_Sd = 100 kN, t = 30 cm gives 100 × 0.12 = 12; mode 4 with ex = 2 gives
    // 100 × 0.02 = 2.
    auto moment = [&](unsigned mode, double ownN, double dimension, double e) {
        const double N = (mode & 2) ? ownN : in.Sily[0].NSd;
        const double em = (mode & 1) ? 0.4 * dimension / 100 : e / 100;
        return N * em;
    };
    if (in.MsdxDef & 4) in.Msdx = moment(in.MsdxDef, in.Sily[1].NSd, in.t, in.ex);
    if (in.MsdyDef & 4) in.Msdy = moment(in.MsdyDef, in.Sily[2].NSd, in.t2, in.ey);
}

// Ring beam widths are cut to t but never below the ag1 minimum: with t = 8 the limit is 10, so ag
// = 12 becomes 10. Bearing widths a_t are cut to t with no such floor.
void ApplyGeometryLimits(TCalcInput& in)
{
    // A basement wall may be thinner than a ring beam can be narrow.
    const double ringLimit = std::max(in.t, FindNumericField("ag1")->min);
    if (in.ag > ringLimit) in.ag = ringLimit;
    if (in.ad > ringLimit) in.ad = ringLimit;
    const double limit = LoadDepthLimit(in.h);
    // Runs over every load in Sily, whatever LiczbaSilSkup says.
    for (TConcentratedLoad& load : in.Sily) {
        if (load.hN > limit) load.hN = limit;
        if (load.aT > in.t) load.aT = in.t;
    }
}

// J_2 = J_5 = t^3 b / 12 of the wall's own section [cm4], and the section
// into the slab blocks of the walls above and below.
static void TakeWallSection(TCalcInput& in)
{
    // Example: t = 25, l = 100 gives 25³ × 100 / 12 ≈ 130208.33.
    in.J2 = in.J5 = in.t * in.t * in.t * in.l / 12;
    // Entry 5 of slab blocks 0 and 3 takes t, and entry 3 takes l.
    for (int block : {0, 3}) {
        in.SlabData[block][5] = in.t;
        in.SlabData[block][3] = in.l;
    }
}

void FollowIdenticalJointWalls(TCalcInput& in)
{
    if (in.IdentyczneParametryScian != 1) return;
    const double J = in.t * in.t * in.t * in.l / 12;
    // Exact comparison; the slab blocks are rewritten only when either J differs from the wall's
    // section.
    if (in.J2 != J || in.J5 != J) TakeWallSection(in);
}

// Rounds by a text round trip: with 2 decimals, 1.236 is formatted and parsed back as 1.24.
// Non-finite or unparsable values come back unchanged.
double FieldShownValue(const TNumericField& f, double v)
{
    double shown = v;
    return std::isfinite(v) && TryTextToFloat(FormatFixed(f.decimals, v), shown) ? shown : v;
}

// Decided by offset alone, so every row at J2 or J5 counts while the flag is on.
bool FollowsJointWalls(const TCalcInput& in, const TNumericField& f)
{
    return in.IdentyczneParametryScian == 1 &&
           (f.offset == offsetof(TCalcInput, J2) || f.offset == offsetof(TCalcInput, J5));
}

// Compares the raw bytes of each row's offset; unchanged values are skipped, so an out-of-range
// value read from a file is reported only once an edit changes it.
const TNumericField* FieldLeftOutOfRange(const TCalcInput& before, const TCalcInput& after)
{
    for (const TNumericField& f : kNumeric) {
        const double v = ReadField(after, f.offset);
        if (std::memcmp(reinterpret_cast<const char*>(&before) + f.offset,
                        reinterpret_cast<const char*>(&after) + f.offset, sizeof v) == 0)
            continue;
        if (FollowsJointWalls(after, f)) {
            if (!(std::isfinite(v) && v > 0)) return &f;
            continue;
        }
        // Fields that share an offset (t of walls, basement and column)
        // take a value any of their controls allows.
        bool allowed = false;
        for (const TNumericField& g : kNumeric)
            if (g.offset == f.offset && std::isfinite(v) && v >= g.min && v <= g.max) allowed = true;
        if (!allowed) return &f;
    }
    return nullptr;
}

// The last member marks a joint-wall J, whose message has no min or max. The value and limit texts
// are joined by "\r" only when a limit text exists.
std::string FieldRangeText(const TCalcInput& in, const TNumericField& f)
{
    // A joint wall's J taken from the wall has no limit but its sign.
    const TRangeFault fault{f.quantity, f.unit, f.decimals, ReadField(in, f.offset), f.min, f.max,
                            FollowsJointWalls(in, f)};
    std::string value, limit;
    RangeFaultTexts(fault, value, limit);
    return limit.empty() ? value : value + "\r" + limit;
}

void ShowFieldRangeMessage(const TCalcInput& in, const TNumericField& f)
{
    // Only SpinSpeed fields get the first form of the message.
    ShowOutOfRangeMessage(f.cls == TEditClass::SpinSpeed, FieldRangeText(in, f));
}

// An already-stored value is compared after limiting: with t = 25 and ag = 25, typing 38 returns
// false. After the write, the steps run in this order, so the self weights and moments are
// computed from the cut geometry.
bool StoreNumericField(TCalcInput& in, const TNumericField& f, double v)
{
    v = LimitedFieldValue(in, f, v);
    if (Same(ReadField(in, f.offset), v)) return false;
    WriteField(in, f.offset, v);

    if (f.extras & (feCutRingBeams | feDepthLimit)) ApplyGeometryLimits(in);
    if (f.extras & feWindFlag) in.WindTableFlag = 1;
    if (f.extras & feWindFlag2) in.WindFlags[1] = 1;
    // A wall width of 0 from a file has no weight per metre.
    if ((f.extras & feGsWall) && in.l > 0) in.Gs_mb = in.Gs / (in.l / 100);
    // The inverse: 12 kN/m over 250 cm gives 30 kN.
    if (f.extras & feGsBasement) in.Gs = in.l / 100 * in.Gs_mb;
    if ((f.extras & feSelfWeight) && in.wylicz_Gs == 1) ComputeSelfWeights(in);
    if (f.extras & feColumnMoments) UpdateColumnMoments(in);
    if (f.extras & feJointWalls) FollowIdenticalJointWalls(in);
    return true;
}

// Turning to entered weights leaves the current ones in place.
bool SetSelfWeightMode(TCalcInput& in, bool computed)
{
    const u8 mode = computed ? 1 : 0;
    if (in.wylicz_Gs == mode) return false;
    in.wylicz_Gs = mode;
    if (computed) ComputeSelfWeights(in);
    return true;
}

// Empty text parses as 0 and ends as NotPositive; non-empty text that does not parse gives
// NotANumber.
TGammaStore StoreGammaF(TCalcInput& in, const std::string& text)
{
    double v = 0;
    if (!text.empty() && !TryTextToFloat(text, v)) return TGammaStore::NotANumber;
    return StoreGammaF(in, v);
}

TGammaStore StoreGammaF(TCalcInput& in, double v)
{
    // !(v > 0) also rejects NaN, and this check comes before the comparison.
    if (!(v > 0)) return TGammaStore::NotPositive;
    if (Same(in.gf_muru, v)) return TGammaStore::Unchanged;
    in.gf_muru = v;
    if (in.wylicz_Gs == 1) ComputeSelfWeights(in);
    return TGammaStore::Stored;
}

std::span<const TChoiceField> ChoiceFields() { return kChoices; }

const TChoiceField* FindChoiceField(std::string_view name)
{
    for (const TChoiceField& f : kChoices)
        if (name == f.name) return &f;
    return nullptr;
}

// A size of 1 is read as an unsigned byte; any other size is read as a u32. The base is
// subtracted, so a stored LiczbaSilSkup of 1 reads as 0.
int ReadChoice(const TCalcInput& in, const TChoiceField& f)
{
    const char* p = reinterpret_cast<const char*>(&in) + f.offset;
    if (f.size == 1) return static_cast<unsigned char>(*p) - f.base;
    u32 v = 0;
    std::memcpy(&v, p, sizeof v);
    return static_cast<int>(v) - f.base;
}

// Index 2 of LiczbaSilSkup1 is stored as 3; an index outside 0..count-1, or equal to the current
// one, stores nothing.
bool StoreChoice(TCalcInput& in, const TChoiceField& f, int index)
{
    if (index < 0 || index >= f.count || ReadChoice(in, f) == index) return false;
    char* p = reinterpret_cast<char*>(&in) + f.offset;
    const int stored = index + f.base;
    if (f.size == 1) {
        *p = static_cast<char>(stored);
    } else {
        const u32 v = static_cast<u32>(stored);
        std::memcpy(p, &v, sizeof v);
    }
    return true;
}

// --- design case ------------------------------------------------------------------

const char* const CalcCaseListTexts[CalcCaseCount] = {
    " Ściana obciążona pionowo - model przegubowy",
    " Ściana obciążona pionowo - model ciągły",
    " Ściana obciążona poziomo",
    " Ściana obciążona siłą skupioną",
    " Ściana piwnic - sprawdzenie wg Zał. A",
    " Słup",
};

// The search starts at 1, so case 0's own text and any unknown text both give 0; the leading blank
// must match.
int GetCaseIndex(std::string_view text)
{
    for (int i = 1; i < CalcCaseCount; ++i)
        if (text == CalcCaseListTexts[i]) return i;
    return 0;
}

// Any number outside 0..CalcCaseCount-1 gives 0.
int CheckCaseNumber(int n) { return n >= 0 && n < CalcCaseCount ? n : 0; }

// Unsigned input, so only values at or above CalcCaseCount give -1.
int CaseListIndex(u32 calcCase) { return calcCase < CalcCaseCount ? static_cast<int>(calcCase) : -1; }

// --- scheme of the horizontally loaded wall ---------------------------------------------

const char* const WallSchemeListTexts[WallSchemeCount] = {
    "płyta",
    "belka swobodnie podparta - kierunek poziomy",
    "belka swobodnie podparta - kierunek pionowy",
    "belka utwierdzona - kierunek poziomy",
    "belka utwierdzona - kierunek pionowy",
    "wspornik - kierunek poziomy",
    "wspornik - kierunek pionowy",
    "łuk - kierunek poziomy",
    "łuk - kierunek pionowy",
};

int WallSchemeOfListIndex(int index)
{
    // List index 0 gives scheme 2 and index 3 gives scheme 7.
    return index >= 0 && index < WallSchemeCount ? kSchemeOfListIndex[index] : -1;
}

int ListIndexOfWallScheme(int scheme)
{
    // Inverse by linear search: scheme 2 gives list index 0.
    for (int i = 0; i < WallSchemeCount; ++i)
        if (kSchemeOfListIndex[i] == scheme) return i;
    return -1;
}

bool StoreWallScheme(TCalcInput& in, int listIndex)
{
    const int scheme = WallSchemeOfListIndex(listIndex);
    // False for an invalid list index or when the scheme is already stored.
    if (scheme < 0 || in.SchematScianyTyp == static_cast<u32>(scheme)) return false;
    in.SchematScianyTyp = static_cast<u32>(scheme);
    return true;
}

// --- masonry unit and mortar --------------------------------------------------------------

std::string UnitKindListText(int kind)
{
    // An invalid kind gives an empty string.
    return IsValidMaterialKind(kind) ? kUnitKindTexts[kind] : std::string();
}

int OfferedMortarTypeCount(int kind)
{
    // The count is an exclusive upper bound on the mortar type index for both StoreMortarType and
    // FitMortarToOffer.
    switch (MaterialOfKind(kind)) {
    case mmCeramic:
    case mmAAC: return 3;
    case mmSilicate: return 2;
    default: return 1;
    }
}

std::string MortarTypeListText(int mortarType)
{
    std::string name;
    MortarTypeName(mortarType, name);
    return "zaprawa " + name;
}

int OfferedMortarClassCount(int mortarType)
{
    return mortarType == mtLightweight ? 4 : MortarClassCount;
}

// Class 1 is built with FormatFixed, so its decimal separator follows that formatting; its empty
// table entry is never returned. Out-of-range classes give "".
std::string MortarClassListText(int mortarClass)
{
    if (mortarClass == 1) return "M" + FormatFixed(1, 2.5);
    static const char* const kClasses[MortarClassCount] = {"M1", "", "M5", "M10", "M15", "M20"};
    return mortarClass >= 0 && mortarClass < MortarClassCount ? kClasses[mortarClass] : "";
}

void SyncJointWallsMasonry(TCalcInput& in)
{
    // The wall's unit kind, f_b, name, general-definition flag, mortar class and type go to
    // ElementE2, and the whole record is then copied to ElementE5.
    if (in.IdentyczneParametryScian != 1) return;
    TElementMurowy& above = in.ElementE2;
    above.RodzajElementu = static_cast<i32>(in.RodzajElementuM);
    above.fb = in.fb;
    above.Nazwa = in.UserElement;
    above.OgolnaDef = in.OgolnaDefElementu;
    above.KlasaZaprawy = static_cast<i32>(in.KlasaZaprawy);
    above.RodzajZaprawy = static_cast<i32>(in.RodzajZaprawy);
    in.ElementE5 = above;
    // MasonryModulusE is divided by 1e9 before it is stored in E2, whose field is in GPa; E5 then
    // copies E2.
    in.E2 = MasonryModulusE(static_cast<int>(in.RodzajElementuM), static_cast<int>(in.KlasaZaprawy),
                            static_cast<int>(in.RodzajZaprawy), in.fb) / 1e9;
    in.E5 = in.E2;
}

namespace {

// The lists are rebuilt keeping the selection by text; an item the new list
// lacks falls back to the first one.
void FitMortarToOffer(TCalcInput& in)
{
    // The type is checked first because the class count depends on it: a class index of 4 under
    // lightweight mortar, which offers 4, falls back to 0.
    if (in.RodzajZaprawy >= static_cast<u32>(OfferedMortarTypeCount(static_cast<int>(in.RodzajElementuM))))
        in.RodzajZaprawy = mtGeneral;
    if (in.KlasaZaprawy >= static_cast<u32>(OfferedMortarClassCount(static_cast<int>(in.RodzajZaprawy))))
        in.KlasaZaprawy = 0;
}

} // namespace

bool StoreUnitKind(TCalcInput& in, int kind)
{
    // Rejects invalid or unchanged kinds; otherwise the mortar is fitted to the new kind before
    // the joint walls copy it.
    if (!IsValidMaterialKind(kind) || in.RodzajElementuM == static_cast<u32>(kind)) return false;
    in.RodzajElementuM = static_cast<u32>(kind);
    FitMortarToOffer(in);
    SyncJointWallsMasonry(in);
    return true;
}

bool StoreMortarType(TCalcInput& in, int mortarType)
{
    // The type must be one the current unit kind offers; FitMortarToOffer can then only reset the
    // class.
    if (mortarType < 0 || mortarType >= OfferedMortarTypeCount(static_cast<int>(in.RodzajElementuM)) ||
        in.RodzajZaprawy == static_cast<u32>(mortarType))
        return false;
    in.RodzajZaprawy = static_cast<u32>(mortarType);
    FitMortarToOffer(in);
    SyncJointWallsMasonry(in);
    return true;
}

bool StoreMortarClass(TCalcInput& in, int mortarClass)
{
    if (mortarClass < 0 || mortarClass >= OfferedMortarClassCount(static_cast<int>(in.RodzajZaprawy)) ||
        in.KlasaZaprawy == static_cast<u32>(mortarClass))
        return false;
    // No fitting is needed, since the class was checked against the current type's offer.
    in.KlasaZaprawy = static_cast<u32>(mortarClass);
    SyncJointWallsMasonry(in);
    return true;
}

double UnitStrengthLimit(const TCalcInput& in)
{
    return StrengthLimit(static_cast<int>(in.RodzajElementuM), static_cast<int>(in.RodzajZaprawy));
}

TRangeFault StrengthFault(const TCalcInput& in)
{
    // The last member is set when f_b is not positive, NaN included.
    return {StrengthQuantity, "MPa", 1, in.fb, 0, UnitStrengthLimit(in), !(in.fb > 0)};
}

bool LimitMovedPastValue(const TCalcInput& before, const TCalcInput& after, TRangeFault& fault)
{
    // Said once: when f_b comes to lie past its limit, by a new limit or a
    // new f_b with it (a unit from the catalogue), not again while it stays so.
    if (!(after.fb > UnitStrengthLimit(after))) return false;
    // True when f_b is now past its limit, unless it was already past it (or NaN) and stayed the
    // same. A limit dropping from 50 to 30 under f_b = 40 reports once; the next edit with f_b
    // still 40 does not.
    if (!(before.fb <= UnitStrengthLimit(before)) && Same(before.fb, after.fb)) return false;
    fault = StrengthFault(after);
    return true;
}

void ShowLimitMovedMessage(const TRangeFault& fault)
{
    std::string value, limit;
    RangeFaultTexts(fault, value, limit);
    // Always shown in the SpinSpeed form.
    ShowOutOfRangeMessage(true, limit.empty() ? value : value + "\r" + limit);
}

TGammaStore StoreStrength(TCalcInput& in, const std::string& text)
{
    double v = 0;
    // Empty text becomes 0, giving NotPositive; unparsable text gives NotANumber.
    if (!text.empty() && !TryTextToFloat(text, v)) return TGammaStore::NotANumber;
    return StoreStrength(in, v);
}

TGammaStore StoreStrength(TCalcInput& in, double v)
{
    if (!(v > 0)) return TGammaStore::NotPositive;
    // The limit is checked before the unchanged test, so re-entering a stored f_b that now lies
    // above a lowered limit gives AboveLimit.
    if (v > UnitStrengthLimit(in)) return TGammaStore::AboveLimit;
    if (Same(in.fb, v)) return TGammaStore::Unchanged;
    in.fb = v;
    SyncJointWallsMasonry(in);
    return TGammaStore::Stored;
}

bool SetIdenticalJointWalls(TCalcInput& in, bool identical)
{
    const u8 flag = identical ? 1 : 0;
    if (in.IdentyczneParametryScian == flag) return false;
    in.IdentyczneParametryScian = flag;
    // Switching off only clears the flag; J and the joint walls' masonry keep their values.
    if (!identical) return true;
    TakeWallSection(in);
    SyncJointWallsMasonry(in);
    return true;
}

// --- stiffening of the vertical edges ------------------------------------------------

bool SetWallStiffened(TCalcInput& in, bool stiffened, int edgesIndex)
{
    // Codes 1 and 2 count as stiffened and any other code as not. Switching on stores 2 for
    // edgesIndex 1 and 1 for any other index. Nothing changes when the state already matches, so
    // the edge count of a stiffened wall is left alone.
    const bool now = in.UsztywnienieSciany == 1 || in.UsztywnienieSciany == 2;
    if (now == stiffened) return false;
    in.UsztywnienieSciany = stiffened ? (edgesIndex == 1 ? 2u : 1u) : 0u;
    return true;
}

bool StoreStiffenedEdges(TCalcInput& in, int edgesIndex)
{
    // Index 0 stores 1 and index 1 stores 2. Since this does not look at the current state, it
    // also switches on a wall whose code was 0.
    if (edgesIndex < 0 || edgesIndex > 1 || in.UsztywnienieSciany == static_cast<u32>(edgesIndex + 1))
        return false;
    in.UsztywnienieSciany = static_cast<u32>(edgesIndex + 1);
    return true;
}

} // namespace orv
