/*
 * Draws the primitives of a scheme on a Canvas and keeps every coordinate within ±kDrawLimit.
 * LimitCoord and LimitPoint clamp single values, DrawingLimits and StepsWithinLimit bound areas
 * and stepped runs, and the load block, dashed line, axis, circle and text routines pass their
 * points through these before drawing. Turned text is built by MakeRotatedLogFont, selected by
 * SelectLogFont and placed by RotatedTextOrigin; TextOutRotated and DrawAxisLine give the canvas
 * font back afterwards. Sizes come from SizeUnit, so they scale with the canvas's unit height.
 * Angles are in degrees, except in RotatePoint and LineAngle (radians) and PolarOffset (tenths of
 * a degree).
 */
#include "drawing/DrawPrimitives.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace orv {

namespace {
double Rad(double deg) { return deg * std::numbers::pi / 180.0; }
} // namespace

int LimitCoord(double v, int lo, int hi)
{
    // NaN fails both bound tests below, and int(NaN) is undefined, so it must be replaced first.
    if (std::isnan(v)) v = 0;
    // The comparisons are made on the double, so a huge v is never converted to int; for example,
    // 1e12 returns hi.
    const double r = RoundHalfEven(v);
    if (r <= lo) return lo;
    if (r >= hi) return hi;
    return int(r);
}

TPoint LimitPoint(TPoint p) { return {LimitCoord(p.X), LimitCoord(p.Y)}; }

TRect DrawingLimits(const TRect& area)
{
    // The differences are taken in long long so that extreme int corners cannot overflow; an area
    // 0..100 by 0..50 has m = 100 and gives {-100, -100, 200, 150}.
    const long long w = std::llabs((long long)area.Right - area.Left);
    const long long h = std::llabs((long long)area.Bottom - area.Top);
    const long long m = std::max(w, h);
    auto lim = [](long long v) { return int(std::clamp<long long>(v, -kDrawLimit, kDrawLimit)); };
    return {lim(std::min(area.Left, area.Right) - m), lim(std::min(area.Top, area.Bottom) - m),
            lim(std::max(area.Left, area.Right) + m), lim(std::max(area.Top, area.Bottom) + m)};
}

void StepsWithinLimit(long long from, long long length, int step, long long& first, long long& last)
{
    // A step that rounds to 0 counts as 1, so the divisions below never divide by zero.
    const long long s = step == 0 ? 1 : step;
    const long long n = length / s;
    // positions from + s i within [-kDrawLimit, kDrawLimit], for either sign of s
    auto floorDiv = [](long long a, long long b) {
        const long long q = a / b;
        // C++ division truncates toward zero, so the quotient drops by one when there is a
        // remainder and the signs differ: -7 / 2 gives -3 with remainder -1, and this yields -4.
        return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
    };
    auto ceilDiv = [&](long long a, long long b) { return -floorDiv(-a, b); };
    long long lo, hi;
    if (s > 0) {
        lo = ceilDiv(-kDrawLimit - from, s);
        hi = floorDiv(kDrawLimit - from, s);
    } else {
        lo = ceilDiv(kDrawLimit - from, s);
        hi = floorDiv(-kDrawLimit - from, s);
    }
    // Clipping to 0..n can leave first > last when no step lies within the limit, and then the
    // caller's loops do not run.
    first = std::max(0LL, lo);
    last = std::min(n, hi);
}

void DrawLoadBlock(Canvas& canvas, TPoint p1, TPoint p2, double height, bool arrowsWhenReversed)
{
    auto S = [&canvas](double n) { return SizeUnit(canvas, n); };
    auto line = [&canvas](int x1, int y1, int x2, int y2) {
        canvas.moveTo(x1, y1);
        canvas.lineTo(x2, y2);
    };
    // The whole block lies on p1's y; p2.Y is not used.
    const int y = LimitCoord(p1.Y), x1 = LimitCoord(p1.X), x2 = LimitCoord(p2.X);
    const int top = LimitCoord(double(y) - S(height));
    line(x1, y, x1, y - S(3));
    line(x1, y, x2, y);
    line(x2, y, x2, y - S(3));
    canvas.moveTo(x1, y);
    canvas.lineTo(x1, top);
    canvas.lineTo(x2, top);
    canvas.lineTo(x2, y);
    // A reversed span without arrowsWhenReversed keeps its outline and end ticks only.
    if (p2.X < p1.X && !arrowsWhenReversed) return;

    const int s6 = S(6);
    const long long from = p1.X, length = (long long)p2.X - p1.X;
    // Same n as in StepsWithinLimit, so n - 1 below means "not the last step".
    const long long n = length / (s6 == 0 ? 1 : s6);
    long long first, last;
    StepsWithinLimit(from, length, s6, first, last);
    // Positions are measured from the unclamped p1.X, so the arrows keep their spacing from the
    // load's true start even when x1 is clamped.
    auto at = [&](long long i) { return int(from + (long long)s6 * i); };
    for (long long i = first; i <= last; ++i) line(at(i), y, at(i), top);
    // Right head strokes go on every arrow but the last, and the left ones below on every arrow
    // but the first; for a span 0..20 with S(6) = 6, the shafts are at 0, 6, 12 and 18, the right
    // heads at 0, 6 and 12, and the left heads at 6, 12 and 18.
    for (long long i = first; i <= std::min(last, n - 1); ++i) line(at(i), y - S(2), at(i) + S(1), y - S(4));
    for (long long i = std::max(first, 1LL); i <= last; ++i) line(at(i), y, at(i) - S(1), y - S(4));
}

