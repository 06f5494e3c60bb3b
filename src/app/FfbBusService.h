#pragma once

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "BusNames.h"
#include "EffectKind.h"

namespace karvo {

class TMainForm;

// The window's force feedback on the session bus (org.example.karvo.WheelConfig.ForceFeedback,
// at the object path of the window's interface): the companion's `ffb info`, `ffb play` and
// `ffb check` asked of the window that owns the wheel base. Each call is an operation of the
// window's queue; the window opens the base's joystick, plays through its force-feedback check
// (shown in "Test Force Feedback…" while the window is shown), reads the base's stream and
// answers, when the operation has ended, with the node's or the check's JSON. The wheel moves:
// the caller has asked its user before calling. A caller that leaves the bus stops its check.
class FfbBusService : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.karvo.WheelConfig.ForceFeedback")
public:
    // `service`: the object registered at the window's path, whose call context (QDBusContext)
    // the calls of this interface come with.
    FfbBusService(TMainForm& window, QObject* service);
    ~FfbBusService() override;

public slots:
    QString Info(uint timeoutMs);
    QString Play(const QString& effect, uint strengthPercent, uint milliseconds, uint timeoutMs);
    QString Check(uint strengthPercent, uint timeoutMs);

private:
    class Call;
    struct Run;

    // The call being handled, answered later.
    std::shared_ptr<Call> delay();
    // Queues the call's operation; at its turn the wheel base must be there and accessible, its
    // event node open and, for a call that plays, nothing playing (else the call fails with the
    // matching error), then `start` runs.
    void queue(const QString& name, const std::shared_ptr<Call>& call, uint timeoutMs, bool plays,
               std::function<void()> start);
    // Plays one type (or every type when none is given) with the check and answers with its
    // report when it has ended.
    void runCheck(const std::shared_ptr<Call>& call, std::optional<EffectKind> kind, int strength,
                  int lengthMs);
    // Ends the running check (stopping it when it still plays), puts back what it changed and
    // answers its call: with the report, or with the error given.
    void endRun(std::optional<bus::BusError> error = std::nullopt, const QString& text = {});

    TMainForm& window_;
    QObject& service_;
    QDBusServiceWatcher callers_;  // the caller of the running check: it stops when it leaves
    std::unique_ptr<Run> run_;
};

}  // namespace karvo
