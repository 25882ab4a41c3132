/*
 * Routes the core's message boxes to one globally bound service and answers in its place when none
 * is bound. Each dialog wrapper forwards to the service if one is set. Otherwise it returns
 * DefaultModalResult for the offered buttons and shows nothing. The out-of-range helpers build a
 * limit line and pass it to the mark-up dialogs.
 */
#include "core/MessageService.h"

#include "core/MyUtils.h"

namespace orv {
namespace {
// The bound service is only pointed to, not owned; binding replaces it for every later call.
IMessageService* g_service = nullptr;
}

// Returning the old pointer lets a caller restore the previous binding after use.
IMessageService* BindMessageService(IMessageService* service)
{
    IMessageService* old = g_service;
    g_service = service;
    return old;
}

int DefaultModalResult(unsigned buttons)
{
    // Example: Yes|No|Cancel gives mrYes here but mrCancel from CloseModalResult. A set with only
    // Ignore, All or Help gives mrOk.
    if (buttons & mbYes) return mrYes;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbOK) return mrOk;
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbAbort) return mrAbort;
    if (buttons & mbRetry) return mrRetry;
    return mrOk;
}

int CloseModalResult(unsigned buttons)
{
    if (buttons & mbCancel) return mrCancel;
    if (buttons & mbNo) return mrNo;
    if (buttons & mbOK) return mrOk;
    if (buttons & mbAbort) return mrAbort;
    if (buttons & mbYes) return mrYes;
    if (buttons & mbRetry) return mrRetry;
    if (buttons & mbIgnore) return mrIgnore;
    if (buttons & mbAll) return mrAll;
    return mrOk;
}

const char* MessageDialogTitle(unsigned char dlgType)
{
    switch (dlgType) {
    case mdWarning: return "Ostrzeżenie";
    case mdError: return "Uwaga błąd!";
    case mdInformation: return "Informacja";
    case mdConfirmation: return "Zatwierdzenie";
    // mdCustom and any unknown type get an empty title.
    default: return "";
    }
}

int ShowMessageDialog(const std::string& headline, const std::string& text, unsigned char dlgType,
                      unsigned buttons, int helpContext)
{
    if (!g_service) return DefaultModalResult(buttons);
    return g_service->showMessageDialog(headline, text, dlgType, buttons, helpContext);
}

int MessageDlg3(const std::string& msg, unsigned char dlgType, unsigned buttons, int helpContext)
{
    if (!g_service) return DefaultModalResult(buttons);
    return g_service->messageDlg3(msg, dlgType, buttons, helpContext);
}

int ShowMarkupMessageDialog(const std::string& headline, const std::string& text, unsigned char dlgType,
                            unsigned buttons, int helpContext)
{
    if (!g_service) return DefaultModalResult(buttons);
    return g_service->showMarkupMessageDialog(headline, text, dlgType, buttons, helpContext);
}

int MarkupMessageDlg3(const std::string& msg, unsigned char dlgType, unsigned buttons, int helpContext)
{
    if (!g_service) return DefaultModalResult(buttons);
    return g_service->markupMessageDlg3(msg, dlgType, buttons, helpContext);
}

bool IsWindowsVistaOrLater()
{
    // When unbound, the newer dialog form is assumed.
    return g_service ? g_service->isWindowsVistaOrLater() : true;
}

void ShowOutOfRangeMessage(bool taskDialog, const std::string& second)
{
    // the value's line names its quantity in the report mark-up ("f%Db%N")
    if (taskDialog) ShowMarkupMessageDialog("Wartość spoza zakresu.", second, mdWarning, mbOK);
    else MarkupMessageDlg3("Wartość spoza zakresu.\r" + second, mdWarning, mbOK);
}

std::string RangeLimitLine(bool below, double limit, int decimals)
{
    return (below ? "Wartość minimalna: " : "Wartość maksymalna: ") + FormatFixed(decimals, limit);
}

void ShowOutOfRangeMessage(bool taskDialog, double value, double min, double max, int decimals)
{
    // A NaN value is not below min, so its message names the maximum. For example, value 5 with
    // min 10 reports the minimum 10 with the field's decimals.
    const bool below = value < min;
    ShowOutOfRangeMessage(taskDialog, RangeLimitLine(below, below ? min : max, decimals));
}

} // namespace orv