// A text height of 13 gives S(n) = n; a height of 26 gives S(6) = 12.
int SizeUnitFor(int textHeightA, double n) { return RoundToInt(textHeightA * n / 13.0); }

int SizeUnit(Canvas& canvas, double n) { return SizeUnitFor(canvas.unitHeight(), n); }

int DivBySize(int a, int s) { return a / (s == 0 ? 1 : s); }

TPoint RotatePoint(TPoint centre, TPoint p, double angle)
{
    const double dx = p.X - centre.X, dy = p.Y - centre.Y;
    const double c = std::cos(angle), s = std::sin(angle);
    // Screen y points down, so a positive angle turns counter-clockwise on screen: the offset (1,
    // 0) turned by pi/2 becomes (0, -1), above the centre.
    return {RoundToInt(centre.X + c * dx + s * dy), RoundToInt(centre.Y - s * dx + c * dy)};
}

TPoint PointAtDistance(TPoint p, int dist, double angle)
{
    const double a = Rad(angle);
    // sin is subtracted because screen y grows downward; 90 degrees puts the point dist above p.
    return {RoundToInt(p.X + std::cos(a) * dist), RoundToInt(p.Y - std::sin(a) * dist)};
}

double LineAngle(TPoint p1, TPoint p2)
{
    // up is the rise with y taken as pointing up, so p2 above p1 gives a positive up.
    const double dx = double(p2.X) - p1.X, up = double(p1.Y) - p2.Y;
    const double d = std::sqrt(dx * dx + up * up);
    if (d == 0) return 0;
    // Near the horizontal the arc sine is used. The result lies in [-pi/2, 3pi/2]: the dx >= 0
    // cases give [-pi/2, pi/2], and the dx < 0 cases give [pi/2, 3pi/2].
    if (std::fabs(dx) >= std::fabs(up)) {
        if (dx >= 0) return std::asin(up / d);
        return std::asin(-up / d) + std::numbers::pi;
    }
    // near the vertical the arc cosine is the accurate one
    const double c = std::acos(std::clamp(dx / d, -1.0, 1.0));
    // c lies in [0, pi]; the sign of up picks the half-plane, so a point straight above gives pi/2
    // and one straight below gives -pi/2.
    if (dx >= 0) return up >= 0 ? c : -c;
    return up >= 0 ? c : 2 * std::numbers::pi - c;
}

void GrowRectByPoint(TRect& b, TPoint p)
{
    // Assumes b is already normalized (Left <= Right, Top <= Bottom) and holds a point; starting
    // from a degenerate rect at that point works.
    b.Top = std::min(b.Top, p.Y);
    b.Bottom = std::max(b.Bottom, p.Y);
    b.Left = std::min(b.Left, p.X);
    b.Right = std::max(b.Right, p.X);
}

void GrowRectByRect(TRect& b, const TRect& r)
{
    GrowRectByPoint(b, {r.Left, r.Top});
    GrowRectByPoint(b, {r.Right, r.Bottom});
}

void GrowRectByPoints(TRect& b, const std::vector<TPoint>& points)
{
    for (const TPoint& p : points) GrowRectByPoint(b, p);
}

void MakeRotatedLogFont(Canvas& canvas, TLogFont& lf, double angle)
{
    const TCanvasFont& f = canvas.font;
    lf = TLogFont{};
    lf.height = f.size;
    lf.width = 0;
    // The escapement is in tenths of a degree: 30 degrees becomes 300.
    lf.escapement = RoundToInt(10 * angle);
    lf.orientation = 0;
    lf.weight = 400;
    lf.italic = false;
    lf.underline = false;
    lf.strikeOut = (f.style & fsStrikeOut) != 0;
    lf.charSet = f.charSet;
    lf.outPrecision = 0;
    lf.clipPrecision = 0;
    lf.quality = 2;
    lf.pitch = f.pitch;
    lf.family = 0;
    lf.faceName = f.name == "MS Sans Serif" ? "Arial" : f.name;
}

