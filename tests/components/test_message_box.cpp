// The message box as a user meets it: captions, the order of the buttons,
// the answers of each button, of Escape and of the close button.
#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include "tests/common/QtTestApp.h"
#include "tests/common/WrappedLines.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "components/Dialogs3.h"
#include "core/MyUtils.h"
#include "core/ZunEditor.h"
#include "tests/common/WhenOpen.h"
#include "tests/core/support/CalcSupport.h"

using namespace orv;

namespace {

// Collects every push button on the form and sorts them by their x position, so the names come
// back in the order the user sees them from left to right, not the order in which they were
// created; the form must be shown first so that the positions are laid out.
QStringList ButtonNames(const QWidget& form)
{
    QStringList names;
    QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
    std::sort(buttons.begin(), buttons.end(),
              [](const QPushButton* a, const QPushButton* b) { return a->x() < b->x(); });
    for (const QPushButton* b : buttons) names << b->objectName();
    return names;
}

// Shows a confirmation box with the given button flags, presses Escape on the form itself and
// returns the form's result; the test further down maps each set of buttons to its Escape answer,
// for example Yes|No to mrNo.
int EscapeAnswer(unsigned buttons)
{
    TMessageForm form(QString(), QStringLiteral("?"), mdConfirmation, buttons);
    form.show();
    QTest::keyClick(&form, Qt::Key_Escape);
    return form.result();
}

} // namespace

TEST(MessageBox, ButtonsInFixedOrderWithPolishCaptions)
{
    orvtest::EnsureApp<QApplication>();
    TMessageForm form(QString(), QStringLiteral("Zapisać zmiany w projekcie?"), mdConfirmation,
                      mbHelp | mbCancel | mbNo | mbYes);
    form.show();
    // The flags were passed as Help|Cancel|No|Yes, yet the buttons come out as Yes, No, Cancel,
    // Help, so the form fixes the order and the order of the bits in the argument does not matter.
    EXPECT_EQ(ButtonNames(form), (QStringList{"YES", "NIE", "CANCEL", "HELP"}));
    EXPECT_EQ(form.findChild<QPushButton*>("YES")->text(), "&Tak");
    EXPECT_EQ(form.findChild<QPushButton*>("NIE")->text(), "&Nie");
    EXPECT_EQ(form.findChild<QPushButton*>("CANCEL")->text(), "&Anuluj");
    EXPECT_EQ(form.findChild<QPushButton*>("HELP")->text(), "P&omoc");
    EXPECT_EQ(MessageButtonCaption(mbRetry), "Powt&órz");
    EXPECT_EQ(MessageButtonCaption(mbAll), "&Wszytko");
    EXPECT_EQ(form.windowTitle(), "Zatwierdzenie");
    EXPECT_EQ(form.findChild<QLabel*>("Message")->text(), "Zapisać zmiany w projekcie?");
    EXPECT_NE(form.findChild<QLabel*>("Image"), nullptr);
    EXPECT_GE(form.width(), 150);
    EXPECT_GE(form.height(), 55);
}

TEST(MessageBox, EachButtonAnswersItsResultAndHelpClosesNothing)
{
    orvtest::EnsureApp<QApplication>();
    const struct { const char* name; int result; } cases[] = {
        {"YES", mrYes}, {"NIE", mrNo}, {"OK", mrOk}, {"CANCEL", mrCancel}, {"ABORT", mrAbort},
        {"RETRY", mrRetry}, {"IGNORE", mrIgnore}, {"ALL", mrAll}};
    for (const auto& c : cases) {
        // The mask 0x1FF sets the low nine button bits, so every button the cases click is found
        // on the form.
        TMessageForm form(QString(), QStringLiteral("x"), mdWarning, 0x1FF);
        form.show();
        // Setting the result to -1 means no value left over from construction can satisfy the
        // check; only the click can set the expected result.
        form.setResult(-1);
        QTest::mouseClick(form.findChild<QPushButton*>(c.name), Qt::LeftButton);
        EXPECT_EQ(form.result(), c.result) << c.name;
        EXPECT_FALSE(form.isVisible());
    }
    // Help is checked on its own form, because after the click that form must still be visible.
    TMessageForm form(QString(), QStringLiteral("x"), mdWarning, mbOK | mbHelp);
    form.show();
    QTest::mouseClick(form.findChild<QPushButton*>("HELP"), Qt::LeftButton);
    EXPECT_TRUE(form.isVisible());
}

TEST(MessageBox, EscapeAndCloseNeverAnswerNothingOrAnAbsentButton)
{
    orvtest::EnsureApp<QApplication>();
    EXPECT_EQ(EscapeAnswer(mbCancel), mrCancel);
    EXPECT_EQ(EscapeAnswer(mbOK), mrOk);
    EXPECT_EQ(EscapeAnswer(mbYes | mbNo), mrNo);
    EXPECT_EQ(EscapeAnswer(mbYes | mbNo | mbCancel), mrCancel);
    EXPECT_EQ(EscapeAnswer(mbYes), mrYes);
    EXPECT_EQ(EscapeAnswer(mbAbort | mbRetry | mbIgnore), mrAbort);
    // With no buttons at all, Escape still answers mrOk rather than nothing.
    EXPECT_EQ(EscapeAnswer(0), mrOk);

    TMessageForm form(QString(), QStringLiteral("x"), mdWarning, mbYes | mbNo);
    form.show();
    // Closing through the window's close button gives the same answer as Escape: for Yes|No that
    // is mrNo.
    form.close();
    EXPECT_EQ(form.result(), mrNo);
}

