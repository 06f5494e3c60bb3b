/*
 * Builds and drives the banner frame. The constructor creates one rich-text label and two buttons,
 * lays them out in one row, forwards each button's click as the panel's own signal, and starts
 * hidden. setState stores the state, picks the title and advice for it, writes them into the label
 * and shows the frame unless the state is Hidden. retranslate resets the fixed captions and then
 * reruns setState with the stored state, so the state's texts follow the language too; changeEvent
 * calls it on each language change.
 */
#include "NoBasePanel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace karvo {

NoBasePanel::NoBasePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("noBasePanel"));
    // The palette's roles follow the theme: an accent frame on the page's base colour.
    setStyleSheet(QStringLiteral(
        "QFrame#noBasePanel { border: 2px solid palette(highlight); border-radius: 6px;"
        " background: palette(base); }"));

    // One label, the title in bold at its start: the banner takes two lines at most, so the
    // page keeps its room at the window's smallest size.
    lblNoBaseText = new QLabel(this);
    lblNoBaseText->setTextFormat(Qt::RichText);
    lblNoBaseText->setObjectName(QStringLiteral("lblNoBaseText"));
    lblNoBaseText->setWordWrap(true);
    btnCheckSetup = new QPushButton(this);
    btnCheckSetup->setObjectName(QStringLiteral("btnCheckSetup"));
    btnTrySimulated = new QPushButton(this);
    btnTrySimulated->setObjectName(QStringLiteral("btnTrySimulated"));
    // The three controls must exist before this call, because retranslate writes their texts and
    // then calls setState(state_). With the initial Hidden state, that call leaves the title and
    // advice empty and hides the frame.
    retranslate();

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(10);
    // Stretch factor 1 gives the label all the spare width and lets it wrap, while the two buttons
    // keep their own sizes.
    row->addWidget(lblNoBaseText, 1);
    row->addWidget(btnCheckSetup);
    row->addWidget(btnTrySimulated);
    // Keyboard focus moves from "Check Setup…" to the simulated-base button, matching their order
    // on screen.
    setTabOrder(btnCheckSetup, btnTrySimulated);

    connect(btnCheckSetup, &QPushButton::clicked, this, &NoBasePanel::checkSetupRequested);
    connect(btnTrySimulated, &QPushButton::clicked, this, &NoBasePanel::trySimulatedRequested);
    // The banner stays hidden until setState names a problem.
    setVisible(false);
}

void NoBasePanel::retranslate() {
    setAccessibleName(tr("No wheel base"));
    btnCheckSetup->setText(tr("Check Setup\u2026"));
    btnCheckSetup->setAccessibleName(tr("Check Setup"));
    btnCheckSetup->setAccessibleDescription(
        tr("Checks the setup in order and names the first problem with what to do"));
    btnTrySimulated->setText(tr("Try the Simulated Wheel Base"));
    btnTrySimulated->setAccessibleName(tr("Try the Simulated Wheel Base"));
    btnTrySimulated->setAccessibleDescription(
        tr("Starts a second copy of the program with a simulated wheel base"));
    // Reapplying the stored state runs tr again for the title and advice. Without it the label
    // would keep the old language's texts until the next setState.
    setState(state_);
}

void NoBasePanel::changeEvent(QEvent* event) {
    // The base class handles the event first, so the frame's own handling of language and style
    // changes still runs.
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void NoBasePanel::setState(State state) {
    state_ = state;
    // The advice stays empty for Hidden; only NoBase and NoAccess fill it.
    QString text;
    switch (state) {
        case State::Hidden:
            title_.clear();
            break;
        case State::NoBase:
            title_ = tr("No wheel base found");
            text =
                tr("Check that it is plugged in by USB and switched on: the program finds it "
                   "by itself.");
            break;
        case State::NoAccess:
            title_ = tr("The wheel base cannot be opened");
            text =
                tr("This user may not read and write it: \"Check Setup\u2026\" says why and "
                   "what to do.");
            break;
    }
    // Both parts are HTML-escaped before they go into the rich-text label, so the quotes around
    // "Check Setup…" in the NoAccess text show as text. For NoBase the label reads "No wheel base
    // found." in 15 px bold, then the advice.
    lblNoBaseText->setText(QStringLiteral("<span style=\"font-size: 15px\"><b>%1.</b></span> %2")
                               .arg(title_.toHtmlEscaped(), text.toHtmlEscaped()));
    // Screen readers get the same sentence without markup, joined by ". ".
    setAccessibleDescription(title_ + QStringLiteral(". ") + text);
    // The frame is visible only for NoBase and NoAccess.
    setVisible(state != State::Hidden);
}

}  // namespace karvo
