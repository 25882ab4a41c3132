// The report's word wrap: a text of the report mark-up cut into the lines
// it takes in a width, in time about linear in the text's length.
#pragma once

#include <string>
#include <vector>

#include "drawing/Canvas.h"

namespace orv {

// A text of the report mark-up, read with the printed report's codes, cut
// into the lines it takes in `avail` pixels as MarkupTextWidth measures
// them on the canvas in its font as it comes (left as it came): broken
// after the last ASCII blank that fits (a no-break space holds a value to
// its unit), never inside a code, at least one character besides its codes
// a line (more than fit when not one does). The lines after the first start
// with the codes still in force. With avail < 1 the text is one line.
std::vector<std::string> WrapReportText(Canvas& canvas, const std::string& text, int avail);

} // namespace orv
