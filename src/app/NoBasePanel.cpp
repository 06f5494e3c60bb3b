#include "NoBasePanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace karvo {

NoBasePanel::NoBasePanel(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("noBasePanel"));
    setAccessibleName(QStringLiteral("No wheel base"));
    // The palette's roles follow the theme: an accent frame on the page's base colour.
    setStyleSheet(QStringLiteral(
        "QFrame#noBasePanel { border: 2px solid palette(highlight); border-radius: 6px;"
        " background: palette(base); }"
        "QLabel#lblNoBaseTitle { font-weight: bold; font-size: 15px; }"));

    lblNoBaseTitle = new QLabel(this);
    lblNoBaseTitle->setObjectName(QStringLiteral("lblNoBaseTitle"));
    lblNoBaseText = new QLabel(this);
    lblNoBaseText->setObjectName(QStringLiteral("lblNoBaseText"));
    lblNoBaseText->setWordWrap(true);
    btnCheckSetup = new QPushButton(QStringLiteral("Check Setup\u2026"), this);
    btnCheckSetup->setObjectName(QStringLiteral("btnCheckSetup"));
    btnCheckSetup->setAccessibleName(QStringLiteral("Check Setup"));
    btnCheckSetup->setAccessibleDescription(QStringLiteral("Lists what to check, in order"));
    btnTrySimulated = new QPushButton(QStringLiteral("Try the Simulated Wheel Base"), this);
    btnTrySimulated->setObjectName(QStringLiteral("btnTrySimulated"));
    btnTrySimulated->setAccessibleName(QStringLiteral("Try the Simulated Wheel Base"));
    btnTrySimulated->setAccessibleDescription(
        QStringLiteral("Starts a second copy of the program with a simulated wheel base"));

    auto* words = new QVBoxLayout;
    words->setSpacing(2);
    words->addWidget(lblNoBaseTitle);
    words->addWidget(lblNoBaseText);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 6, 12, 6);
    row->setSpacing(10);
    row->addLayout(words, 1);
    row->addWidget(btnCheckSetup);
    row->addWidget(btnTrySimulated);
    setTabOrder(btnCheckSetup, btnTrySimulated);

    connect(btnCheckSetup, &QPushButton::clicked, this, &NoBasePanel::checkSetupRequested);
    connect(btnTrySimulated, &QPushButton::clicked, this, &NoBasePanel::trySimulatedRequested);
    setVisible(false);
}

void NoBasePanel::setState(State state) {
    state_ = state;
    switch (state) {
        case State::Hidden:
            break;
        case State::NoBase:
            lblNoBaseTitle->setText(QStringLiteral("No wheel base found"));
            lblNoBaseText->setText(QStringLiteral(
                "Check that the wheel base is plugged in by USB and switched on; the program "
                "finds it by itself. Without one, try the program on a simulated wheel base."));
            break;
        case State::NoAccess:
            lblNoBaseTitle->setText(QStringLiteral("The wheel base cannot be opened"));
            lblNoBaseText->setText(QStringLiteral(
                "It was found, but this user may not read and write it. Setup \u2192 \"Install "
                "Device Access Rule\u2026\" installs the rule that allows it."));
            break;
    }
    setAccessibleDescription(lblNoBaseTitle->text());
    setVisible(state != State::Hidden);
}

}  // namespace karvo