TCanvasFont SelectLogFont(Canvas& canvas, const TLogFont& lf)
{
    TCanvasFont previous = canvas.font;
    TCanvasFont f = previous;
    f.name = lf.faceName;
    f.size = lf.height;
    // A weight of 600 or more counts as bold; MakeRotatedLogFont sets 400, so the fonts it builds
    // are never bold.
    f.style = (lf.weight >= 600 ? fsBold : 0u) | (lf.italic ? fsItalic : 0u) |
              (lf.underline ? fsUnderline : 0u) | (lf.strikeOut ? fsStrikeOut : 0u);
    f.charSet = lf.charSet;
    f.pitch = lf.pitch;
    f.escapement = lf.escapement;
    canvas.font = f;
    return previous;
}

TPoint RotatedTextOrigin(TPoint p, int w, int h, char anchor, double angle)
{
    const double a = Rad(angle), c = std::cos(a), s = std::sin(a);
    switch (anchor) {
    // Each anchor steps back along the text direction (c, -s) and, for 'O', half the height down
    // the cell (s, c); at 90 degrees with w = 40, 'C' gives (p.X, p.Y + 20), so the upward text is
    // centred on p.
    case 'C': return {p.X - RoundToInt(c * w / 2), p.Y + RoundToInt(s * w / 2)};
    case 'O':
        return {p.X - RoundToInt(c * w / 2 + s * h / 2), p.Y + RoundToInt(s * w / 2 - c * h / 2)};
    case 'R': return {p.X - RoundToInt(c * w), p.Y + RoundToInt(s * w)};
    default: return p;
    }
}

void TextOutRotated(Canvas& canvas, TPoint p, const std::string& text, TRect& bounds,
                    char anchor, double angle)
{
    p = LimitPoint(p);
    TLogFont lf;
    MakeRotatedLogFont(canvas, lf, angle);
    const TCanvasFont previous = SelectLogFont(canvas, lf);
    // The extent is measured in the turned font, which is already selected.
    const TPoint ext = canvas.textExtent(text);
    const int w = ext.X, h = ext.Y;
    const TPoint o = RotatedTextOrigin(p, w, h, anchor, angle);
    canvas.textOut(o.X, o.Y, text);
    const double a = Rad(angle), c = std::cos(a), s = std::sin(a);
    // The bounds grow from the origin to the other three corners of the turned box: the far
    // corner, the end of the top edge and the foot of the left edge.
    bounds = {o.X, o.Y, o.X, o.Y};
    GrowRectByPoint(bounds, {o.X + RoundToInt(c * w) + RoundToInt(s * h),
                             o.Y - RoundToInt(s * w) + RoundToInt(c * h)});
    GrowRectByPoint(bounds, {o.X + RoundToInt(c * w), o.Y - RoundToInt(s * w)});
    GrowRectByPoint(bounds, {o.X + RoundToInt(s * h), o.Y + RoundToInt(c * h)});
    canvas.font = previous;
}

void WriteOnBox(Canvas& canvas, TColor box, TColor color, const TRect& cell, const std::function<void()>& write)
{
    const int s1 = SizeUnit(canvas, 1);
    const TCanvasBrush brush = canvas.brush;
    canvas.brush = {box, TBrushStyle::Solid};
    // The box is widened by S(1) only along x; its top and bottom are the cell's.
    canvas.fillRect({cell.Left - s1, cell.Top, cell.Right + s1, cell.Bottom});
    canvas.brush = brush;
    canvas.font.color = color;
    write();
}

