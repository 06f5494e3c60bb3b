#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace karvo {

class SimulatedHidBackend;
class WheelBaseFirmware;

// Faults on demand for a copy that runs on the simulated wheel base: pull its plug and plug it
// in again (the same firmware, with what it stores, at a new node, as a real base comes back),
// make it answer slowly, or not at all. The window's "Simulation" menu and its bus interface use
// it, so every fault of the link can be reproduced by hand and by a script.
class SimulationControls : public QObject {
    Q_OBJECT
public:
    // The backend must outlive the controls.
    explicit SimulationControls(SimulatedHidBackend& backend, QObject* parent = nullptr);

    // The first wheel base of the backend is the one controlled.
    bool isPlugged() const;
    void unplug();
    void plug();
    void setAnswerDelay(int milliseconds);
    int answerDelay() const { return answerDelayMs_; }
    void setAnswering(bool answering);
    bool isAnswering() const { return answering_; }

signals:
    void changed();

private:
    QString wheelPath() const;

    SimulatedHidBackend& backend_;
    std::shared_ptr<WheelBaseFirmware> firmware_;  // kept while unplugged
    int answerDelayMs_ = 0;
    bool answering_ = true;
};

}  // namespace karvo
