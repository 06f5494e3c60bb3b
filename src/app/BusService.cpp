#include "BusService.h"

#include <QComboBox>
#include <QDBusConnectionInterface>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include "BasePage.h"
#include "CommandPacket.h"
#include "DeviceTransfer.h"
#include "GamesController.h"
#include "HidDevice.h"
#include "KarvoError.h"
#include "ProfileFile.h"
#include "RecordJson.h"
#include "TMainForm.h"
#include "WheelConfigAdaptor.h"

namespace karvo {

using bus::BusError;

namespace {
constexpr uint kDefaultTimeoutMs = bus::kDefaultTimeoutMs;
constexpr int kAnswerTimeoutMs = bus::kAnswerTimeoutMs;

BusError busError(DeviceQueue::Result result) {
    switch (result) {
        case DeviceQueue::Result::Busy:
            return BusError::Busy;
        case DeviceQueue::Result::TimedOut:
            return BusError::TimedOut;
        case DeviceQueue::Result::Closing:
            return BusError::Closing;
        default:
            return BusError::Failed;
    }
}

QString profileText(int profile) {
    return profile == 0 ? QStringLiteral("the hardware settings")
                        : QStringLiteral("Profile %1").arg(profile);
}

// "karvo-wheel (pid 1234)": the name of the caller's executable.
QString callerText(const QDBusConnection& connection, const QString& sender) {
    const QDBusReply<uint> pid = connection.interface()->servicePid(sender);
    if (!pid.isValid())
        return sender;
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid.value())).symLinkTarget();
    const QString name =
        exe.isEmpty() ? QStringLiteral("unknown program") : QFileInfo(exe).fileName();
    return QStringLiteral("%1 (pid %2)").arg(name).arg(pid.value());
}
}  // namespace

// One bus call answered later.
class BusService::Call {
public:
    QDBusConnection connection{QString()};
    QDBusMessage message;
    bool answered = false;

    void reply(const QVariantList& arguments = {}) {
        if (answered)
            return;
        answered = true;
        QDBusMessage answer = message.createReply(arguments);
        connection.send(answer);
    }
    void fail(BusError error, const QString& text) {
        if (answered)
            return;
        answered = true;
        connection.send(message.createErrorReply(bus::errorName(error), text));
    }
};

// Reads records within a running transaction: the answers are taken through the report
// handler's capture, so the editors keep what they show, and each is awaited for at most the
// answer time-out.
class RecordReads : public QObject {
public:
    struct Records {
        TWheelBaseConfig wheelBase;
        TUserEffectConfig userEffect;
        TMotorConfig motor;
        TJoystickConfig joystick;
        std::optional<TProfileCommandAnswer> profileAnswer;
    };
    using Done = std::function<void(bool ok, const Records& records)>;

    RecordReads(TMainForm& window, QSet<quint8> ids, Done done)
        : window_(window), ids_(std::move(ids)), done_(std::move(done)) {
        timer_.setSingleShot(true);
        connect(&timer_, &QTimer::timeout, this, [this] { end(false); });
        window_.reports->setCapture([this](quint8 type, quint8 requestId, ByteView payload) {
            if (!ids_.contains(requestId))
                return false;
            switch (type) {
                case RecordType::WheelBaseConfig:
                    records_.wheelBase = decodeWheelBaseConfig(payload);
                    break;
                case RecordType::UserEffectConfig:
                    records_.userEffect = decodeUserEffectConfig(payload);
                    break;
                case RecordType::MotorConfig:
                    records_.motor = decodeMotorConfig(payload);
                    break;
                case RecordType::JoystickConfig:
                    records_.joystick = decodeJoystickConfig(payload);
                    break;
                case RecordType::ProfileCommandAnswer:
                    records_.profileAnswer = decodeProfileCommandAnswer(payload);
                    break;
                default:
                    break;
            }
            ids_.remove(requestId);
            timer_.start(kAnswerTimeoutMs);
            // The acknowledgement goes out after the capture: go on from the event loop.
            if (ids_.isEmpty())
                QTimer::singleShot(0, this, [this] { end(true); });
            return true;
        });
        timer_.start(kAnswerTimeoutMs);
    }
    ~RecordReads() override {
        if (!ended_)
            window_.reports->setCapture({});
    }

private:
    void end(bool ok) {
        if (ended_)
            return;
        ended_ = true;
        timer_.stop();
        window_.reports->setCapture({});
        Done done = std::move(done_);
        const Records records = records_;
        deleteLater();
        done(ok, records);
    }

