#pragma once

#include <QLocale>
#include <QString>
#include <QTime>
#include <functional>

#include "LogText.h"

namespace karvo {

// Where the status line and the system log view live (the main window).
class LogView {
public:
    virtual ~LogView() = default;
    virtual void setStatusText(const QString& text) = 0;  // status panel 0
    virtual void appendLogLine(const QString& line) = 0;  // last line of the log view
};

// The program's two ways of reporting outside message boxes. A sentence reaches the status line
// and the log view in the user's language and the log file in English; a QString is a text that
// reads the same in every language (a packet line, an error's text).
class SystemLog {
public:
    using Clock = std::function<QTime()>;

    explicit SystemLog(LogView& view);

    // Status panel 0 and the log view get "[time] msg"; no file is written.
    void SetAppStatus(const LogText& msg);
    void SetAppStatus(const QString& msg) { SetAppStatus(LogText::plain(msg)); }

    // The log view gets "[time] msg", then "application.log" gets the line and CR LF. A failed
    // file write never reaches the caller: its text goes to the status line once, and again
    // only after a write has succeeded in between.
    void SetSysLog(const LogText& msg);
    void SetSysLog(const QString& msg) { SetSysLog(LogText::plain(msg)); }

    // Both at once: the status panel, one line in the view and the line in the file.
    void SetStatusAndSysLog(const LogText& msg);
    void SetStatusAndSysLog(const QString& msg) { SetStatusAndSysLog(LogText::plain(msg)); }

    void setClock(Clock clock) { clock_ = std::move(clock); }
    void setLocale(const QLocale& locale) { locale_ = locale; }
    // An empty path keeps no log file: the lines go to the view only.
    void setLogFilePath(const QString& path) { logFilePath_ = path; }
    QString logFilePath() const { return logFilePath_; }

private:
    QString line(const QString& msg) const;

    LogView& view_;
    Clock clock_;
    QLocale locale_;
    QString logFilePath_ = QStringLiteral("application.log");
    bool failureShown_ = false;
};

}  // namespace karvo
