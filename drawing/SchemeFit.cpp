/*
 * Fits a drawing into an area by running the drawing function on probe canvases that only measure
 * the ink they would leave. Between passes the area is shrunk and shifted until that ink stays
 * inside the clearance margin. TCanvasRecord stores what a probe drew, together with its font, pen
 * and brush, so DrawFitted can replay the chosen pass on the real canvas instead of drawing again.
 * When replay is not possible, DrawFitted draws directly or through ShiftedCanvas. ShiftedCanvas
 * forwards each call to its target moved by the offset and keeps the two canvases' state in step.
 */
#include "drawing/SchemeFit.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>

namespace orv {

namespace {

// Ink bounds are computed in 64 bits and clamped to int, so far-off points saturate instead of
// wrapping around.
int ToInt(long long v) { return int(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// The pixels of a GDI box: right and bottom excluded; empty when it has none.
bool BoxPixels(const TRect& r, long long& l, long long& t, long long& rr, long long& b)
{
    // A box is normalised first: Left 0 and Right 10 give pixels 0 to 9, and Left equal to Right
    // gives no pixels at all.
    l = std::min(r.Left, r.Right);
    rr = (long long)std::max(r.Left, r.Right) - 1;
    t = std::min(r.Top, r.Bottom);
    b = (long long)std::max(r.Top, r.Bottom) - 1;
    return l <= rr && t <= b;
}

enum : int { kLine, kPolyline, kPolygon, kRectangle, kFillRect, kEllipse, kArc, kText };

TPoint Moved(TPoint p, TPoint by) { return {p.X + by.X, p.Y + by.Y}; }
TRect Moved(const TRect& r, TPoint by) { return {r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y}; }

// Every font, pen and brush field is compared with the canvas; the pen position is left out here,
// and SameState adds it.
bool SameLook(const TCanvasFont& f, const TCanvasPen& pen, const TCanvasBrush& brush, const Canvas& c)
{
    const TCanvasFont& g = c.font;
    return f.name == g.name && f.size == g.size && f.style == g.style && f.charSet == g.charSet &&
           f.pitch == g.pitch && f.color == g.color && f.escapement == g.escapement && pen.color == c.pen.color &&
           pen.width == c.pen.width && pen.style == c.pen.style && pen.mode == c.pen.mode &&
           brush.color == c.brush.color && brush.style == c.brush.style;
}

bool SameState(const Canvas& a, const Canvas& b)
{
    return SameLook(a.font, a.pen, a.brush, b) && a.penPos().X == b.penPos().X && a.penPos().Y == b.penPos().Y;
}

} // namespace

// --- TCanvasRecord

void TCanvasRecord::add(const Canvas& state, int kind, std::vector<TPoint> points, TRect box, std::string text)
{
    // A state is stored only when the look changes, so consecutive operations in one look share
    // the last entry, and each operation keeps the index of its state.
    const bool same = !states_.empty() && SameLook(states_.back().font, states_.back().pen, states_.back().brush, state);
    if (!same) states_.push_back({state.font, state.pen, state.brush});
    ops_.push_back({kind, states_.size() - 1, std::move(points), box, std::move(text)});
}

void TCanvasRecord::close(const Canvas& state)
{
    // The state and pen position after the last operation are stored because the operations record
    // no pen movement; replay restores them at the end.
    end_ = {state.font, state.pen, state.brush};
    endPos_ = state.penPos();
    closed_ = true;
}

void TCanvasRecord::replay(Canvas& target, TPoint offset) const
{
    // Starting from an index past the end forces the first operation to set its state.
    std::size_t current = states_.size();
    for (const TOp& op : ops_) {
        if (op.state != current) {
            current = op.state;
            target.font = states_[current].font;
            target.pen = states_[current].pen;
            target.brush = states_[current].brush;
        }
        switch (op.kind) {
        case kLine: target.drawLine(Moved(op.points[0], offset), Moved(op.points[1], offset)); break;
        case kPolyline:
        case kPolygon: {
            std::vector<TPoint> pts = op.points;
            for (TPoint& p : pts) p = Moved(p, offset);
            if (op.kind == kPolyline) target.polyline(pts);
            else target.polygon(pts);
            break;
        }
        case kRectangle: target.rectangle(Moved(op.box, offset)); break;
        case kFillRect: target.fillRect(Moved(op.box, offset)); break;
        case kEllipse: target.ellipse(Moved(op.box, offset)); break;
        case kArc:
            target.arc(Moved(op.box, offset), Moved(op.points[0], offset), Moved(op.points[1], offset));
            break;
        // Only the text origin is shifted; the text is drawn in the recorded font, escapement
        // included.
        case kText: target.textOut(op.points[0].X + offset.X, op.points[0].Y + offset.Y, op.text); break;
        }
    }
    // After the operations, the target takes the closed state and a pen position shifted like the
    // points.
    target.font = end_.font;
    target.pen = end_.pen;
    target.brush = end_.brush;
    target.moveTo(endPos_.X + offset.X, endPos_.Y + offset.Y);
}

// --- InkBoundsCanvas

InkBoundsCanvas::InkBoundsCanvas(Canvas& metrics) : metrics_(metrics)
{
    // The probe starts in the metrics canvas's state and pen position; metrics_ is used only to
    // measure text.
    font = metrics.font;
    pen = metrics.pen;
    brush = metrics.brush;
    moveTo(metrics.penPos().X, metrics.penPos().Y);
}

// How far a stroke reaches beyond its points; -1 when the pen draws nothing.
int InkBoundsCanvas::penReach() const
{
    // A pen of width 0 or 1 reaches 0 pixels and width 3 reaches 1; a clear pen leaves no ink.
    if (pen.style == TPenStyle::Clear) return -1;
    return std::max(1, pen.width) / 2;
}

void InkBoundsCanvas::add(long long x, long long y, int reach)
{
    // Each point is widened by reach on every side; the first point sets the bounds and later
    // points only widen them.
    const int l = ToInt(x - reach), r = ToInt(x + reach);
    const int t = ToInt(y - reach), b = ToInt(y + reach);
    if (!inked_) {
        left_ = l;
        right_ = r;
        top_ = t;
        bottom_ = b;
        inked_ = true;
        return;
    }
    left_ = std::min(left_, l);
    right_ = std::max(right_, r);
    top_ = std::min(top_, t);
    bottom_ = std::max(bottom_, b);
}

void InkBoundsCanvas::addBox(const TRect& r, int reach)
{
    long long l, t, rr, b;
    // The two opposite corner pixels are enough to bound a box, and an empty box adds nothing.
    if (!BoxPixels(r, l, t, rr, b)) return;
    add(l, t, reach);
    add(rr, b, reach);
}

void InkBoundsCanvas::drawLine(TPoint a, TPoint b)
{
    if (record_) record_->add(*this, kLine, {a, b}, {});
    const int reach = penReach();
    if (reach < 0) return;
    add(a.X, a.Y, reach);
    add(b.X, b.Y, reach);
}

void InkBoundsCanvas::polyline(const std::vector<TPoint>& points)
{
    if (record_) record_->add(*this, kPolyline, points, {});
    const int reach = penReach();
    if (reach < 0) return;
    for (const TPoint& p : points) add(p.X, p.Y, reach);
}

void InkBoundsCanvas::polygon(const std::vector<TPoint>& points)
{
    if (record_) record_->add(*this, kPolygon, points, {});
    const int reach = penReach();
    // A filled shape leaves ink even with a clear pen, so its points bound it with reach 0.
    if (reach < 0 && brush.style == TBrushStyle::Clear) return;
    for (const TPoint& p : points) add(p.X, p.Y, std::max(0, reach));
}

void InkBoundsCanvas::rectangle(const TRect& r)
{
    if (record_) record_->add(*this, kRectangle, {}, r);
    const int reach = penReach();
    if (reach < 0 && brush.style == TBrushStyle::Clear) return;
    addBox(r, std::max(0, reach));
}

void InkBoundsCanvas::fillRect(const TRect& r)
{
    if (record_) record_->add(*this, kFillRect, {}, r);
    if (brush.style == TBrushStyle::Clear) return;
    addBox(r, 0);
}

void InkBoundsCanvas::ellipse(const TRect& box)
{
    if (record_) record_->add(*this, kEllipse, {}, box);
    TCanvasRecord* const record = record_;
    // The ellipse lies inside its box, so the box's ink stands for it; clearing record_ stops
    // rectangle from recording a second operation.
    record_ = nullptr; // the ink of its box, no rectangle drawn
    rectangle(box);
    record_ = record;
}

void InkBoundsCanvas::arc(const TRect& box, TPoint start, TPoint end)
{
    if (record_) record_->add(*this, kArc, {start, end}, box);
    const int reach = penReach();
    long long l, t, rr, b;
    if (reach < 0 || !BoxPixels(box, l, t, rr, b)) return;
    // the same ellipse and angles as the painter canvas draws
    const double w = double(rr - l + 1), h = double(b - t + 1);
    const double cx = (double(l) + double(rr) + 1) / 2.0, cy = (double(t) + double(b) + 1) / 2.0;
    const double rx = w / 2.0, ry = h / 2.0;
    auto angleOf = [&](TPoint p) { return std::atan2(-(p.Y - cy) / ry, (p.X - cx) / rx); };
    const double a0 = angleOf(start);
    // The span runs counter-clockwise from start to end: a0 = 0 with the end at -π/2 gives 3π/2.
    // Equal angles give 0, which is taken as the full ellipse.
    double span = std::fmod(angleOf(end) - a0 + 4 * std::numbers::pi, 2 * std::numbers::pi);
    if (span <= 0) span = 2 * std::numbers::pi;
    const double ex = (w - 1) / 2.0, ey = (h - 1) / 2.0;  // the drawn ellipse
    const double ox = double(l) + ex, oy = double(t) + ey;
    // The arc is sampled at 65 points, and each is widened by one pixel more than the pen reach.
    constexpr int kSteps = 64;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = a0 + span * i / kSteps;
        add(std::llround(ox + ex * std::cos(a)), std::llround(oy - ey * std::sin(a)), reach + 1);
    }
}

void InkBoundsCanvas::textOut(int x, int y, const std::string& text)
{
    if (record_) record_->add(*this, kText, {{x, y}}, {}, text);
    if (text.empty()) return;
    const TPoint e = textExtent(text);
    // Escapement is in tenths of a degree, so 900 turns the text by 90 degrees.
    const double a = font.escapement / 10.0 * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    // the text cell, turned counter-clockwise about its top-left corner
    double x0 = x, x1 = x, y0 = y, y1 = y;
    // The origin and the three other corners of the text cell bound the turned text.
    for (const auto& [u, v] : {std::pair<double, double>{e.X, 0}, {0, e.Y}, {e.X, e.Y}}) {
        const double px = x + c * u + s * v, py = y - s * u + c * v;
        x0 = std::min(x0, px);
        x1 = std::max(x1, px);
        y0 = std::min(y0, py);
        y1 = std::max(y1, py);
    }
    // floor and ceil widen the bounds to whole pixels, and subtracting one makes the far edge the
    // last pixel covered.
    add(std::llround(std::floor(x0)), std::llround(std::floor(y0)), 0);
    add(std::llround(std::ceil(x1)) - 1, std::llround(std::ceil(y1)) - 1, 0);
}

namespace {

// A measure taken by the metrics canvas in the given font, its own restored.
template <typename Measure>
auto InFont(Canvas& metrics, const TCanvasFont& font, Measure measure)
{
    const TCanvasFont saved = metrics.font;
    metrics.font = font;
    const auto value = measure();
    metrics.font = saved;
    return value;
}

} // namespace

TPoint InkBoundsCanvas::textExtent(const std::string& text)
{
    // The metrics canvas measures in this probe's font and gets its own font back afterwards.
    return InFont(metrics_, font, [&] { return metrics_.textExtent(text); });
}

std::optional<TTextInk> InkBoundsCanvas::textInk(const std::string& text)
{
    return InFont(metrics_, font, [&] { return metrics_.textInk(text); });
}

// --- ShiftedCanvas

ShiftedCanvas::ShiftedCanvas(Canvas& target, TPoint offset) : target_(target), offset_(offset)
{
    font = target.font;
    pen = target.pen;
    brush = target.brush;
    // The wrapper's pen position is in its own coordinates, which are the target's minus the
    // offset; finish maps it back.
    moveTo(target.penPos().X - offset.X, target.penPos().Y - offset.Y);
}

void ShiftedCanvas::sync()
{
    // Every call first copies font, pen and brush to the target, so state changes made through the
    // wrapper take effect before the target draws or measures.
    target_.font = font;
    target_.pen = pen;
    target_.brush = brush;
}

void ShiftedCanvas::finish()
{
    // Call this once drawing through the wrapper is done: it hands the final state and pen
    // position back to the target.
    sync();
    const TPoint p = moved(penPos());
    target_.moveTo(p.X, p.Y);
}

std::vector<TPoint> ShiftedCanvas::moved(const std::vector<TPoint>& pts) const
{
    std::vector<TPoint> out;
    out.reserve(pts.size());
    for (const TPoint& p : pts) out.push_back(moved(p));
    return out;
}

void ShiftedCanvas::drawLine(TPoint a, TPoint b)
{
    sync();
    target_.drawLine(moved(a), moved(b));
}

void ShiftedCanvas::polyline(const std::vector<TPoint>& points)
{
    sync();
    target_.polyline(moved(points));
}

void ShiftedCanvas::polygon(const std::vector<TPoint>& points)
{
    sync();
    target_.polygon(moved(points));
}

void ShiftedCanvas::rectangle(const TRect& r)
{
    sync();
    target_.rectangle(moved(r));
}

void ShiftedCanvas::fillRect(const TRect& r)
{
    sync();
    target_.fillRect(moved(r));
}

void ShiftedCanvas::ellipse(const TRect& box)
{
    sync();
    target_.ellipse(moved(box));
}

void ShiftedCanvas::arc(const TRect& box, TPoint start, TPoint end)
{
    sync();
    target_.arc(moved(box), moved(start), moved(end));
}

void ShiftedCanvas::textOut(int x, int y, const std::string& text)
{
    sync();
    target_.textOut(x + offset_.X, y + offset_.Y, text);
}

TPoint ShiftedCanvas::textExtent(const std::string& text)
{
    sync();
    return target_.textExtent(text);
}

std::optional<TTextInk> ShiftedCanvas::textInk(const std::string& text)
{
    sync();
    return target_.textInk(text);
}

// --- fitting

namespace {

// FitToArea; with `record`, also what the drawing drew in the pass of the
// placement found, when that pass was the last one drawn (what the drawing
// function wrote besides the canvas is then that pass's too); left empty
// otherwise.
TFitPlacement Fit(Canvas& canvas, TPoint size, const TAreaDrawFn& draw, int clearance, TCanvasRecord* record)
{
    const TFitPlacement asGiven{size, {0, 0}};
    TFitPlacement best = asGiven, at = asGiven;
    // -1 means that no pass has been measured yet.
    long long bestOverrun = -1;
    constexpr int kPasses = 5;
    int bestPass = -1, lastPass = -1;
    for (int pass = 0; pass < kPasses; ++pass) {
        lastPass = pass;
        InkBoundsCanvas probe(canvas);
        TCanvasRecord drawn;
        if (record) probe.setRecord(&drawn);
        draw(probe, at.size);
        // When nothing is inked the pass is not measured; if this happens on the first pass, the
        // size as given is returned.
        if (!probe.inked()) break;  // nothing drawn at this size
        const TRect b = probe.bounds();
        const long long c = clearance;
        // Each side's overrun past the clearance margin is taken in the area's coordinates.
        // Example: width 200, clearance 2 and ink from -5 to 199 at offset 0 give l = 7 and r =
        // 199 - 197 = 2.
        const long long l = std::max(0LL, c - ((long long)b.Left + at.offset.X));
        const long long t = std::max(0LL, c - ((long long)b.Top + at.offset.Y));
        const long long r = std::max(0LL, (long long)b.Right + at.offset.X - (size.X - 1LL - c));
        const long long d = std::max(0LL, (long long)b.Bottom + at.offset.Y - (size.Y - 1LL - c));
        const long long overrun = l + t + r + d;
        // Only a strictly smaller overrun wins, so on a tie the earlier, larger placement stays;
        // the record is taken only from the pass that becomes the best.
        if (bestOverrun < 0 || overrun < bestOverrun) {
            best = at;
            bestOverrun = overrun;
            bestPass = pass;
            if (record) {
                drawn.close(probe);
                *record = std::move(drawn);
            }
        }
        if (overrun == 0) break;
        // labels sticking out by a little can be taken in; geometry that
        // runs far beyond the area cannot, and shrinking would only spoil it
        const long long w = at.size.X - l - r, h = at.size.Y - t - d;
        // The fit stops, keeping the best placement found so far, once the area would drop below
        // half its size in either direction.
        if (2 * w < size.X || 2 * h < size.Y) break;
        at.size = {int(w), int(h)};
        at.offset = {at.offset.X + int(l), at.offset.Y + int(t)};
    }
    // A record from an earlier pass is dropped when later passes were drawn after it, because
    // whatever else the drawing function wrote then belongs to the last pass.
    if (record && bestPass != lastPass) *record = TCanvasRecord{};
    return best;
}

} // namespace

TFitPlacement FitToArea(Canvas& canvas, TPoint size, const TAreaDrawFn& draw, int clearance)
{
    return Fit(canvas, size, draw, clearance, nullptr);
}

TFitPlacement DrawFitted(Canvas& canvas, TPoint size, const TAreaDrawFn& draw, int clearance)
{
    // The probes start as a new canvas does: on a canvas in that state the
    // drawing of the pass chosen is drawn again as it was recorded, laid out once.
    const InkBoundsCanvas fresh(canvas);
    TCanvasRecord recorded;
    // The record comes from probes built on this canvas, so it is replayed only when such a probe
    // starts with exactly this canvas's font, pen, brush and pen position.
    const bool replayable = SameState(canvas, fresh);
    const TFitPlacement at = Fit(canvas, size, draw, clearance, replayable ? &recorded : nullptr);
    // An empty record, because nothing was drawn or the best pass was not the last, falls back to
    // drawing again.
    if (replayable && !recorded.empty()) {
        recorded.replay(canvas, at.offset);
        return at;
    }
    // A placement equal to the area as given needs no wrapper.
    if (at.offset.X == 0 && at.offset.Y == 0 && at.size.X == size.X && at.size.Y == size.Y) {
        draw(canvas, size);
        return at;
    }
    // Otherwise the drawing runs once more at the fitted size, moved by the offset, and finish
    // hands its end state back to the canvas.
    ShiftedCanvas shifted(canvas, at.offset);
    draw(shifted, at.size);
    shifted.finish();
    return at;
}

} // namespace orv