    TMainForm& window_;
    QSet<quint8> ids_;
    Done done_;
    Records records_;
    QTimer timer_;
    bool ended_ = false;
};

BusService::BusService(TMainForm& window, bool simulated)
    : QObject(&window), window_(window), simulated_(simulated) {
    new WheelConfigAdaptor(this);
    lastActive_ = ActiveProfile();
    connect(window_.ui.basePage->cProfiles, &QComboBox::currentIndexChanged, this, [this] {
        const int active = ActiveProfile();
        if (active == lastActive_)
            return;
        lastActive_ = active;
        emit ActiveProfileChanged(active);
    });
    connect(window_.link.get(), &DeviceLink::readyChanged, this, [this](bool ready) {
        HidDevice* device = window_.link->CurrentDevice;
        emit LinkChanged(ready && device, device ? device->path() : QString());
    });
}

BusService::~BusService() {
    // Calls still waiting are answered now: the window closes.
    window_.queue->failAll(DeviceQueue::Result::Closing,
                           QStringLiteral("the window is closing; nothing was done"));
}

bool BusService::registerOn(QDBusConnection connection, QString* error) {
    if (!connection.registerObject(QLatin1String(bus::kObjectPath), this)) {
        *error = connection.lastError().message();
        return false;
    }
    if (!connection.registerService(bus::serviceName(simulated_))) {
        *error = connection.lastError().message();
        connection.unregisterObject(QLatin1String(bus::kObjectPath));
        return false;
    }
    return true;
}

int BusService::ActiveProfile() const {
    const int index = window_.selectedProfileIndex();
    return index >= 0 ? index + 1 : 0;
}

std::shared_ptr<BusService::Call> BusService::delay(const QString& what, bool logCaller) {
    auto call = std::make_shared<Call>();
    call->connection = connection();
    call->message = message();
    setDelayedReply(true);
    if (logCaller) {
        window_.SetSysLog(QStringLiteral("Bus request: %1 from %2")
                              .arg(what, callerText(connection(), message().service())));
    }
    return call;
}

bool BusService::checkProfile(int profile, bool hardwareAllowed,
                              const std::shared_ptr<Call>& call) {
    if ((profile >= 1 && profile <= 5) || (hardwareAllowed && profile == 0))
        return true;
    call->fail(
        BusError::InvalidArgument,
        QStringLiteral("no profile %1 (1 to 5%2)")
            .arg(profile)
            .arg(hardwareAllowed ? QStringLiteral(", or 0 for the hardware settings") : QString()));
    return false;
}