// Return and Enter press the button that has the focus, as Space does, and
// never the first button when another one has the focus.
TEST(MessageBox, ReturnPressesTheFocusedButton)
{
    orvtest::EnsureApp<QApplication>();
    const struct { const char* focused; Qt::Key key; int result; } cases[] = {
        {"YES", Qt::Key_Return, mrYes}, {"NIE", Qt::Key_Return, mrNo}, {"CANCEL", Qt::Key_Enter, mrCancel},
        {"NIE", Qt::Key_Space, mrNo}};
    for (const auto& c : cases) {
        TMessageForm form(QString(), QStringLiteral("Zapisać zmiany w projekcie?"), mdConfirmation,
                          mbYes | mbNo | mbCancel);
        form.show();
        form.setResult(-1);
        auto* button = form.findChild<QPushButton*>(c.focused);
        ASSERT_NE(button, nullptr);
        // Focus goes to a button that may not be the first one, so Return and Enter are shown to
        // press the focused button and not a default one.
        button->setFocus();
        QTest::keyClick(button, c.key);
        EXPECT_EQ(form.result(), c.result) << c.focused;
        EXPECT_FALSE(form.isVisible()) << c.focused;
    }
}

TEST(MessageBox, DetailsOnOneLineKeepTheirSentencesApart)
{
    orvtest::EnsureApp<QApplication>();
    // The ',' separator is why the expected text below reads "10,0".
    SetDecimalSeparator(',');
    // an autoclaved aerated concrete unit chosen under f_b = 10 MPa: its limit is 7 MPa
    auto before = orvtest::DefaultInput(), after = orvtest::DefaultInput();
    after->RodzajElementuM = mkAAC;
    TRangeFault fault;
    // Switching the element to aerated concrete must move the limit below the chosen f_b; if it
    // did not, the message under test would never be built.
    ASSERT_TRUE(LimitMovedPastValue(*before, *after, fault));
    QtMessageService service;
    // BindMessageService returns the service bound before; it is bound again after the message, so
    // later tests keep their own service.
    IMessageService* previous = BindMessageService(&service);
    QString shown;
    QFont font;
    // The callback reads the label's text and font and then clicks OK, whose answer closes the
    // form.
    orvtest::WhenOpen<TMessageForm>([&](TMessageForm& form) {
        shown = form.findChild<QLabel*>("Message")->text();
        font = form.findChild<QLabel*>("Message")->font();
        form.findChild<QPushButton*>("OK")->click();
    });
    ShowLimitMovedMessage(fault);
    BindMessageService(previous);
    // f_b with its subscript, as the results show it; "f_b = 10,0 MPa" never parts
    QTextDocument doc;
    // The document uses the label's font, so its line breaks at each width follow the label's own.
    doc.setDefaultFont(font);
    doc.setHtml(shown);
    const QString plain = doc.toPlainText();
    // No-break spaces are turned into blanks so that the expected text can be written plainly; the
    // two sentences end up on one line, separated by a blank.
    EXPECT_EQ(QString(plain).replace(QChar(0xA0), QLatin1Char(' ')).toStdString(),
              "znormalizowana wytrzymałość elementu fb = 10,0 MPa Wartość maksymalna: 7,0 MPa");
    // The search starts at "fb", so the "b" that is found is the subscript and not an earlier "b".
    const QTextCursor b = doc.find(QStringLiteral("b"), plain.indexOf(QStringLiteral("fb")));
    EXPECT_EQ(b.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
    const qsizetype from = plain.indexOf(QStringLiteral("fb")), to = plain.indexOf(QStringLiteral("MPa"));
    // Every width from 40 to 400 in steps of 3 is tried. A wrapped line must never start after the
    // "f" and at or before "MPa"; a line starting at from+1, for example, would split "f" from its
    // "b".
    for (int width = 40; width <= 400; width += 3) {
        doc.setTextWidth(width);
        const QTextLayout* layout = doc.begin().layout();
        for (int i = 1; i < layout->lineCount(); ++i)
            EXPECT_FALSE(layout->lineAt(i).textStart() > from && layout->lineAt(i).textStart() <= to) << width;
    }
    // a blank already at a line's end or start is not doubled
    EXPECT_EQ(JoinedDetails("a\r\nb \rc\n d\r"), "a b c d");
}

TEST(MessageBox, AClosingQuestionMarkNeverStandsAloneOnTheLastLine)
{
    orvtest::EnsureApp<QApplication>();
    const QString message = QStringLiteral("Czy na pewno usunąć element \"Ściana zewnętrzna nośna osi A\" ?");
    TMessageForm form(QStringLiteral("Usunąć?"), message, mdConfirmation, mbYes | mbNo);
    QLabel* label = form.findChild<QLabel*>("Message");
    // The blank before the closing "?" is turned into a no-break space, so the "?" stays with its
    // word.
    EXPECT_EQ(label->text(), QString(message).replace(QStringLiteral(" ?"), QStringLiteral("\u00a0?")));
    int wrapped = 0;
    for (int width = 40; width <= 400; ++width) {
        const QStringList lines = orvtest::WrappedLines(label->text(), label->font(), width);
        // Widths that fit the whole text on one line prove nothing, so only the wrapped ones are
        // counted; more than 100 of them must wrap for the check to mean something.
        if (lines.size() < 2) continue;
        ++wrapped;
        EXPECT_NE(orvtest::VisibleText(lines.back()).trimmed(), "?") << width;
    }
    EXPECT_GT(wrapped, 100);
    // a blank before other text stays a place to break
    EXPECT_EQ(ClosingMarksKeepTheirWord(QStringLiteral("a ?b ?! c ?")), QStringLiteral("a ?b\u00a0?! c\u00a0?"));
    // the message copied out of the box is the message
    label->setSelection(0, int(label->text().size()));
    QApplication::clipboard()->clear();
    QTest::keySequence(label, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), message);
}

