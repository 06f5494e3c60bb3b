#include "FileCommands.h"

#include <QDateTime>
#include <QLocale>

#include "CommandContext.h"
#include "CommandPacket.h"
#include "ExitCode.h"
#include "ProfileFile.h"
#include "RecordJson.h"
#include "SlotReads.h"
#include "WheelSession.h"

namespace karvo {

namespace {

using files::FieldFaultError;

const QString kHardwareWord = QStringLiteral("hardware");
const QString kWheelBase = QString::fromLatin1(files::kWheelBaseKey);
const QString kUserEffect = QString::fromLatin1(files::kUserEffectKey);
const QString kMotor = QString::fromLatin1(files::kMotorKey);
const QString kJoystick = QString::fromLatin1(files::kJoystickKey);

// What show and set address: a profile slot (the named one or the active one) or the hardware.
struct Target {
    bool hardware = false;
    std::optional<int> named;
};

bool takeTarget(const CommandContext& context, QStringList& arguments, Target* target) {
    if (!context.takeProfileOption(arguments, &target->named))
        return false;
    const qsizetype word = arguments.indexOf(kHardwareWord);
    if (word < 0)
        return true;
    if (target->named) {
        context.usageError(QStringLiteral("--profile and hardware exclude each other"));
        return false;
    }
    arguments.removeAt(word);
    target->hardware = true;
    return true;
}

void printFields(const CommandContext& context, const QString& record, const QJsonObject& fields,
                 const QStringList& names) {
    for (const QString& name : names)
        context.out << record << '.' << name << '=' << valueText(fields.value(name)) << '\n';
}

// The records of one slot, as read or about to be written.
struct SlotRecords {
    TWheelBaseConfig wheelBase;
    TUserEffectConfig userEffect;
    TMotorConfig motor;
    TJoystickConfig joystick;
};

struct Assignment {
    QString record;
    QString field;
    QString value;
};

// Sets every assignment; throws FieldFaultError at the first bad one.
void assign(SlotRecords& records, const QList<Assignment>& assignments) {
    for (const Assignment& a : assignments) {
        if (a.record == kWheelBase)
            files::setFieldFromText(records.wheelBase, a.record, a.field, a.value);
        else if (a.record == kUserEffect)
            files::setFieldFromText(records.userEffect, a.record, a.field, a.value);
        else if (a.record == kMotor)
            files::setFieldFromText(records.motor, a.record, a.field, a.value);
        else
            files::setFieldFromText(records.joystick, a.record, a.field, a.value);
    }
}

bool parseAssignments(const CommandContext& context, const QStringList& arguments, bool hardware,
                      QList<Assignment>* assignments) {
    const QStringList profileRecords{kWheelBase, kUserEffect};
    const QStringList hardwareRecords{kMotor, kJoystick};
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        const qsizetype dot = argument.indexOf(u'.');
        if (equals < 0 || dot < 0 || dot > equals) {
            context.usageError(QStringLiteral("'%1' is not RECORD.FIELD=VALUE").arg(argument));
            return false;
        }
        Assignment a{argument.left(dot), argument.mid(dot + 1, equals - dot - 1),
                     argument.mid(equals + 1)};
        const QStringList& allowed = hardware ? hardwareRecords : profileRecords;
        if (!allowed.contains(a.record)) {
            if (hardwareRecords.contains(a.record))
                context.usageError(
                    QStringLiteral("%1 is a hardware record: use 'set hardware'").arg(a.record));
            else if (profileRecords.contains(a.record))
                context.usageError(
                    QStringLiteral("%1 is a profile record: leave out 'hardware'").arg(a.record));
            else
                context.usageError(QStringLiteral("unknown record '%1' (%2)")
                                       .arg(a.record, allowed.join(QStringLiteral(" or "))));
            return false;
        }
        assignments->append(a);
    }
    return true;
}

// Writes a profile's two records to its slot as "Apply" on the "Base" page sends them.
void writeProfile(WheelSession& session, const TWheelBaseConfig& wheelBase,
                  const TUserEffectConfig& userEffect) {
    session.channel().SendWheelBaseConfig([&wheelBase] { return wheelBase; });
    session.channel().SendUserEffectConfig([&userEffect] { return userEffect; });
}

}  // namespace

int runShowCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    Target target;
    if (!takeTarget(context, arguments, &target) || !context.noneLeft(arguments))
        return ExitCode::Usage;
    int code = ExitCode::Done;
    std::unique_ptr<WheelSession> session = context.openSession(false, &code);
    if (!session)
        return code;
    if (target.hardware) {
        if (!readHardware(context, *session, &code))
            return code;
        const QJsonObject motor = files::recordToJson(*session->motor);
        const QJsonObject joystick = files::recordToJson(*session->joystick);
        if (context.json) {
            context.printJson({{"slot", kHardwareSlot}, {kMotor, motor}, {kJoystick, joystick}});
        } else {
            printFields(context, kMotor, motor, files::motorFieldNames());
            printFields(context, kJoystick, joystick, files::joystickFieldNames());
            context.out.flush();
        }
        return ExitCode::Done;
    }
    const std::optional<int> index = context.profileIndex(target.named, *session);
    if (!index)
        return ExitCode::Usage;
    if (!readProfileSlot(context, *session, *index, &code))
        return code;
    const QJsonObject wheelBase = files::recordToJson(*session->wheelBase);
    const QJsonObject userEffect = files::recordToJson(*session->userEffect);
    if (context.json) {
        context.printJson({{"profile", *index + 1},
                           {"slot", profileSlot(*index)},
                           {kWheelBase, wheelBase},
                           {kUserEffect, userEffect}});
    } else {
        printFields(context, kWheelBase, wheelBase, files::wheelBaseFieldNames());
        printFields(context, kUserEffect, userEffect, files::userEffectFieldNames());
        context.out.flush();
    }
    return ExitCode::Done;
}

int runSetCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    Target target;
    if (!takeTarget(context, arguments, &target))
        return ExitCode::Usage;
    const bool save = CommandContext::takeFlag(arguments, QStringLiteral("--save"));
    if (arguments.isEmpty())
        return context.usageError(QStringLiteral("set needs at least one RECORD.FIELD=VALUE"));
    QList<Assignment> assignments;
    if (!parseAssignments(context, arguments, target.hardware, &assignments))
        return ExitCode::Usage;
    // Every value is checked before the device is touched, as an import checks a file.
    try {
        SlotRecords scratch;
        assign(scratch, assignments);
    } catch (const FieldFaultError& error) {
        return context.usageError(error.fault().text());
    }

    int code = ExitCode::Done;
    std::unique_ptr<WheelSession> session = context.openSession(false, &code);
    if (!session)
        return code;
    // The hardware writes carry the selected profile's slot, as the window's do.
    const std::optional<int> index = context.profileIndex(target.named, *session);
    if (!index)
        return ExitCode::Usage;
    SlotRecords records;
    if (target.hardware) {
        if (!readHardware(context, *session, &code))
            return code;
        records.motor = *session->motor;
        records.joystick = *session->joystick;
    } else {
        if (!readProfileSlot(context, *session, *index, &code))
            return code;
        records.wheelBase = *session->wheelBase;
        records.userEffect = *session->userEffect;
    }
    session->setProfileIndex(*index);
    try {
        assign(records, assignments);
    } catch (const FieldFaultError& error) {
        return context.usageError(error.fault().text());
    }
    // The records go out whole: a field the base holds outside its range (a slot never written)
    // is refused as a value given here would be.
    const std::optional<RangeFault> held =
        target.hardware
            ? files::firstRangeFault(files::HardwareSettings{records.motor, records.joystick})
            : files::firstRangeFault(files::ProfileSettings{records.wheelBase, records.userEffect});
    if (held)
        return context.usageError(
            QStringLiteral("the wheel base holds %1; set that field as well").arg(held->text()));
    if (target.hardware) {
        // "Apply" on the "Hardware" page: joystick, then motor.
        session->channel().SendJoystickConfig([&records] { return records.joystick; });
        session->channel().SendMotorConfig([&records] { return records.motor; });
    } else {
        writeProfile(*session, records.wheelBase, records.userEffect);
    }
    if (!session->failure().isEmpty())
        return context.fail(ExitCode::DeviceFailed, session->failure());
    const quint8 slot = target.hardware ? kHardwareSlot : profileSlot(*index);
    if (save && !saveSlot(context, *session, slot, &code))
        return code;

    if (context.json) {
        QJsonObject result{{"slot", slot}, {"saved", save}};
        if (target.hardware) {
            result.insert(kMotor, files::recordToJson(records.motor));
            result.insert(kJoystick, files::recordToJson(records.joystick));
        } else {
            result.insert("profile", *index + 1);
            result.insert(kWheelBase, files::recordToJson(records.wheelBase));
            result.insert(kUserEffect, files::recordToJson(records.userEffect));
        }
        context.printJson(result);
    } else {
        const QString where = target.hardware ? QStringLiteral("Hardware settings")
                                              : QStringLiteral("Profile %1").arg(*index + 1);
        context.out << where << " (slot " << slot << ") written"
                    << (save ? " and saved." : "; not saved (add --save to keep it).") << Qt::endl;
    }
    return ExitCode::Done;
}

