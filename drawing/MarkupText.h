// Drawing and measuring of text in the report mark-up: "%B" bold, "%U"
// underline, "%S" Symbol-encoded run, "%D" subscript, "%G"/"%I" superscript,
// "%N" back to normal. A "%" before any other character is ordinary text.
// Symbol runs are mapped to Unicode (Greek letters, arrows, relations) and
// drawn in the normal face, so no Symbol font is needed.
#pragma once

#include <string>
#include <vector>

#include "drawing/Canvas.h"

namespace orv {

// Which codes a text is read with: the canvas's ("%G" a superscript) or the
// printed report's ("%G" is text; "%n" back to the report font, the style
// kept; "%I" after "%D" keeps the subscript's line).
enum class TMarkupCodes { Canvas, Print };
bool IsMarkupCode(char c, TMarkupCodes codes);

// A run of a mark-up text with the style its codes give it. The runs are
// the text between codes, also split after a "%" that is no code.
struct TStyledRun {
    std::string text;  // Symbol runs mapped to Unicode
    bool bold = false;
    bool underline = false;
    // Where it is drawn: the text after the last code stands on the base line.
    enum Shift { Base, Sub, Sup } shift = Base;
    bool symbol = false;
    Shift code = Base;         // the sub- or superscript code in force
    bool reset = false;        // a "%N" before it: the style the text came in counts no more
    bool last = false;         // no code after it
    bool beforeShift = false;  // a sub- or superscript code comes before the next run with text
    std::size_t from = 0, to = 0;  // its bytes in the text
};

// The one reader of the codes: the runs of a text from a byte on, in the
// style in force there. Each '%' is searched for once as the scan moves on,
// also over seeks forward.
class TMarkupScanner {
public:
    // The scanner reads the text it was made on: that text must outlive it.
    TMarkupScanner(const std::string& text, TMarkupCodes codes) : text_(text), codes_(codes) {}
    TMarkupScanner(std::string&&, TMarkupCodes) = delete;
    const std::string& text() const { return text_; }
    void seek(std::size_t pos, const TStyledRun& style);
    // The next run, empty ones between codes included, its text left empty;
    // false after the last.
    bool next(TStyledRun& run);
    bool codeAt(std::size_t i) const;
    // The style after the code at i.
    void apply(std::size_t i, TStyledRun& style) const;

private:
    std::size_t percentFrom(std::size_t i);

    const std::string& text_;
    TMarkupCodes codes_;
    std::size_t pos_ = 0;
    bool done_ = false;
    TStyledRun style_;
    std::size_t searchedFrom_ = 0, found_ = 0;  // the first '%' at or after searchedFrom_
    bool searched_ = false;
    std::size_t groupFrom_ = 0, groupTo_ = 0, lastShift_ = 0;  // a run of codes and its last shift code
};

// The text of a run of `text`, a Symbol run mapped to Unicode.
std::string RunText(const std::string& text, const TStyledRun& run);
// The canvas's font for a run: the font the text came in, its style until
// a "%N", with the run's bold and underline.
void SetRunFont(Canvas& canvas, const TCanvasFont& entry, const TStyledRun& run);

// The runs that have text, each with its text (Symbol runs mapped).
std::vector<TStyledRun> StyledRuns(const std::string& text, TMarkupCodes codes = TMarkupCodes::Canvas);
// The style in force after a text that starts in `start`, and the codes
// that set it again at the start of a line (bold, underline, Symbol, the
// sub- or superscript code).
TStyledRun StyleAfter(const std::string& text, TMarkupCodes codes, TStyledRun start = {});
std::string CodesOf(const TStyledRun& style);

// A UTF-8 text as the Symbol font would show it, in UTF-8. Characters above
// ASCII are taken as their Windows-1250 byte.
std::string SymbolTextToUnicode(const std::string& utf8);

// One line with its top-left at (X, Y); Bounds is set to what it covers.
void MarkupTextOut(Canvas& canvas, int x, int y, const std::string& text, TRect& bounds);
// The width of one line as its runs advance the pen, its codes read as
// `codes` (the page's for the printed report), from the canvas's style.
int MarkupTextWidth(Canvas& canvas, const std::string& text, TMarkupCodes codes = TMarkupCodes::Canvas);
// Top of a one-line label that stands on a line at y (a leader): its
// subscripts, lowered by TextHeight("A") div 6, and descenders clear the line.
int MarkupTopAboveLine(Canvas& canvas, int y);
// One line turned by Angle degrees; anchor 'C' centres it on P, any other
// starts it at P. Sub- and superscripts stay on the base line.
void MarkupTextOutRotated(Canvas& canvas, TPoint p, const std::string& text, TRect& bounds,
                          char anchor, double angle);
// One run of turned text in FontName (empty: the canvas font; "Symbol": the
// run is mapped to Unicode); Size receives its extent.
void DrawRotatedRun(Canvas& canvas, int x, int y, TPoint& size, const std::string& text,
                    const std::string& fontName, double angle);

// Word-wrapped between Left and Right from Y down; Y ends at the top of the
// last line. "_" is drawn as a blank at which a line never breaks.
void MarkupTextOutWrapped(Canvas& canvas, int left, int right, const std::string& text, int& y);
int MarkupTextHeightWrapped(Canvas& canvas, int left, int right, const std::string& text);
// Bytes of the line that starts at `pos` in `start`'s style when what
// follows is wider than avail, 0 when it fits whole: the shortest prefix
// wider than avail less its last character, back after its last ASCII
// blank, at least one character besides its codes. A line never ends
// inside a code, so that a prefix is as wide as its runs together; a run's
// prefixes are taken to widen with their length. Measured on the canvas in
// its font as it comes (until a "%N"), the time about linear in the line.
std::size_t MarkupLineLength(Canvas& canvas, TMarkupScanner& scan, std::size_t pos, const TStyledRun& start,
                             int avail);
// A text cut into lines that way, each with the style it starts in: all
// codes in force carried over (`carryAll`), or bold alone. A text that a
// break ends has an empty last line.
struct TMarkupLine {
    std::size_t from = 0, to = 0;
    TStyledRun start;
};
std::vector<TMarkupLine> WrapMarkup(Canvas& canvas, const std::string& text, int avail, TMarkupCodes codes,
                                    bool carryAll);

// 1-based position of the last blank, -1 when there is none.
int LastBlankPos(const std::string& text);
std::string UnderscoresToBlanks(const std::string& text);

} // namespace orv
