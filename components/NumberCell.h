// A table cell that shows a number with fewer digits than it holds. While
// its text stands as shown, the cell's number is the one behind it, every
// digit; an edit that leaves the text as it was keeps it, and a text typed
// over it is the number from then on. Header-only, so the load-tables
// library shares it.
#pragma once

#include <QTableWidgetItem>

namespace orv {

inline constexpr int kCellNumberRole = Qt::UserRole + 1;
inline constexpr int kCellNumberTextRole = Qt::UserRole + 2;

inline void ShowCellNumber(QTableWidgetItem& item, double v, const QString& text)
{
    item.setData(kCellNumberRole, v);
    item.setData(kCellNumberTextRole, text);
    item.setText(text);
}

// The cell's number: the one behind its text while the text stands as
// shown, else what `read(text, v)` makes of the text (false: no number).
template <typename Read>
bool CellNumber(const QTableWidgetItem& item, double& v, Read read)
{
    const QVariant held = item.data(kCellNumberRole);
    if (held.isValid() && item.text() == item.data(kCellNumberTextRole).toString()) {
        v = held.toDouble();
        return true;
    }
    return read(item.text(), v);
}

} // namespace orv