int runExportCommand(const CommandContext& context) {
    const QStringList& arguments = context.arguments;
    if (arguments.size() != 2)
        return context.usageError(QStringLiteral("export needs a profile number and a file"));
    const std::optional<int> index = parseProfileNumber(arguments.at(0));
    if (!index)
        return context.usageError(
            QStringLiteral("export: '%1' is not a profile number (1 to 5)").arg(arguments.at(0)));
    const QString path = arguments.at(1);

    int code = ExitCode::Done;
    std::unique_ptr<WheelSession> session = context.openSession(false, &code);
    if (!session)
        return code;
    if (!readFirmware(context, *session, &code))
        return code;
    if (!readProfileSlot(context, *session, *index, &code))
        return code;
    files::ProfileDocument document;
    document.name = QStringLiteral("Profile %1").arg(*index + 1);
    document.created = QDateTime::currentDateTimeUtc();
    document.firmware = session->firmwareVersion;
    document.program = files::programText();
    document.settings = {*session->wheelBase, *session->userEffect};
    try {
        files::writeProfileFile(path, document);
    } catch (const KarvoError& error) {
        return context.fail(ExitCode::DeviceFailed, error.message());
    }
    if (context.json)
        context.printJson({{"profile", *index + 1}, {"file", path}});
    else
        context.out << document.name << " written to " << path << '.' << Qt::endl;
    return ExitCode::Done;
}

int runImportCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    const bool save = CommandContext::takeFlag(arguments, QStringLiteral("--save"));
    if (arguments.size() != 2)
        return context.usageError(QStringLiteral("import needs a file and a profile number"));
    const QString path = arguments.at(0);
    const std::optional<int> index = parseProfileNumber(arguments.at(1));
    if (!index)
        return context.usageError(
            QStringLiteral("import: '%1' is not a profile number (1 to 5)").arg(arguments.at(1)));
    // The whole file is checked before anything is sent.
    files::ProfileDocument document;
    try {
        document = files::readProfileFile(path);
    } catch (const KarvoError& error) {
        return context.usageError(error.message());
    }

    int code = ExitCode::Done;
    std::unique_ptr<WheelSession> session = context.openSession(false, &code);
    if (!session)
        return code;
    session->setProfileIndex(*index);
    writeProfile(*session, document.settings.wheelBase, document.settings.userEffect);
    if (!session->failure().isEmpty())
        return context.fail(ExitCode::DeviceFailed, session->failure());
    const quint8 slot = profileSlot(*index);
    if (save && !saveSlot(context, *session, slot, &code))
        return code;
    if (context.json) {
        context.printJson(
            {{"profile", *index + 1}, {"slot", slot}, {"file", path}, {"saved", save}});
    } else {
        context.out << path << " written to Profile " << *index + 1 << " (slot " << slot << ")"
                    << (save ? " and saved." : "; not saved (add --save to keep it).") << Qt::endl;
    }
    return ExitCode::Done;
}

}  // namespace karvo
