/*
 * Sizes and centres wall and column schemes on the canvas, and draws the load symbols they share:
 * downward force arrows with their values, distributed-load blocks with a leader label, and
 * horizontal load bands. Force arrows are built once as a seven-point outline by ForceArrowShape,
 * then turned about their base point and filled by ForceArrow. ValueCentre places the value on
 * that unturned outline, and ForceArrowValueBox reuses it so callers can test for overlaps before
 * drawing. Each drawing routine saves the canvas colours it changes and puts them back at its end.
 */
#include "drawing/ZunPaintLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/DrawPrimitives.h"
#include "drawing/MarkupText.h"

namespace orv {

namespace {

// Needs at least one point, since the first is dereferenced before the loop.
void Path(Canvas& c, std::initializer_list<TPoint> pts)
{
    auto it = pts.begin();
    c.moveTo(it->X, it->Y);
    for (++it; it != pts.end(); ++it) c.lineTo(it->X, it->Y);
}

// Keeps only the pen, font and brush colours; pen width and brush style are not restored.
struct SavedColors {
    explicit SavedColors(Canvas& c)
        : canvas(c), pen(c.pen.color), font(c.font.color), brush(c.brush.color) {}
    void restore()
    {
        canvas.pen.color = pen;
        canvas.font.color = font;
        canvas.brush.color = brush;
    }
    Canvas& canvas;
    TColor pen, font, brush;
};

// NaN fails both tests, so it is rejected along with zero, negatives and infinities.
bool PositiveFinite(double v) { return std::isfinite(v) && v > 0; }

// The centre of an arrow's value, w long along the shaft, worked out on the
// arrow pointing down (before it is turned): beside the arrow's widest part
// (the head) on the chosen side, from S(14) behind the head, or on the
// shaft's line beyond the tail. An arrow turned to point up (a reaction at
// the foot of a scheme) has its value from the tip on, beside the head.
TPoint ValueCentre(Canvas& canvas, const TForceArrowShape& shape, double value, TArrowValuePlace place,
                   int w, bool up)
{
    auto S = [&canvas](double n) { return SizeUnit(canvas, n); };
    const int hw = S(5), hl = S(12), sw = S(2), th = canvas.textHeight("Ź");
    const TPoint p1 = shape.points[1];
    const int bx = shape.points[0].X;
    double across = bx, along = 0;
    if (place == TArrowValuePlace::Tail) {
        int top = shape.points[0].Y;
        for (const TPoint& q : shape.points) top = std::min(top, q.Y);
        along = top - S(3) - w / 2.0;
    } else {
        // With S(n) equal to n and a text height of 12, a right-side value is centred at bx + 5 +
        // 3 + 6 = bx + 14, clear of the head's half-width of 5.
        across = place == TArrowValuePlace::Right ? bx + hw + S(3) + th / 2.0 : bx - hw - S(3) - th / 2.0;
        // A negative value's outline lies above the base point, so its text ends hl + sw below the
        // tip.
        const int start = value < 0 ? p1.Y + sw + shape.length : up ? shape.points[0].Y : p1.Y - hl - sw;
        along = start - w / 2.0;
    }
    return {RoundToInt(across), RoundToInt(along)};
}

void ForceArrow(Canvas& canvas, TPoint p, int offset, double value, double maxValue,
                double angle, TColor color, bool showLabel, TArrowValuePlace place,
                const std::string& label, bool markup)
{
    const TColor entryPen = canvas.pen.color, entryBrush = canvas.brush.color;
    auto S = [&canvas](double n) { return SizeUnit(canvas, n); };
    canvas.pen.width = S(1);
    p = LimitPoint(p);
    offset = std::clamp(offset, -kDrawLimit, kDrawLimit);
    // A markup label is left out of the shape, because ForceArrowShape measures the label as plain
    // text.
    const TForceArrowShape shape = ForceArrowShape(canvas, p, offset, value, maxValue,
                                                   markup ? std::string() : label);
    const double rad = angle * std::numbers::pi / 180.0;
    std::vector<TPoint> pts;
    // Every outline point is turned about p, the arrow's tip or base point, so the value's centre
    // below is turned the same way.
    for (const TPoint& q : shape.points) pts.push_back(RotatePoint(p, q, rad));

    canvas.pen.color = canvas.font.color = canvas.brush.color = color;
    canvas.brush.style = TBrushStyle::Solid;
    canvas.polygon(pts);
    canvas.brush.style = TBrushStyle::Clear;

    if (showLabel) {
        // The label reads along the shaft, written upright.
        const int th = canvas.textHeight("Ź");
        const int w = markup ? MarkupTextWidth(canvas, label) : canvas.textWidth(label);
        // An arrow whose cosine is negative (angles past 90 degrees) is treated as pointing up, so
        // its value starts at the tip.
        const TPoint c = RotatePoint(p, ValueCentre(canvas, shape, value, place, w, std::cos(rad) < 0), rad);
        // Folds the shaft's direction into (-90, 90] and then into [0, 360): 0 gives 90 and 180
        // also gives 90, so text never reads upside down.
        double textAngle = angle + 90;
        while (textAngle > 90) textAngle -= 180;
        while (textAngle <= -90) textAngle += 180;
        if (textAngle < 0) textAngle += 360;
        const double ta = textAngle * std::numbers::pi / 180.0;
        // Steps back from the centre by half the text width along its direction and half its
        // height across, giving the corner the rotated text is written from.
        const TPoint o{RoundToInt(c.X - std::cos(ta) * w / 2.0 - std::sin(ta) * th / 2.0),
                       RoundToInt(c.Y + std::sin(ta) * w / 2.0 - std::cos(ta) * th / 2.0)};
        TRect b;
        WriteOnBox(canvas, entryBrush, color, o, w, th, textAngle, [&] {
            if (markup)
                MarkupTextOutRotated(canvas, o, label, b, ' ', textAngle);
            else
                TextOutRotated(canvas, o, label, b, ' ', textAngle);
        });
    }
    canvas.pen.color = canvas.font.color = entryPen;
    canvas.brush.color = entryBrush;
}

} // namespace

void DrawDistributedLoad(Canvas& canvas, TPoint p1, TPoint p2, double height, double value,
                         bool showLabel, bool labelLeft, const std::string& name, TColor color)
{
    // A positive load never gets a block lower than 4.
    if (height < 4.0 && value > 0) height = 4.0;
    SavedColors saved(canvas);
    auto S = [&canvas](double n) { return SizeUnit(canvas, n); };
    canvas.pen.color = canvas.font.color = color;
    canvas.pen.width = S(1);
    const int y = LimitCoord(p1.Y), x1 = LimitCoord(p1.X), x2 = LimitCoord(p2.X);
    // The block is drawn from the unclamped points; only the label's anchors use the clamped
    // coordinates.
    DrawLoadBlock(canvas, p1, p2, height, false);

    if (showLabel) {
        // With a nonzero value the label reads as the name, "= " and the value to two decimals;
        // with zero it is the name alone.
        const std::string t = value != 0 ? name + "= " + FormatFixed(2, value) : name;
        const int w = MarkupTextWidth(canvas, t);
        TRect b;
        if (!labelLeft) {
            const TPoint a{x2 + S(6), y - S(15)}, bp{x2 + S(8) + w, y - S(15)};
            // The leader runs from S(15) inside the block's right end up to a shelf as long as the
            // text, which sits just above the shelf.
            Path(canvas, {{a.X - S(15), y - S(5)}, a, bp});
            canvas.brush.style = TBrushStyle::Clear;
            MarkupTextOut(canvas, a.X + S(2), MarkupTopAboveLine(canvas, a.Y), t, b);
        } else {
            const TPoint a{x1 - S(6), y - S(15)}, bp{x1 - S(8) - w, y - S(15)};
            Path(canvas, {{a.X + S(15), y - S(5)}, a, bp});
            canvas.brush.style = TBrushStyle::Clear;
            MarkupTextOut(canvas, bp.X + S(2), MarkupTopAboveLine(canvas, a.Y), t, b);
        }
    }
    saved.restore();
}

void DrawHorizontalLoadBand(Canvas& canvas, TPoint p1, TPoint p2, double value, TColor color,
                            const std::string& text)
{
    SavedColors saved(canvas);
    auto S = [&canvas](double n) { return SizeUnit(canvas, n); };
    canvas.pen.width = S(1);
    canvas.pen.color = canvas.font.color = color;
    const int s20 = S(20), s8 = S(8), s3 = S(3);
    // the arrows every S(8) from the band's true top, those within the limit
    long long first, last;
    // Computed in 64 bits before clamping, so a band far outside the canvas neither overflows nor
    // shifts its arrow spacing.
    StepsWithinLimit(p1.Y, (long long)p2.Y - p1.Y, s8, first, last);
    const long long from = p1.Y;
    p1 = LimitPoint(p1);
    p2 = LimitPoint(p2);
    // The band is the strip S(20) wide to the left of the line from p1 to p2.
    canvas.polygon({p1, p2, {p2.X - s20, p2.Y}, {p1.X - s20, p1.Y}});
    const int x = p1.X, xl = p1.X - s20;
    for (long long i = first; i <= last; ++i) {
        const int y = int(from + (long long)s8 * i);
        // A positive value points the arrows right, towards the band's edge; otherwise they point
        // left.
        if (value > 0) {
            Line(canvas, {xl, y}, {x, y});
            Path(canvas, {{x, y}, {x - s8, y + s3}, {x - s8, y - s3}, {x, y}});
        } else {
            Line(canvas, {x, y}, {xl, y});
            Path(canvas, {{xl, y}, {xl + s8, y + s3}, {xl + s8, y - s3}, {xl, y}});
        }
    }
    // At each end of the band a half head is drawn, with a single barb turned inwards.
    if (s20 > 0) {
        if (value > 0) {
            Path(canvas, {p1, {p1.X - s8, p1.Y + s3}, {p1.X - s8, p1.Y}});
            Path(canvas, {p2, {p2.X - s8, p2.Y - s3}, {p2.X - s8, p2.Y}});
        } else {
            Path(canvas, {{xl, p1.Y}, {xl + s8, p1.Y + s3}, {xl + s8, p1.Y}});
            Path(canvas, {{p2.X - s20, p2.Y}, {p2.X - s20 + s8, p2.Y - s3},
                          {p2.X - s20 + s8, p2.Y}});
        }
    }
    canvas.brush.style = TBrushStyle::Clear;
    const std::string label = text.empty() ? FormatFixed(3, value) : text;
    const int w = MarkupTextWidth(canvas, label + " ");
    TRect b;
    // The label ends about one space left of the band, at its mid-height; without given text it
    // shows the value to three decimals.
    MarkupTextOut(canvas, LimitCoord(double(p1.X) - s20 - w - S(1)), (p1.Y + p2.Y) / 2, label, b);
    saved.restore();
}

TForceArrowShape ForceArrowShape(Canvas& canvas, TPoint p, int offset, double value,
                                 double maxValue, const std::string& label)
{
    auto S = [&canvas](double n) { return SizeUnit(canvas, n); };
    // A zero reference is taken as 1, so the ratio below stays finite and a zero value gets a
    // zero-length shaft.
    double m = std::fabs(maxValue);
    if (m == 0) m = 1.0;
    const int hw = S(5), hl = S(12), sf = S(5), sv = S(25), sw = S(2);
    const TPoint b{LimitCoord(p.X), LimitCoord(double(p.Y) - offset)};
    TForceArrowShape s;
    if (value >= 0) {
        // A value equal to the reference gives a shaft of S(25); with S(n) equal to n the outline
        // reaches 12 + 5 + 25 = 42 above the tip.
        const int l = LimitCoord(value / m * sv, 0, kDrawLimit);
        // Points in order: the tip on the base point, the head's left corner, the shaft's left
        // root and left tail, then the tail, root and head corner on the right.
        const TPoint pts[7] = {b,
                               {b.X - hw, b.Y - hl},
                               {b.X - sw, b.Y - hl},
                               {b.X - sw, b.Y - hl - sf - l},
                               {b.X + sw, b.Y - hl - sf - l},
                               {b.X + sw, b.Y - hl},
                               {b.X + hw, b.Y - hl}};
        std::copy(pts, pts + 7, s.points);
    } else {
        const int l = LimitCoord(-value / m * sv, 0, kDrawLimit);
        // the arrow is at least as long as its label
        const int d = std::max(l + sf + hl, canvas.textWidth(label) + hl);
        const TPoint pts[7] = {{b.X, b.Y - d},
                               {b.X - hw, b.Y + hl - d},
                               {b.X - sw, b.Y + hl - d},
                               {b.X - sw, b.Y + l + sf + hl - d},
                               {b.X + sw, b.Y + l + sf + hl - d},
                               {b.X + sw, b.Y + hl - d},
                               {b.X + hw, b.Y + hl - d}};
        std::copy(pts, pts + 7, s.points);
        s.length = d;
    }
    return s;
}

TRect ForceArrowValueBox(Canvas& canvas, TPoint p, double value, const std::string& label,
                         TArrowValuePlace place)
{
    const int s1 = SizeUnit(canvas, 1), s2 = SizeUnit(canvas, 2), th = canvas.textHeight("Ź");
    const int w = canvas.textWidth(label);
    // The reference equals the value, so every nonzero value gets the full S(25) shaft, as the
    // drawn arrows do when given their own value as maximum.
    const TForceArrowShape shape = ForceArrowShape(canvas, p, 0, value, value, label);
    const TPoint c = ValueCentre(canvas, shape, value, place, w, false);
    // The text runs along the vertical shaft, so its width spans Y and its height spans X, padded
    // by S(2) and S(1).
    return {c.X - th / 2 - s1, c.Y - w / 2 - s2, c.X + th / 2 + s1, c.Y + w / 2 + s2};
}

void DrawForceArrow(Canvas& canvas, TPoint p, int offset, double value, double maxValue,
                    double angle, TColor color, bool showLabel, int digits, bool labelSide)
{
    ForceArrow(canvas, p, offset, value, maxValue, angle, color, showLabel,
               labelSide ? TArrowValuePlace::Right : TArrowValuePlace::Left, FormatFixed(digits, std::fabs(value)), false);
}

void DrawForceArrowLabelAtTail(Canvas& canvas, TPoint p, int offset, double value, double maxValue,
                               double angle, TColor color, int digits)
{
    ForceArrow(canvas, p, offset, value, maxValue, angle, color, true, TArrowValuePlace::Tail,
               FormatFixed(digits, std::fabs(value)), false);
}

void DrawForceArrowMarkup(Canvas& canvas, TPoint p, int offset, const std::string& text,
                          double angle, TColor color, bool showLabel, bool labelSide)
{
    // Value and reference of 1 give a full-length arrow; the markup text is the label.
    ForceArrow(canvas, p, offset, 1.0, 1.0, angle, color, showLabel,
               labelSide ? TArrowValuePlace::Right : TArrowValuePlace::Left, text, true);
}

bool WallDrawingLayout(Canvas& canvas, TPoint size, int leftOff, double w, double h, int topOff,
                       bool b1, bool b2, bool b3, bool top, bool r1, bool r2, bool r3,
                       double& scale, int& x0, int& y0)
{
    auto S = [&canvas](double n) { return SizeUnit(canvas, n); };
    // Each true r flag widens the right margin by 15 units and each true b flag the bottom margin
    // by 15; top selects a top margin of 27 rather than 7.
    const int mr = 20 + 15 * (int(r1) + int(r2) + int(r3));
    const int mb = 20 + 15 * (int(b1) + int(b2) + int(b3));
    const int mt = top ? 27 : 7;
    scale = 0;
    x0 = leftOff + S(15);
    y0 = topOff + S(mt);
    if (!PositiveFinite(w) || !PositiveFinite(h)) return false;
    // With S(n) equal to n, a 500 by 400 area, both offsets zero, all flags false, w 100 and h 40:
    // the scale is min(465/100, 373/40) = 4.65, x0 = 15 and y0 = 7 + (373 - 186) / 2 = 100.
    const double s = std::min((size.X - S(mr + 15) - leftOff) / w,
                              (size.Y - S(mb + mt) - topOff) / h);
    // Margins larger than the area give a negative scale, which fails here and leaves scale at 0.
    if (!PositiveFinite(s)) return false;
    scale = s;
    x0 = leftOff + S(15) + (size.X - S(mr + 15) - leftOff - RoundToInt(s * w)) / 2;
    y0 = topOff + S(mt) + (size.Y - S(mt + mb) - topOff - RoundToInt(s * h)) / 2;
    return true;
}

bool ColumnDrawingLayout(Canvas& canvas, TPoint size, int topOff, double w, double h, bool b1,
                         bool b2, bool top, bool r1, bool r2, bool r3, double& scale, int& x0,
                         int& y0)
{
    auto S = [&canvas](double n) { return SizeUnit(canvas, n); };
    const int mr = 20 + 15 * (int(r1) + int(r2) + int(r3));
    const int mb = 20 + 15 * (int(b1) + int(b2));
    const int mt = top ? 15 : 0;
    scale = 0;
    x0 = S(15);
    y0 = topOff + S(mt);
    if (!PositiveFinite(w) || !PositiveFinite(h)) return false;
    // Unlike the wall layout there is no left offset, and the bottom margin carries a further 15
    // units.
    const double s = std::min((size.X - S(mr + 15)) / w, (size.Y - S(mb + 15 + mt) - topOff) / h);
    if (!PositiveFinite(s)) return false;
    scale = s;
    x0 = S(15) + (size.X - S(15 + mr) - RoundToInt(s * w)) / 2;
    y0 = topOff + S(mt) + (size.Y - S(15 + mb) - RoundToInt(s * h)) / 2;
    return true;
}

} // namespace orv
