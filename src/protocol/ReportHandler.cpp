/*
 * Routes every input report from the device. The axes report goes straight to the display. A
 * response report is split into record type, request ID and payload, then checked against the
 * channel's pending requests. It is offered to the capture hook and otherwise decoded by type and
 * shown, and in both cases it is then acknowledged. Any std::exception thrown while showing,
 * dumping or acknowledging is caught and its text goes to the status line, so the acknowledgement
 * is still attempted and later reports keep flowing.
 */
#include "ReportHandler.h"

#include "AppendLogText.h"
#include "CommandChannel.h"
#include "CommandPacket.h"
#include "EditorConversions.h"
#include "JsonDump.h"
#include "KarvoError.h"
#include "RecordDisplay.h"
#include "SystemLog.h"

namespace karvo {

ReportHandler::ReportHandler(CommandChannel& channel, RecordDisplay& display, SystemLog& log)
    : channel_(channel), display_(display), log_(log) {}

void ReportHandler::HIDCtlDeviceData(HidDevice*, quint8 reportId, const quint8* data,
                                     quint16 size) {
    if (Closing)
        return;
    // A null data pointer is taken as an empty report, so the size is never used without bytes
    // behind it.
    const ByteView report(data, data ? size : 0);
    if (reportId == kAxesReportId) {
        display_.showAxes(decodeAxesReport(report));
        return;
    }
    if (reportId != kResponseReportId)
        return;

    // Bytes the device did not send read as 0; nothing past `size` is ever read.
    const quint8 recordType = report.size() > 0 ? report[0] : 0;
    const quint8 requestId = report.size() > 1 ? report[1] : 0;
    // An answer is processed only when the channel's request map holds "1" under the decimal text
    // of its ID. Any other ID is dropped here with no display and no acknowledgement. Unsolicited
    // reports skip this check.
    if (requestId != RequestId::Unsolicited &&
        channel_.RequestQ.value(QString::number(requestId)) != QLatin1String("1")) {
        return;
    }
    // The payload starts after the type and request-ID bytes. A report of two bytes or fewer gives
    // an empty payload, which the decoders read as all-zero fields.
    const ByteView payload = report.size() > 2 ? report.subspan(2) : ByteView();

    QString failure;
    try {
        // Only answers to requests reach the hook. When it takes one, dispatch is skipped, but the
        // acknowledgement below is still sent.
        const bool taken = requestId != RequestId::Unsolicited && capture_ &&
                           capture_(recordType, requestId, payload);
        if (!taken)
            dispatch(recordType, payload);
    } catch (const std::exception& error) {
        failure = errorText(error);
    }
    // The acknowledgement sits outside the first try block so a failed display or dump cannot skip
    // it. If both fail, the acknowledgement's error text replaces the earlier one, and only that
    // text reaches the status line.
    if (requestId != RequestId::Unsolicited) {
        try {
            channel_.SendAck(requestId);
        } catch (const std::exception& error) {
            failure = errorText(error);
        }
    }
    if (!failure.isEmpty())
        log_.SetAppStatus(failure);
}

// Decodes the payload by its record type and hands the record to the matching display call. Only
// motor, wheel base, user effect and FFB records are also dumped to the log file.
void ReportHandler::dispatch(quint8 recordType, ByteView payload) {
    switch (recordType) {
        case RecordType::FirmwareVersion: {
            // The firmware version text goes both to the system log and to the display.
            const QString text = firmwareVersionText(decodeFirmwareVersion(payload));
            log_.SetSysLog(
                LogText(QT_TRANSLATE_NOOP("karvo::LogText", "FW Version: %1")).arg(text));
            display_.showFirmwareVersion(text);
            break;
        }
        case RecordType::JoystickConfig:
            display_.showJoystickConfig(decodeJoystickConfig(payload));
            break;
        case RecordType::MotorConfig: {
            const TMotorConfig record = decodeMotorConfig(payload);
            display_.showMotorConfig(record);
            dumpIfEnabled(record);
            break;
        }
        case RecordType::WheelBaseConfig: {
            const TWheelBaseConfig record = decodeWheelBaseConfig(payload);
            display_.showWheelBaseConfig(record);
            dumpIfEnabled(record);
            break;
        }
        case RecordType::UserEffectConfig: {
            const TUserEffectConfig record = decodeUserEffectConfig(payload);
            display_.showUserEffectConfig(record);
            dumpIfEnabled(record);
            break;
        }
        case RecordType::EncoderStats:
            display_.showEncoderStats(decodeEncoderStats(payload));
            break;
        case RecordType::PwmStats:
            display_.showPwmStats(decodePwmStats(payload));
            break;
        case RecordType::CalculatedParams:
            display_.showCalculatedParams(decodeCalculatedParams(payload));
            break;
        case RecordType::FfbReport: {
            const TFFBReport record = decodeFfbReport(payload);
            display_.showFfbReport(record);
            dumpIfEnabled(record);
            break;
        }
        case RecordType::ProfileCommandAnswer:
            display_.profileCommandAnswered(decodeProfileCommandAnswer(payload));
            break;
        default:
            break;  // telemetry (4) and unknown types: nothing shown, still acknowledged
    }
}

// Exceptions other than KarvoError are not caught here and reach HIDCtlDeviceData unchanged.
template <typename Record>
void ReportHandler::dumpIfEnabled(const Record& record) {
    if (!display_.logToFileChecked())
        return;
    try {
        // Every object ends with CR LF, so the debug log holds one JSON object per line.
        AppendLogText(display_.logFileName(), DumpRecordJson(record) + QStringLiteral("\r\n"));
        lastDumpFailure_.clear();
    } catch (const KarvoError& error) {
        // A stream of dumps failing the same way shows its error once; a different error (the
        // user typed another bad name) is shown at once, and so is any error after a success.
        const QString text = errorText(error);
        // Example: dumps failing with texts A, A, B, then a success, then A show A, B and A on the
        // status line. The swallowed repeat leaves the report shown, because the display ran
        // before the dump.
        if (text == lastDumpFailure_)
            return;
        lastDumpFailure_ = text;
        throw;
    }
}

}  // namespace karvo
