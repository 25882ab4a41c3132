/*
 * Builds and runs the program's message box, a modal form with an optional bold main line, a
 * message label, the icon of the dialog type and a row of buttons taken in a fixed order from a
 * bit set. The message passes through ClosingMarksKeepTheirWord and then PathsBreakAtSeparators,
 * which add no-break spaces, word joiners and zero-width spaces to steer the wrapping. TPlainCopy
 * strips those marks again when the user copies. The plain entry points first turn every form of
 * CR into LF, and the task entry points join the details into one line and drop the buttons a task
 * dialog lacks. All of them end in RunForm, which centres the form and executes it.
 */
#include "components/Dialogs3.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QStringList>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/MarkupHtml.h"
#include "drawing/MarkupText.h"

namespace orv {
namespace {

// One row of the button table holds four things: the set bit it answers to, the Polish caption
// with its accelerator, the object name the button is found by, and the modal result a click
// returns. A result of mrNone means the click closes nothing.
struct ButtonInfo {
    unsigned flag;
    const char* caption;
    const char* name;
    int result;
};

// The fixed order of the buttons on the form.
constexpr ButtonInfo kButtons[] = {
    {mbYes, "&Tak", "YES", mrYes},
    {mbNo, "&Nie", "NIE", mrNo},
    {mbOK, "&OK", "OK", mrOk},
    {mbCancel, "&Anuluj", "CANCEL", mrCancel},
    {mbAbort, "&Przerwij", "ABORT", mrAbort},
    {mbRetry, "Powt&órz", "RETRY", mrRetry},
    {mbIgnore, "&Ignoruj", "IGNORE", mrIgnore},
    {mbAll, "&Wszytko", "ALL", mrAll},
    {mbHelp, "P&omoc", "HELP", mrNone},
};

// These are minimum button sizes in pixels, so a longer caption may still widen its button.
constexpr int kButtonWidth = 77;
constexpr int kButtonHeight = 24;

// The window title is the text MessageDialogTitle gives for the type. Where that text is empty,
// the title is the executable's file name without its folder.
QString FormCaption(unsigned char dlgType)
{
    const QString caption = QString::fromUtf8(MessageDialogTitle(dlgType));
    if (!caption.isEmpty()) return caption;
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

// Any type other than these four yields a null icon, and the constructor then adds no icon label
// at all.
QIcon TypeIcon(unsigned char dlgType, const QStyle* style)
{
    switch (dlgType) {
    case mdWarning: return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case mdError: return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case mdInformation: return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case mdConfirmation: return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    default: return {};
    }
}

QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The form is sized to its contents first, so its centre on the primary screen's available area
// comes out right. A coordinate above -1 then replaces only its own axis: x = 200 with y = -1
// keeps the centred height. The function returns exec()'s result, which is the button's modal
// result or the one reject() picks.
int RunForm(TMessageForm& form, int x, int y)
{
    form.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
    if (x > -1) form.move(x, form.y());
    if (y > -1) form.move(form.x(), y);
    return form.exec();
}

} // namespace

// The match is on a single flag exactly, so a combined set such as mbYes | mbNo finds no row and
// gives an empty string.
QString MessageButtonCaption(unsigned button)
{
    for (const ButtonInfo& b : kButtons)
        if (b.flag == button) return QString::fromUtf8(b.caption);
    return {};
}

// "Błąd\r\nzapisu" becomes "Błąd zapisu". "Błąd \r\nzapisu" keeps its one blank and gets no
// second. A break at the start or at the end is simply dropped.
QString JoinedDetails(const QString& details)
{
    QString s;
    s.reserve(details.size());
    bool lineBreak = false;
    for (const QChar c : details) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lineBreak = true;
            continue;
        }
        // the lines' sentences stay apart, by one blank
        if (lineBreak && !s.isEmpty() && !s.back().isSpace() && !c.isSpace()) s += QLatin1Char(' ');
        lineBreak = false;
        s += c;
    }
    return s;
}

