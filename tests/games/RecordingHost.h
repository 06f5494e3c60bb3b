#pragma once

#include <QStringList>

#include "GameSwitchHost.h"

namespace karvo::test {

// Records what the switching logic asks of the window, in order: "load 3" and the log lines.
class RecordingHost : public GameSwitchHost {
public:
    void loadProfile(int profile) override { events << QStringLiteral("load %1").arg(profile); }
    void reportGameEvent(const QString& message) override { events << message; }
    QStringList take() { return std::exchange(events, {}); }

    QStringList events;
};

}  // namespace karvo::test