void BusService::queue(const QString& name, const std::shared_ptr<Call>& call, uint timeoutMs,
                       std::function<void()> start, std::function<void()> done) {
    TransactionOptions options;
    options.showErrors = false;
    options.startBy =
        QDeadlineTimer(static_cast<qint64>(timeoutMs ? timeoutMs : kDefaultTimeoutMs));
    options.finished = [this, call, done = std::move(done)](DeviceQueue::Result result,
                                                            const QString& message) {
        window_.reports->setCapture({});
        if (result == DeviceQueue::Result::Done && done)
            done();
        if (result == DeviceQueue::Result::Done)
            call->reply();  // answers nothing if it has been answered already
        else
            call->fail(busError(result), message.isEmpty() ? resultText(result) : message);
    };
    TMainForm& window = window_;
    window_.runTransaction(
        name,
        [&window, call, start = std::move(start)] {
            // The base must be there when the transaction's turn comes.
            HidDevice* device = window.link->CurrentDevice;
            if (!device && !window.link->heldBy().isEmpty()) {
                call->fail(
                    BusError::InUse,
                    QStringLiteral("the wheel base is in use by %1").arg(window.link->heldBy()));
                window.queue->finish(DeviceQueue::Result::Failed);
                return;
            }
            if (!device || !window.link->Ready) {
                call->fail(BusError::NoDevice, QStringLiteral("no wheel base found (no HID device "
                                                              "with vendor ID 0x9999)"));
                window.queue->finish(DeviceQueue::Result::Failed);
                return;
            }
            if (!device->readWriteAccess()) {
                call->fail(
                    BusError::NotAccessible,
                    QStringLiteral("the wheel base %1 (%2) cannot be opened for reading and "
                                   "writing; install the udev rule 70-karvo-wheel.rules into "
                                   "/etc/udev/rules.d and plug it in again")
                        .arg(device->productName(), device->path()));
                window.queue->finish(DeviceQueue::Result::Failed);
                return;
            }
            start();
        },
        options);
}

void BusService::Show() {
    QMetaObject::invokeMethod(
        &window_, [this] { window_.showFromBus(); }, Qt::QueuedConnection);
}

QVariantMap BusService::Status() {
    HidDevice* device = window_.link->CurrentDevice;
    static const QRegularExpression version(QStringLiteral("^\\d{1,3}(\\.\\d{1,3}){3}$"));
    const QString firmware = window_.ui.statusBar->panelText(5);
    return {
        {QLatin1String(bus::kStatusFound), device != nullptr},
        {QLatin1String(bus::kStatusAccessible), device != nullptr && device->readWriteAccess()},
        {QLatin1String(bus::kStatusHeldBy), window_.link->heldBy()},
        {QLatin1String(bus::kStatusConnected), window_.link->isUp()},
        {QLatin1String(bus::kStatusNode), device ? device->path() : QString()},
        {QLatin1String(bus::kStatusProduct), device ? device->productName() : QString()},
        {QLatin1String(bus::kStatusFirmware),
         version.match(firmware).hasMatch() ? firmware : QString()},
        {QLatin1String(bus::kStatusActiveProfile), ActiveProfile()},
        {QLatin1String(bus::kStatusSimulated), simulated_},
    };
}

namespace {
// Watches a transaction's answer to its load or save for a refusal, without taking it.
std::shared_ptr<std::optional<TProfileCommandAnswer>> watchProfileAnswer(TMainForm& window) {
    auto answer = std::make_shared<std::optional<TProfileCommandAnswer>>();
    window.reports->setCapture([answer](quint8 type, quint8 id, ByteView payload) {
        if (id == RequestId::Profile && type == RecordType::ProfileCommandAnswer)
            *answer = decodeProfileCommandAnswer(payload);
        return false;
    });
    return answer;
}

bool refused(const std::optional<TProfileCommandAnswer>& answer) {
    return answer && answer->status != 0;
}
}  // namespace

void BusService::LoadProfile(int profile, uint timeoutMs) {
    profileCommand(profile, timeoutMs, false);
}

void BusService::SaveProfile(int profile, uint timeoutMs) {
    profileCommand(profile, timeoutMs, true);
}

void BusService::profileCommand(int profile, uint timeoutMs, bool save) {
    auto call = delay(QStringLiteral("%1(%2)")
                          .arg(save ? QStringLiteral("SaveProfile") : QStringLiteral("LoadProfile"))
                          .arg(profile),
                      true);
    if (!checkProfile(profile, false, call))
        return;
    auto answer = std::make_shared<std::shared_ptr<std::optional<TProfileCommandAnswer>>>();
    queue(
        QStringLiteral("%1 Profile %2")
            .arg(save ? QStringLiteral("Save") : QStringLiteral("Load"))
            .arg(profile),
        call, timeoutMs,
        [this, profile, answer, save] {
            // Chosen by hand: the game switcher leaves it until the game running now ends.
            if (window_.games)
                window_.games->watcher().profileChosenByUser(profile);
            *answer = watchProfileAnswer(window_);
            window_.setSelectedProfileIndex(profile - 1);
            if (save)
                window_.profiles->btnSaveProfileClick();
            else
                window_.profiles->btnLoadProfileClick();
        },
        [call, answer, profile, save] {
            if (!*answer || !refused(**answer))
                return;
            const quint8 slot = profileSlot(profile - 1);
            call->fail(BusError::Refused,
                       save ? QStringLiteral("the wheel base refused to save slot %1").arg(slot)
                            : QStringLiteral("the wheel base refused to load Profile %1 (slot %2)")
                                  .arg(profile)
                                  .arg(slot));
        });
}

