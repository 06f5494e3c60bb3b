#pragma once

#include <QString>

#include "LogText.h"

namespace karvo {

// What the device link needs from the main window.
class LinkHost {
public:
    virtual ~LinkHost() = default;
    virtual void setLinkText(const QString& text) = 0;  // "Connected" / "Disconnected"
    // A text logged as it is in every language (an error's text).
    virtual void SetSysLog(const QString& msg) = 0;
    // One of the link's sentences: the log view shows it in the user's language, the log file
    // keeps it in English. A host without a translated view logs the English.
    virtual void logSentence(const LogText& msg) { SetSysLog(msg.english()); }
    // The wheel base has just been taken into use: request its firmware version and, on the
    // first connection after start, load the stored profile. May throw KarvoError.
    virtual void deviceConnected(bool firstConnection) = 0;
};

}  // namespace karvo
