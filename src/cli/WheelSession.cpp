#include "WheelSession.h"

#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include "BaseEditorRoundTrip.h"
#include "CommandContext.h"
#include "CommandPacket.h"
#include "ExitCode.h"
#include "HidBackend.h"
#include "HidDevice.h"
#include "KarvoError.h"
#include "StatisticsJson.h"
#include "WindowFieldText.h"

namespace karvo {

namespace {

// A status or log line without its "[time] " prefix.
QString withoutTime(const QString& line) {
    const qsizetype end = line.indexOf(QStringLiteral("] "));
    return line.startsWith(u'[') && end >= 0 ? line.mid(end + 2) : line;
}

}  // namespace

WheelSession::WheelSession(Options options)
    : hid_(std::make_unique<HidController>(std::move(options.backend))),
      log_(*this),
      link_(*hid_, *this),
      channel_(link_, log_, [this] { return profileIndex_; }),
      reports_(channel_, *this, log_),
      settings_(options.settingsPath),
      profiles_(channel_, settings_, log_, *this),
      logLines_(options.logLines) {
    // A script may run anywhere, a game's folder included: the companion keeps no log file.
    log_.setLogFilePath(QString());
    channel_.setReadyTimeout(options.readyTimeoutMs);
    link_.setExclusive(options.exclusive);
    channel_.setAcknowledgedHandler([this](quint8 requestId) { profiles_.trackerStep(requestId); });
    hid_->setInputReportHandler([this](HidDevice* device, quint8 id, const quint8* data,
                                       quint16 size) { handleReport(device, id, data, size); });
}

WheelSession::~WheelSession() {
    reports_.Closing = true;
    hid_->stopAllReaders();
    if (link_.CurrentDevice)
        hid_->checkIn(link_.CurrentDevice);
}

int WheelSession::open(QString* error) {
    link_.runPass();
    HidDevice* found = link_.CurrentDevice;
    if (!found && !link_.inUse().isEmpty()) {
        *error = link_.inUse();
        return ExitCode::InUse;
    }
    if (!found) {
        *error = CompanionText::tr("no wheel base found (no HID device with vendor ID 0x%1)")
                     .arg(kWheelBaseVendorId, 4, 16, QLatin1Char('0'));
        return ExitCode::NoDevice;
    }
    if (!found->readWriteAccess()) {
        *error = QStringLiteral(
                     "the wheel base %1 (%2) cannot be opened for reading and writing; install "
                     "the udev rule 70-karvo-wheel.rules into /etc/udev/rules.d and plug it in "
                     "again")
                     .arg(found->productName(), found->path());
        return ExitCode::NotAccessible;
    }
    return ExitCode::Done;
}

void WheelSession::deviceConnected(bool) {
    // The window asks for the firmware version at every connection; the companion asks only
    // when a command needs it, so a command sends nothing it does not need.
}

void WheelSession::handleReport(HidDevice* device, quint8 reportId, const quint8* data,
                                quint16 size) {
    // The answer to a load or a save, kept whole when it will be processed (its request is
    // pending), so that a refusal can be told from a success.
    if (reportId == kResponseReportId && data && size >= 2 && data[1] == RequestId::Profile &&
        channel_.isPending(RequestId::Profile)) {
        profileAnswer = QByteArray(reinterpret_cast<const char*>(data), size);
    }
    reports_.HIDCtlDeviceData(device, reportId, data, size);
    if (waitLoop_ && ((waitDone_ && waitDone_()) || !failure_.isEmpty()))
        waitLoop_->quit();
}

bool WheelSession::waitUntil(const std::function<bool()>& done, int timeoutMs) {
    if (done())
        return true;
    if (!failure_.isEmpty())
        return false;
    QEventLoop loop;
    QTimer giveUp;
    giveUp.setSingleShot(true);
    giveUp.setTimerType(Qt::PreciseTimer);  // a coarse timer may end a wait early
    QObject::connect(&giveUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    waitLoop_ = &loop;
    waitDone_ = done;
    giveUp.start(timeoutMs);
    loop.exec();
    waitLoop_ = nullptr;
    waitDone_ = nullptr;
    return done();
}

void WheelSession::wake() {
    if (waitLoop_ && waitDone_ && waitDone_())
        waitLoop_->quit();
}

bool WheelSession::answered(quint8 requestId) const {
    return channel_.isAnswered(requestId);
}

void WheelSession::pressApply() {
    // The window's "Apply" writes what its editors show; here they would show the records
    // just read, each passed through its editor.
    try {
        if (!wheelBase || !userEffect)
            throw KarvoError(CompanionText::tr("the wheel base sent no configuration to apply"));
        const TWheelBaseConfig wheelBaseShown = wheelBaseThroughEditors(*wheelBase, QLocale());
        const TUserEffectConfig userEffectShown = userEffectThroughEditors(*userEffect);
        channel_.SendWheelBaseConfig([&wheelBaseShown] { return wheelBaseShown; });
        channel_.SendUserEffectConfig([&userEffectShown] { return userEffectShown; });
    } catch (const std::exception& error) {
        recordFailure(CompanionText::tr("cannot apply the profile: %1").arg(errorText(error)));
        throw;
    }
}

void WheelSession::recordFailure(const QString& text) {
    if (failure_.isEmpty())
        failure_ = text;
    if (waitLoop_)
        waitLoop_->quit();
}

void WheelSession::setStatusText(const QString& text) {
    const QString message = withoutTime(text);
    if (message.endsWith(kSendFailedStatus))
        recordFailure(CompanionText::tr("a write to the wheel base failed: %1").arg(message));
    else if (message == kNotReadyStatus)
        recordFailure(CompanionText::tr("the wheel base is not ready"));
}

void WheelSession::appendLogLine(const QString& line) {
    if (logLines_)
        *logLines_ << line << Qt::endl;
}

void WheelSession::showAxes(const TAxesReport& axes) {
    if (statistics_)
        statistics_(QString::fromLatin1(kAxesName), statisticsJson(axes), windowFields(axes));
}

void WheelSession::showEncoderStats(const TEncoderStats& record) {
    if (encoderReports)
        encoderReports(record);
    if (statistics_)
        statistics_(QString::fromLatin1(kEncoderStatsName), statisticsJson(record),
                    windowFields(record));
}

void WheelSession::showPwmStats(const TPwmStats& record) {
    if (statistics_)
        statistics_(QString::fromLatin1(kPwmStatsName), statisticsJson(record),
                    windowFields(record));
}

void WheelSession::showCalculatedParams(const TCalculatedParams& record) {
    if (statistics_)
        statistics_(QString::fromLatin1(kCalculatedParamsName), statisticsJson(record),
                    windowFields(record));
}

void WheelSession::showFfbReport(const TFFBReport& record) {
    if (ffbReports)
        ffbReports(record);
    if (statistics_)
        statistics_(QString::fromLatin1(kFfbReportName), statisticsJson(record),
                    windowFields(record));
}

}  // namespace karvo
