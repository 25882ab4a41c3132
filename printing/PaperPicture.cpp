/*
 * Maps millimetres of a sheet into the pixels of a box and draws the sheet. FitPaper picks one
 * scale so the whole sheet fits the box minus a border measured in units of the painter's font,
 * and centres it; map scales a point and rounds it half to even, and rect spans two mapped
 * corners. DrawPaperPicture draws the shadow, the white sheet and then DrawMarginFrame, which can
 * also be called alone to redraw the frame over a page.
 */
#include "printing/PaperPicture.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "core/MyUtils.h"

namespace orv {

namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundInt(double v) { return int(RoundHalfEven(v)); }

} // namespace

QPoint TPaperMap::map(double xMm, double yMm) const
{
    return {RoundInt(xMm * scale) + x0, RoundInt(yMm * scale) + y0};
}

QRect TPaperMap::rect(double leftMm, double topMm, double rightMm, double bottomMm) const
{
    const QPoint a = map(leftMm, topMm);
    const QPoint b = map(rightMm, bottomMm);
    // Width and height are the differences of the rounded corners, so a = (10, 10) and b = (110,
    // 150) give a 100 x 140 rectangle starting at a.
    return QRect(a, QSize(b.x() - a.x(), b.y() - a.y()));
}

int PaperUnit(const QPainter& painter, int v)
{
    // Scales v by the font's height over 13: a 13-pixel font gives u(35) = 35, a 26-pixel font
    // gives 70.
    return RoundInt(QFontMetrics(painter.font()).height() * double(v) / 13.0);
}

TPaperMap FitPaper(const QPainter& painter, QSize box, double paperWidthMm, double paperHeightMm)
{
    TPaperMap m;
    // Written with ! and > so that a NaN size also gives the zero map.
    if (!(paperWidthMm > 0) || !(paperHeightMm > 0)) return m;
    const int u35 = PaperUnit(painter, 35);
    const int u15 = PaperUnit(painter, 15);
    const int w = box.width() - u35;
    const int h = box.height() - u35;
    // The smaller ratio makes the whole sheet fit; a box smaller than u(35) would give a negative
    // ratio, clamped to 0. For a 400 x 500 box with u(35) = 35 and a 210 x 297 mm sheet: 365 / 210
    // = 1.74, 465 / 297 = 1.566, so the scale is 1.566.
    m.scale = std::max(0.0, std::min(w / paperWidthMm, h / paperHeightMm));
    // Centres the sheet in the remaining room and adds the border: continuing the example, the
    // sheet is round(210 x 1.566) = 329 wide, so x0 = (365 - 329) / 2 + 15 = 33 with u(15) = 15.
    m.x0 = (w - RoundInt(paperWidthMm * m.scale)) / 2 + u15;
    m.y0 = (h - RoundInt(paperHeightMm * m.scale)) / 2 + u15;
    return m;
}

TPaperMap DrawPaperPicture(QPainter& painter, QSize box, double paperWidthMm, double paperHeightMm,
                           const TPageMargins& margins, const QColor& shadow)
{
    const TPaperMap m = FitPaper(painter, box, paperWidthMm, paperHeightMm);
    if (m.scale <= 0) return m;
    const QRect paper = m.rect(0, 0, paperWidthMm, paperHeightMm);
    const int u5 = PaperUnit(painter, 5);

    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    // The shadow goes first so the sheet covers it except a band of u(5) on the right and bottom.
    painter.drawRect(paper.translated(u5, u5));
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawRect(paper);
    painter.restore();
    DrawMarginFrame(painter, m, paperWidthMm, paperHeightMm, margins);
    painter.setBrush(Qt::NoBrush);
    return m;
}

void DrawMarginFrame(QPainter& painter, const TPaperMap& map, double paperWidthMm, double paperHeightMm,
                     const TPageMargins& margins)
{
    if (map.scale <= 0) return;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DotLine));
    // The frame's right and bottom edges are measured back from the sheet's size by the right and
    // bottom margins.
    painter.drawRect(
        map.rect(margins.left, margins.top, paperWidthMm - margins.right, paperHeightMm - margins.bottom));
    painter.restore();
}

} // namespace orv
