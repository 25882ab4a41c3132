/*
 * Keeps a wall's openings in order: the count is clamped before any use, deletion and pruning move
 * the kept openings to the front and blank the freed slots, and the collision test compares a
 * proposed rectangle with every opening but the one being edited. Opening indices given by callers
 * count from 1.
 */
#include "core/ZunOpenings.h"

#include "core/MessageService.h"
#include "core/MyUtils.h"

namespace orv {

int OpeningCount(const TCalcInput& in)
{
    const i32 n = in.LiczbaOkien;
    return n < 0 ? 0 : n > MaxOpenings ? MaxOpenings : n;
}

void DeleteOpening(const TCalcInput& in, int index, TCalcInput& out)
{
    if (&out != &in) out = in;
    const int n = OpeningCount(out);
    // An index outside 1..n leaves `out` a plain copy of `in`.
    if (index < 1 || index > n) return;
    for (int k = index; k < n; ++k) out.Okna[k - 1] = out.Okna[k];
    out.Okna[n - 1] = TOpening{}; // the grid would bring the freed slot back
    out.LiczbaOkien = n - 1;
}

int PrunedOpenings(const TCalcInput& in, TOpening (&out)[MaxOpenings])
{
    const int n = OpeningCount(in);
    const double wallL = in.l;
    const double wallH = in.h;
    int kept = 0;
    for (int k = 0; k < n; ++k) {
        TOpening o = in.Okna[k];
        // An opening running past the wall is clipped to it: on a 3 m wall, x 2.5 with l 1 becomes
        // l 0.5. One that starts at or past the edge, or is clipped to almost nothing, is dropped.
        if (Exceeds(o.x + o.l, wallL)) o.l = wallL - o.x;
        if (Exceeds(o.y + o.h, wallH)) o.h = wallH - o.y;
        if (o.x < wallL && o.l > 0.0001 && o.y < wallH && o.h > 0.0001) out[kept++] = o;
    }
    return kept;
}

void PruneOpenings(const TCalcInput& in, TCalcInput& out)
{
    TOpening kept[MaxOpenings];
    // The openings are pruned before `out` is overwritten, so `in` and `out` may be the same
    // record.
    const int n = PrunedOpenings(in, kept);
    const int before = OpeningCount(in);
    if (&out != &in) out = in;
    for (int k = 0; k < n; ++k) out.Okna[k] = kept[k];
    for (int k = n; k < before; ++k) out.Okna[k] = TOpening{}; // the slots freed
    out.LiczbaOkien = n;
}

bool OpeningCollides(const TCalcInput& in, int editedIndex, double x, double y, double l, double h)
{
    const int n = OpeningCount(in);
    auto skip = [&](int k) { return k + 1 == editedIndex; };
    // edges that meet in decimals meet, whatever their binary sums
    auto lt = [](double a, double b) { return IsBelow(a, b); };
    auto le = [](double a, double b) { return !Exceeds(a, b); };
    // The four corners, and four points 0.01 inside them. A corner on another opening's edge is
    // not strictly inside it, so openings that only touch pass, while the inner points still catch
    // a rectangle lying over another.
    const double px[8] = {x, x + l, x, x + l, x + 0.01, x + l - 0.01, x + 0.01, x + l - 0.01};
    const double py[8] = {y, y, y + h, y + h, y + 0.01, y + 0.01, y + h - 0.01, y + h - 0.01};
    for (int k = 0; k < n; ++k) {
        if (skip(k)) continue;
        const TOpening o = in.Okna[k];
        for (int p = 0; p < 8; ++p)
            if (lt(o.x, px[p]) && lt(px[p], o.x + o.l) && lt(o.y, py[p]) && lt(py[p], o.y + o.h)) return true;
    }
    // Second test: the proposed opening covers another whole, shared edges included.
    for (int k = 0; k < n; ++k) {
        if (skip(k)) continue;
        const TOpening o = in.Okna[k];
        if (le(x, o.x) && le(o.x + o.l, x + l) && le(y, o.y) && le(o.y + o.h, y + h)) return true;
    }
    // Third test: the two cross with no corner inside the other, one's sides cutting into the
    // other while it spans the other's full height, or the same turned.
    for (int k = 0; k < n; ++k) {
        if (skip(k)) continue;
        const TOpening o = in.Okna[k];
        const bool edgeInX = (lt(o.x, x) && lt(x, o.x + o.l)) || (lt(o.x, x + l) && lt(x + l, o.x + o.l));
        const bool coversY = le(y, o.y) && le(o.y + o.h, y + h);
        if (edgeInX && coversY) return true;
        if (!(edgeInX && coversY)) {
            const bool coversX = le(x, o.x) && le(o.x + o.l, x + l);
            const bool edgeInY = (lt(o.y, y) && lt(y, o.y + o.h)) || (lt(o.y, y + h) && lt(y + h, o.y + o.h));
            if (coversX && edgeInY) return true;
        }
    }
    return false;
}

bool CheckOpening(const TCalcInput& in, int editedIndex, double x, double y, double l, double h)
{
    if (!OpeningCollides(in, editedIndex, x, y, l, h)) return true;
    ShowMessageDialog("Popraw definicję otworu!",
                      "Zdefiniowany otwór koliduje z otworem już istniejącym.", mdError, mbOK, 0);
    return false;
}

} // namespace orv
