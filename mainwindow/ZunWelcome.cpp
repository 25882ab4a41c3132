/*
 * Builds the welcome dialog: a bold heading and version line above a grid of four choice groups,
 * then the "don't show again" box and a close button. Each group's button and labels carry the
 * same tag (10 new, 11 and 12 the examples, 13 help) and have the dialog as their event filter.
 * Hovering any part of a group turns all its labels blue through HighlightWelcomeGroup, and moving
 * over the bare dialog resets them. The choices only call the callbacks the owner assigned, and
 * each call is skipped when its callback is unset.
 */
#include "mainwindow/ZunWelcome.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "components/MSpeedBtn.h"
#include "components/StandardIcons.h"
#include "core/MyUtils.h"

namespace orv {
namespace {

// The dynamic property that ties a group's button and labels together; a widget without it reads
// as tag 0.
const char* const kTag = "welcomeTag";

const QString kExampleText = QStringLiteral(
    "Otwórz plik z przykładowymi obliczeniami elementów murowych. Możesz zmienić niektóre dane, "
    "wydrukować lub wstawić do edytora.");

} // namespace

TWelcomeDlg::TWelcomeDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("WelcomeDlg"));
    setWindowTitle(QStringLiteral("Witamy"));
    setMouseTracking(true);

    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Obliczenia ścian i filarów murowych"), this);
    heading->setObjectName(QStringLiteral("Label1"));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* product = new QLabel(QStringLiteral("Orvandel  v.") + QString::fromStdString(GetVersionText(false)), this);
    product->setObjectName(QStringLiteral("Label10"));
    product->setFont(bold);
    product->setStyleSheet(QStringLiteral("color: blue"));
    layout->addWidget(product);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    int row = 0;
    // Adds one group in two grid rows: the button spans both rows of column 0, the title sits
    // beside it, and the optional text (skipped when textName is null) goes below the title. The
    // row advances by 2 either way, so the four groups take rows 0 to 7.
    auto addGroup = [&](const char* buttonName, QStyle::StandardPixmap icon, int tag, const char* titleName,
                        const QString& title, const char* textName, const QString& text) {
        auto* button = new TMMSpeedButton(this);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setIcon(StandardIcon(style(), icon));
        button->setIconSize(QSize(32, 32));
        button->setProperty(kTag, tag);
        button->installEventFilter(this);
        grid->addWidget(button, row, 0, 2, 1, Qt::AlignTop);
        auto* titleLabel = new QLabel(title, this);
        titleLabel->setObjectName(QString::fromLatin1(titleName));
        titleLabel->setFont(bold);
        titleLabel->setProperty(kTag, tag);
        titleLabel->setMouseTracking(true);
        titleLabel->installEventFilter(this);
        grid->addWidget(titleLabel, row, 1);
        if (textName) {
            auto* textLabel = new QLabel(text, this);
            textLabel->setObjectName(QString::fromLatin1(textName));
            textLabel->setWordWrap(true);
            textLabel->setProperty(kTag, tag);
            textLabel->setMouseTracking(true);
            textLabel->installEventFilter(this);
            grid->addWidget(textLabel, row + 1, 1);
        }
        row += 2;
        return button;
    };
    auto* newButton = addGroup("SpeedButton4", QStyle::SP_FileIcon, 10, "Label4", QStringLiteral("Nowe obliczenia"),
                               nullptr, QString());
    auto* example1 = addGroup("SpeedButton1", QStyle::SP_DialogOpenButton, 11, "Label8",
                              QStringLiteral("Przykład nr 1"), "Label5", kExampleText);
    auto* example2 = addGroup("SpeedButton2", QStyle::SP_DialogOpenButton, 12, "Label7",
                              QStringLiteral("Przykład nr 2"), "Label9", kExampleText);
    auto* help = addGroup("SpeedButton5", QStyle::SP_DialogHelpButton, 13, "Label6",
                          QStringLiteral("Przeglądnij plik pomocy."), nullptr, QString());
    layout->addLayout(grid);

    // "New calculations" closes the dialog before calling back, while the examples call back first
    // and close after; the help button leaves the dialog open.
    connect(newButton, &QToolButton::clicked, this, [this] {
        close();
        if (onNewProject) onNewProject();
    });
    connect(example1, &QToolButton::clicked, this, [this] {
        if (onOpenExample) onOpenExample(1);
        close();
    });
    connect(example2, &QToolButton::clicked, this, [this] {
        if (onOpenExample) onOpenExample(2);
        close();
    });
    connect(help, &QToolButton::clicked, this, &TWelcomeDlg::Label6Click);
    // The label is found by object name, so this name must match the title name given to the help
    // group above; the label then becomes a second help trigger through eventFilter.
    helpLabel_ = findChild<QLabel*>(QStringLiteral("Label6"));
    helpLabel_->setCursor(Qt::PointingHandCursor);

    auto* bottom = new QHBoxLayout;
    checkBox1_ = new QCheckBox(QStringLiteral("nie pokazuj więcej tego okna"), this);
    checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
    // The box has no tag, so hovering it reads tag 0 and returns every group to the normal colour.
    checkBox1_->installEventFilter(this);
    bottom->addWidget(checkBox1_);
    bottom->addStretch(1);
    auto* closeButton = new QPushButton(QStringLiteral("Zamknij"), this);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    // This button rejects the dialog, whereas the choice callbacks use close.
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(closeButton);
    layout->addLayout(bottom);
}

void TWelcomeDlg::HighlightWelcomeGroup(int hoveredTag)
{
    for (QLabel* label : findChildren<QLabel*>()) {
        const int tag = label->property(kTag).toInt();
        // Untagged labels such as the heading and version line read 0 and are left alone.
        if (tag < 10 || tag > 30) continue;
        QPalette p = label->palette();
        // The hovered group turns blue and every other group gets the dialog's own text colour
        // back, so at most one group is lit; a tag of 0 lights none.
        p.setColor(QPalette::WindowText, tag == hoveredTag ? QColor(Qt::blue) : palette().color(QPalette::WindowText));
        label->setPalette(p);
    }
}

void TWelcomeDlg::Label6Click()
{
    if (onHelp) onHelp();
}

bool TWelcomeDlg::eventFilter(QObject* watched, QEvent* e)
{
    // A left-button release on the help title runs the help, just as its button does.
    if (watched == helpLabel_ && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        Label6Click();
    if (e->type() == QEvent::MouseMove || e->type() == QEvent::Enter)
        HighlightWelcomeGroup(watched->property(kTag).toInt());
    // The event is never swallowed here; it always goes on to the base filter, so the watched
    // widgets still handle their own clicks.
    return QDialog::eventFilter(watched, e);
}

void TWelcomeDlg::mouseMoveEvent(QMouseEvent* e)
{
    // With mouse tracking on, movement over the dialog's bare area clears the highlight.
    HighlightWelcomeGroup(0);
    QDialog::mouseMoveEvent(e);
}

} // namespace orv
