#include "SystemLog.h"

#include "AppendLogText.h"
#include "KarvoError.h"
#include "LogLine.h"

namespace karvo {

SystemLog::SystemLog(LogView& view)
    : view_(view), clock_([] { return QTime::currentTime(); }), locale_(QLocale::system()) {}

QString SystemLog::line(const QString& msg) const {
    return formatLogLine(clock_(), msg, locale_);
}

void SystemLog::SetAppStatus(const LogText& msg) {
    const QString shown = msg.translated();
    view_.setStatusText(line(shown));
    // The view's line takes its own reading of the clock.
    view_.appendLogLine(line(shown));
}

void SystemLog::SetSysLog(const LogText& msg) {
    // One reading of the clock for the view's line and the file's.
    const QTime time = clock_();
    // The view gets the line first, so it is kept even when the file cannot be written.
    view_.appendLogLine(formatLogLine(time, msg.translated(), locale_));
    if (logFilePath_.isEmpty())
        return;  // a program that keeps no log file
    try {
        AppendLogText(logFilePath_,
                      formatLogLine(time, msg.english(), locale_) + QStringLiteral("\r\n"));
        failureShown_ = false;
    } catch (const KarvoError& error) {
        // Callers run on every path of the program, the input-report handler included, and must
        // not be cut short by a log file. The user hears of a broken log file once, not at every
        // line, and again only if it breaks anew after working in between.
        if (!failureShown_) {
            failureShown_ = true;
            SetAppStatus(error.message());
        }
    }
}

void SystemLog::SetStatusAndSysLog(const LogText& msg) {
    view_.setStatusText(line(msg.translated()));
    SetSysLog(msg);
}

}  // namespace karvo
