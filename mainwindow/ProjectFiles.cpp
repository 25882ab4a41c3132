/*
 * Carries out the project file commands of the main window over a ProjectSession and reports back
 * to the window through the TView callbacks. Each command first has the view store the field being
 * edited, then asks about unsaved changes, and only then changes the session. Failed session
 * results are shown in an error dialog unless their status is Declined. An open or a save under a
 * new name moves the file's absolute path to the head of the recent-file list, writes the list
 * back to the settings and tells the view to rebuild its menu. Save dialogs open in the folder the
 * settings choose, else the remembered folder, else the documents folder.
 */
#include "mainwindow/ProjectFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "components/MOpenDialog.h"
#include "core/CommonParamsUnit.h"
#include "core/MessageService.h"
#include "core/ProjectSession.h"
#include "core/SettingsStore.h"
#include "dialogs/CatalogueFiles.h"

namespace orv {
namespace {

// Settings section holding the recent-file list, one key per place, File1 up to File9.
const char* const kRecentFiles = "RecentFiles";
const QString kNewProject = QStringLiteral("Nowy Projekt");
const QString kFilter = QStringLiteral("Pliki programu Orvandel (*.clcm)");

// UTF-8 both ways between std::string and QString; toStdString also yields UTF-8, so a name
// survives a round trip.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string S(const QString& s) { return s.toStdString(); }

// The folder a save of a new project is proposed in: the user's documents
// folder, or the home folder while there is none.
QString DocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty location, or one that is not an existing folder, falls back to the home folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

bool HasProjectExtension(const QString& fileName)
{
    // Compared case-insensitively, so "Dom.CLCM" counts as a project file and gets no second
    // extension.
    return QFileInfo(fileName).suffix().compare(QLatin1String("clcm"), Qt::CaseInsensitive) == 0;
}

// A dialog of project files.
void SetUpProjectDialog(TMOpenDialog& dialog, const QString& title)
{
    dialog.title = title;
    dialog.filter = kFilter;
    dialog.defaultExt = QStringLiteral("clcm");
}

void ShowFileResult(const TFileResult& r)
{
    // A Declined result is passed over silently; any other failure shows its headline and message.
    if (!r.ok() && r.status != TFileStatus::Declined) ShowMessageDialog(r.headline, r.message, mdError, mbOK);
}

} // namespace

QString ExtractProjectName(const QString& fileName)
{
    QString name = QFileInfo(fileName).fileName();
    // "Dom.clcm" loses four characters to "Dom." and, having the project extension, one more to
    // "Dom"; "Dom.txt" loses just its four, to "Dom".
    name.chop(4);
    if (HasProjectExtension(fileName)) name.chop(1);
    return name;
}

QString ExampleProjectFile(const QString& programFolder, const QString& fileName)
{
    // A file beside the program is used as it is; otherwise the path runs through the
    // ORV_DATA_FROM_PROGRAM folder, and cleanPath collapses its ".." segments.
    const QString beside = QDir(programFolder).filePath(fileName);
    if (QFileInfo::exists(beside)) return beside;
    return QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(ORV_DATA_FROM_PROGRAM "/") + fileName));
}

QString RecentFileCaption(int n, const QString& fileName)
{
    QString name = ExtractProjectName(fileName);
    // A 35-character name becomes its first 28 characters plus "...", 31 in all; the "&" before
    // the number makes that digit the menu mnemonic.
    if (name.size() > 30) name = name.left(28) + QStringLiteral("...");
    return QStringLiteral("&%1 %2").arg(n).arg(name);
}

// --- the commands ---------------------------------------------------------------

TProjectFiles::TProjectFiles(ProjectSession& session, QWidget* owner, TView view, const QString& programFolder)
    : session_(session), owner_(owner), view_(std::move(view)), programFolder_(programFolder)
{
    // Read here, so recentFiles() is filled before the window builds its menu from it.
    loadRecentFiles();
}

void TProjectFiles::showNewProjectCaption()
{
    SetProjectCaption(kNewProject);
}

void TProjectFiles::SetProjectCaption(const QString& name)
{
    // The new-project text is shown as it stands; any other name is taken as a file path and cut
    // to the project name.
    view_.showProjectName(name == kNewProject ? name : ExtractProjectName(name));
}

