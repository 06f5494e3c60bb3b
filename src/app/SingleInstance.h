#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace karvo {

// One copy of the window per user session and mode (the real wheel base, the simulated one).
// A lock file in the runtime folder ($XDG_RUNTIME_DIR, or Qt's fallback) tells whether a copy
// of the same mode runs; a second start then asks that copy over the session bus to show
// itself, or says on stderr which process it is when there is no bus.
class SingleInstance {
public:
    explicit SingleInstance(bool simulated);
    ~SingleInstance();

    // Takes the lock; false when another live copy holds it.
    bool acquire();
    // The other copy's pid, after acquire() failed; 0 when unknown.
    qint64 holderPid() const { return holderPid_; }
    QString lockPath() const { return path_; }
    // Asks the running copy to show and raise its window; false without a bus or an answer.
    static bool askToShow(bool simulated);

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    qint64 holderPid_ = 0;
};

}  // namespace karvo