namespace {

constexpr char16_t kJoiner = 0x2060, kBreak = 0x200B;  // word joiner, zero-width space
// The no-break space is what ClosingMarksKeepTheirWord inserts, and it also marks a value joined
// to its unit, so PathsBreakAtSeparators takes a word holding one for no path.
constexpr char16_t kNoBreakSpace = 0x00A0;

// The message's selection copied as the user reads it, without the marks
// that steer its line breaking: by the copy keys and by the label's menu.
class TPlainCopy : public QObject {
public:
    // The object is parented to the label and is deleted with it, so `new TPlainCopy(label)` needs
    // no owner kept.
    explicit TPlainCopy(QLabel* label) : QObject(label), label_(label) { label->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The copy keys are taken here, so QLabel's own copy, which would keep the marks, never
        // runs.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            copy();
            return true;
        }
        if (event->type() == QEvent::ContextMenu) {
            QMenu menu(label_);
            // This menu replaces the label's own, and its single entry is greyed out while nothing
            // is selected.
            QAction* copyAction = menu.addAction(QStringLiteral("Kopiuj"), [this] { copy(); });
            copyAction->setEnabled(label_->hasSelectedText());
            menu.exec(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        return false;
    }

private:
    void copy()
    {
        if (!label_->hasSelectedText()) return;
        // Every no-break space becomes a blank, including any the caller's message held itself.
        QString text = label_->selectedText();
        text.remove(QChar(kJoiner)).remove(QChar(kBreak)).replace(QChar(kNoBreakSpace), QLatin1Char(' '));
        QGuiApplication::clipboard()->setText(text);
    }
    QLabel* label_;
};

// A program's text in the report mark-up (a symbol's subscript) shows as the
// results show it, where it holds a code; any other stands as written.
void SetMessageText(QLabel& label, const QString& text, bool markupText)
{
    const std::string utf8 = text.toStdString();
    const TMarkupScanner scanner(utf8, TMarkupCodes::Canvas);
    bool markup = false;
    // The scan runs over UTF-8 byte offsets and stops at the first offset holding a code. With
    // markupText false it never runs, so such text always stays plain.
    for (std::size_t i = 0; markupText && i < utf8.size() && !markup; ++i) markup = scanner.codeAt(i);
    label.setTextFormat(markup ? Qt::RichText : Qt::PlainText);
    // The pre-wrap span keeps the blanks and line breaks in the rich text as the plain label would
    // show them.
    label.setText(markup ? QStringLiteral("<span style=\"white-space:pre-wrap\">%1</span>").arg(MarkupToHtml(utf8))
                         : text);
}

} // namespace

QString PathsBreakAtSeparators(const QString& text)
{
    const QChar joiner(kJoiner), space(kBreak);
    auto separator = [](QChar c) { return c == QLatin1Char('/') || c == QLatin1Char('\\'); };
    // Each line and each blank-separated word is handled alone. A no-break space does not split a
    // word, so "42,19 kN/m" joined by one stays a single word.
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        QStringList words = line.split(QLatin1Char(' '));
        for (QString& word : words) {
            if (!std::any_of(word.begin(), word.end(), separator)) continue;
            // a value joined to its unit ("42,19 kN/m") is no path: it never breaks
            const bool path = !word.contains(QChar(kNoBreakSpace));
            // the places the toolkit's line breaking would break the word at
            std::vector<bool> breakable(std::size_t(word.size()) + 1, false);
            // Boundaries from toNextBoundary() start past position 0. The word's end counts as a
            // boundary too but is never read, since nothing is added after the last character.
            QTextBoundaryFinder finder(QTextBoundaryFinder::Line, word);
            for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
                breakable[std::size_t(at)] = true;
            QString out;
            for (qsizetype i = 0; i < word.size(); ++i) {
                out += word[i];
                if (i + 1 == word.size()) break;
                // after a separator, but for a leading one; nowhere else
                const bool wanted = path && i > 0 && separator(word[i]);
                // In "C:\Dane\a.clcm" a zero-width space goes after each backslash unless the
                // toolkit would already break there, and a joiner goes at every other break place.
                // The leading slash of "/usr" gets no break. In a word with a no-break space,
                // wanted is never true, so every break place gets a joiner.
                if (wanted && !breakable[std::size_t(i + 1)]) out += space;
                if (!wanted && breakable[std::size_t(i + 1)]) out += joiner;
            }
            word = out;
        }
        line = words.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

QString ClosingMarksKeepTheirWord(const QString& text)
{
    QString out;
    out.reserve(text.size() + 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        // e runs past the question and exclamation marks that follow position i, so e > i + 1
        // means at least one mark follows.
        qsizetype e = i + 1;
        while (e < text.size() && (text[e] == QLatin1Char('?') || text[e] == QLatin1Char('!'))) ++e;
        // a word of marks alone ends the sentence of the word before it (a
        // word joiner does not hold a line together at a blank: the blank
        // becomes a no-break space)
        const bool alone = text[i] == QLatin1Char(' ') && e > i + 1 &&
                           (e == text.size() || text[e] == QLatin1Char(' ') || text[e] == QLatin1Char('\n'));
        // In "usunąć element \"A\" ?" the blank before "?" becomes a no-break space, and so does
        // the blank of a " ?!" ahead of a line break. "A?" and "a ?b" are left as they are.
        out += alone ? QChar(kNoBreakSpace) : text[i];
    }
    return out;
}

TMessageForm::TMessageForm(const QString& instruction, const QString& message, unsigned char dlgType,
                           unsigned buttons, QWidget* parent, bool markup)
    : QDialog(parent), buttons_(buttons)
{
    setWindowTitle(FormCaption(dlgType));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    // Both labels wrap at half the primary screen's width, or at 640 pixels when there is no
    // screen.
    const int textWidth = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->geometry().width() / 2 : 640;
    }();

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    const QIcon icon = TypeIcon(dlgType, style());
    if (!icon.isNull()) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("Image"));
        const int extent = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        image->setPixmap(icon.pixmap(extent, extent));
        image->setAlignment(Qt::AlignTop);
        top->addWidget(image, 0, Qt::AlignTop);
    }
    auto* texts = new QVBoxLayout;
    if (!instruction.isEmpty()) {
        // The main line is always plain text, never mark-up.
        auto* main = new QLabel(instruction, this);
        main->setObjectName(QStringLiteral("Instruction"));
        main->setTextFormat(Qt::PlainText);
        main->setWordWrap(true);
        QFont bold = main->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        main->setFont(bold);
        main->setMaximumWidth(textWidth);
        texts->addWidget(main);
    }
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Message"));
    // The marks go in before the label sees the text: first the no-break spaces before closing
    // marks, then the path breaks, then the mark-up check.
    SetMessageText(*label, PathsBreakAtSeparators(ClosingMarksKeepTheirWord(message)), markup);
    label->setWordWrap(true);
    label->setMaximumWidth(textWidth);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    new TPlainCopy(label);
    // An empty message still gets its label, only hidden, so the copy filter and the layout stay
    // the same.
    if (message.isEmpty()) label->hide();
    texts->addWidget(label);
    top->addLayout(texts, 1);

    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addStretch(1);
    for (const ButtonInfo& b : kButtons) {
        // Buttons follow the table's order, not the order in which the caller combined the bits.
        if (!(buttons & b.flag)) continue;
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setMinimumSize(kButtonWidth, kButtonHeight);
        // Return presses the focused button; none is the default.
        button->setAutoDefault(true);
        const int result = b.result;
        // Help has no result, so its click is connected to nothing and the form stays open.
        if (result != mrNone) connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        row->addWidget(button);
    }
    row->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->setSpacing(10);
    layout->addLayout(top);
    layout->addLayout(row);
    setMinimumSize(150, 55);
}

