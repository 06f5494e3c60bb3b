/*
 * Shows a setup check's report as a summary, an optional note and a scrolling list with one row
 * per check item, and offers to install the device access rule. Each checkAgain() makes a fresh
 * probe from the factory, runs the check and hands the report to showReport(). showReport()
 * rebuilds the list and the summary, then updateFix() decides whether Fix is enabled. A language
 * change retranslates the fixed texts and runs the check again.
 */
#include "SetupCheckDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "DeviceAccessInstaller.h"
#include "SetupCheck.h"
#include "SetupProbe.h"

namespace karvo {

namespace {

using State = SetupCheckItem::State;

constexpr int kIconSize = 22;

// The state in a word, as the list shows it and a screen reader reads it.
QString stateText(State state) {
    // Skipped leaves the switch and reaches the shared return below, so it reads "Not checked".
    switch (state) {
        case State::Ok:
            return QCoreApplication::translate("karvo::SetupCheckDialog", "OK");
        case State::Problem:
            return QCoreApplication::translate("karvo::SetupCheckDialog", "Problem");
        case State::Warning:
            return QCoreApplication::translate("karvo::SetupCheckDialog", "Warning");
        case State::Skipped:
            break;
    }
    return QCoreApplication::translate("karvo::SetupCheckDialog", "Not checked");
}

// A round badge with a mark, in colours that hold against both themes' backgrounds; the shape
// of the mark tells the states apart without the colour.
QPixmap stateIcon(State state, qreal ratio) {
    QColor colour;
    QString mark;
    switch (state) {
        case State::Ok:
            colour = QColor(0x2e, 0x7d, 0x32);
            mark = QStringLiteral("\u2713");
            break;
        case State::Problem:
            colour = QColor(0xc6, 0x28, 0x28);
            mark = QStringLiteral("\u2715");
            break;
        case State::Warning:
            colour = QColor(0xa3, 0x5f, 0x00);
            mark = QStringLiteral("!");
            break;
        case State::Skipped:
            colour = QColor(0x75, 0x75, 0x75);
            mark = QStringLiteral("\u2013");
            break;
    }
    // kIconSize is in logical pixels: at a ratio of 2 the pixmap holds 44×44 device pixels.
    // setDevicePixelRatio lets the painting below use 22-pixel coordinates.
    QPixmap pixmap(QSize(kIconSize, kIconSize) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(QRectF(1, 1, kIconSize - 2, kIconSize - 2));
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(14);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRectF(0, 0, kIconSize, kIconSize), Qt::AlignCenter, mark);
    return pixmap;
}

// Labels wrap so that long findings fit the width, and they can be selected with the mouse so
// their text can be copied.
QLabel* textLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The advice and the command are escaped before they go into rich text, so characters such as < or
// & show as typed. The command goes on its own line in code style.
QString adviceHtml(const SetupCheckItem& check) {
    QString html = check.advice.toHtmlEscaped();
    if (!check.command.isEmpty())
        html += QStringLiteral("<br><code>%1</code>").arg(check.command.toHtmlEscaped());
    return html;
}

// One check: its badge, its title and state, what it found and what to do.
QFrame* checkRow(const SetupCheckItem& check, qreal ratio, QWidget* parent) {
    auto* row = new QFrame(parent);
    // Each row and its labels are named with the check's id so they can be found by name; two
    // checks with the same id would give two widgets with the same name.
    row->setObjectName(QStringLiteral("checkRow_") + check.id);
    auto* icon = new QLabel(row);
    icon->setObjectName(QStringLiteral("lblCheckState_") + check.id);
    icon->setPixmap(stateIcon(check.state, ratio));
    icon->setAccessibleName(stateText(check.state));
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    auto* title = textLabel(QStringLiteral("lblCheckTitle_") + check.id, row);
    title->setTextFormat(Qt::RichText);
    // The name is escaped before it goes into the bold tag. The accessible name below gives the
    // same name and state as plain text for screen readers.
    title->setText(
        QStringLiteral("<b>%1</b>&nbsp;&nbsp;%2")
            .arg(SetupCheck::shownTitle(check.title).toHtmlEscaped(), stateText(check.state)));
    title->setAccessibleName(SetupCheck::shownTitle(check.title) + QStringLiteral(": ") +
                             stateText(check.state));
    auto* finding = textLabel(QStringLiteral("lblCheckFinding_") + check.id, row);
    finding->setTextFormat(Qt::PlainText);
    finding->setText(check.finding);

    auto* grid = new QGridLayout(row);
    grid->setContentsMargins(0, 3, 0, 3);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);
    grid->addWidget(icon, 0, 0, 3, 1);
    grid->addWidget(title, 0, 1);
    grid->addWidget(finding, 1, 1);
    // Advice appears only for checks that are not OK and have some; otherwise the row holds just
    // the badge, title and finding.
    if (!check.advice.isEmpty() && check.state != State::Ok) {
        auto* advice = textLabel(QStringLiteral("lblCheckAdvice_") + check.id, row);
        advice->setTextFormat(Qt::RichText);
        advice->setText(adviceHtml(check));
        advice->setAccessibleName(
            QCoreApplication::translate("karvo::SetupCheckDialog", "What to do"));
        grid->addWidget(advice, 2, 1);
    }
    grid->setColumnStretch(1, 1);
    return row;
}

}  // namespace

