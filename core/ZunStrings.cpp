/*
 * Builds the text lines of a masonry check's report sheets: the input data, the results or the
 * error that stopped the check, the design situation, and the largest utilisation among the
 * checked conditions. Each builder first resets the sheet's lines, then a SheetWriter fills them
 * in order from a start index, and finish() sets the sheet's Count to the last line written.
 * Section functions receive the writer and append their lines in turn, so their call order is the
 * line order on the sheet. CheckColor colours every condition and also records its ratio into a
 * thread-local vector, but only while GoverningUtilisation has pointed it there.
 * GoverningUtilisation renders the results report into a throwaway sheet and returns the maximum
 * recorded ratio.
 */
#include "core/ZunStrings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/MyUtils.h"
#include "core/ZunCaseSetup.h"
#include "core/ZunMaterials.h"

namespace orv {

namespace {
// The utilisations of the conditions checked while GoverningUtilisation listens.
thread_local std::vector<double>* checkedUtilisations = nullptr;
} // namespace

// The first argument is the demand and the second the capacity. The condition is met when both are
// finite and a <= b. For example, a = 3 and b = 4 gives navy and, while listening, records 0.75.
TColor CheckColor(double a, double b)
{
    // A value that is no finite number never meets a condition.
    const bool met = std::isfinite(a) && std::isfinite(b) && a <= b;
    // The pointer is set only inside GoverningUtilisation, so ordinary report building records
    // nothing. Because it is thread_local, reports built on other threads never add to the vector.
    if (checkedUtilisations) {
        const double inf = std::numeric_limits<double>::infinity();
        // The ratio is chosen case by case. A non-finite value gives infinity. A positive capacity
        // gives a/b. With a zero or negative capacity the ratio is 0 if the condition is still met
        // (a = 0, b = 0) and infinity if it is not (a = 1, b = 0).
        checkedUtilisations->push_back(!std::isfinite(a) || !std::isfinite(b) ? inf : b > 0 ? a / b : met ? 0 : inf);
    }
    return met ? clNavy : clRed;
}

// The sign is padded with spaces so it sits between two equations. If either value is NaN, both
// comparisons are false and "  >  " is returned.
std::string RelationSign(double a, double b)
{
    if (a == b) return "  =  ";
    if (a < b) return "  <  ";
    return "  >  ";
}

// Only the first '@' is examined. In "a@b@@c" the first '@' is followed by 'b', so no split is
// made and the whole string goes to before. With "Label@@ value", before is "Label" and after is "
// value". The two '@' characters themselves belong to neither part.
void SplitAtDoubleAt(const std::string& s, std::string& before, std::string& after)
{
    const std::size_t p = s.find('@');
    if (p != std::string::npos && p + 1 < s.size() && s[p + 1] == '@') {
        before = s.substr(0, p);
        after = s.substr(p + 2);
    } else {
        before = s;
        after.clear();
    }
}

// Each table row is one support case, and each character in it is the support of one edge. Case 1,
// edge 3 reads 'x' from "fhhx", so the right edge is fixed. A case outside 0–11 or an edge outside
// 0–3 returns esNone without touching the table.
TEdgeSupport EdgeSupportKind(int supportCase, int edge)
{
    // f free, h hinged, x fixed; edges top, bottom, left, right.
    static const char* const kCases[12] = {
        "fhhh", "fhhx", "fhxx", "fxxx", "hhhh", "hhhx",
        "hhxx", "hxxx", "xxxx", "hhhf", "hhxf", "hxxf",
    };
    if (supportCase < 0 || supportCase > 11 || edge < 0 || edge > 3) return esNone;
    switch (kCases[supportCase][edge]) {
    case 'f': return esFree;
    case 'h': return esHinged;
    // Any character other than 'f' or 'h' counts as fixed. The table holds only 'x' besides those
    // two.
    default: return esFixed;
    }
}

std::string EdgeSupportName(int supportCase, int edge)
{
    // The Polish names for free, hinged and fixed edges. An out-of-range case or edge, which gives
    // esNone, yields an empty string.
    switch (EdgeSupportKind(supportCase, edge)) {
    case esFree: return "swobodna";
    case esHinged: return "podparta przegubowo";
    case esFixed: return "utwierdzona";
    default: return {};
    }
}

// Unlike ResetLines below, this also overwrites X3. Every line of the sheet is cleared, and not
// only the first Count of them.
void ClearReportLines(int x1, int x2, int x3, TReportSheet& sheet)
{
    for (TReportLine& line : sheet.Lines) {
        line.X1 = x1;
        line.X2 = x2;
        line.X3 = x3;
        line.Text.Len = 0;
        line.Color = clBtnText;
        line.Flag = 0;
    }
    sheet.Count = 0;
}

std::string SignedValueText(int decimals, double value)
{
    // A negative value is printed as its magnitude after a "(-) " marker, so -2.5 with 2 decimals
    // becomes "(-) " followed by FormatValue(2, 2.5). Negative zero and NaN fail the < 0 test and
    // are printed unchanged.
    if (value < 0) return "(-) " + FormatValue(decimals, std::fabs(value));
    return FormatValue(decimals, value);
}

namespace {

// Fixed one-decimal and two-decimal shorthands. They are used for results whose precision does not
// depend on the value.
std::string N1(double v) { return FormatValue(1, v); }
std::string N(double v) { return FormatValue(2, v); }

// A factor or the result of a printed product: at least `decimals`
// decimals and as many more (up to 6) as keep the printed number within
// 0.05 % of v, so that the product of the printed factors gives the printed
// result within a few tenths of a per cent.
std::string F(int decimals, double v)
{
    constexpr int MaxDecimals = 6;
    // Zero would make the relative tolerance zero, and values that are non-finite or very large
    // cannot be scaled meaningfully. These keep the minimum decimals.
    if (!std::isfinite(v) || v == 0 || std::fabs(v) >= 1e15) return FormatValue(decimals, v);
    // Trace for v = 0.123456 with decimals = 2: at d = 2 the error is 0.0035, at d = 3 it is
    // 0.00046, and at d = 4 it is 0.000044. The last is within 0.0000617 (0.05 % of v), so four
    // decimals are printed. If no d below 6 passes, six are used.
    for (int d = decimals; d < MaxDecimals; ++d) {
        const double scale = std::pow(10.0, d);
        if (std::fabs(std::nearbyint(v * scale) / scale - v) <= 5e-4 * std::fabs(v)) return FormatValue(d, v);
    }
    return FormatValue(MaxDecimals, v);
}

// An area in m2 to four decimals at least.
std::string Area(double v) { return F(4, v); }

// An input as the check reads it: `decimals` at least and every further
// digit it holds up to the sixth (past it only a computed value's binary rest).
std::string Typed(int decimals, double v)
{
    // The value is printed at six decimals first, and then trailing zeros are trimmed down to the
    // minimum. For example 12.5 with decimals 1 goes from "12.500000" to "12.5", and 3.14159 keeps
    // "3.14159".
    std::string s = FormatValue(6, v);
    const std::size_t sep = s.find(DecimalSeparator());
    // A non-finite or huge value, or text with no decimal separator, falls back to the plain
    // minimum-decimals format.
    if (!std::isfinite(v) || std::fabs(v) >= 1e15 || sep == std::string::npos) return FormatValue(decimals, v);
    while (s.size() > sep + 1 + static_cast<std::size_t>(decimals) && s.back() == '0') s.pop_back();
    // This only happens when decimals is 0 and every fractional digit was a zero. "7.000000" trims
    // to "7." and then loses the separator.
    if (s.size() == sep + 1) s.pop_back();
    return s;
}

// "symbol = value unit" as one piece; without a symbol "= value unit".
std::string Eq(const std::string& symbol, const std::string& value, const std::string& unit = {})
{
    // The symbol, "=", the value and the unit are passed as four pieces. An empty unit or symbol
    // is passed as an empty piece.
    return Unbroken({symbol, "=", value, unit});
}

// A computed value with its unit when the check reached the part that
// computes it; else a dash, with no unit, for a number never computed.
std::string Computed(const TCalcResults& r, TCalcPart part, const std::string& value, const std::string& unit)
{
    // The dash replaces both the value and its unit, so an unreached part never shows a unit.
    return r.reached(part) ? Unbroken({value, unit}) : "–";
}

// "     (" + 100 value/capacity ("0.0") + "%)"; empty for a zero capacity.
std::string Utilisation(double value, double capacity)
{
    // The zero test avoids a division by zero. A negative capacity still prints a percentage. With
    // value 30 and capacity 40, N1 formats 75, giving "     (" + 75 at one decimal + "%)".
    if (capacity == 0) return {};
    return "     (" + N1(value * 100 / capacity) + "%)";
}

// Resets the lines the way every builder does (X3 is kept).
void ResetLines(int bodyX, int columnX, TReportSheet& sheet)
{
    // Every line of the sheet is reset, and Count returns to 0. X3 keeps whatever ClearReportLines
    // or an earlier build set.
    for (TReportLine& line : sheet.Lines) {
        line.X1 = bodyX;
        line.X2 = columnX;
        line.Text.Len = 0;
        line.Color = clBtnText;
        line.Flag = 0;
    }
    sheet.Count = 0;
}

// Writes lines one after another; lines beyond the sheet's end are dropped.
class SheetWriter {
public:
    SheetWriter(TReportSheet& sheet, int headingX, int first)
        : sheet_(sheet), headingX_(headingX), n_(first - 1) {}

