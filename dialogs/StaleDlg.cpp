/*
 * Edits the reinforcing steel catalogue on top of the shared TCatalogueListDlg list dialog, which
 * calls back into this class for each row's column texts, the built-in test, editor setup, storing
 * an edited row and saving. The constructor shows the built-in catalogue. ShowSteelDlg then
 * replaces those rows with the loaded catalogue and sets the file to write before running the
 * dialog.
 */
#include "dialogs/StaleDlg.h"

#include <QHeaderView>

#include "dialogs/CatalogueFiles.h"

namespace orv {

TSteelDlg::TSteelDlg(QWidget* parent)
    : TCatalogueListDlg(parent, "Steel03264", QStringLiteral("Nowa"), "Charakterystyka_stali_zbr", MaxUserSteelRows)
{
    setObjectName(QStringLiteral("SteelDlg"));
    setWindowTitle(QStringLiteral("Charakterystyka stali wg PN-B-03264:2002"));
    setMinimumSize(400, 300);

    VirtualStringTree1->setHeaderLabels({QStringLiteral("Klasa stali"), QStringLiteral("Znak"),
                                         QStringLiteral("fyk [MPa]"), QStringLiteral("fyd [MPa]"),
                                         QStringLiteral("ftk [MPa]")});
    // Every column gets an equal share of the width.
    VirtualStringTree1->header()->setSectionResizeMode(QHeaderView::Stretch);

    restorePlacement(560, 420);
    // These built-in rows fill the list at first; ShowSteelDlg replaces them with the loaded
    // catalogue.
    const TSteelCatalogue builtIn;
    setRows(builtIn.Rows());
}

QStringList TSteelDlg::rowTexts(const TSteelRow& r) const
{
    return {QString::fromStdString(r.Klasa), QString::fromStdString(r.Znak), QString::fromStdString(r.fyk),
            QString::fromStdString(r.fyd), QString::fromStdString(r.ftk)};
}

bool TSteelDlg::isBuiltIn(const TSteelRow& row) const { return IsBuiltInSteelRow(row); }

void TSteelDlg::prepareEditor(TSteelEditorDlg& editor, int row)
{
    editor.setNewGrade(row < 0);
    // A new grade (row < 0) starts from a fixed default row; an existing one is edited from its
    // copy in work_.
    editor.setData(row < 0 ? TSteelRow{"A-0", "", "220", "190", "260"} : work_[static_cast<std::size_t>(row)]);
    // Every other row's mark is taken; a row keeps its own.
    editor.setMarksInUse(valuesExcept(&TSteelRow::Znak, row));
}

// Returns the row to focus after storing. For a new grade, this is the first row with the edited
// mark after insertion, or work_.size() if no row matches.
int TSteelDlg::storeRow(const TSteelRow& edited, int row)
{
    if (row >= 0) return TCatalogueListDlg::storeRow(edited, row);
    // A new grade goes in by its class.
    InsertSteelRow(work_, edited);
    int at = 0;
    while (at < static_cast<int>(work_.size()) && work_[static_cast<std::size_t>(at)].Znak != edited.Znak) ++at;
    return at;
}

TFileResult TSteelDlg::saveRows(const std::string& fileName, const std::vector<TSteelRow>& rows) const
{
    return SaveSteelCatalogueFile(fileName, rows);
}

bool ShowSteelDlg(QWidget* parent)
{
    TSteelCatalogue catalogue;
    LoadSteelCatalogue(catalogue);
    TSteelDlg dlg(parent);
    dlg.setRows(catalogue.Rows());
    dlg.setFileName(CatalogueWritePath(SteelCatalogueFileName));
    // Returns true only when the user accepts the dialog.
    return dlg.exec() == QDialog::Accepted;
}

} // namespace orv