SetupCheckDialog::SetupCheckDialog(DeviceAccessInstaller& installer, ProbeFactory probe,
                                   QWidget* parent)
    : QDialog(parent), installer_(installer), probe_(std::move(probe)) {
    setObjectName(QStringLiteral("setupCheck"));
    // The dialog deletes itself when it is closed, so a plain pointer to it must not be used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);

    lblSetupSummary = textLabel(QStringLiteral("lblSetupSummary"), this);
    lblSetupSummary->setTextFormat(Qt::RichText);
    lblSetupNote = textLabel(QStringLiteral("lblSetupNote"), this);
    lblSetupNote->setTextFormat(Qt::PlainText);
    lblSetupNote->hide();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("setupCheckList"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    checkList_ = new QWidget(scroll);
    checkList_->setObjectName(QStringLiteral("setupCheckItems"));
    listLayout_ = new QVBoxLayout(checkList_);
    listLayout_->setContentsMargins(0, 0, 6, 0);
    listLayout_->setSpacing(2);
    scroll->setWidget(checkList_);

    btnFix = new QPushButton(this);
    btnFix->setObjectName(QStringLiteral("btnFix"));
    btnCheckAgain = new QPushButton(this);
    btnCheckAgain->setObjectName(QStringLiteral("btnCheckAgain"));
    // Runs only after both buttons exist, since it sets their texts.
    retranslate();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("setupCheckButtons"));
    buttons->addButton(btnFix, QDialogButtonBox::ActionRole);
    buttons->addButton(btnCheckAgain, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(btnCheckAgain, &QPushButton::clicked, this, &SetupCheckDialog::checkAgain);
    connect(btnFix, &QPushButton::clicked, this, &SetupCheckDialog::fix);
    // Whichever way the installation ends, the check shows how things stand now; the window
    // itself reports the outcome.
    connect(&installer_, &DeviceAccessInstaller::installed, this, &SetupCheckDialog::checkAgain);
    connect(&installer_, &DeviceAccessInstaller::failed, this, &SetupCheckDialog::checkAgain);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSetupSummary);
    layout->addWidget(lblSetupNote);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    layout->addWidget(line);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);
    resize(660, 640);
    setMinimumSize(480, 360);
    // The first check runs during construction, so the list is filled before the dialog is shown.
    checkAgain();
}

void SetupCheckDialog::retranslate() {
    setWindowTitle(tr("Check Setup"));
    btnFix->setText(tr("Fix"));
    btnFix->setAccessibleName(tr("Fix"));
    btnFix->setAccessibleDescription(
        tr("Installs the device access rule, asking for an administrator's password, then "
           "checks again"));
    btnCheckAgain->setText(tr("Check Again"));
    btnCheckAgain->setAccessibleName(tr("Check Again"));
    // A note that was set before is evaluated again so that its text follows the new language.
    if (note_)
        setNote(note_);
}

void SetupCheckDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The findings come from the check in the language of its run: run it again.
        checkAgain();
    }
}

void SetupCheckDialog::setNote(std::function<QString()> note) {
    note_ = std::move(note);
    // The note is kept as a function and called on each set, so retranslate can fetch its text
    // again. An empty function or an empty result hides the label.
    const QString text = note_ ? note_() : QString();
    lblSetupNote->setText(text);
    lblSetupNote->setVisible(!text.isEmpty());
}

void SetupCheckDialog::checkAgain() {
    // A new probe is made for every run and freed when this method returns. The report stays in
    // report_ for showReport, updateFix and fix.
    const std::unique_ptr<SetupProbe> probe = probe_();
    SetupCheck check(*probe, installer_.paths());
    check.setReader(SetupCheck::Reader::Window);
    report_ = check.run();
    showReport();
}

void SetupCheckDialog::showReport() {
    // The list is made anew: the checks' text and their number may change between runs.
    while (QLayoutItem* item = listLayout_->takeAt(0)) {
        // Deleting each widget removes its row. The trailing stretch has no widget, and deleting a
        // null pointer does nothing, so only its item is freed.
        delete item->widget();
        delete item;
    }
    const qreal ratio = devicePixelRatioF();
    for (const SetupCheckItem& check : std::as_const(report_.items))
        listLayout_->addWidget(checkRow(check, ratio, checkList_));
    listLayout_->addStretch(1);

    // The summary covers the first blocking item: its finding in larger bold type, then its advice
    // and command, and a hint when Fix can handle it. With no blocking item, it says nothing is in
    // the way.
    if (const SetupCheckItem* first = report_.firstBlocking()) {
        QString html = QStringLiteral("<span style=\"font-size: 15px\"><b>%1</b></span><br>%2")
                           .arg(first->finding.toHtmlEscaped(), adviceHtml(*first));
        if (first->fixable)
            html += QStringLiteral("<br>") + tr("“Fix” does this for you.");
        lblSetupSummary->setText(html);
        lblSetupSummary->setAccessibleName(
            tr("First problem: %1").arg(SetupCheck::shownTitle(first->title)));
    } else {
        lblSetupSummary->setText(
            QStringLiteral("<span style=\"font-size: 15px\"><b>%1</b></span>")
                .arg(tr("Nothing keeps the wheel base from being used.").toHtmlEscaped()));
        lblSetupSummary->setAccessibleName(tr("No problem found"));
    }
    updateFix();
}

void SetupCheckDialog::updateFix() {
    // Fix is enabled only when the report allows a fix and no installation is already running.
    btnFix->setEnabled(report_.canFix() && !installer_.isRunning());
}

void SetupCheckDialog::fix() {
    if (!report_.canFix())
        return;
    btnFix->setEnabled(false);
    installer_.start();
    // Declined at once (or no pkexec): the failure has been signalled and the check re-run.
    updateFix();
}

}  // namespace karvo