void BusService::Calibrate(int profile, uint timeoutMs) {
    auto call = delay(QStringLiteral("Calibrate(%1)").arg(profile), true);
    if (!checkProfile(profile, false, call))
        return;
    queue(QStringLiteral("Calibrate"), call, timeoutMs,
          [this, profile] { window_.channel->calibrate(profileSlot(profile - 1)); });
}

void BusService::Center(int profile, uint timeoutMs) {
    auto call = delay(QStringLiteral("Center(%1)").arg(profile), true);
    if (!checkProfile(profile, false, call))
        return;
    queue(QStringLiteral("Centre"), call, timeoutMs,
          [this, profile] { window_.channel->centre(profileSlot(profile - 1)); });
}

namespace {
QSet<quint8> readIds(int profile) {
    return profile == 0 ? QSet<quint8>{RequestId::Joystick, RequestId::Motor}
                        : QSet<quint8>{RequestId::WheelBase, RequestId::UserEffect};
}

void sendReads(TMainForm& window, int profile) {
    if (profile == 0) {
        window.channel->RequestJoystickConfig();
        window.channel->RequestMotorConfig();
        return;
    }
    const quint8 slot = profileSlot(profile - 1);
    window.channel->Recv(slot, RecordType::WheelBaseConfig, 0, RequestId::WheelBase,
                         QStringLiteral("LoadWheelBase"));
    window.channel->Recv(slot, RecordType::UserEffectConfig, 3, RequestId::UserEffect,
                         QStringLiteral("LoadUserEffect"));
}

QJsonObject recordsJson(int profile, const RecordReads::Records& records) {
    if (profile == 0)
        return {{QLatin1String(files::kMotorKey), files::recordToJson(records.motor)},
                {QLatin1String(files::kJoystickKey), files::recordToJson(records.joystick)}};
    return {{QLatin1String(files::kWheelBaseKey), files::recordToJson(records.wheelBase)},
            {QLatin1String(files::kUserEffectKey), files::recordToJson(records.userEffect)}};
}

QString jsonText(const QJsonObject& object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// The records with the named fields of `changes` in place of the read ones, checked whole as a
// profile file's records are. Throws FieldFaultError naming the field.
RecordReads::Records merged(int profile, const RecordReads::Records& read,
                            const QJsonObject& changes) {
    const QStringList allowed = profile == 0 ? QStringList{QLatin1String(files::kMotorKey),
                                                           QLatin1String(files::kJoystickKey)}
                                             : QStringList{QLatin1String(files::kWheelBaseKey),
                                                           QLatin1String(files::kUserEffectKey)};
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        if (!allowed.contains(it.key()))
            throw files::FieldFaultError(
                {it.key(), QStringLiteral("not a record of %1 (%2)")
                               .arg(profileText(profile), allowed.join(QStringLiteral(" or ")))});
        if (!it.value().isObject())
            throw files::FieldFaultError({it.key(), QStringLiteral("not a record object")});
    }
    const QJsonObject current = recordsJson(profile, read);
    RecordReads::Records result = read;
    const auto overlay = [&](const char* key) {
        QJsonObject record = current.value(QLatin1String(key)).toObject();
        const QJsonObject change = changes.value(QLatin1String(key)).toObject();
        for (auto it = change.begin(); it != change.end(); ++it) {
            if (!record.contains(it.key()))
                throw files::FieldFaultError({QLatin1String(key) + QLatin1Char('.') + it.key(),
                                              QStringLiteral("unknown field")});
            record.insert(it.key(), it.value());
        }
        return record;
    };
    if (profile == 0) {
        result.motor =
            files::motorFromJson(overlay(files::kMotorKey), QLatin1String(files::kMotorKey));
        result.joystick = files::joystickFromJson(overlay(files::kJoystickKey),
                                                  QLatin1String(files::kJoystickKey));
    } else {
        result.wheelBase = files::wheelBaseFromJson(overlay(files::kWheelBaseKey),
                                                    QLatin1String(files::kWheelBaseKey));
        result.userEffect = files::userEffectFromJson(overlay(files::kUserEffectKey),
                                                      QLatin1String(files::kUserEffectKey));
    }
    return result;
}
}  // namespace

