#include "drawing/MarkupText.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>

#include "core/Cp1250.h"
#include "drawing/DrawPrimitives.h"

namespace orv {

namespace {

std::size_t Utf8Len(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

// Byte length of the next character at i, never past the end.
std::size_t NextChar(const std::string& s, std::size_t i)
{
    const std::size_t n = Utf8Len(static_cast<unsigned char>(s[i]));
    return std::min(n, s.size() - i);
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

bool IsShiftCode(char c) { return c == 'D' || c == 'G' || c == 'I'; }

// How far the pen moves after a run of text `width` wide. A run follows
// its advance, but where the base line changes (a run a sub- or
// superscript follows, a sub- or superscript run) the next run starts one
// pixel of the device past its glyphs (where the canvas counts them; else
// at the edge of their outline's box): the "l" of "l_eff" is not touched
// by the "e", nor is the "=" after it by the hanging "f". A run before a
// shift never comes closer than its advance. A run's advance depends on
// the run and the codes about it alone, so a text measures as its pieces
// together. A canvas that cannot tell where its glyphs lie places them by
// their advances.
int InkAdvance(const std::string& text, int width, const std::optional<TTextInk>& ink, bool afterShift)
{
    // a blank keeps its width; a run without ink takes its advance
    if (!ink || ink->empty() || text.back() == ' ') return width;
    const int past = ink->counted ? ink->right + 1 : ink->right;
    return afterShift ? past : std::max(width, past);
}

int RunAdvance(Canvas& canvas, const std::string& text, bool afterShift, bool beforeShift)
{
    const int width = canvas.textWidth(text);
    if (text.empty() || !(afterShift || beforeShift)) return width;
    return InkAdvance(text, width, canvas.textInk(text), afterShift);
}

// A run's place after the codes about it: a sub- or superscript run not last.
bool AfterShift(const TStyledRun& run) { return run.code != TStyledRun::Base && !run.last; }

TStyledRun StyleOver(const TMarkupScanner& scan, std::size_t from, std::size_t to, TStyledRun style)
{
    for (std::size_t i = from; i < to; ++i)
        if (scan.codeAt(i)) scan.apply(i++, style);
    return style;
}

// The end of the character at i, never inside a code nor past a "%".
std::size_t CharEnd(const TMarkupScanner& scan, std::size_t i)
{
    const std::string& text = scan.text();
    const std::size_t end = std::min(text.size(), i + Utf8Len(static_cast<unsigned char>(text[i])));
    std::size_t e = i + 1;
    while (e < end && text[e - 1] != '%' && !scan.codeAt(e)) ++e;
    return e;
}

} // namespace

std::string RunText(const std::string& text, const TStyledRun& run)
{
    const std::string s = text.substr(run.from, run.to - run.from);
    return run.symbol ? SymbolTextToUnicode(s) : s;
}

void SetRunFont(Canvas& canvas, const TCanvasFont& entry, const TStyledRun& run)
{
    canvas.font = entry;
    canvas.font.style = (run.reset ? 0u : entry.style) | (run.bold ? unsigned(fsBold) : 0u) |
                        (run.underline ? unsigned(fsUnderline) : 0u);
}

bool IsMarkupCode(char c, TMarkupCodes codes)
{
    switch (c) {
    case 'B': case 'U': case 'S': case 'N': case 'D': case 'I': return true;
    case 'G': return codes == TMarkupCodes::Canvas;
    case 'n': return codes == TMarkupCodes::Print;
    default: return false;
    }
}

bool TMarkupScanner::codeAt(std::size_t i) const
{
    return i + 1 < text_.size() && text_[i] == '%' && IsMarkupCode(text_[i + 1], codes_);
}

void TMarkupScanner::apply(std::size_t i, TStyledRun& s) const
{
    switch (text_[i + 1]) {
    case 'B': s.bold = true; break;
    case 'U': s.underline = true; break;
    case 'S': s.symbol = true; break;
    case 'n': s.symbol = false; break;
    case 'D': s.code = TStyledRun::Sub; break;
    case 'N':
        s = {};
        s.reset = true;
        break;
    default:  // 'G', 'I'; printed, a superscript keeps a subscript's line
        if (codes_ == TMarkupCodes::Canvas || s.code == TStyledRun::Base) s.code = TStyledRun::Sup;
        break;
    }
}

void TMarkupScanner::seek(std::size_t pos, const TStyledRun& style)
{
    pos_ = pos;
    style_ = style;
    style_.text.clear();
    done_ = false;
}

std::size_t TMarkupScanner::percentFrom(std::size_t i)
{
    if (!searched_ || i < searchedFrom_ || (found_ != std::string::npos && i > found_)) {
        found_ = text_.find('%', i);
        searchedFrom_ = i;
        searched_ = true;
    }
    return found_;
}

bool TMarkupScanner::next(TStyledRun& run)
{
    if (done_) return false;
    const std::size_t p = percentFrom(pos_);
    run = style_;
    run.from = pos_;
    run.last = p == std::string::npos;
    // a "%" that is no code ends its run
    run.to = run.last ? text_.size() : codeAt(p) ? p : p + 1;
    run.shift = run.last ? TStyledRun::Base : run.code;
    done_ = run.last;
    pos_ = run.to;
    if (codeAt(pos_) && (pos_ < groupFrom_ || pos_ >= groupTo_)) {
        // a run of codes is looked through once for its last shift
        groupFrom_ = pos_;
        lastShift_ = std::string::npos;
        for (groupTo_ = pos_; codeAt(groupTo_); groupTo_ += 2)
            if (IsShiftCode(text_[groupTo_ + 1])) lastShift_ = groupTo_;
    }
    run.beforeShift = pos_ >= groupFrom_ && pos_ < groupTo_ && lastShift_ != std::string::npos && lastShift_ >= pos_;
    if (!run.last && pos_ == p) {
        apply(pos_, style_);
        pos_ += 2;
    }
    return true;
}

std::vector<TStyledRun> StyledRuns(const std::string& text, TMarkupCodes codes)
{
    std::vector<TStyledRun> runs;
    TMarkupScanner scan(text, codes);
    TStyledRun run;
    while (scan.next(run)) {
        if (run.from == run.to) continue;
        run.text = RunText(text, run);
        runs.push_back(run);
    }
    return runs;
}

TStyledRun StyleAfter(const std::string& text, TMarkupCodes codes, TStyledRun start)
{
    return StyleOver(TMarkupScanner(text, codes), 0, text.size(), start);
}

std::string CodesOf(const TStyledRun& style)
{
    std::string s;
    if (style.bold) s += "%B";
    if (style.underline) s += "%U";
    if (style.symbol) s += "%S";
    if (style.code == TStyledRun::Sub) s += "%D";
    if (style.code == TStyledRun::Sup) s += "%I";
    return s;
}

std::string SymbolTextToUnicode(const std::string& utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t n = NextChar(utf8, i);
        const std::string ch = utf8.substr(i, n);
        i += n;
        const std::string cp = Utf8ToCp1250(ch);
        const unsigned char b = cp.size() == 1 ? static_cast<unsigned char>(cp[0]) : 0;
        const char32_t u = (cp == "?" && ch != "?") ? 0 : SymbolCharToUnicode(b);
        if (u != 0)
            AppendUtf8(out, u);
        else
            out += ch;
    }
    return out;
}

void MarkupTextOut(Canvas& canvas, int x0, int y0, const std::string& text, TRect& bounds)
{
    x0 = LimitCoord(x0);
    y0 = LimitCoord(y0);
    canvas.font.style = 0;
    const TCanvasFont entry = canvas.font;
    int x = x0;
    bounds = {x0, y0, x0, y0 + canvas.unitHeight()};
    TMarkupScanner scan(text, TMarkupCodes::Canvas);
    TStyledRun run;
    while (scan.next(run)) {
        SetRunFont(canvas, entry, run);
        const std::string t = RunText(text, run);
        const int y = run.shift == TStyledRun::Sub   ? y0 + canvas.unitHeight() / 6
                      : run.shift == TStyledRun::Sup ? y0 - canvas.unitHeight() / 4
                                                     : y0;
        canvas.textOut(x, y, t);
        x += RunAdvance(canvas, t, AfterShift(run), run.beforeShift);
    }
    GrowRectByPoint(bounds, {x, y0});
    // the style as the text left it
    canvas.font.name = entry.name;
}

int MarkupTopAboveLine(Canvas& canvas, int y)
{
    return y - canvas.textHeight("0") - canvas.textHeight("A") / 6 - SizeUnit(canvas, 1);
}

int MarkupTextWidth(Canvas& canvas, const std::string& text, TMarkupCodes codes)
{
    const TCanvasFont entry = canvas.font;
    TMarkupScanner scan(text, codes);
    TStyledRun run;
    int w = 0;
    while (scan.next(run)) {
        SetRunFont(canvas, entry, run);
        w += RunAdvance(canvas, RunText(text, run), AfterShift(run), run.beforeShift);
    }
    // the style as the text left it
    canvas.font.name = entry.name;
    return w;
}

void DrawRotatedRun(Canvas& canvas, int x, int y, TPoint& size, const std::string& text,
                    const std::string& fontName, double angle)
{
    std::string run = text;
    if (fontName == "Symbol")
        run = SymbolTextToUnicode(text);
    else if (!fontName.empty())
        canvas.font.name = fontName;
    TLogFont lf;
    MakeRotatedLogFont(canvas, lf, angle);
    const TCanvasFont previous = SelectLogFont(canvas, lf);
    size = canvas.textExtent(run);
    canvas.textOut(x, y, run);
    canvas.font = previous;
}

void MarkupTextOutRotated(Canvas& canvas, TPoint p, const std::string& text, TRect& bounds,
                          char anchor, double angle)
{
    const double a = angle * std::numbers::pi / 180.0, c = std::cos(a), s = std::sin(a);
    const int w = MarkupTextWidth(canvas, text);
    p = LimitPoint(p);
    int x = p.X, y = p.Y;
    if (anchor == 'C') {
        x -= RoundToInt(c * w * 0.5);
        y += RoundToInt(s * w * 0.5);
    }
    canvas.font.style = 0;
    const TCanvasFont entry = canvas.font;
    const int ha = canvas.unitHeight();
    bounds = {x, y, x, y};
    GrowRectByPoint(bounds, {x + RoundToInt(s * ha), y + RoundToInt(c * ha)});
    TMarkupScanner scan(text, TMarkupCodes::Canvas);
    TStyledRun run;
    while (scan.next(run)) {
        SetRunFont(canvas, entry, run);
        const std::string t = RunText(text, run);
        TPoint size;
        DrawRotatedRun(canvas, x, y, size, t, "", angle);
        // as wide as MarkupTextWidth counts it
        const bool shifted = AfterShift(run) || run.beforeShift;
        const int advance = shifted ? RunAdvance(canvas, t, AfterShift(run), run.beforeShift) : size.X;
        x += RoundToInt(c * advance);
        y -= RoundToInt(s * advance);
        if (run.last) {
            GrowRectByPoint(bounds, {x, y});
            x += RoundToInt(s * size.Y);
            y += RoundToInt(c * size.Y);
            GrowRectByPoint(bounds, {x, y});
        }
    }
    canvas.font.name = entry.name;
}

int LastBlankPos(const std::string& text)
{
    const std::size_t p = text.rfind(' ');
    return p == std::string::npos ? -1 : int(p) + 1;
}

std::string UnderscoresToBlanks(const std::string& text)
{
    std::string out = text;
    for (char& ch : out)
        if (ch == '_') ch = ' ';
    return out;
}

namespace {

// The line from pos when `fit` is the last end that fits before one that
// does not: at least one character besides the codes before it (more than
// fit when not one does), back after its last blank.
std::size_t MarkupLineEnd(const TMarkupScanner& scan, std::size_t pos, std::size_t fit)
{
    const std::string& text = scan.text();
    auto withCharacter = [&](std::size_t i) {
        while (scan.codeAt(i)) i += 2;
        return i < text.size() ? CharEnd(scan, i) : i;
    };
    std::size_t end = fit == pos ? withCharacter(pos) : fit;
    for (std::size_t i = end; i > pos; --i) {
        if (text[i - 1] == ' ') {
            end = i;
            break;
        }
    }
    std::size_t lead = pos;
    while (lead < end && scan.codeAt(lead)) lead += 2;
    return (lead >= end ? withCharacter(pos) : end) - pos;
}

} // namespace

std::size_t MarkupLineLength(Canvas& canvas, TMarkupScanner& scan, std::size_t pos, const TStyledRun& start,
                             int avail)
{
    const std::string& text = scan.text();
    const TCanvasFont entry = canvas.font;
    long long base = 0;             // the width of the runs passed
    std::size_t fit = pos;          // the last end that fits
    bool wide = false;              // an end wider than avail found
    // the ends after the codes from j, each as wide as the run before them
    // (if any) with those codes after it
    auto codeEnds = [&](std::size_t j, const std::function<int(bool)>& width) {
        bool shift = false;
        for (; !wide && scan.codeAt(j); j += 2) {
            shift = shift || IsShiftCode(text[j + 1]);
            wide = base + width(shift) > avail;
            if (!wide) fit = j + 2;
        }
    };
    codeEnds(pos, [](bool) { return 0; });
    scan.seek(pos, start);
    TStyledRun run;
    while (!wide && scan.next(run)) {
        if (run.from == run.to) continue;
        SetRunFont(canvas, entry, run);
        // the ends of its characters, walked as far as they are looked at;
        // their widths grow with their length: found at doubling steps, then bisected
        std::vector<std::size_t> ends;
        auto walk = [&](std::size_t k) {
            while (ends.size() <= k && (ends.empty() ? run.from : ends.back()) < run.to)
                ends.push_back(CharEnd(scan, ends.empty() ? run.from : ends.back()));
            return std::min(k, ends.size() - 1);
        };
        auto prefix = [&](std::size_t k) {
            const std::string s = text.substr(run.from, ends[k] - run.from);
            return canvas.textWidth(run.symbol ? SymbolTextToUnicode(s) : s);
        };
        std::size_t lo = 0, hi = std::string::npos;
        int whole = 0;
        for (std::size_t step = 64;; step *= 2) {
            const std::size_t k = walk(lo + step - 1);
            const int w = prefix(k);
            if (ends[k] == run.to) whole = w;
            if (base + w > avail) {
                hi = k;
                break;
            }
            lo = k + 1;
            if (ends[k] == run.to) break;
        }
        while (hi != std::string::npos && lo < hi) {
            const std::size_t mid = lo + (hi - lo) / 2;
            if (base + prefix(mid) > avail)
                hi = mid;
            else
                lo = mid + 1;
        }
        // every end inside the run before lo fits, as far as the plain prefixes tell
        const std::size_t inside = lo > 0 && ends[lo - 1] == run.to ? lo - 1 : lo;
        if (inside > 0) fit = ends[inside - 1];
        if (hi != std::string::npos && ends[lo] != run.to) {
            wide = true;
            break;
        }
        const std::string t = RunText(text, run);
        std::optional<std::optional<TTextInk>> ink;
        auto advance = [&](bool after, bool before) {
            if (!after && !before) return whole;
            if (!ink) ink = canvas.textInk(t);
            return InkAdvance(t, whole, *ink, after);
        };
        // the run whole, the last piece of its prefix unless it ends in a "%"
        const bool plain = text[run.to - 1] != '%';
        wide = base + (plain ? whole : advance(run.code != TStyledRun::Base, false)) > avail;
        if (!wide) fit = run.to;
        if (!wide) codeEnds(run.to, [&](bool shift) { return advance(run.code != TStyledRun::Base, shift); });
        base += advance(AfterShift(run), run.beforeShift);
    }
    canvas.font = entry;
    return wide ? MarkupLineEnd(scan, pos, fit) : 0;
}

std::vector<TMarkupLine> WrapMarkup(Canvas& canvas, const std::string& text, int avail, TMarkupCodes codes,
                                    bool carryAll)
{
    TMarkupScanner scan(text, codes);
    std::vector<TMarkupLine> lines;
    TMarkupLine line;
    for (;;) {
        const std::size_t len =
            line.from < text.size() ? MarkupLineLength(canvas, scan, line.from, line.start, avail) : 0;
        line.to = len == 0 ? text.size() : line.from + len;
        lines.push_back(line);
        if (len == 0) return lines;
        TStyledRun next = StyleOver(scan, line.from, line.to, line.start);
        line = {line.to, line.to, carryAll ? next : TStyledRun{}};
        line.start.bold = next.bold;
        line.start.reset = false;
    }
}

void MarkupTextOutWrapped(Canvas& canvas, int left, int right, const std::string& text, int& y)
{
    if (right - left < 1) return;
    // measured as drawn: from no style, bold carried over
    canvas.font.style = 0;
    const std::vector<TMarkupLine> lines = WrapMarkup(canvas, text, right - left, TMarkupCodes::Canvas, false);
    TRect b;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (k > 0) y += canvas.textHeight(text.substr(lines[k - 1].from, lines[k - 1].to - lines[k - 1].from));
        const std::string line = CodesOf(lines[k].start) + text.substr(lines[k].from, lines[k].to - lines[k].from);
        MarkupTextOut(canvas, left, y, UnderscoresToBlanks(line), b);
    }
}

int MarkupTextHeightWrapped(Canvas& canvas, int left, int right, const std::string& text)
{
    const TCanvasFont font = canvas.font;
    int h = canvas.textHeight("ŹŹ");
    canvas.font.style = 0;
    const std::vector<TMarkupLine> lines = WrapMarkup(canvas, text, right - left, TMarkupCodes::Canvas, false);
    for (std::size_t k = 0; k + 1 < lines.size(); ++k)
        h += canvas.textHeight(text.substr(lines[k].from, lines[k].to - lines[k].from));
    canvas.font = font;
    return h;
}

} // namespace orv
