#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

#include "Records.h"

namespace karvo {

class CommandChannel;
class HidDevice;
class RecordDisplay;
class SystemLog;

// The single handler of all input reports: report 1 goes to the axis display; a report 65 is
// processed only when its request is pending (or it is unsolicited, ID 255), then shown, dumped
// and acknowledged. An error on the way (a dump that cannot be written, an apply that fails)
// never skips the acknowledgement and never stops the reports: its text goes to the status line.
class ReportHandler {
public:
    ReportHandler(CommandChannel& channel, RecordDisplay& display, SystemLog& log);

    // Set when the window begins to close: every report is ignored from then on.
    bool Closing = false;

    void HIDCtlDeviceData(HidDevice* device, quint8 reportId, const quint8* data, quint16 size);

    // A hook that sees every processed answer to a request (not the unsolicited reports) before
    // the display. When it returns true the answer is taken: it is neither shown nor dumped, but
    // still acknowledged. Backup and restore read the device through it, so the editors keep
    // what they show. An empty hook takes nothing.
    using Capture = std::function<bool(quint8 recordType, quint8 requestId, ByteView payload)>;
    // `owner` names who set it: releaseCapture() by an owner that has been replaced meanwhile
    // leaves the new hook in place.
    void setCapture(Capture capture, const void* owner = nullptr) {
        capture_ = std::move(capture);
        captureOwner_ = capture_ ? owner : nullptr;
    }
    void releaseCapture(const void* owner) {
        if (owner && owner == captureOwner_)
            setCapture({});
    }

private:
    void dispatch(quint8 recordType, ByteView payload);
    template <typename Record>
    void dumpIfEnabled(const Record& record);

    CommandChannel& channel_;
    RecordDisplay& display_;
    SystemLog& log_;
    Capture capture_;
    const void* captureOwner_ = nullptr;
    QString lastDumpFailure_;  // the text of the last failed dump, empty after a success
};

}  // namespace karvo