QString BusService::ReadRecords(int profile, uint timeoutMs) {
    auto call = delay(QStringLiteral("ReadRecords(%1)").arg(profile), false);
    if (!checkProfile(profile, true, call))
        return {};
    queue(QStringLiteral("Read %1").arg(profileText(profile)), call, timeoutMs,
          [this, profile, call] {
              window_.queue->hold();
              new RecordReads(window_, readIds(profile),
                              [this, profile, call](bool ok, const RecordReads::Records& records) {
                                  if (ok)
                                      call->reply({jsonText(recordsJson(profile, records))});
                                  window_.queue->finish(ok ? DeviceQueue::Result::Done
                                                           : DeviceQueue::Result::TimedOut,
                                                        QStringLiteral("the wheel base did not "
                                                                       "answer in time"));
                              });
              sendReads(window_, profile);
          });
    return {};
}

namespace {
void writeRecordsToBase(TMainForm& window_, int profile, const RecordReads::Records& records) {
    // As the pages' "Apply" sends them; the hardware writes carry the selected profile's slot.
    // The window's editors show what the base now holds when it is the slot they edit.
    if (profile == 0) {
        window_.channel->SendJoystickConfig([&records] { return records.joystick; });
        window_.channel->SendMotorConfig([&records] { return records.motor; });
        window_.showJoystickConfig(records.joystick);
        window_.showMotorConfig(records.motor);
        return;
    }
    const quint8 slot = profileSlot(profile - 1);
    window_.channel->writeWheelBaseConfig(slot, records.wheelBase);
    window_.channel->writeUserEffectConfig(slot, records.userEffect);
    if (profile - 1 == window_.selectedProfileIndex()) {
        window_.showWheelBaseConfig(records.wheelBase);
        window_.showUserEffectConfig(records.userEffect);
    }
}

}  // namespace