void WriteOnBox(Canvas& canvas, TColor box, TColor color, TPoint origin, int w, int h, double angle,
                const std::function<void()>& write)
{
    // Only an exact zero goes to the axis-aligned rectangle; any other angle takes the polygon.
    if (angle == 0) {
        WriteOnBox(canvas, box, color, {origin.X, origin.Y, origin.X + w, origin.Y + h}, write);
        return;
    }
    // along the text (c, -s) and down its cell (s, c), counter-clockwise on screen
    const double a = Rad(angle), c = std::cos(a), s = std::sin(a);
    const double s1 = SizeUnit(canvas, 1), s2 = SizeUnit(canvas, 2);
    auto at = [&](double u, double v) {
        return TPoint{RoundToInt(origin.X + c * u + s * v), RoundToInt(origin.Y - s * u + c * v)};
    };
    const TCanvasBrush brush = canvas.brush;
    const TCanvasPen pen = canvas.pen;
    canvas.brush = {box, TBrushStyle::Solid};
    // The pen takes the box colour, so the polygon shows no outline.
    canvas.pen = {box, 1, TPenStyle::Solid, TPenMode::Copy};
    canvas.polygon({at(-s2, -s1), at(w + s2, -s1), at(w + s2, h + s1), at(-s2, h + s1)});
    canvas.brush = brush;
    canvas.pen = pen;
    canvas.font.color = color;
    write();
}

double AxisLineAngle(TPoint p1, TPoint p2)
{
    if (p1.X == p2.X) return 90.0;
    // The y difference is reversed for screen coordinates. atan keeps the result within (-90, 90),
    // so a line and its reverse get the same angle and the name is never upside down; (0,0) to
    // (10,-10) gives 45.
    return std::atan(double(p2.Y - p1.Y) / double(p1.X - p2.X)) * 180.0 / std::numbers::pi;
}

void Line(Canvas& canvas, TPoint a, TPoint b)
{
    canvas.moveTo(a.X, a.Y);
    canvas.lineTo(b.X, b.Y);
}

void DrawAxisLine(Canvas& canvas, TPoint p1, TPoint p2, const std::string& name)
{
    // Names at both ends.
    DrawAxisLine(canvas, p1, p2, name, true);
}

void DrawAxisLine(Canvas& canvas, TPoint p1, TPoint p2, const std::string& name, bool nameAtStart)
{
    p1 = LimitPoint(p1);
    p2 = LimitPoint(p2);
    const double angle = AxisLineAngle(p1, p2);
    TLogFont lf;
    MakeRotatedLogFont(canvas, lf, angle);
    const TCanvasFont previous = SelectLogFont(canvas, lf);
    const TPoint ext = canvas.textExtent(name);
    // the name stands S(1) clear of the line, so that a descender does not touch it
    const int off = ext.Y + SizeUnit(canvas, 1);
    // The name is placed perpendicular to the line (angle + 90), off pixels to the upper side of
    // the line.
    const TPoint a = PointAtDistance(p1, off, angle + 90);
    if (nameAtStart) canvas.textOut(a.X, a.Y, name);
    // At p2 the name is moved back by its width along the line, so that it ends at p2.
    const TPoint b = PointAtDistance(PointAtDistance(p2, off, angle + 90), -ext.X, angle);
    canvas.textOut(b.X, b.Y, name);
    canvas.font = previous;

    const TPenStyle style = canvas.pen.style;
    canvas.pen.style = TPenStyle::DashDot;
    canvas.moveTo(p1.X, p1.Y);
    canvas.lineTo(p2.X, p2.Y);
    canvas.pen.style = style;
}

namespace {

// The part [t0, t1] of the distances along a line from p (direction d, of
// length len) that lies within the drawing limit; false when none does.
bool WithinLimitAlong(double p, double d, double len, double& t0, double& t1)
{
    // A zero direction leaves t0 and t1 untouched and only tests whether the fixed coordinate is
    // within the limit.
    if (d == 0) return p >= -kDrawLimit && p <= kDrawLimit;
    // These are the distances along the line at which this coordinate reaches each limit.
    double a = (-kDrawLimit - p) * len / d, b = (kDrawLimit - p) * len / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
}

bool InsideLimit(TPoint p)
{
    return p.X >= -kDrawLimit && p.X <= kDrawLimit && p.Y >= -kDrawLimit && p.Y <= kDrawLimit;
}

} // namespace

