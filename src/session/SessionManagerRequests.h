#pragma once

#include <QObject>

namespace karvo {

class PowerEvents;

// The desktop session manager's two requests, handed to PowerEvents. Its commit-data request
// comes before a log-out, but also for a checkpoint in a running session: it is taken as the
// end-of-session query only, and the program runs on. The session really ends with the session
// manager's quit, which reaches the application as a quit event; that event is taken here and
// ends the program as every other session end does, without the window's close handler.
// A quit event that follows the close of the main window is the toolkit's own quit after its
// last window closed, and is left alone. While an instance exists it filters the application's
// events.
class SessionManagerRequests : public QObject {
    Q_OBJECT
public:
    SessionManagerRequests(PowerEvents& events, QObject& mainWindow, QObject* parent = nullptr);
    ~SessionManagerRequests() override;

    SessionManagerRequests(const SessionManagerRequests&) = delete;
    SessionManagerRequests& operator=(const SessionManagerRequests&) = delete;

public slots:
    // Logs the query; nothing ends.
    void commitDataRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PowerEvents& events_;
    QObject& mainWindow_;
    bool mainWindowClosed_ = false;
};

}  // namespace karvo