QString BusService::WriteRecords(int profile, const QString& records, bool save, uint timeoutMs) {
    auto call = delay(QStringLiteral("WriteRecords(%1%2)")
                          .arg(profile)
                          .arg(save ? QStringLiteral(", save") : QString()),
                      true);
    if (!checkProfile(profile, true, call))
        return {};
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(records.toUtf8(), &parseError);
    if (!document.isObject()) {
        call->fail(BusError::InvalidArgument,
                   parseError.error != QJsonParseError::NoError
                       ? QStringLiteral("the records are not JSON: %1 at offset %2")
                             .arg(parseError.errorString())
                             .arg(parseError.offset)
                       : QStringLiteral("the records are not a JSON object"));
        return {};
    }
    const QJsonObject changes = document.object();
    queue(QStringLiteral("Write %1").arg(profileText(profile)), call, timeoutMs,
          [this, profile, call, changes, save] {
              window_.queue->hold();
              auto finishWith = [this](DeviceQueue::Result result, const QString& message) {
                  window_.queue->finish(result, message);
              };
              new RecordReads(
                  window_, readIds(profile),
                  [this, profile, call, changes, save, finishWith](
                      bool ok, const RecordReads::Records& read) {
                      if (!ok) {
                          finishWith(DeviceQueue::Result::TimedOut,
                                     QStringLiteral("the wheel base did not answer in time"));
                          return;
                      }
                      RecordReads::Records written;
                      try {
                          written = merged(profile, read, changes);
                      } catch (const files::FieldFaultError& error) {
                          call->fail(BusError::InvalidArgument, error.fault().text());
                          finishWith(DeviceQueue::Result::Failed, error.fault().text());
                          return;
                      }
                      writeRecordsToBase(window_, profile, written);
                      const QString text = jsonText(recordsJson(profile, written));
                      if (!save) {
                          call->reply({text});
                          finishWith(DeviceQueue::Result::Done, QString());
                          return;
                      }
                      const quint8 slot = profile == 0 ? kHardwareSlot : profileSlot(profile - 1);
                      new RecordReads(window_, {RequestId::Profile},
                                      [call, text, slot, finishWith](
                                          bool saved, const RecordReads::Records& answer) {
                                          if (!saved) {
                                              finishWith(DeviceQueue::Result::TimedOut,
                                                         QStringLiteral("the wheel base did not "
                                                                        "answer the save in time"));
                                              return;
                                          }
                                          if (refused(answer.profileAnswer))
                                              call->fail(BusError::Refused,
                                                         QStringLiteral("the wheel base refused "
                                                                        "to save slot %1")
                                                             .arg(slot));
                                          else
                                              call->reply({text});
                                          finishWith(DeviceQueue::Result::Done, QString());
                                      });
                      window_.channel->Save(slot);
                  });
              sendReads(window_, profile);
          });
    return {};
}

void BusService::runTransfer(const std::shared_ptr<Call>& call, bool restore,
                             const std::function<void(files::DeviceTransfer&)>& start,
                             const std::function<void(files::DeviceTransfer&)>& completed) {
    using Outcome = files::DeviceTransfer::Outcome;
    window_.queue->hold();
    window_.profiles->abandonLoad();
    auto* transfer =
        new files::DeviceTransfer(*window_.channel, *window_.reports, *window_.link, this);
    connect(transfer, &files::DeviceTransfer::finished, this,
            [this, call, transfer, restore, completed](Outcome outcome, const QString& message) {
                transfer->deleteLater();
                window_.transferEnded(*transfer, restore, outcome == Outcome::Completed);
                window_.SetSysLog(message);
                if (outcome == Outcome::Completed) {
                    if (completed)
                        completed(*transfer);
                    window_.queue->finish(DeviceQueue::Result::Done);
                    return;
                }
                call->fail(outcome == Outcome::TimedOut        ? BusError::TimedOut
                           : outcome == Outcome::DeviceRefused ? BusError::Refused
                                                               : BusError::Failed,
                           message);
                window_.queue->finish(DeviceQueue::Result::Failed, message);
            });
    start(*transfer);
}

QString BusService::Backup(uint timeoutMs) {
    auto call = delay(QStringLiteral("Backup"), true);
    queue(QStringLiteral("Back Up Device"), call, timeoutMs, [this, call] {
        runTransfer(
            call, false, [](files::DeviceTransfer& transfer) { transfer.startBackup(QString()); },
            [call](files::DeviceTransfer& transfer) {
                call->reply({QString::fromUtf8(transfer.backupJson())});
            });
    });
    return {};
}

void BusService::Restore(const QString& backup, uint timeoutMs) {
    auto call = delay(QStringLiteral("Restore"), true);
    files::BackupDocument document;
    try {
        document = files::parseBackup(backup.toUtf8(), QStringLiteral("the backup"));
    } catch (const std::exception& error) {
        call->fail(BusError::InvalidArgument, errorText(error));
        return;
    }
    queue(QStringLiteral("Restore Device"), call, timeoutMs, [this, call, document] {
        runTransfer(
            call, true,
            [document](files::DeviceTransfer& transfer) { transfer.startRestore(document); }, {});
    });
}

}  // namespace karvo