// Escape, the close button and any other reject() end the form with CloseModalResult of its button
// set instead of QDialog's rejected code.
void TMessageForm::reject()
{
    done(CloseModalResult(buttons_));
}

TMessageForm* CreateMessageDialog3(const QString& msg, unsigned char dlgType, unsigned buttons,
                                   QWidget* parent)
{
    // The form is returned without being shown or executed, and it carries no main line and no
    // mark-up.
    return new TMessageForm(QString(), msg, dlgType, buttons, parent);
}

namespace {

int ShowMessageForm(const QString& msg, unsigned char dlgType, unsigned buttons, int x, int y, bool markup)
{
    // A lone CR (the forms' line break) shows as a line break.
    QString text = msg;
    // "\r\n" and "\n\r" are replaced before lone CRs, so each pair becomes one LF, not two:
    // "a\r\nb" gives "a\nb".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // The form lives on the stack and is parented to whatever window is active.
    TMessageForm form(QString(), text, dlgType, buttons, QApplication::activeWindow(), markup);
    return RunForm(form, x, y);
}

int ShowTaskForm(const std::string& headline, const std::string& text, unsigned char dlgType, unsigned buttons,
                 bool markup)
{
    // A set of mbIgnore | mbAll keeps no task button, so the form offers OK alone.
    const unsigned offered = TaskDialogButtons(buttons);
    TMessageForm form(Utf8(headline), JoinedDetails(Utf8(text)), dlgType, offered ? offered : mbOK,
                      QApplication::activeWindow(), markup);
    return RunForm(form, -1, -1);
}

} // namespace

int MessageDlgPos3(const QString& msg, unsigned char dlgType, unsigned buttons, int helpContext,
                   int x, int y)
{
    (void)helpContext;
    return ShowMessageForm(msg, dlgType, buttons, x, y, false);
}

int QtMessageService::showMessageDialog(const std::string& headline, const std::string& text,
                                        unsigned char dlgType, unsigned buttons, int helpContext)
{
    (void)helpContext;
    return ShowTaskForm(headline, text, dlgType, buttons, false);
}

int QtMessageService::messageDlg3(const std::string& msg, unsigned char dlgType, unsigned buttons,
                                  int helpContext)
{
    // This call goes through MessageDlgPos3, so the text gets the same CR handling and the form is
    // centred.
    return MessageDlgPos3(Utf8(msg), dlgType, buttons, helpContext, -1, -1);
}

int QtMessageService::showMarkupMessageDialog(const std::string& headline, const std::string& text,
                                              unsigned char dlgType, unsigned buttons, int helpContext)
{
    (void)helpContext;
    return ShowTaskForm(headline, text, dlgType, buttons, true);
}

int QtMessageService::markupMessageDlg3(const std::string& msg, unsigned char dlgType, unsigned buttons,
                                        int helpContext)
{
    (void)helpContext;
    // This works like messageDlg3, except that the text may show codes of the report mark-up as
    // styles.
    return ShowMessageForm(Utf8(msg), dlgType, buttons, -1, -1, true);
}

} // namespace orv