    void line(const std::string& text, TColor color = clBtnText)
    {
        // Once n_ has reached MaxReportLines, next() refuses further lines and they are silently
        // dropped.
        if (!next()) return;
        TReportLine& l = sheet_.Line(n_);
        l.setText(text);
        l.Color = color;
    }
    void heading(const std::string& text, TColor color = clBtnText)
    {
        if (!next()) return;
        TReportLine& l = sheet_.Line(n_);
        l.setText(text);
        l.Color = color;
        // A heading differs from a body line only in starting at the heading's X1 instead of
        // bodyX.
        l.X1 = headingX_;
    }
    void separator()
    {
        if (!next()) return;
        // A separator carries no text, only Flag 2 on its own line.
        sheet_.Line(n_).Flag = 2;
    }
    // Appends to the line just written.
    void append(const std::string& text)
    {
        // These act on line n_, the last index advanced to. They do nothing before any index has
        // been taken when the writer starts at 1.
        if (n_ < 1 || n_ > MaxReportLines) return;
        TReportLine& l = sheet_.Line(n_);
        l.setText(l.text() + text);
    }
    // Replaces the text of the line just written.
    void replace(const std::string& text)
    {
        if (n_ < 1 || n_ > MaxReportLines) return;
        sheet_.Line(n_).setText(text);
    }
    void finish() { sheet_.Count = n_ < MaxReportLines ? n_ : MaxReportLines; }

private:
    bool next()
    {
        // Line indices run from 1 to MaxReportLines inclusive, and this check keeps n_ within that
        // range.
        if (n_ >= MaxReportLines) return false;
        ++n_;
        return true;
    }
    TReportSheet& sheet_;
    int headingX_;
    // n_ is the index of the last line written, or first - 1 before any write.
    int n_;
};

// --- input data -----------------------------------------------------------------------

void MaterialSection(SheetWriter& w, const TCalcInput& in, const TCalcResults& r)
{
    // The element and mortar kinds are enum fields converted to int indices for the text helpers.
    const int kind = static_cast<int>(in.RodzajElementuM);
    const double fb = in.fb;
    // The stored category is zero-based, so 0 prints as ToRoman(1).
    const std::string roman = ToRoman(static_cast<int>(in.KategoriaWykElementu) + 1);
    w.heading("%UMateriał:%N");
    // A general element definition prints the wall kind as plain lines. A user element prints its
    // name followed by indented " - " detail lines.
    if (in.OgolnaDefElementu != 0) {
        w.line(WallKindText(kind));
        w.line("Znormalizowana wytrzymałość elementu na ściskanie " + Eq("f%Db%N", Typed(1, fb), "MPa"));
        w.line("Kategoria wykonania elementu  " + roman);
    } else {
        w.line("Elementy murowe: " + in.UserElement.str());
        w.line(" - " + ElementMaterialText(kind));
        w.line(" - znormalizowana wytrzymałość elementu na ściskanie " + Eq("f%Db%N", Typed(1, fb), "MPa"));
        w.line(" - kategoria wykonania elementu  " + roman);
    }
    const int mortarType = static_cast<int>(in.RodzajZaprawy);
    const int mortarClass = static_cast<int>(in.KlasaZaprawy);
    w.line("Zaprawa murarska: " + MortarText(mortarType, mortarClass, static_cast<int>(in.ZaprawaTyp)));
    // The mortar's strength is appended to the mortar line for every mortar type except thin-layer
    // mortar. The value is divided by 1e6 to print in MPa.
    if (mortarType != mtThinLayer)
        w.append("  %S®%N   " + Eq("f%Dm%N", Typed(1, MortarStrength(mortarClass) / 1e6), "MPa"));
    if (in.spoina_podluzna != 0) w.line("Mur ze spoiną podłużną");
    // f_k is stored in Pa and printed in MPa, or as a dash when the check never reached the
    // strength part.
    w.line("%S®%N   Wytrzymałość charakterystyczna muru na ściskanie  " +
           Eq("f%Dk%N", Computed(r, cpStrength, F(2, r.f_k / 1e6), "MPa")));
    w.separator();
}

void GeometrySection(SheetWriter& w, const TCalcInput& in)
{
    const int c = in.Case;
    // The hinged and continuous vertical-wall cases share the wall side, ring-beam and bracing
    // lines.
    const bool vertical = c == ccWallVerticalHinged || c == ccWallVerticalContinuous;
    const bool external = in.ScianaZewnetrzna != 0;
    w.heading("%UGeometria:%N");
    if (vertical) {
        w.line(external ? "- Ściana zewnętrzna" : "- Ściana wewnętrzna");
        if (in.ScianaNajwyzszejKodnygnacji != 0) w.append(" najwyższej kondygnacji");
    }
    // A column prints its thickness, its width (from t2) and its height, followed by the optional
    // top supports for each direction.
    if (c == ccColumn) {
        w.line("Grubość słupa @@ " + Eq("t", Typed(1, in.t), "cm"));
        w.line("Szerokość słupa @@ " + Eq("b", Typed(1, in.t2), "cm"));
        w.line("Wysokość słupa @@ " + Eq("h", Typed(1, in.h), "cm"));
        if (in.PodpSTyp_x == 1) w.line("Podparcie góry słupa w kierunku osi y elementem żelbetowym");
        else if (in.PodpSTyp_x == 2) w.line("Podparcie góry słupa w kierunku osi y elementem drewnianym");
        if (in.PodpSTyp_y == 1) w.line("Podparcie góry słupa w kierunku osi x elementem żelbetowym");
        else if (in.PodpSTyp_y == 2) w.line("Podparcie góry słupa w kierunku osi x elementem drewnianym");
    }
    // These tests use raw case numbers. Cases 0 to 4 print thickness and height, and only cases 0
    // to 3 also print the width l.
    if (c >= 0 && c <= 4) w.line("Grubość ściany @@ " + Eq("t", Typed(1, in.t), "cm"));
    if (c >= 0 && c <= 3) w.line("Szerokość ściany @@ " + Eq("b", Typed(1, in.l), "cm"));
    if (c >= 0 && c <= 4) w.line("Wysokość ściany @@ " + Eq("h", Typed(1, in.h), "cm"));
    if (vertical) {
        // The ring-beam widths are taken from the setup built from the input, not from the raw
        // input fields.
        const TVerticalWallSetup wall(in);
        if (wall.ringBeams) {
            // as the check takes them: never wider than the wall
            w.line("Szerokość wieńca górnego @@ " + Eq("a%Dw,g%N", Typed(1, wall.a_wg_cm), "cm"));
            w.line("Szerokość wieńca dolnego @@ " + Eq("a%Dw,d%N", Typed(1, wall.a_wd_cm), "cm"));
        }
        w.line("Podparcie ściany: ");
        const u32 stiff = in.UsztywnienieSciany;
        // Values outside 0–2 still write a line, left empty, so the lines that follow keep their
        // places.
        switch (stiff) {
        case 0: w.line(" - ściana podparta u góry i u dołu"); break;
        case 1: w.line(" - ściana podparta u góry i u dołu i usztywniona wzdłuż jednej krawędzi pionowej"); break;
        case 2: w.line(" - ściana podparta u góry i u dołu i usztywniona wzdłuż obu krawędzi pionowych"); break;
        default: w.line({}); break;
        }
        // The same input, l_usztw, is labelled as an edge distance with one bracing edge and as an
        // axis spacing with two.
        if (stiff == 1)
            w.line(" - odległość krawędzi swobodnej od osi ściany usztywniającej " + Eq("l", Typed(1, in.l_usztw), "cm"));
        else if (stiff == 2)
            w.line(" - odległość osi ścian usztywniających " + Eq("l", Typed(1, in.l_usztw), "cm"));
        w.line("Usztywnienie przestrzenne: ");
        // As with the bracing above, an unknown value writes an empty line.
        switch (in.RodzajKonstrSciany) {
        case 0: w.line(" - konstrukcja usztywniona przestrzennie w sposób eliminujący przesuw poziomy"); break;
        case 1:
            w.line(" - konstrukcja bez ścian usztywniających, przy czym liczba ścian prostopadłych do kierunku "
                   "działania obciążenia poziomego, przejmujących to obciążenie wynosi 3 i więcej");
            break;
        case 2:
            w.line(" - konstrukcja bez ścian usztywniających, przy czym liczba ścian prostopadłych do kierunku "
                   "działania obciążenia poziomego, przejmujących to obciążenie wynosi 2");
            break;
        default: w.line({}); break;
        }
        switch (in.RodzajStropow) {
        case 0: w.line(" - stropy z betonu z wieńcami żelbetowymi"); break;
        case 1: w.line(" - stropy inne niż z betonu z wieńcami żelbetowymi"); break;
        default: w.line({}); break;
        }
    }
    if (c == ccWallHorizontal) {
        // Each entry starts with "@@" because it is appended to the heading line, putting the
        // model after the split marker.
        static const char* const kModels[9] = {
            "@@ belka swobodnie podparta - kierunek poziomy", "@@ belka swobodnie podparta - kierunek pionowy",
            "@@ płyta:", "@@ łuk - kierunek poziomy", "@@ łuk - kierunek pionowy",
            "@@ wspornik - kierunek poziomy", "@@ wspornik - kierunek pionowy",
            "@@ belka utwierdzona - kierunek poziomy", "@@ belka utwierdzona - kierunek pionowy",
        };
        const u32 model = in.SchematScianyTyp;
        w.line("Schemat podparcia krawędzi ściany");
        // A model number of 9 or more leaves the heading without a model name.
        if (model < 9) w.append(kModels[model]);
        // Only the plate model (2) lists its four edges. Their order, top, bottom, left and right,
        // is the column order of kCases.
        if (model == 2) {
            const int sc = static_cast<int>(in.SchematPlytySciany);
            w.line("  - krawędź górna@@ " + EdgeSupportName(sc, 0));
            w.line("  - krawędź dolna@@ " + EdgeSupportName(sc, 1));
            w.line("  - krawędź pionowa lewa@@ " + EdgeSupportName(sc, 2));
            w.line("  - krawędź pionowa prawa@@ " + EdgeSupportName(sc, 3));
        }
        const i32 count = in.LiczbaOkien;
        if (in.ScianaZOtworami != 0 && count > 0) {
            w.line("Otwory w ścianie:");
            // The list is capped at MaxOpenings and numbered from 1 for the reader, while the
            // array index is i - 1.
            const int n = count < MaxOpenings ? count : MaxOpenings;
            for (int i = 1; i <= n; ++i) {
                const TOpening o = in.Okna[i - 1];
                w.line(" - otwór nr " + std::to_string(i) + ": " + Eq("x%Dotw%N", Typed(1, o.x), "cm") + ", " +
                       Eq("y%Dotw%N", Typed(1, o.y), "cm") + ", " + Eq("l%Dotw%N", Typed(1, o.l), "cm") + ", " +
                       Eq("h%Dotw%N", Typed(1, o.h), "cm"));
            }
        }
    }
    if (c == ccBasementWall)
        w.line("Odległość między ścianami poprzecznymi lub innymi elementami usztywniającymi  " +
               Eq("b%De%N", Typed(1, in.be), "cm"));
    w.separator();
}

// The labels of the self-weight lines, each before its symbol.
struct TWeightLabels {
    // Each label is a prefix written before its equation. Most end in "@@" so the value goes to
    // the column part of the line.
    const char* density;
    const char* computed;
    const char* entered;
    const char* symbol;
};

void SelfWeightLines(SheetWriter& w, const TCalcInput& in, const TWeightLabels& l, double selfWeight,
                     const char* unit)
{
    // When the program derives the self-weight, the density and its factor are printed, and the
    // weight is then printed as a result with fixed two decimals. An entered weight is echoed with
    // Typed instead.
    if (in.wylicz_Gs != 0) {
        w.line(l.density + Eq("%Sr%N", Typed(1, in.ro_muru), "kN/m%I3%N") + ";  " +
               Eq("%Sg%N%Df%N", Typed(2, in.gf_muru)));
        // computed by the program: a result, with a result's decimals
        w.line(l.computed + Eq(l.symbol, N(selfWeight), unit));
    } else {
        w.line(l.entered + Eq(l.symbol, Typed(2, selfWeight), unit));
    }
}

void WindLine(SheetWriter& w, bool suction, double value, const char* unit)
{
    // The caller decides whether the value counts as suction. The value is printed with at least
    // three decimals.
    w.line(std::string("Obciążenie poziome od ") + (suction ? "ssania " : "parcia ") + "wiatru@@ " +
           Eq("w%Dd%N", Typed(3, value), unit));
}

void LoadSection(SheetWriter& w, const TCalcInput& in)
{
    const int c = in.Case;
    const bool external = in.ScianaZewnetrzna != 0;
    // The basement-wall and column cases label their loads as design loads.
    if (c == ccBasementWall || c == ccColumn) w.heading("%UObciążenia obliczeniowe:%N");
    else w.heading("%UObciążenia:%N");
    const TWeightLabels wall{"Ciężar objętościowy muru@@ ", "  %S®%N   ciężar własny ściany@@ ",
                             "Ciężar własny ściany@@ ", "G%Ds%N"};
    // a load, its symbol and its value in kN (or `unit`) after "@@"
    auto load = [&](const std::string& label, const std::string& symbol, double v, const char* unit = "kN") {
        w.line(label + "@@ " + Eq(symbol, Typed(2, v), unit));
    };
    auto slabLine = [&](const char* label, const char* symbol, double v) { load(label, symbol, v, "kN/m"); };
    switch (c) {
    // An external wall has one slab load. An internal wall has the slab loads from both sides,
    // marked (P) and (L).
    case ccWallVerticalHinged:
        load("Obciążenie z wyższych kondygnacji", "N%D0d%N", in.Nod);
        if (external) {
            load("Obciążenie obliczeniowe ze stropu", "N%Dsl,d%N", in.Nsld);
        } else {
            load("Obciążenie obliczeniowe ze stropu", "N%I(P)%Dsl,d%N", in.Nsld);
            load("Obciążenie obliczeniowe ze stropu", "N%I(L)%Dsl,d%N", in.Nspd);
        }
        SelfWeightLines(w, in, wall, in.Gs, "kN");
        if (external) {
            // The first wind value is read as suction when it is zero or below, the second only
            // when it is strictly below zero.
            WindLine(w, in.wd <= 0, in.wd, "kN/m");
            WindLine(w, in.wd2 < 0, in.wd2, "kN/m");
        }
        break;
    case ccWallVerticalContinuous:
        load("Obciążenie obliczeniowe z wyższych kondygnacji", "N%D0d%N", in.Nod);
        if (external) {
            slabLine("Obciążenie obliczeniowe stałe stropu górnego", "g%D3d%N", in.g3d);
            slabLine("Obciążenie obliczeniowe zmienne stropu górnego", "p%D3d%N", in.p3d);
            slabLine("Obciążenie obliczeniowe stałe stropu dolnego", "g%D6d%N", in.g6d);
            slabLine("Obciążenie obliczeniowe zmienne stropu dolnego", "p%D6d%N", in.p6d);
        } else {
            slabLine("Obciążenie obliczeniowe stałe prawego stropu górnego", "g%D3d%N", in.g3d);
            slabLine("Obciążenie obliczeniowe zmienne prawego stropu górnego", "p%D3d%N", in.p3d);
            slabLine("Obciążenie obliczeniowe stałe lewego stropu górnego", "g%D4d%N", in.g4d);
            slabLine("Obciążenie obliczeniowe zmienne lewego stropu górnego", "p%D4d%N", in.p4d);
            slabLine("Obciążenie obliczeniowe stałe prawego stropu dolnego", "g%D6d%N", in.g6d);
            slabLine("Obciążenie obliczeniowe zmienne prawego stropu dolnego", "p%D6d%N", in.p6d);
            slabLine("Obciążenie obliczeniowe stałe lewego stropu dolnego", "g%D7d%N", in.g7d);
            slabLine("Obciążenie obliczeniowe zmienne lewego stropu dolnego", "p%D7d%N", in.p7d);
        }
        // The density label here has no "@@", unlike wall.density. The other three labels are
        // reused.
        SelfWeightLines(w, in, {"Ciężar objętościowy muru ", wall.computed, wall.entered, wall.symbol}, in.Gs, "kN");
        if (external) {
            WindLine(w, in.wd <= 0, in.wd, "kN/m");
            WindLine(w, in.wd2 < 0, in.wd2, "kN/m");
        }
        break;
    case ccWallHorizontal:
        WindLine(w, in.wd_kNm2 < 0, in.wd_kNm2, "kN/m%I2%N");
        break;
    case ccConcentratedLoad: {
        // One load reads without numbers; of several, each has its own lines, the
        // symbols of load k > 1 indexed ",k" as in the results.
        const int count = ConcentratedLoadCount(in);
        for (int k = 0; k < count; ++k) {
            const TConcentratedLoad f = in.Sily[k];
            // Trace with three loads: for k = 0, nr is " nr 1" and ix is empty, and for k = 1, nr
            // is " nr 2" and ix is ",2", giving the symbol "N%DSd,2%N". A single load gets neither
            // suffix.
            const std::string nr = count > 1 ? " nr " + std::to_string(k + 1) : std::string();
            const std::string ix = k > 0 ? "," + std::to_string(k + 1) : std::string();
            load("Obciążenie skupione" + nr, "N%DSd" + ix + "%N", f.NSd);
            w.line("Pole oddziaływania obciążenia skupionego" + nr + "@@ " +
                   Unbroken({"a%Dl" + ix + "%N", "×", "a%Dt" + ix + "%N", "=", Typed(1, f.aL), "cm", "×",
                             Typed(1, f.aT), "cm"}));
            // the first load is placed by its axis, the others by their left side
            if (k == 0)
                w.line("Odległość obciążenia" + nr + " od lewej krawędzi ściany@@ " + Unbroken({Typed(1, f.a1), "cm"}));
            else
                w.line("Lewy brzeg obciążenia" + nr + " od lewej krawędzi ściany@@ " + Unbroken({Typed(1, f.a1), "cm"}));
            // numbered, the label is shortened so that the widest value of three
            // loads ends within the margins
            w.line("Poziom obciążenia skupionego" + nr +
                   (nr.empty() ? " poniżej górnej powierzchni ściany@@ " : " poniżej wierzchu ściany@@ ") +
                   Unbroken({Typed(1, f.hN), "cm"}));
        }
        break;
    }
    case ccBasementWall:
        // Both the top load and the self-weight of a basement wall are given per running metre.
        w.line("Obciążenie wierzchu ściany wynikające z obciążeń stałych  " +
               Eq("N%D0d%N", Typed(2, in.N0_mb), "kN/mb"));
        SelfWeightLines(w, in, wall, in.Gs_mb, "kN/mb");
        w.line("Wysokość zasypania ściany gruntem@@ " + Eq("h%De%N", Typed(1, in.he), "cm"));
        w.line("Ciężar objętościowy gruntu@@ " + Eq("%Sr%N%De%N", Typed(1, in.ro_e), "kN/m%I3%N"));
        break;
    case ccColumn:
        // A column reads its vertical load from the first entry of the concentrated-load array.
        load("Obciążenie skupione pionowe", "N%DSd%N", in.Sily[0].NSd);
        load("Moment zginający", "M%DSd,x%N", in.Msdx, "kNm");
        load("Moment zginający", "M%DSd,y%N", in.Msdy, "kNm");
        // The column reuses the wall's density label and symbol, and swaps in the column's
        // computed and entered labels.
        SelfWeightLines(w, in, {wall.density, "  %S®%N   ciężar własny słupa@@ ", "Ciężar własny słupa@@ ", wall.symbol},
                        in.Gs_s, "kN");
        break;
    default: break;
    }
}

// --- results ----------------------------------------------------------------------------

// "V = v unit  <  R = formula = r unit (u%)", coloured CC(v, r): the
// resistance is the result of a product.
void ConditionLine(SheetWriter& w, const std::string& v_symbol, double v, const std::string& r_symbol,
                   const std::string& formula, double r, const char* unit)
{
    // The relation sign, the colour and the utilisation all compare v with r. For v = 30 and r =
    // 40 the line shows "  <  ", is navy and ends with 75 %, and while listening 0.75 is recorded.
    w.line(Eq(v_symbol, N(v), unit) + RelationSign(v, r) + Eq(r_symbol, formula) + " " + Eq({}, F(2, r), unit) +
               Utilisation(v, r),
           CheckColor(v, r));
}

// Where f_d was divided by the small-section factor, the line that derives it.
void SmallSectionLine(SheetWriter& w, const TCalcResults& r)
{
    // Written as a negated comparison so that a NaN factor, as well as zero or a negative one,
    // skips the line.
    if (!(r.eta_A > 0)) return;
    // The line prints the factor, its condition A < 0.3 m², the formula, and then f_k, gamma_m and
    // eta_A as numbers with the resulting f_d.
    w.line(Eq("%Sh%N%DA%N", F(2, r.eta_A)) + " (" + Unbroken({"A", "<", N1(0.3), "m%I2%N"}) + "):  " +
           Eq("f%Dd%N", "f%Dk%N/(%Sg%N%Dm%N·%Sh%N%DA%N)") + " " +
           Eq({}, F(2, r.f_k / 1e6), "MPa/(" + N1(r.gamma_m) + "·" + F(2, r.eta_A) + ")") + " " +
           Eq({}, F(2, r.f_d / 1e6), "MPa"));
}

void VerticalWallResults(SheetWriter& w, const TCalcResults& r)
{
    // The area and f_d are the same for all three sections, so the piece is built once and
    // appended to each factor line.
    const std::string area = "  " + Eq("A", Area(r.A), "m%I2%N") + ",  " + Eq("f%Dd%N", F(2, r.f_d / 1e6), "MPa");
    SmallSectionLine(w, r);
    w.heading("Warunek nośności pod stropem:");
    w.line(Eq("%SF%N%D1%N", F(3, r.Phi_1)) + area);
    ConditionLine(w, "N%D1d%N", r.N_1d, "N%D1R,d%N", "%SF%N%D1%N·A·f%Dd%N", r.N_1Rd, "kN");
    w.heading("Warunek nośności w strefie środkowej:");
    w.line(Eq("%SF%N%Dm%N", F(3, r.Phi_m)) + area);
    ConditionLine(w, "N%Dmd%N", r.N_md, "N%DmR,d%N", "%SF%N%Dm%N·A·f%Dd%N", r.N_mRd, "kN");
    w.heading("Warunek nośności nad stropem:");
    w.line(Eq("%SF%N%D2%N", F(3, r.Phi_2)) + area);
    ConditionLine(w, "N%D2d%N", r.N_2d, "N%D2R,d%N", "%SF%N%D2%N·A·f%Dd%N", r.N_2Rd, "kN");
}

// Condition of a signed design value against its resistance; the values of
// products (the bending moments) as their product lines print them.
void SignedConditionLine(SheetWriter& w, const std::string& symbol, double v, const char* unit,
                         const std::string& r_symbol, double r, bool products = false)
{
    // The magnitude is compared, so a design value of -5 against a resistance of 4 fails just as
    // +5 would.
    const double a = std::fabs(v);
    // The sign marker is kept in the printed value. With products set, F is used so the value
    // matches the digits of its product line, and the resistance likewise uses F rather than N.
    const std::string value = !products ? SignedValueText(2, v) : v < 0 ? "(-) " + F(2, a) : F(2, v);
    w.line(Eq(symbol, value, unit) + RelationSign(a, r) + Eq(r_symbol, products ? F(2, r) : N(r), unit) +
               Utilisation(a, r),
           CheckColor(a, r));
}

std::string PlateLetter(const TCalcResults& r)
{
    // The ASCII code 64 plus the plate number plus a base gives the letter. Plate 1 with base 0
    // gives 65, which is "A". A code outside printable ASCII 32–126 prints "?".
    const int code = 64 + r.DecisivePlate + r.PlateLetterBase;
    if (code < 32 || code > 126) return "?";
    return std::string(1, static_cast<char>(code));
}

// "M_Sd = formula = factors ·(1,05·span m)² [/ divisor] = moment kNm/mb":
// each term one piece, the line may break between them.
std::string MomentLine(const std::string& formula, const std::string& factors, double span, const char* divisor,
                       double moment)
{
    // The span is multiplied by 1.05 in the printed formula and squared. When the divisor is null,
    // its two pieces are passed as empty strings.
    return Eq("M%DSd%N", formula) + " " + Eq({}, factors, "kN/m%I2%N") + " " +
           Unbroken({"·(" + N(1.05) + "·" + F(2, span), "m)%I2%N", divisor ? "/" : "", divisor ? divisor : ""}) +
           " " + Eq({}, F(2, moment), "kNm/mb");
}

// "M_Rd = f_xd·W = f MPa · W cm³/mb = M kNm/mb".
std::string ResistanceLine(const char* strength, double f_xd, double W, double M_Rd)
{
    // W is multiplied by 1e6 so it prints in cm³ per metre, since 1 m³ is 1e6 cm³.
    return Eq("M%DRd%N", std::string(strength) + "·W") + " " + Eq({}, F(3, f_xd), "MPa") + " " +
           Unbroken({"·", F(2, W * 1e6), "cm%I3%N/mb"}) + " " + Eq({}, F(2, M_Rd), "kNm/mb");
}

// Beam type 1 divides by 16 and type 2 by 2. Every other value, 0 included, divides by 8.
const char* BeamDivisor(i32 beam) { return beam == 1 ? "16" : beam == 2 ? "2" : "8"; }

void HorizontalWallResults(SheetWriter& w, const TCalcInput& in, const TCalcResults& r)
{
    const double wd = in.wd_kNm2;
    if (r.ArchAsBeam != 0) w.heading(ArchAsBeamText(in, r.ArchAsBeam));
    // Error 35 reaches this point only for this case, because BuildResultsReport lets it through.
    // No condition line follows, so nothing is recorded for GoverningUtilisation.
    if (r.Error == 35) {
        w.heading("Uwaga błąd!", clRed);
        if (in.ScianaZOtworami != 0 && r.PlateCount > 0) w.heading("Decyduje %Bpłyta " + PlateLetter(r) + "%N:");
        w.heading(CalcErrorText(35), clRed);
        w.heading("Obliczenia można wykonać przy założeniu innego modelu obliczeniowego ściany.");
        return;
    }
    // An arch is checked for shear and for the unit horizontal load, both compared by magnitude.
    if (r.Arch != 0) {
        w.heading("Warunek nośności ściany:");
        SignedConditionLine(w, "V%DSd%N", r.V_Sd, "kN/mb", "V%DRd%N", r.V_Rd);
        w.heading("Warunek jednostkowego obciążenia poziomego:");
        SignedConditionLine(w, "w%Dd%N", wd, "kN/m%I2%N", "q%DRd%N", r.q_Rd);
        return;
    }
    std::string FL, FV;
    // spans: the wall's, or the decisive strip's own, as the check takes them
    double spanL = in.l / 100, spanH = in.h / 100;
    if (in.ScianaZOtworami != 0 && r.PlateCount > 0) {
        w.heading("Decyduje %Bpłyta " + PlateLetter(r) + "%N:");
        if (!r.SchemeName.empty()) w.line("Przyjęty schemat obliczeniowy: %B" + r.SchemeName + "%N");
        // A decisive plate outside the division has no strip values.
        TWallPlate plate;
        // An out-of-range plate number leaves the default-constructed plate, whose values are then
        // printed.
        if (r.DecisivePlate >= 1 && r.DecisivePlate <= MaxWallPlates) plate = r.Plates[r.DecisivePlate - 1];
        // The a_w/b factor divides by the plate's length under a vertical division, and by its
        // height otherwise.
        const double d = r.VerticalDivision != 0 ? plate.L : plate.H;
        FL = "(a%DW%N/b)·";
        FV = Unbroken({"(" + F(2, plate.a_w / 100), "m", "/" + F(2, d / 100), "m", ")·"});
        spanL = plate.L / 100;
        spanH = plate.H / 100;
    } else if (r.HLOutOfRange != 0) {
        w.heading("Stosunek wymiarów płyty muru poza zakresem tablic B.1 normy murowej %S®%N przyjęto "
                  "schemat obliczeniowy: %B" +
                  r.SchemeName + "%N");
    }
    const bool plate = r.IsTablePlate != 0;
    // Beam types 0, 1 and 2 match the divisors in BeamDivisor. Any other value skips that plane
    // unless the wall is a table plate.
    auto isBeam = [](i32 b) { return b == 0 || b == 1 || b == 2; };
    if (plate || isBeam(r.HorizontalBeam)) {
        const double L = spanL;
        w.heading("Warunek nośności w płaszczyźnie prostopadłej do spoin wspornych:");
        if (plate) {
            // The table plate uses the coefficient alpha with no divisor.
            w.line(MomentLine("%Sa%N·" + FL + "w%Dd%N·L%I2%N", F(3, r.alpha) + "·" + FV + F(3, wd), L, nullptr,
                              r.M_Sd2));
        } else {
            const char* div = BeamDivisor(r.HorizontalBeam);
            w.line(MomentLine(FL + Unbroken({"w%Dd%N·L%I2%N", "/", div}), FV + F(3, wd), L, div, r.M_Sd2));
        }
        w.line(ResistanceLine("f%Dxd2%N", r.f_xd2, r.W2, r.M_Rd2));
        SignedConditionLine(w, "M%DSd%N", r.M_Sd2, "kNm/mb", "M%DRd%N", r.M_Rd2, true);
    }
    if (plate || isBeam(r.VerticalBeam)) {
        const double H = spanH;
        w.heading("Warunek nośności w płaszczyźnie równoległej do spoin wspornych:");
        if (plate) {
            // The orthogonal-ratio method: both planes of a plate take the same length.
            w.line(MomentLine("%Sm%N·%Sa%N·" + FL + "w%Dd%N·L%I2%N", F(3, r.mu) + "·" + FV + F(3, r.alpha) + "·" + F(3, wd),
                              spanL, nullptr, r.M_Sd1));
        } else {
            const char* div = BeamDivisor(r.VerticalBeam);
            // The beam model of the parallel plane spans the wall's height.
            w.line(MomentLine(FL + Unbroken({"w%Dd%N·H%I2%N", "/", div}), FV + F(3, wd), H, div, r.M_Sd1));
        }
        w.line(ResistanceLine("f%Dxd1%N", r.f_xd1, r.W1, r.M_Rd1));
        SignedConditionLine(w, "M%DSd%N", r.M_Sd1, "kNm/mb", "M%DRd%N", r.M_Rd1, true);
    }
}

void ConcentratedLoadResults(SheetWriter& w, const TCalcInput& in, const TCalcResults& r)
{
    SmallSectionLine(w, r);
    w.heading("Warunek nośności:");
    const int count = ConcentratedLoadCount(in);
    // of several loads, each with its factor, bearing area and effective length
    const std::string fd = ",  " + Eq("f%Dd%N", F(2, r.f_d / 1e6), "MPa");
    // The effective length is shown only when several loads share the wall.
    w.line(Eq("%Sb%N", F(3, r.beta)) + "  " + Eq("A%Db%N", Area(r.A_b), "m%I2%N") +
           (count > 1 ? ",  " + Eq("l%Deff%N", N(r.l_eff), "cm") : std::string()) + fd);
    ConditionLine(w, "N%DSd%N", in.Sily[0].NSd, "N%DRd%N", "%Sb%N·A%Db%N·f%Dd%N", r.N_Rd, "kN");
    // Load k (counting from 2) reads index k - 1, so load 2 uses beta2, A_b2 and l_eff2, and load
    // 3 uses the "3" values.
    const double beta[] = {r.beta2, r.beta3}, area[] = {r.A_b2, r.A_b3}, leff[] = {r.l_eff2, r.l_eff3};
    const double further[] = {r.N_Rd2, r.N_Rd3};
    for (int k = 1; k < count; ++k) {
        const std::string n = std::to_string(k + 1);
        w.line(Eq("%Sb%N%D" + n + "%N", F(3, beta[k - 1])) + "  " + Eq("A%Db," + n + "%N", Area(area[k - 1]), "m%I2%N") +
               ",  " + Eq("l%Deff," + n + "%N", N(leff[k - 1]), "cm") + fd);
        ConditionLine(w, "N%DSd," + n + "%N", in.Sily[k].NSd, "N%DRd," + n + "%N",
                      "%Sb%N%D" + n + "%N·A%Db," + n + "%N·f%Dd%N", further[k - 1], "kN");
    }
    w.separator();
    w.line("Uwaga: Ścianę należy dodatkowo sprawdzić jako ścianę obciążoną pionowo według modelu "
           "przegubowego lub ciągłego.");
}

void BasementWallResults(SheetWriter& w, const TCalcResults& r)
{
    // The check uses the load at half the backfill height, taken from N_2d.
    const double N2 = r.N_2d;
    w.heading("Sprawdzenie wg Zał.A normy:");
    const std::string load = Eq("N%DSd%N", N(N2), "kN/m");
    w.line("Obliczeniowe obciążenie pionowe w połowie wysokości zasypania gruntem   " + load);
    // The upper bound: N2 must not exceed N_maxRd.
    w.line(load + RelationSign(N2, r.N_maxRd) + Unbroken({"t·f%Dk%N", "/(3·%Sg%N%Dm%N)"}) + " " +
               Eq({}, N(r.N_maxRd), "kN/m"),
           CheckColor(N2, r.N_maxRd));
    w.line(load + RelationSign(N2, r.N_minRd) +
               Unbroken({"%Sr%N%De%N·h·h%De%N%I2%N",
                         "/(" + (std::isfinite(r.beta_A) ? ShortDecimal(r.beta_A) : FormatValue(0, r.beta_A)) + "·t)"}) +
               " " + Eq({}, N(r.N_minRd), "kN/m"),
           CheckColor(r.N_minRd, N2));
    w.separator();
    // The load must lie between both bounds; a value that does not compare does not.
    const bool within = CheckColor(r.N_minRd, N2) == clNavy && CheckColor(N2, r.N_maxRd) == clNavy;
    if (within) w.line("Wniosek: nie jest wymagane obliczeniowe sprawdzenie ściany.");
    else w.line("Wniosek: wymagane jest obliczeniowe sprawdzenie ściany.", clRed);
}

void ColumnResults(SheetWriter& w, const TCalcResults& r)
{
    // Each section holds the heading, index, factors, directional resistances, demand and combined
    // resistance of one check height.
    struct Section {
        const char* heading;
        const char* index;      // "1", "m" or "2"
        double phiX, phiY;
        double nx, ny;
        const char* n0formula;  // the first section derives N_0R,d
        double value;
        double resistance;
    };
    // Only the first section carries the formula for N_0R,d. The later sections print its value
    // without the formula.
    const Section sections[3] = {
        {"Warunek nośności pod stropem:", "1", r.Phi_1, r.Phi_1y, r.N_1Rd, r.N_1Rd_y, "A·f%Dd%N", r.N_1d, r.N_1Rd_xy},
        {"Warunek nośności w strefie środkowej:", "m", r.Phi_m, r.Phi_my, r.N_mRd, r.N_mRd_y, "", r.N_md, r.N_mRd_xy},
        {"Warunek nośności nad stropem:", "2", r.Phi_2, r.Phi_2y, r.N_2Rd, r.N_2Rd_y, "", r.N_2d, r.N_2Rd_xy},
    };
    SmallSectionLine(w, r);
    for (const Section& s : sections) {
        const std::string i = s.index;
        const std::string rx = "N%D" + i + "R,d,x%N", ry = "N%D" + i + "R,d,y%N";
        w.heading(s.heading);
        w.line(Eq("A", Area(r.A), "m%I2%N") + ",  " + Eq("f%Dd%N", F(2, r.f_d / 1e6), "MPa") + ",  " +
               Eq("%SF%N%D" + i + ",x%N", F(3, s.phiX)) + ",  " + Eq("%SF%N%D" + i + ",y%N", F(3, s.phiY)));
        w.line(Eq(rx, F(2, s.nx), "kN") + ",  " + Eq(ry, F(2, s.ny), "kN") + ",  " +
               Unbroken({"N%D0R,d%N", *s.n0formula ? "=" : "", s.n0formula, "=", F(2, r.N_0Rd), "kN"}));
        // The interaction formula is printed only as text. The combined resistance is taken as
        // computed and coloured against the section's demand.
        w.line(Eq("N%D" + i + "d%N", N(s.value), "kN") + RelationSign(s.value, s.resistance) +
                   Eq("N%D" + i + "R,d,xy%N", "1/[(1/" + rx + ")+(1/" + ry + ")-(1/N%D0R,d%N)]") + " " +
                   Eq({}, F(2, s.resistance), "kN") + Utilisation(s.value, s.resistance),
               CheckColor(s.value, s.resistance));
    }
}

// Under an error's message, in red as the message: the values that raised it.
void ErrorCauseLines(SheetWriter& w, u8 error, const TCalcInput& in, const TCalcResults& r)
{
    switch (error) {
    case ceUnknownCase:
        // The message states the stored case number and the valid range, 0 to CalcCaseCount - 1.
        w.heading("Przypadek obliczeniowy zapisany w pliku jako " + std::to_string(in.Case) +
                      " – program zna przypadki od 0 do " + std::to_string(CalcCaseCount - 1) + ".",
                  clRed);
        break;
    case ceNotOffered:
        // what is missing, in words: no number of any calculation
        if (r.Missing & cmConcreteClass)
            w.heading("Klasy betonu nr " + std::to_string(in.beton) + " nie ma w wykazie klas betonu.", clRed);
        if (r.Missing & cmSteelGrade)
            w.heading("Gatunku stali „" + in.stal.Znak.str() + "” nie ma w katalogu stali zbrojeniowej.", clRed);
        break;
    case ceInvalidInput:
        // the value at fault, its value and the limit it passed
        if (r.Fault.quantity) {
            std::string value, limit;
            // RangeFaultTexts fills both strings, and the limit line is skipped when it comes back
            // empty.
            RangeFaultTexts(r.Fault, value, limit);
            w.heading(value, clRed);
            if (!limit.empty()) w.heading(limit, clRed);
        }
        break;
    case ceLowMeanStress: {
        // Both stresses are converted from Pa to MPa. The stress's decimals depend on both values,
        // while the limit always prints with two.
        const double sigma = r.sigma_cd / 1e6, limit = ContinuousModelMinStress / 1e6;
        w.heading(Eq("%Ss%N%Dcd%N", FormatValue(DecimalsThatPart(sigma, limit, 3), sigma), "MPa") + "  <  " +
                      Unbroken({N(limit), "MPa"}),
                  clRed);
        break;
    }
    case ceBearingsOverlap: {
        // the spans to as many decimals as show the length they share
        const int d = DecimalsThatPart(std::max(r.Overlap[0].from, r.Overlap[1].from),
                                       std::min(r.Overlap[0].to, r.Overlap[1].to), 1);
        for (const TBearingSpan& s : r.Overlap)
            w.heading("Obciążenie skupione nr " + std::to_string(s.load) + ": od " +
                          Unbroken({FormatValue(d, s.from), "cm"}) + " do " + Unbroken({FormatValue(d, s.to), "cm"}) +
                          " od lewej krawędzi ściany",
                      clRed);
        break;
    }
    default: break;
    }
}

} // namespace

void BuildInputReport(int headingX, int bodyX, int columnX, const TCalcInput& input,
                      const TCalcResults& results, TReportSheet& sheet)
{
    ResetLines(bodyX, columnX, sheet);
    SheetWriter w(sheet, headingX, 1);
    MaterialSection(w, input, results);
    GeometrySection(w, input);
    LoadSection(w, input);
    w.finish();
}

void BuildResultsReport(int headingX, int bodyX, int columnX, const TCalcInput& input,
                        const TCalcResults& results, TReportSheet& sheet)
{
    ResetLines(bodyX, columnX, sheet);
    SheetWriter w(sheet, headingX, 2);
    const u8 error = results.Error;
    const int c = input.Case;
    // Error 35 belongs to case 2; elsewhere it is an error like any other.
    if (error != 0 && !(error == 35 && c == ccWallHorizontal)) {
        w.heading("Uwaga błąd!", clRed);
        w.heading(CalcErrorText(error), clRed);
        ErrorCauseLines(w, error, input, results);
        w.finish();
        return;
    }
    // A case number without a results builder writes nothing after the blank first line.
    switch (c) {
    case ccWallVerticalHinged:
    case ccWallVerticalContinuous: VerticalWallResults(w, results); break;
    case ccWallHorizontal: HorizontalWallResults(w, input, results); break;
    case ccConcentratedLoad: ConcentratedLoadResults(w, input, results); break;
    case ccBasementWall: BasementWallResults(w, results); break;
    case ccColumn: ColumnResults(w, results); break;
    default: break;
    }
    w.finish();
    // This keeps at least one line counted on the sheet.
    if (sheet.Count < 1) sheet.Count = 1;
}

// The maximum ratio across every condition the results report colours. It is infinity if any
// condition fails with a non-positive capacity or a non-finite value.
double GoverningUtilisation(const TCalcInput& input, const TCalcResults& results)
{
    std::vector<double> utilisations;
    TReportSheet sheet;
    checkedUtilisations = &utilisations;
    // The line positions only place text, so arbitrary ones suffice. The ratios come from the
    // CheckColor calls made while the throwaway sheet is built.
    BuildResultsReport(1, 2, 3, input, results, sheet);
    // Clearing the pointer stops later reports from writing into the destroyed local vector.
    checkedUtilisations = nullptr;
    // An error report or a case without conditions records nothing and returns 0.
    return utilisations.empty() ? 0 : *std::max_element(utilisations.begin(), utilisations.end());
}

void DesignSituationLines(int headingX, int bodyX, int columnX, const TCalcInput& input,
                          const TCalcResults& results, TReportSheet& sheet)
{
    ResetLines(bodyX, columnX, sheet);
    std::string s = "Sytuacja obliczeniowa: @@";
    // An unknown situation leaves the label with nothing after "@@".
    switch (input.sytuacja) {
    case 0: s += "trwała"; break;
    case 1: s += "przejściowa"; break;
    case 2: s += "wyjątkowa"; break;
    default: break;
    }
    sheet.Line(1).setText(s);
    s = "Kategoria wykonania robót: @@";
    const u32 category = input.KategoriaWykRobot;
    // Category 0 prints 'A' and 1 prints 'B'. A value of 26 or more leaves the label bare.
    if (category < 26) s += static_cast<char>('A' + category);
    sheet.Line(2).setText(s);
    // The partial factor is printed, or shown as a dash when the check did not reach that part.
    sheet.Line(3).setText("%S®%N   Częściowy współczynnik bezpieczeństwa dla muru @@" +
                          Eq("%Sg%N%Dm%N", Computed(results, cpPartialFactor, N1(results.gamma_m), {})));
    sheet.Count = 4;
}

} // namespace orv
