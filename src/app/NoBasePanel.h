#pragma once

#include <QFrame>

class QLabel;
class QPushButton;

namespace karvo {

// The banner at the top of the "Base" page while no wheel base can be used: what is wrong, what
// to check, and two ways on, "Check Setup…" and "Try the Simulated Wheel Base". It only shows;
// the window decides when and reacts to the buttons.
class NoBasePanel : public QFrame {
    Q_OBJECT

public:
    enum class State {
        Hidden,    // a wheel base is connected, or the first search has not ended
        NoBase,    // no wheel base found
        NoAccess,  // found, but it cannot be opened for reading and writing
    };

    explicit NoBasePanel(QWidget* parent = nullptr);

    void setState(State state);
    // Sets the banner's texts again in the language now installed.
    void retranslate();
    State state() const { return state_; }
    // What is wrong, in a few words: the bold start of the text.
    QString title() const { return title_; }

    QLabel* lblNoBaseText;
    QPushButton* btnCheckSetup;
    QPushButton* btnTrySimulated;

signals:
    void checkSetupRequested();
    void trySimulatedRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    State state_ = State::Hidden;
    QString title_;
};

}  // namespace karvo
