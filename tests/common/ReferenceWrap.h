// The printed report's wrap the plain way, to compare the one wrap with:
// every end of the rest but those inside a code measured whole in turn, so
// a line costs the square of its length. And a canvas that measures by a
// model font, counting what it is handed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "drawing/Canvas.h"
#include "drawing/MarkupText.h"

namespace orvtest {

// Draws nothing; a text is as wide as `width` gives it in the font's style.
// Gives up past a budget of bytes measured.
class MeasureCanvas : public orv::Canvas {
public:
    using Width = std::function<int(const std::string&, unsigned style)>;
    explicit MeasureCanvas(Width width, std::size_t budget = std::size_t(-1)) : budget(budget), width_(std::move(width)) {}
    void drawLine(orv::TPoint, orv::TPoint) override {}
    void polyline(const std::vector<orv::TPoint>&) override {}
    void polygon(const std::vector<orv::TPoint>&) override {}
    void rectangle(const orv::TRect&) override {}
    void fillRect(const orv::TRect&) override {}
    void ellipse(const orv::TRect&) override {}
    void arc(const orv::TRect&, orv::TPoint, orv::TPoint) override {}
    void textOut(int, int, const std::string&) override {}
    orv::TPoint textExtent(const std::string& text) override
    {
        bytes += text.size();
        ++calls;
        if (bytes > budget) throw std::runtime_error("the wrap measures more than its budget");
        return {width_(text, font.style), 12};
    }

    std::size_t budget;
    std::size_t bytes = 0, calls = 0;

private:
    Width width_;
};

inline std::vector<std::string> ReferenceWrap(orv::Canvas& canvas, const std::string& text, int avail)
{
    using namespace orv;
    if (avail < 1) return {text};
    auto width = [&canvas](const std::string& s) {
        const TCanvasFont font = canvas.font;
        const int w = MarkupTextWidth(canvas, s, TMarkupCodes::Print);
        canvas.font = font;
        return w;
    };
    auto code = [](const std::string& s, std::size_t i) {
        return i + 1 < s.size() && s[i] == '%' && IsMarkupCode(s[i + 1], TMarkupCodes::Print);
    };
    // the end of the code or the character at i: a character stops at a "%"
    auto end = [&code](const std::string& s, std::size_t i) {
        if (code(s, i)) return i + 2;
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c >= 0xF0 && c < 0xF8 ? 4 : c >= 0xE0 && c < 0xF0 ? 3 : c >= 0xC0 && c < 0xE0 ? 2 : 1;
        std::size_t e = i + 1;
        while (e < std::min(s.size(), i + n) && s[e - 1] != '%' && !code(s, e)) ++e;
        return e;
    };
    std::vector<std::string> lines;
    std::string carry;
    for (std::size_t pos = 0;;) {
        const std::string rest = carry + text.substr(pos);
        std::size_t fit = 0, e = 0;
        while (e < rest.size() && width(rest.substr(0, end(rest, e))) <= avail) fit = e = end(rest, e);
        if (e == rest.size()) {
            lines.push_back(rest);
            return lines;
        }
        // one character at least besides the codes before it, back after the last blank
        std::size_t lead = 0;
        while (code(rest, lead)) lead += 2;
        const std::size_t one = lead < rest.size() ? end(rest, lead) : lead;
        std::size_t len = fit <= lead ? one : fit;
        const std::size_t blank = rest.rfind(' ', len - 1);
        if (blank != std::string::npos) len = blank + 1;
        lines.push_back(rest.substr(0, len));
        pos += len - carry.size();
        if (pos >= text.size()) return lines;
        carry = CodesOf(StyleAfter(lines.back(), TMarkupCodes::Print));
    }
}

} // namespace orvtest