TEST(MessageBox, TaskDialogFormShowsTheMainLineApartAndDetailsOnOneLine)
{
    orvtest::EnsureApp<QApplication>();
    // The "\r" after ". " adds no second blank.
    EXPECT_EQ(JoinedDetails("Nie znaleziono biblioteki Jollib.dll. \rProszę skontaktować się z dystrybutorem programu!"),
              "Nie znaleziono biblioteki Jollib.dll. Proszę skontaktować się z dystrybutorem programu!");
    // From OK|Ignore|All|Help, only OK is kept for the task dialog.
    EXPECT_EQ(TaskDialogButtons(mbOK | mbIgnore | mbAll | mbHelp), unsigned(mbOK));

    TMessageForm form(QStringLiteral("Brak pliku!"), QStringLiteral("/tmp/a.clcm"), mdError, mbOK);
    form.show();
    EXPECT_EQ(form.windowTitle(), "Uwaga błąd!");
    EXPECT_EQ(form.findChild<QLabel*>("Instruction")->text(), "Brak pliku!");
    // With a caption given, the caption moves into the bold "Instruction" label, the text goes
    // into "Message" and the title comes from the error type.
    EXPECT_EQ(orvtest::VisibleText(form.findChild<QLabel*>("Message")->text()), "/tmp/a.clcm");
    EXPECT_TRUE(form.findChild<QLabel*>("Instruction")->font().bold());

    // A path's message as shown: the path wraps after its "/" only.
    const QString path = QStringLiteral("/home/inżynier/Dokumenty/Projekty/Budynek mieszkalny przy ulicy Długiej/"
                                        "obliczenia_murów-konstrukcyjnych/raport_elementu-ściana_A.rtf");
    const QString message = QStringLiteral("Raport zapisano w pliku: ") + path;
    TMessageForm saved(QStringLiteral("Nie znaleziono edytora plików RTF!"), message, mdInformation, mbOK);
    QLabel* shown = saved.findChild<QLabel*>("Message");
    EXPECT_EQ(orvtest::VisibleText(shown->text()), message);
    // At each of these widths every line except the last must end at a blank or at a "/" of the
    // path, but must not be the lone "/" the path starts with.
    for (const int width : {160, 220, 400}) {
        SCOPED_TRACE(width);
        const QStringList lines = orvtest::WrappedLines(shown->text(), shown->font(), width);
        ASSERT_GT(lines.size(), 1);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            const QString line = orvtest::VisibleText(lines[i]);
            // a line ends at a blank or after a separator of the path, never
            // after the "/" it starts with
            EXPECT_TRUE(line.endsWith(QLatin1Char(' ')) || (line.endsWith(QLatin1Char('/')) && line != "/"))
                << line.toStdString();
        }
    }
    // A text without a path comes back unchanged, hyphens included.
    EXPECT_EQ(PathsBreakAtSeparators(QStringLiteral("krótki-tekst bez ścieżki")), "krótki-tekst bez ścieżki");
    // A word joiner (U+2060) after the "/" of "kN/m" keeps the unit from breaking there.
    EXPECT_EQ(PathsBreakAtSeparators(QStringLiteral("g = 42,19\u00a0kN/m")), QStringLiteral("g = 42,19\u00a0kN/\u2060m"));
    // the path copied out of the box is the path, without the marks that steer its breaking
    shown->setSelection(0, int(shown->text().size()));
    ASSERT_TRUE(shown->hasSelectedText());
    QApplication::clipboard()->clear();
    QTest::keySequence(shown, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), message);

    TMessageForm custom(QString(), QStringLiteral("x"), mdCustom, mbOK);
    // A custom box shows no image yet still gets a non-empty title.
    EXPECT_EQ(custom.findChild<QLabel*>("Image"), nullptr);
    EXPECT_FALSE(custom.windowTitle().isEmpty());
}

