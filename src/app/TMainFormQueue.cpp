// The window's device operations as transactions of its one queue: every button, menu entry,
// tray entry, game switch and bus call that talks to the wheel base asks here, and the queue
// runs them one at a time in the order asked.

#include "CommandPacket.h"
#include "DeviceTransfer.h"
#include "GamesController.h"
#include "KarvoError.h"
#include "TMainForm.h"

namespace karvo {

void TMainForm::connectQueue() {
    // Every request sent while a transaction runs is one of its answers to wait for.
    channel->setRequestSentHandler([this](quint8 requestId) { queue->await(requestId); });
    channel->setAcknowledgedHandler([this](quint8 requestId) {
        profiles->trackerStep(requestId);
        queue->answered(requestId);
    });
    queue->setAbandonedHandler([this](const QSet<quint8>& requestIds) {
        // A late answer to a request given up on is ignored, and a load given up on never
        // presses "Apply".
        for (const quint8 id : requestIds)
            channel->RequestQ.setValue(QString::number(id), QStringLiteral("0"));
        profiles->abandonLoad();
    });
    connect(link.get(), &DeviceLink::linkLost, this, [this] {
        queue->failAll(DeviceQueue::Result::Gone, QStringLiteral("the wheel base went away"));
    });
    connect(queue, &DeviceQueue::transactionEnded, this,
            [this](const QString& name, DeviceQueue::Result result, const QString& message,
                   const QString& owner) {
                if (result == DeviceQueue::Result::Done || result == DeviceQueue::Result::Failed)
                    return;  // done, or failed with its error already shown
                // A bus call that never got its turn has its answer; a flood of them would
                // bury the log.
                if (result == DeviceQueue::Result::Busy && !owner.isEmpty())
                    return;
                SetSysLog(QStringLiteral("%1 was not carried out: %2")
                              .arg(name, message.isEmpty() ? resultText(result) : message));
            });
}

void TMainForm::runTransaction(const QString& name, std::function<void()> start,
                               const TransactionOptions& options) {
    DeviceQueue::Transaction transaction;
    transaction.name = name;
    transaction.startBy = options.startBy;
    transaction.finished = options.finished;
    transaction.owner = options.owner;
    const bool showErrors = options.showErrors;
    transaction.start = [this, start = std::move(start), showErrors] {
        const DeviceQueue::OperationId id = queue->currentId();
        try {
            start();
        } catch (const std::exception& error) {
            const QString text = errorText(error);
            queue->finish(id, DeviceQueue::Result::Failed, text);
            if (showErrors)
                showErrorReport(text);
        }
    };
    queue->enqueue(std::move(transaction));
}

namespace {
QString profileName(int index) {
    return QStringLiteral("Profile %1").arg(index + 1);
}
}  // namespace

void TMainForm::requestLoad(int index, const TransactionOptions& options) {
    runTransaction(
        QStringLiteral("Load %1").arg(profileName(index)),
        [this, index] {
            setSelectedProfileIndex(index);
            profiles->btnLoadProfileClick();
        },
        options);
}

void TMainForm::requestSave(int index, const TransactionOptions& options) {
    runTransaction(
        QStringLiteral("Save %1").arg(profileName(index)),
        [this, index] {
            setSelectedProfileIndex(index);
            profiles->btnSaveProfileClick();
        },
        options);
}

bool TMainForm::deviceThere(const QString& nothingDone) {
    if (channel->hasDevice())
        return true;
    log->SetStatusAndSysLog(nothingDone + QStringLiteral(": no wheel base is connected."));
    return false;
}

void TMainForm::runWrite(const QString& name, const QString& nothingDone, const QString& doneText,
                         std::function<void()> write) {
    // Checked at its turn: the base may have gone while it waited. A write that throws has
    // shown its error and says nothing more.
    runTransaction(name, [this, nothingDone, doneText, write = std::move(write)] {
        if (!deviceThere(nothingDone))
            return;
        const int failuresBefore = channel->sendFailures();
        write();
        // A packet that could not be written has said so on the status line already.
        if (channel->sendFailures() == failuresBefore)
            log->SetStatusAndSysLog(doneText);
    });
}

void TMainForm::btnApplyClick() {
    const QString profile = QStringLiteral("Profile %1").arg(selectedProfileIndex() + 1);
    runWrite(QStringLiteral("Apply"), QStringLiteral("Nothing applied"),
             QStringLiteral("%1 applied to the wheel base.").arg(profile),
             [this] { pressApply(); });
}

void TMainForm::btnHardwareApplyClick() {
    runWrite(QStringLiteral("Apply hardware settings"), QStringLiteral("Nothing applied"),
             QStringLiteral("Hardware settings applied to the wheel base."), [this] {
                 channel->SendJoystickConfig([this] { return ui.hardwarePage->joystickConfig(); });
                 channel->SendMotorConfig([this] { return ui.hardwarePage->motorConfig(); });
             });
}

void TMainForm::btnHardwareSaveClick() {
    runTransaction(QStringLiteral("Save hardware settings"), [this] {
        if (deviceThere(QStringLiteral("Nothing saved")))
            profiles->btnHardwareSaveClick();
    });
}

void TMainForm::btnCalibrateClick() {
    const quint8 slot = channel->selectedSlot();
    runWrite(QStringLiteral("Calibrate"), QStringLiteral("Nothing calibrated"),
             QStringLiteral("Calibration started on the wheel base."),
             [this, slot] { channel->calibrate(slot); });
}

void TMainForm::btnCenterizeClick() {
    const quint8 slot = channel->selectedSlot();
    runWrite(QStringLiteral("Centre"), QStringLiteral("Nothing centred"),
             QStringLiteral("Centring started on the wheel base."),
             [this, slot] { channel->centre(slot); });
}

void TMainForm::sTabSheet2Show() {
    runTransaction(QStringLiteral("Read hardware settings"), [this] {
        channel->RequestJoystickConfig();
        channel->RequestMotorConfig();
    });
}

void TMainForm::deviceConnected(bool firstConnection) {
    runTransaction(QStringLiteral("Read firmware version"), [this] { channel->RequestFirmware(); });
    connectedOnce_ = true;
    if (firstConnection)
        profiles->startupLoad();
}

void TMainForm::pressLoad() {
    requestLoad(selectedProfileIndex());
}

void TMainForm::transferEnded(const files::DeviceTransfer& transfer, bool restore, bool completed) {
    // Every slot was read: the model knows what each stores now.
    if (completed) {
        for (int index = 0; index < WheelBaseModel::kProfileCount; ++index) {
            const files::ProfileSettings& stored =
                transfer.backup().profiles[static_cast<std::size_t>(index)];
            model->setSlot(index + 1, stored.wheelBase);
            model->setSlot(index + 1, stored.userEffect);
        }
    }
    // A backup ends by loading the selected slot again, which drops what was written to the
    // base but not saved: the base gets the records it ran before once more. After a restore
    // it runs the restored profile instead.
    if (!restore) {
        channel->resendLastWrites();
        return;
    }
    channel->forgetLastWrites();
    if (!completed)
        return;
    // The editors show the restored profile as a load would.
    showWheelBaseConfig(transfer.loadedProfile().wheelBase);
    showUserEffectConfig(transfer.loadedProfile().userEffect);
    showJoystickConfig(transfer.backup().hardware.joystick);
    showMotorConfig(transfer.backup().hardware.motor);
    const QSet<QString> dropped = takeDroppedDraft();
    if (!dropped.isEmpty())
        SetSysLog(QStringLiteral("The restored profile replaced unapplied changes: %1.")
                      .arg(draftNames(dropped)));
}

}  // namespace karvo
