/*
 * Fills a text document with a borderless two-column table, one row per report line, and builds
 * the clipboard data for a selection of it. The first cell holds the line's text before "@@" and
 * the second cell holds the text after it. FillResultsDocument gives each line an indent step and
 * an optional colour, resizes the document's single table to the row count, and passes each cell
 * to FillCell. FillCell rewrites a cell only when its source tag has changed, and inserts the runs
 * that StyledRuns yields after JoinedRuns has added word joiners. ResultsMimeData removes those
 * joiners again.
 */
#include "drawing/ResultsDocument.h"

#include <QFontMetrics>
#include <QMimeData>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>

#include <string>
#include <vector>

#include "core/Cp1250.h"
#include "drawing/MarkupText.h"

namespace orv {
namespace {

// The cell a block was filled from, to leave equal cells alone.
constexpr int SourceProperty = QTextFormat::UserProperty + 1;

// The word joiner (U+2060) the view holds a line together with where the
// report has no blank.
constexpr char16_t WordJoiner = 0x2060;

// An em as the rich-text views step the results in: a line of the
// application's font, whatever the font of the text.
qreal Em()
{
    // QFont() is the application's default font, so the indent step does not depend on the font
    // the document's text uses.
    return QFontMetrics(QFont()).height();
}

// markup is what the cell shows; source is that markup prefixed with the row's indent and colour
// tag, so changing either one refills the cell.
struct TCell {
    std::string markup;  // UTF-8
    QString source;      // what the cell is filled from
};

struct TRow {
    TCell cells[2];
    int indent = 0;
    QColor color;
};

// The table of the results: the document's only frame.
QTextTable* ResultsTable(QTextDocument& doc)
{
    const QList<QTextFrame*> frames = doc.rootFrame()->childFrames();
    // Any other frame layout, whether no frame or several, counts as no table, and the caller then
    // clears the document and builds the table again.
    return frames.size() == 1 ? qobject_cast<QTextTable*>(frames.front()) : nullptr;
}

QTextTableFormat TableFormat()
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    format.setCellSpacing(0);
    format.setCellPadding(0);
    format.setMargin(0);
    return format;
}

// The cell's runs as the view inserts them: the report breaks a line only at
// its blanks, so a place where the toolkit would break inside a word ("MPa/"
// before "(2,2·1,075)") gets a word joiner.
std::vector<QString> JoinedRuns(const std::vector<TStyledRun>& runs)
{
    std::vector<QString> out;
    QString whole;
    for (const TStyledRun& r : runs) {
        out.push_back(QString::fromUtf8(r.text.data(), qsizetype(r.text.size())));
        whole += out.back();
    }
    // join[i] is true when the toolkit may break before UTF-16 unit i and the unit before it is
    // not a space. For example, a break after "/" in "MPa/(2" marks the "(" at index 4. The loop
    // skips the boundaries at 0 and at the end.
    std::vector<bool> join(std::size_t(whole.size()) + 1, false);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, whole);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < whole.size(); at = finder.toNextBoundary())
        join[std::size_t(at)] = !whole[at - 1].isSpace();
    // at counts UTF-16 units across all runs, so a break that falls on a run's first character
    // still puts the joiner in front of that character.
    qsizetype at = 0;
    for (QString& run : out) {
        QString joined;
        for (const QChar c : run) {
            if (at > 0 && join[std::size_t(at)]) joined += QChar(WordJoiner);
            joined += c;
            ++at;
        }
        run = joined;
    }
    return out;
}