bool TProjectFiles::runSaveDialog(QString& fileName)
{
    TMSaveDialog dialog;
    SetUpProjectDialog(dialog, QStringLiteral("Zapisz projekt"));
    // A name proposed with its folder opens the dialog there.
    dialog.initialDir = QFileInfo(fileName).isAbsolute() ? QFileInfo(fileName).absolutePath() : saveFolder();
    dialog.fileName = fileName;
    // A cancelled dialog returns false and leaves fileName as it was proposed.
    if (!dialog.Execute(owner_)) return false;
    fileName = dialog.fileName;
    // A name given another extension gets ".clcm" added; replacing a file of
    // that name is asked for, as the dialog asks for its own names.
    if (!HasProjectExtension(fileName)) {
        fileName += QStringLiteral(".clcm");
        if (QFileInfo::exists(fileName) &&
            ShowMessageDialog("Plik już istnieje.", "Zastąpić plik " + S(fileName) + " ?", mdConfirmation,
                              mbYes | mbNo) != mrYes)
            return false;
    }
    return true;
}

QString TProjectFiles::saveFolder() const
{
    // A folder the settings name is taken as it stands.
    if (ReadOpenDirType() != 0) return Q(FileDialogFolder(S(programFolder_)));
    // Empty unless ReadLastUsedDirectory sets it; an empty path is not a folder, so the documents
    // folder is used then.
    std::string dir;
    ReadLastUsedDirectory(S(programFolder_), dir);
    const QFileInfo remembered(Q(dir));
    const QFileInfo examples(QFileInfo(ExampleProjectFile(programFolder_, QStringLiteral("Przykład 1.clcm"))).absolutePath());
    // Canonical paths resolve links and relative parts, so the examples folder is recognised under
    // any spelling; canonicalFilePath of a missing path is empty, hence the exists check.
    const bool inExamples = examples.exists() && remembered.canonicalFilePath() == examples.canonicalFilePath();
    return remembered.isDir() && remembered.isWritable() && !inExamples ? Q(dir) : DocumentsFolder();
}

QString TProjectFiles::proposedSaveName() const
{
    // A saved project proposes only its file name, a relative path, so runSaveDialog opens in
    // saveFolder(); an untitled one proposes an absolute path in the documents folder, which opens
    // the dialog there.
    if (!session_.fileName().empty()) return QFileInfo(Q(session_.fileName())).fileName();
    if (!session_.untitledName().empty()) return QDir(DocumentsFolder()).filePath(Q(session_.untitledName()));
    return Q(session_.header().Title.str());
}

bool TProjectFiles::saveTo(const QString& fileName)
{
    const TFileResult r = session_.save(S(fileName));
    ShowFileResult(r);
    return r.ok();
}

bool TProjectFiles::saveAsNamed(const QString& fileName)
{
    if (!saveTo(fileName)) return false;
    // The list and caption change only after the session reports a successful save.
    addRecentFile(fileName);
    SetProjectCaption(fileName);
    return true;
}

bool TProjectFiles::askSaveChanges()
{
    // Nothing unsaved: the command goes on without asking.
    if (!session_.modified()) return true;
    // A project with a file is named by its file.
    const int answer =
        AskSaveProject(session_.fileName().empty() ? session_.untitledName() : session_.fileName());
    if (answer == mrCancel) return false;
    if (answer == mrNo) return true;
    // Yes: a failed or cancelled save stops the command, the changes kept.
    QString name = Q(session_.fileName());
    // A project with a file is saved there without a dialog; an untitled one needs a name first.
    if (name.isEmpty()) {
        name = proposedSaveName();
        if (!runSaveDialog(name)) return false;
    }
    return saveAsNamed(name);
}

void TProjectFiles::Nowy1Click()
{
    // The focused field is stored first, so its edit is counted in modified() before the question
    // is asked.
    if (!view_.storeFocusedField() || !askSaveChanges()) return;
    session_.newProject();
    // Cleared after newProject so the fresh project does not count as changed.
    session_.setModified(false);
    SetProjectCaption(kNewProject);
    view_.recalculationOn();
    view_.newProjectShown();
}

void TProjectFiles::ToolButton5Click()
{
    if (!view_.storeFocusedField()) return;
    TMOpenDialog dialog;
    SetUpProjectDialog(dialog, QStringLiteral("Otwórz projekt"));
    // The open dialog starts in the folder FileDialogFolder gives, not in the save folder.
    dialog.initialDir = Q(FileDialogFolder(S(programFolder_)));
    // The reader checks the file's version text, so a project kept under
    // another extension opens too, and any other file is refused with a message.
    if (dialog.Execute(owner_)) OpenProject(dialog.fileName);
}

