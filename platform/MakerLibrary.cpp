/*
 * Locates, loads and calls into companion shared libraries. File names are built from a folder
 * (the run-time override, else the executable's folder) plus a build-time prefix and suffix.
 * MakerLibrary loads that exact file for its lifetime. CallAttached wraps a single call: it loads
 * the library, resolves both entries, hands the library the settings store and a message
 * forwarder, calls, detaches, and unloads.
 */
#include "platform/MakerLibrary.h"

#include "core/SettingsStore.h"

#include "core/MessageService.h"

#include <QCoreApplication>
#include <QDir>

#ifndef ORV_LIBRARY_PREFIX
// These are build-time defaults; a build can define another prefix and suffix before this point.
#define ORV_LIBRARY_PREFIX "lib"
#endif
#ifndef ORV_LIBRARY_SUFFIX
#define ORV_LIBRARY_SUFFIX ".so"
#endif

namespace orv {
namespace {

// A function-local static, so the override exists before its first use; an empty value means no
// override.
QString& FolderOverride()
{
    static QString folder;
    return folder;
}

} // namespace

QString MakerLibraryFolder()
{
    if (!FolderOverride().isEmpty()) return FolderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetMakerLibraryFolder(const QString& folder) { FolderOverride() = folder; }

QString MakerLibraryFileIn(const QString& folder, const QString& baseName)
{
    // For example, folder "/opt/app" and base "calc" give "/opt/app/libcalc.so" with the default
    // prefix and suffix.
    return QDir(folder).absoluteFilePath(QStringLiteral(ORV_LIBRARY_PREFIX) + baseName +
                                         QStringLiteral(ORV_LIBRARY_SUFFIX));
}

QString MakerLibraryFile(const QString& baseName) { return MakerLibraryFileIn(MakerLibraryFolder(), baseName); }

std::string MissingLibraryText(const QString& fileName, TMissingBreak parting)
{
    return "Nie znaleziono biblioteki " + fileName.toStdString() +
           (parting == TMissingBreak::TwoBlanks ? ".  " : ". \r") +
           "Proszę skontaktować się z dystrybutorem programu!";
}

void ShowLibraryNotFound(const QString& fileName, TMissingBreak parting)
{
    ShowMessageDialog("Nie można uruchomić tej funkcji!", MissingLibraryText(fileName, parting), mdWarning, mbOK, 0);
}

MakerLibrary::MakerLibrary(const QString& baseName) : MakerLibrary(baseName, QString()) {}

MakerLibrary::MakerLibrary(const QString& baseName, const QString& folder)
    : file_(folder.isEmpty() ? MakerLibraryFile(baseName) : MakerLibraryFileIn(folder, baseName))
{
    // The exact file: no search path, no other name tried.
    library_.setFileName(file_);
    // A failed load leaves loaded_ false, so resolve returns nullptr for every symbol and the
    // destructor does not unload.
    loaded_ = library_.load();
}

MakerLibrary::~MakerLibrary()
{
    if (loaded_) library_.unload();
}

QFunctionPointer MakerLibrary::resolve(const char* symbol)
{
    return loaded_ ? library_.resolve(symbol) : nullptr;
}

namespace {

// The library's message boxes go to whatever message box the program has bound.
class HostMessages : public IMessageService {
public:
    int showMessageDialog(const std::string& headline, const std::string& text,
                          unsigned char dlgType, unsigned buttons, int helpContext) override
    {
        return ShowMessageDialog(headline, text, dlgType, buttons, helpContext);
    }
    int messageDlg3(const std::string& msg, unsigned char dlgType, unsigned buttons,
                    int helpContext) override
    {
        return MessageDlg3(msg, dlgType, buttons, helpContext);
    }
    bool isWindowsVistaOrLater() const override { return IsWindowsVistaOrLater(); }
};

using AttachHostFn = void (*)(ISettingsStore* settings, IMessageService* messages);

} // namespace

bool CallAttached(const QString& baseName, const char* attachEntry, const char* entryName,
                  const std::function<bool(QFunctionPointer entry)>& call, TMissingBreak parting)
{
    MakerLibrary library(baseName);
    const auto attach = library.entry<AttachHostFn>(attachEntry);
    const QFunctionPointer fn = library.resolve(entryName);
    // Both the attach entry and the wanted entry must resolve. A missing file makes both null and
    // produces the same warning, naming the file that was looked for.
    if (!attach || !fn) {
        ShowLibraryNotFound(library.fileName(), parting);
        return false;
    }
    HostMessages messages;
    // The forwarder lives on this stack frame, so it is detached with nulls right after the call.
    // That happens before it goes out of scope and before the library is unloaded when `library`
    // is destroyed.
    attach(&Settings(), &messages);
    const bool result = call(fn);
    attach(nullptr, nullptr);
    return result;
}

} // namespace orv
