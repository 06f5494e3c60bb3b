#include "NoBasePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace karvo {

NoBasePanel::NoBasePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("noBasePanel"));
    setAccessibleName(QStringLiteral("No wheel base"));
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
    btnCheckSetup = new QPushButton(QStringLiteral("Check Setup\u2026"), this);
    btnCheckSetup->setObjectName(QStringLiteral("btnCheckSetup"));
    btnCheckSetup->setAccessibleName(QStringLiteral("Check Setup"));
    btnCheckSetup->setAccessibleDescription(
        QStringLiteral("Checks the setup in order and names the first problem with what to do"));
    btnTrySimulated = new QPushButton(QStringLiteral("Try the Simulated Wheel Base"), this);
    btnTrySimulated->setObjectName(QStringLiteral("btnTrySimulated"));
    btnTrySimulated->setAccessibleName(QStringLiteral("Try the Simulated Wheel Base"));
    btnTrySimulated->setAccessibleDescription(
        QStringLiteral("Starts a second copy of the program with a simulated wheel base"));

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(10);
    row->addWidget(lblNoBaseText, 1);
    row->addWidget(btnCheckSetup);
    row->addWidget(btnTrySimulated);
    setTabOrder(btnCheckSetup, btnTrySimulated);

    connect(btnCheckSetup, &QPushButton::clicked, this, &NoBasePanel::checkSetupRequested);
    connect(btnTrySimulated, &QPushButton::clicked, this, &NoBasePanel::trySimulatedRequested);
    setVisible(false);
}

void NoBasePanel::setState(State state) {
    state_ = state;
    QString text;
    switch (state) {
        case State::Hidden:
            title_.clear();
            break;
        case State::NoBase:
            title_ = QStringLiteral("No wheel base found");
            text = QStringLiteral(
                "Check that it is plugged in by USB and switched on: the "
                "program finds it by itself.");
            break;
        case State::NoAccess:
            title_ = QStringLiteral("The wheel base cannot be opened");
            text = QStringLiteral(
                "This user may not read and write it: \"Check Setup\u2026\" says why and "
                "what to do.");
            break;
    }
    lblNoBaseText->setText(QStringLiteral("<span style=\"font-size: 15px\"><b>%1.</b></span> %2")
                               .arg(title_.toHtmlEscaped(), text.toHtmlEscaped()));
    setAccessibleDescription(title_ + QStringLiteral(". ") + text);
    setVisible(state != State::Hidden);
}

}  // namespace karvo
