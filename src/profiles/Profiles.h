#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "NameValueList.h"
#include "ProfileOutcome.h"
#include "Records.h"

namespace karvo {

class CommandChannel;
class ProfileHost;
class SystemLog;
class TamselConfig;

// The five device profiles and the hardware slot: load, save, the remembered profile, the
// start-up load, and the tracker that re-applies the "Base" page once a load has been answered.
class Profiles {
public:
    Profiles(CommandChannel& channel, TamselConfig& settings, SystemLog& log, ProfileHost& host);

    // "WheelBase", "UserEffect", "Telemetry", "Loading": "1" or "0", compared as exact texts.
    NameValueList ProfileLoading;

    // The "Load" and "Save" buttons of the "Profiles" group.
    void btnLoadProfileClick();
    void btnSaveProfileClick();
    void btnHardwareSaveClick();

    // What those buttons do, for callers other than the window (the command line): loads the
    // selected profile (the load command and the three reads, then the tracker re-applies the
    // "Base" page once they are answered), or saves it.
    void beginLoad();
    void beginSave();
    // True once a load begun here has been answered and its settings applied ("Loading" is "0");
    // false before any load, while one is followed, and after a load that could not be sent.
    bool loadApplied() const;
    void StoreActiveProfile();
    int ReadActiveProfile();
    // At the window's close: the selected profile is stored only by a copy that has had the
    // wheel base, and only while the settings file still holds the value this copy last read
    // or wrote there; a value written meanwhile by another program stays.
    void StoreActiveProfileAtClose(bool connected);

    // Forgets a load being followed: its acknowledgements no longer press "Apply".
    void abandonLoad();

    // Runs after every acknowledgement.
    void trackerStep(quint8 requestId);

    // The first connection after start: select the stored profile, log, press "Load".
    void startupLoad();

    // The base's answer to a load or a save: a save's outcome is said once the answer is
    // acknowledged, a refused load is remembered for the end of the load.
    void profileCommandAnswered(const TProfileCommandAnswer& answer);

private:
    // The outcome's words on the status line and in the log, then to the window.
    void report(const ProfileOutcome& outcome);

    CommandChannel& channel_;
    TamselConfig& settings_;
    SystemLog& log_;
    ProfileHost& host_;
    std::optional<int> lastKnownActive_;  // what the settings file held when last read or written
    std::optional<int> savingIndex_;      // a save sent whose answer has not come
    std::optional<ProfileOutcome> saveOutcome_;  // answered, said at its acknowledgement
    LogText loadRefusal_;                        // why the base refused the load being followed
};

}  // namespace karvo