bool TProjectFiles::OpenProject(const QString& fileName)
{
    // Cleared before the question, so even a cancelled or failed open ends the fresh start.
    freshStart_ = false;
    if (!view_.storeFocusedField() || !askSaveChanges()) return false;
    const TFileResult r = session_.open(S(fileName));
    if (!r.ok()) {
        ShowFileResult(r);
        return false;
    }
    // The folder is remembered only after the file has opened.
    RememberDirectory(S(QFileInfo(fileName).absolutePath()));
    SetProjectCaption(fileName);
    addRecentFile(fileName);
    view_.recalculationOn();
    return true;
}

void TProjectFiles::N1PrzykladClick(int example)
{
    // Any number other than 2 opens the first example.
    const QString name = example == 2 ? QStringLiteral("Przykład 2") : QStringLiteral("Przykład 1");
    const QString path = ExampleProjectFile(programFolder_, name + QStringLiteral(".clcm"));
    // Checked before the unsaved-changes question, so a missing file costs the user nothing.
    if (!QFileInfo::exists(path)) {
        ShowMessageDialog("Brak pliku.", S(path), mdError, mbOK);
        return;
    }
    // The shipped file stays as it is: the example becomes a new project
    // under its name, saved only under a name the user gives.
    freshStart_ = false;
    if (!view_.storeFocusedField() || !askSaveChanges()) return;
    const TFileResult r = session_.openAsUntitled(S(path), S(name));
    if (!r.ok()) {
        ShowFileResult(r);
        return;
    }
    // Shown by its example name directly; no file name, so no recent-file entry.
    view_.showProjectName(name);
    view_.recalculationOn();
}

void TProjectFiles::plik1Click(int n)
{
    // n counts from 1, as in the menu captions; out-of-range numbers do nothing.
    if (n < 1 || n > recentFiles_.size()) return;
    const QString entry = recentFiles_.at(n - 1);
    if (QFileInfo::exists(entry)) {
        OpenProject(entry);
        return;
    }
    // A missing file is reported, dropped from the list and the settings, and the menu rebuilt.
    ShowMessageDialog("Brak pliku.", S(entry), mdError, mbOK);
    recentFiles_.removeAt(n - 1);
    saveRecentFiles();
    view_.recentFilesChanged();
}

bool TProjectFiles::Zapisz1Click()
{
    if (!view_.storeFocusedField()) return false;
    // An untitled project goes through Save As instead.
    if (session_.fileName().empty()) return FileSaveAsClick();
    // Saving to the known file leaves the recent list and the caption as they are.
    return saveTo(Q(session_.fileName()));
}

bool TProjectFiles::FileSaveAsClick()
{
    if (!view_.storeFocusedField()) return false;
    QString name = proposedSaveName();
    // The save runs only when the dialog returns a name.
    return runSaveDialog(name) && saveAsNamed(name);
}

// --- recent files -----------------------------------------------------------------------

void TProjectFiles::loadRecentFiles()
{
    recentFiles_.clear();
    for (int n = 1; n <= kMaxRecentFiles; ++n) {
        const auto v = Settings().readString(SettingsKey::Program, kRecentFiles, "File" + std::to_string(n));
        // Empty or missing keys are skipped, so the list holds no blanks even when the stored
        // places have gaps.
        if (v && !v->empty()) recentFiles_ << Q(*v);
    }
}

void TProjectFiles::saveRecentFiles() const
{
    // Every place is written, places past the list's end with an empty string, so entries dropped
    // from the list do not come back on the next read.
    for (int n = 1; n <= kMaxRecentFiles; ++n)
        Settings().writeString(SettingsKey::Program, kRecentFiles, "File" + std::to_string(n),
                               n <= recentFiles_.size() ? S(recentFiles_.at(n - 1)) : std::string());
}

void TProjectFiles::addRecentFile(const QString& fileName)
{
    const QString full = QFileInfo(fileName).absoluteFilePath();
    // Removing then prepending moves an existing entry to the front: [A, B, C] with B added
    // becomes [B, A, C]; a new entry past nine pushes the oldest out.
    recentFiles_.removeAll(full);
    recentFiles_.prepend(full);
    while (recentFiles_.size() > kMaxRecentFiles) recentFiles_.removeLast();
    saveRecentFiles();
    view_.recentFilesChanged();
}

} // namespace orv
