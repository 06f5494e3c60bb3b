#pragma once

#include <QStringList>

#include "GameSwitchHost.h"

namespace karvo::test {

// Records what the switching logic asks of the window, in order: "load 3" and the log lines (in
// English).
class RecordingHost : public GameSwitchHost {
public:
    void loadProfile(int profile) override { events << QStringLiteral("load %1").arg(profile); }
    void reportGameEvent(const LogText& message) override { events << message.english(); }
    QStringList take() { return std::exchange(events, {}); }

    QStringList events;
};

}  // namespace karvo::test
