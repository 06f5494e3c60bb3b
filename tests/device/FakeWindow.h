#pragma once

#include <QStringList>
#include <functional>

#include "DeviceLink.h"
#include "LinkHost.h"
#include "PowerEvents.h"

// Stands in for the main window: records the system log (in English, as the log file has it),
// the link panel and terminations.
class FakeWindow : public karvo::LinkHost, public karvo::PowerHost {
public:
    QStringList log;
    QStringList shown;  // the same lines as the log view shows them, in the user's language
    QString link = karvo::kLinkDisconnected;
    int connections = 0;
    int terminateCalls = 0;
    std::function<void(const QString&)> onLog;  // runs after a line has been recorded
    std::function<void()> onDeviceConnected;    // runs inside the enumeration callback

    QString linkText() const { return link; }
    void setLinkText(const QString& text) override { link = text; }
    void SetSysLog(const QString& msg) override { record(msg, msg); }
    void SetSysLog(const karvo::LogText& msg) override { record(msg.english(), msg.translated()); }
    void logSentence(const karvo::LogText& msg) override { SetSysLog(msg); }
    void deviceConnected(bool) override {
        ++connections;
        if (onDeviceConnected)
            onDeviceConnected();
    }
    void terminateApplication() override { ++terminateCalls; }

private:
    void record(const QString& english, const QString& translated) {
        shown << translated;
        log << english;
        if (onLog)
            onLog(english);
    }
};
