// Case 5: column (pier) under biaxial eccentric compression, hinged model.
#include <cmath>

#include "core/MyUtils.h"
#include "core/ZunCalc.h"
#include "core/ZunCaseSetup.h"

namespace orv {

// Combines the capacities of the two directions through the sum of their reciprocals less that of
// the unreduced capacity. For example, N_x = N_y = 100 and N_0 = 200 give 1/(0.01 + 0.01 - 0.005)
// ≈ 66.67.
double BiaxialCapacity(double N_x, double N_y, double N_0)
{
    // The negated comparisons also send NaN to 0, so no division below sees a zero, a negative or
    // a NaN.
    if (!(N_x > 0) || !(N_y > 0) || !(N_0 > 0)) return 0;
    const double inv = 1 / N_x + 1 / N_y - 1 / N_0;
    const double N = 1 / inv;
    // A sum that is not positive gives 0 instead of a negative capacity. For example, N_x = N_y =
    // 100 with N_0 = 40 gives 0.02 - 0.025 < 0.
    return inv > 0 && std::isfinite(N) ? N : 0;
}

namespace {

// ro_h of the column top: 0 no support, 1 reinforced-concrete member, 2 other member.
double ColumnRhoH(u32 support) { return support == 0 ? 2.0 : support == 1 ? 1.0 : 1.25; }

} // namespace

u8 CalcColumn(TTraceLines& lines, const TCalcInput& input, TCalcResults& results)
{
    lines.clear();
    lines.add("SŁUP OBCIĄŻONY PIONOWO (model przegubowy):");
    lines.emplace_back();

    const TColumnSetup s(input);
    // ColumnRhoH maps any support above 1 to 1.25, so values above 2 are refused here rather than
    // silently read as another member.
    if (!AllFinite({s.weight.ro, s.weight.gf, s.weight.given, s.N, s.Msdx, s.Msdy}) || s.supportX > 2 ||
        s.supportY > 2) {
        AddErrorLine(lines, ceInvalidInput);
        return ceInvalidInput;
    }

    const int kind = static_cast<int>(input.RodzajElementuM);
    const int mortarClass = static_cast<int>(input.KlasaZaprawy);
    // Fills results.A and results.f_d, which are read below for every capacity, so it must run
    // before them; its error code is passed on unchanged.
    const u8 error = ElementStrengthSection(lines, input, s.t, s.b, s.h, results, true);
    if (error != 0) return error;
    const int group = MaterialGroup(kind);
    const int material = MaterialOfKind(kind);

    // Computed once and used by the mid-height reduction of both directions.
    const double alphaCInf = LongTermElasticCharacteristic(lines, mortarClass, material);
    const double limit = LimitSlenderness(kind, mortarClass);
    // Stored before either slenderness check, so it is in the results even when one of them stops
    // the case.
    results.SlendernessLimit = limit;

    // Effective height of one direction; false after the slenderness error line.
    auto effectiveHeight = [&](u32 support, const char* axis, double thickness, double& h_eff) {
        const double rho_h = ColumnRhoH(support);
        lines.add("Współczynnik zależny od przestrzennego usztywnienia budynku  ro_h = ", Val(1, rho_h));
        lines.add("Współczynnik zależny od usztywnienia ściany, przyjęto ro_1 = ", Val(1, 1.0), "  ");
        // ro_1 is fixed at 1. For example, with no support ro_h = 2, so h = 3 m gives h_eff = 6 m,
        // and t = 0.25 m gives a slenderness of 24.
        h_eff = s.h * 1.0 * rho_h;
        lines.add("Wysokość efektywna ściany h_eff,", axis, " = ro_h·ro_1·h = ", Val(3, h_eff), " m");
        const double slenderness = h_eff / thickness;
        const bool tooSlender = Exceeds(slenderness, limit);
        lines.add("Smukłość h_eff,", axis, "/t = ", Val(3, slenderness), tooSlender ? "> " : "< ", Val(0, limit));
        // The line has already been written with "> "; the caller adds the error line and returns,
        // so direction y is never reached when x fails.
        if (tooSlender) return false;
        return true;
    };

    const double A = results.A;
    const double f_d = results.f_d;
    // The lambda below captures these by reference; they hold 0 until set after the x slenderness
    // check, and that happens before its first call.
    double N_1d = 0, N_md = 0, N_2d = 0, e_a = 0;

    // Moments, eccentricities and the three capacities of one direction.
    struct Direction { double Phi_1, N_1R, Phi_m, N_mR, Phi_2, N_2R; };
    auto direction = [&](double Msd, double thickness, double h_eff, const char* axis) {
        Direction d{};
        // The sign of the given moment is dropped, and the load's accidental eccentricity is added
        // on top.
        const double M_1d = std::fabs(Msd) + s.N * e_a;
        // N_1d equals s.N, so both are zero together, and the eccentricity then falls back to e_a.
        const double e_1 = s.N != 0 && N_1d != 0 ? M_1d / N_1d : e_a;
        const double e_2 = e_a;
        // The bottom section carries no given moment, only the accidental eccentricity of the load
        // there.
        const double M_2d = N_2d * e_a;
        // 0.5, not the 0.4 of the walls
        const double M_md = 0.6 * M_1d + 0.5 * M_2d;
        const double e_m = N_md != 0 ? M_md / N_md : 0.0;

        lines.add("Siła w przekroju 1-1 N_1d = ", Val(2, N_1d), " kN");
        lines.add("Moment w przekroju 1-1 M_1d = ", Val(2, M_1d), " kNm");
        lines.add("Mimośród e_1 = ", Val(1, 100 * e_1), " cm");
        d.Phi_1 = ReductionFactorEnd(group, material, e_1, thickness);
        lines.add("Współczynnik redukcyjny nośności FI_1 = ", Val(3, d.Phi_1));
        d.N_1R = d.Phi_1 * A * f_d / 1000;
        lines.add("Nośność pod stropem N_1R,d,", axis, " = ", Val(3, d.N_1R), " kN");

        lines.add("Moment w przekroju m-m M_md = ", Val(2, M_md), " kNm");
        lines.add("Mimośród w strefie środkowej e_m = ", Val(1, 100 * e_m), " cm");
        // Only the size of e_m matters to the mid-height factor.
        d.Phi_m = ReductionFactorMid(group, h_eff, thickness, std::fabs(e_m), alphaCInf);
        lines.add("Współczynnik redukcyjny nośności FI_m = ", Val(3, d.Phi_m));
        d.N_mR = d.Phi_m * A * f_d / 1000;
        lines.add("Nośność w strefie środkowej N_mR,d,", axis, " = ", Val(3, d.N_mR), " kN");

        lines.add("Siła w przekroju 2-2 N_2d = ", Val(2, N_2d), " kN");
        lines.add("Moment w przekroju 2-2 M_2d = ", Val(2, M_2d), " kNm");
        lines.add("Mimośród e_2 = ", Val(1, 100 * e_2), " cm");
        d.Phi_2 = ReductionFactorEnd(group, material, e_2, thickness);
        lines.add("Współczynnik redukcyjny nośności FI_2 = ", Val(3, d.Phi_2));
        d.N_2R = d.Phi_2 * A * f_d / 1000;
        lines.add("Nośność nad stropem N_2R,d,", axis, " = ", Val(3, d.N_2R), " kN");
        return d;
    };

    // Direction x: thickness t.
    lines.emplace_back();
    lines.add("Kierunek x:");
    if (!effectiveHeight(s.supportX, "x", s.t, results.h_eff)) {
        AddErrorLine(lines, ceColumnSlendernessX);
        return ceColumnSlendernessX;
    }

    N_1d = s.N;
    // Half the self weight acts at mid-height and all of it at the bottom. For example, N = 200
    // and G_s = 10 give 200, 205 and 210.
    N_md = s.N + 0.5 * s.weight.Gs;
    N_2d = s.N + s.weight.Gs;
    results.N_1d = N_1d;
    results.N_md = N_md;
    results.N_2d = N_2d;
    results.Reached |= cpDesignLoads;
    // Taken once from the height and used unchanged by both directions.
    e_a = AccidentalEccentricity(lines, s.h, results);

    lines.add("Przyjęto ciężar słupa G_s =", Val(2, s.weight.Gs), " kN");
    const Direction x = direction(s.Msdx, s.t, results.h_eff, "x");
    results.Phi_1 = x.Phi_1;
    results.N_1Rd = x.N_1R;
    results.Phi_m = x.Phi_m;
    results.N_mRd = x.N_mR;
    results.Phi_2 = x.Phi_2;
    results.N_2Rd = x.N_2R;

    // Direction y: width b (the slenderness line keeps the name t).
    lines.emplace_back();
    lines.add("Kierunek y:");
    if (!effectiveHeight(s.supportY, "y", s.b, results.h_eff_y)) {
        AddErrorLine(lines, ceColumnSlendernessY);
        return ceColumnSlendernessY;
    }
    lines.emplace_back();
    // The width b takes the place of the thickness, for both the eccentricity factors and the
    // slenderness.
    const Direction y = direction(s.Msdy, s.b, results.h_eff_y, "y");
    results.Phi_1y = y.Phi_1;
    results.N_1Rd_y = y.N_1R;
    results.Phi_my = y.Phi_m;
    results.N_mRd_y = y.N_mR;
    results.Phi_2y = y.Phi_2;
    results.N_2Rd_y = y.N_2R;

    lines.emplace_back();
    lines.add("Uwzględnienie dwukierunkowego mimośrodowego ściskania:");
    // The same product as each direction's capacity with a reduction factor of 1, so it bounds
    // them all.
    const double N_0 = A * f_d / 1000;
    results.N_0Rd = N_0;
    lines.add("Nośność  N_0R,d = A * f_d = ", Val(3, N_0), " kN");
    lines.add("Przekrój 1-1:");
    // Each of the three sections is combined on its own; a zero from either direction makes that
    // section's combined capacity zero.
    results.N_1Rd_xy = BiaxialCapacity(x.N_1R, y.N_1R, N_0);
    lines.add("Nośność pod stropem N_1R,d,xy = 1/[(1/N_1R,d,x)+(1/N_1R,d,y)-(1/N_0R,d)] = ",
              Val(3, results.N_1Rd_xy), " kN");
    lines.add("Przekrój m-m:");
    results.N_mRd_xy = BiaxialCapacity(x.N_mR, y.N_mR, N_0);
    lines.add("Nośność w strefie środkowej N_mR,d,xy = 1/[(1/N_mR,d,x)+(1/N_mR,d,y)-(1/N_0R,d)] = ",
              Val(3, results.N_mRd_xy), " kN");
    lines.add("Przekrój 2-2:");
    results.N_2Rd_xy = BiaxialCapacity(x.N_2R, y.N_2R, N_0);
    lines.add("Nośność nad stropem N_2R,d,xy = 1/[(1/N_2R,d,x)+(1/N_2R,d,y)-(1/N_0R,d)] = ",
              Val(3, results.N_2Rd_xy), " kN");
    return 0;
}

} // namespace orv