void FillCell(QTextTable& table, int row, int column, const TRow& line, qreal em)
{
    QTextTableCell cell = table.cellAt(row, column);
    const TCell& from = line.cells[column];
    QTextCursor cur = cell.firstCursorPosition();
    // The first block holds the source the cell was last filled from. An equal source means the
    // text, padding and colour are equal too, so an unchanged cell is not touched.
    if (cur.blockFormat().property(SourceProperty).toString() == from.source) return;
    QTextTableCellFormat cellFormat;
    cellFormat.setPadding(0);
    if (column == 0) {
        // Only the first column is indented, by two em per step (indent 2 gives 4 em), and it is
        // kept one em away from the second column.
        cellFormat.setLeftPadding(2 * em * line.indent);
        cellFormat.setRightPadding(em);
    }
    const QTextTableCellFormat was = cell.format().toTableCellFormat();
    // The cell gets a new format only when one of its paddings differs from the wanted ones.
    if (was.leftPadding() != cellFormat.leftPadding() || was.rightPadding() != cellFormat.rightPadding() ||
        was.topPadding() != 0 || was.bottomPadding() != 0)
        cell.setFormat(cellFormat);
    // Selecting from the cell's first to its last cursor position and removing the selection
    // leaves one empty block, which then takes the new source property.
    cur.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    cur.removeSelectedText();
    QTextBlockFormat blockFormat;
    blockFormat.setProperty(SourceProperty, from.source);
    cur.setBlockFormat(blockFormat);
    const std::vector<TStyledRun> runs = StyledRuns(from.markup);
    const std::vector<QString> texts = JoinedRuns(runs);
    // runs and texts match index for index, because JoinedRuns returns one string per run.
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const TStyledRun& r = runs[k];
        QTextCharFormat f;
        if (r.bold) f.setFontWeight(QFont::Bold);
        if (r.underline) f.setFontUnderline(true);
        if (r.shift != TStyledRun::Base)
            f.setVerticalAlignment(r.shift == TStyledRun::Sub ? QTextCharFormat::AlignSubScript
                                                              : QTextCharFormat::AlignSuperScript);
        // An invalid colour, meaning an uncoloured row, leaves the document's default foreground
        // in place.
        if (line.color.isValid()) f.setForeground(line.color);
        cur.insertText(texts[k], f);
    }
}

} // namespace

void FillResultsDocument(QTextDocument& doc, const TReportSheet& sheet, int first, int last, int pos2, int pos3,
                         bool colored)
{
    // Undo is turned off so that refills build up no undo history.
    doc.setUndoRedoEnabled(false);
    // With first clamped to at least 1 and last to at most MaxReportLines, a first greater than
    // last gives no rows and therefore an empty document.
    if (first < 1) first = 1;
    if (last > MaxReportLines) last = MaxReportLines;

    std::vector<TRow> rows;
    std::string c1, c2;
    for (int i = first; i <= last; ++i) {
        const TReportLine& line = sheet.Line(i);
        SplitAtDoubleAt(line.Text.raw(), c1, c2);
        TRow row;
        // A line starting at pos2 gets indent 1, one starting at pos3 gets indent 2, and any other
        // gets 0; if pos2 equals pos3, pos2 wins.
        row.indent = line.X1 == pos2 ? 1 : line.X1 == pos3 ? 2 : 0;
        if (colored && (line.Color == clRed || line.Color == clNavy))
            row.color = QColor(line.Color & 0xFF, (line.Color >> 8) & 0xFF, (line.Color >> 16) & 0xFF);
        // This tag holds the indent and then the RGB value, or 0 for no colour, and every cell's
        // source starts with it.
        const QString tag = QStringLiteral("%1 %2|").arg(row.indent).arg(row.color.isValid() ? row.color.rgb() : 0u);
        row.cells[0].markup = Cp1250ToUtf8(c1);
        row.cells[1].markup = Cp1250ToUtf8(c2);
        for (TCell& cell : row.cells)
            cell.source = tag + QString::fromUtf8(cell.markup.data(), qsizetype(cell.markup.size()));
        rows.push_back(std::move(row));
    }

    QTextTable* table = ResultsTable(doc);
    const int n = int(rows.size());
    // When there is no table the document is rebuilt from scratch; when there are no rows it stays
    // empty.
    if (n == 0 || !table) {
        doc.clear();
        if (n == 0) return;
    }
    QTextCursor cur(&doc);
    cur.beginEditBlock();
    if (!table) {
        table = cur.insertTable(n, 2, TableFormat());
    } else if (table->rows() < n) {
        // Rows are added or removed only at the end, so the rows that stay keep their cells, and
        // FillCell then skips those whose source has not changed.
        table->appendRows(n - table->rows());
    } else if (table->rows() > n) {
        table->removeRows(n, table->rows() - n);
    }
    const qreal em = Em();
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < 2; ++c) FillCell(*table, r, c, rows[std::size_t(r)], em);
    cur.endEditBlock();
}

QMimeData* ResultsMimeData(const QTextDocumentFragment& selection)
{
    // The caller takes the new object. Word joiners are removed from both the HTML and the plain
    // text so that pasted text reads as the report does.
    auto* data = new QMimeData;
    data->setHtml(selection.toHtml().remove(QChar(WordJoiner)));
    data->setText(selection.toPlainText().remove(QChar(WordJoiner)));
    return data;
}

} // namespace orv
