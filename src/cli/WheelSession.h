#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTextStream>
#include <functional>
#include <memory>

#include "WheelService.h"
#include "WindowFieldText.h"

class QEventLoop;

namespace karvo {

struct CommandContext;
class HidBackend;
class HidDevice;

// The wheel base as one command of the companion uses it when no window owns it: a wheel service
// of its own, the same one the window runs, looking for the base once and never loading a
// profile by itself. Each device operation is the service's; the session runs it to its end.
class WheelSession {
public:
    struct Options {
        std::unique_ptr<HidBackend> backend;
        QString settingsPath;             // the settings file of the command's mode
        bool simulated = false;           // the simulated base (--simulate)
        int answerTimeoutMs = 2000;       // each answer, and how long a request waits for the link
        QTextStream* logLines = nullptr;  // with --verbose: every log line
        bool exclusive = true;            // lock the wheel base against other programs
    };
    // Statistics as the device streams them: the record's name, its fields by name with their
    // wire values, and the same fields as the window's labels show them.
    using StatisticsSink = std::function<void(const QString& record, const QJsonObject& fields,
                                              const QList<ShownField>& shown)>;
    // Starts one operation of the service with the given request.
    using Start = std::function<void(OperationRequest request)>;

    explicit WheelSession(Options options);
    ~WheelSession();
    WheelSession(const WheelSession&) = delete;
    WheelSession& operator=(const WheelSession&) = delete;

    // Looks for the wheel base once and takes it into use: ExitCode::Done, NoDevice,
    // NotAccessible or InUse, with the reason in *error.
    int open(QString* error);
    HidDevice* device() const;
    HidBackend& backend();
    WheelService& service() { return *service_; }

    // Runs one operation of the service to its end and returns how it ended.
    OperationResult run(const Start& start);

    // The exit code of an ended operation, after its error line; `what` names the operation in
    // a time-out ("the load of Profile 2").
    int exitCode(const CommandContext& context, const OperationResult& result,
                 const QString& what) const;

    // Handles reports until done() holds or timeoutMs has passed; true when done() holds.
    bool waitUntil(const std::function<bool()>& done, int timeoutMs);
    // Ends a running waitUntil() whose condition holds now, for conditions that change outside
    // the report handler (a timer, a signal).
    void wake();

    // What a save applies before it stores the slot, as the window's "Save" applies its editors.
    void showInEditors(const TWheelBaseConfig& wheelBase, const TUserEffectConfig& userEffect);

    void setStatisticsSink(StatisticsSink sink);
    // The effect forces and encoder statistics as records, for the force-feedback check.
    void setFfbReports(std::function<void(const TFFBReport&)> sink);
    void setEncoderReports(std::function<void(const TEncoderStats&)> sink);

private:
    class View;

    std::unique_ptr<View> view_;
    std::unique_ptr<WheelService> service_;
    QEventLoop* waitLoop_ = nullptr;
    std::function<bool()> waitDone_;
};

}  // namespace karvo