void DrawDashedLine(Canvas& canvas, TPoint p1, TPoint p2)
{
    const int dash = SizeUnit(canvas, 8);
    // A gap grows by one pixel for each pixel of pen width beyond 1.
    const int gap = SizeUnit(canvas, 4) + canvas.pen.width - 1;
    const int step = dash + gap;
    const long long s = step == 0 ? 1 : step;
    const double dx = double(p2.X) - p1.X, dy = double(p2.Y) - p1.Y;
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len <= 0) return;
    // The dash count is taken from the rounded length; dash i starts at i * step.
    const long long n = (long long)RoundHalfEven(len) / s;
    // only the dashes within the drawing limit, when the line runs beyond it
    long long first = 0, last = n;
    if (!InsideLimit(p1) || !InsideLimit(p2)) {
        double t0 = 0, t1 = len;
        if (!WithinLimitAlong(p1.X, dx, len, t0, t1) || !WithinLimitAlong(p1.Y, dy, len, t0, t1)) return;
        // first is the first dash whose end, i * s + dash, reaches t0; last is the last dash whose
        // start lies within t1.
        first = std::max(0LL, (long long)std::ceil((t0 - dash) / double(s)));
        last = std::min(n, (long long)std::floor(t1 / double(s)));
    }
    const double idx = RoundHalfEven(dx), idy = RoundHalfEven(dy);
    for (long long i = first; i <= last; ++i) {
        const double from = double(step) * double(i);
        double ex = RoundHalfEven(dx / len * (from + dash));
        double ey = RoundHalfEven(dy / len * (from + dash));
        // A dash end past the line's end is cut back to it; for a length of 100 with step 12 and
        // dash 8, dash 8 starts at 96 and ends at 100, not 104.
        if (std::fabs(ex) > std::fabs(idx)) ex = idx;
        if (std::fabs(ey) > std::fabs(idy)) ey = idy;
        canvas.moveTo(LimitCoord(p1.X + RoundHalfEven(dx / len * from)),
                      LimitCoord(p1.Y + RoundHalfEven(dy / len * from)));
        canvas.lineTo(LimitCoord(p1.X + ex), LimitCoord(p1.Y + ey));
    }
}

void DrawDashedPolygon(Canvas& canvas, const std::vector<TPoint>& points)
{
    // The modulo joins the last point to the first, closing the polygon; an empty vector draws
    // nothing.
    for (std::size_t i = 0; i < points.size(); ++i)
        DrawDashedLine(canvas, points[i], points[(i + 1) % points.size()]);
}

void DrawCircle(Canvas& canvas, TPoint centre, int r, TRect& bounds)
{
    centre = LimitPoint(centre);
    // The radius is clamped like a coordinate, and a negative radius passes through into the
    // bounds unchanged.
    r = std::clamp(r, -kDrawLimit, kDrawLimit);
    bounds = {centre.X - r, centre.Y - r, centre.X + r, centre.Y + r};
    canvas.ellipse(bounds);
}

int ClampCoord(double x)
{
    if (x > 32766) return 32766;
    if (x < -32767) return -32768;
    return RoundToInt(x);
}

void PolarOffset(int dist, int angle, double& x, double& y, double centreY, double centreX)
{
    const double t = angle * std::numbers::pi / 1800.0;
    x = std::cos(t) * dist + centreX;
    y = centreY - std::sin(t) * dist;
}

bool ArcThroughGeometry(TPoint p1, TPoint p2, int r, TArcGeometry& arc)
{
    if (p1.X == p2.X && p1.Y == p2.Y) return false;
    const double mx = (double(p1.X) + p2.X) / 2, my = (double(p1.Y) + p2.Y) / 2;
    const double cdx = double(p1.X) - p2.X, cdy = double(p1.Y) - p2.Y;
    // q is the squared distance from the chord's midpoint to the centre, r² - (chord/2)²; a
    // negative q means the chord is longer than 2r.
    const double q = double(r) * r - (cdx * cdx + cdy * cdy) / 4;
    if (q < 0) return false;
    int h = ClampCoord(std::sqrt(q));
    int t;
    // t is the chord's perpendicular in tenths of a degree; a horizontal chord gets ±900 directly,
    // which avoids dividing by a zero cdy.
    if (p1.Y != p2.Y)
        t = ClampCoord(std::atan(cdx / cdy) / (std::numbers::pi / 1800));
    else
        t = p1.X > p2.X ? -900 : 900;
    // The order of the points picks the side of the chord for the centre, and a negative r flips
    // it. For (0,0) to (6,0) with r = 5: q = 16, h = 4, t = 900, the centre is (3, -4) and the box
    // is {-2, -9, 9, 2}.
    if (p1.Y > p2.Y) h = -h;
    if (r < 0) h = -h;
    PolarOffset(h, t, arc.centreX, arc.centreY, my, mx);
    // One pixel is added to the right and bottom edges of the box.
    arc.box = {ClampCoord(arc.centreX - r), ClampCoord(arc.centreY - r),
               ClampCoord(arc.centreX + r + 1), ClampCoord(arc.centreY + r + 1)};
    arc.start = p1;
    arc.end = p2;
    return true;
}

void DrawArcThrough(Canvas& canvas, TPoint p1, TPoint p2, int r)
{
    TArcGeometry arc;
    if (ArcThroughGeometry(p1, p2, r, arc)) canvas.arc(arc.box, arc.start, arc.end);
}

} // namespace orv
