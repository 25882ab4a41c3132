#include "printing/ReportWrap.h"

#include "drawing/MarkupText.h"

namespace orv {

std::vector<std::string> WrapReportText(Canvas& canvas, const std::string& text, int avail)
{
    if (avail < 1) return {text};
    std::vector<std::string> lines;
    for (const TMarkupLine& l : WrapMarkup(canvas, text, avail, TMarkupCodes::Print, true)) {
        // a text that a break ends has no empty line after it
        if (l.from == text.size() && !lines.empty()) break;
        lines.push_back(CodesOf(l.start) + text.substr(l.from, l.to - l.from));
    }
    return lines;
}

} // namespace orv
