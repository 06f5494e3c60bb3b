/*
 * Implements the show, set, export and import commands on the wheel base's records. Each command
 * works on its own copy of the context's arguments and checks every option and value before it
 * opens the device with context.openAccess. It then reads or writes through WheelAccess and prints
 * either one JSON document or text lines. show and set address a profile slot (the one named with
 * --profile, else the active one) or, with the word hardware, the motor and joystick records.
 * export and import move a whole profile between a slot and a profile file. Argument problems
 * return ExitCode::Usage, and any device code other than Done is passed back unchanged.
 */
#include "FileCommands.h"

#include <QDateTime>
#include <QLocale>

#include "CommandContext.h"
#include "CommandPacket.h"
#include "ExitCode.h"
#include "ProfileFile.h"
#include "RecordJson.h"
#include "WheelAccess.h"
#include "WindowFieldText.h"

namespace karvo {

namespace {

using files::FieldFaultError;

// A bare word rather than an option; takeTarget finds it at any position among the arguments.
const QString kHardwareWord = QStringLiteral("hardware");
// These record names are the RECORD part of RECORD.FIELD=VALUE, the prefix of each printed line
// and the keys of the JSON output, so all of these uses stay in step.
const QString kWheelBase = QString::fromLatin1(files::kWheelBaseKey);
const QString kUserEffect = QString::fromLatin1(files::kUserEffectKey);
const QString kMotor = QString::fromLatin1(files::kMotorKey);
const QString kJoystick = QString::fromLatin1(files::kJoystickKey);

// What show and set address: a profile slot (the named one or the active one) or the hardware.
struct Target {
    // Set when the word hardware was given; named is then always empty, because takeTarget refuses
    // both together.
    bool hardware = false;
    // Empty means no --profile was given; profileIndex then resolves it to the active profile.
    std::optional<int> named;
};

// --profile is taken before the word is looked for, so the clash check sees it. Only the first
// hardware word is removed, and a second one stays among the arguments. Returns false only after
// usageError has already reported the problem.
bool takeTarget(const CommandContext& context, QStringList& arguments, Target* target) {
    if (!context.takeProfileOption(arguments, &target->named))
        return false;
    const qsizetype word = arguments.indexOf(kHardwareWord);
    if (word < 0)
        return true;
    if (target->named) {
        context.usageError(CompanionText::tr("--profile and hardware exclude each other"));
        return false;
    }
    arguments.removeAt(word);
    target->hardware = true;
    return true;
}

// RECORD.FIELD=VALUE lines: with --raw the wire values, else the window's numbers and units.
template <typename Record>
void printFields(const CommandContext& context, const QString& record, const Record& values,
                 bool raw) {
    // With --raw each shown field is looked up in the record's JSON form by its shown name, so a
    // field missing from that JSON prints valueText of an undefined value.
    const QJsonObject wire = files::recordToJson(values);
    for (const ShownField& field : windowFields(values)) {
        context.out << record << '.' << field.name << '='
                    << (raw ? valueText(wire.value(field.name)) : field.text) << '\n';
    }
}

// The records of one slot, as read or about to be written.
struct SlotRecords {
    TWheelBaseConfig wheelBase;
    TUserEffectConfig userEffect;
    TMotorConfig motor;
    TJoystickConfig joystick;
};

// One argument split at its first dot and first equals sign. runSetCommand later replaces value
// with wire text unless --raw was given.
struct Assignment {
    QString record;
    QString field;
    QString value;
};

// Sets every assignment; throws FieldFaultError at the first bad one.
void assign(SlotRecords& records, const QList<Assignment>& assignments) {
    // parseAssignments has already limited record to the four known names, so the final else
    // branch is reached only by the joystick record.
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

// Stops at the first bad argument and returns false; assignments that were appended before it stay
// in the list. The record must belong to the chosen target (wheel base and user effect for a
// profile, motor and joystick for hardware). A record of the other kind gets a message pointing to
// the right form. An empty field or value is not refused here; assign decides on those.
bool parseAssignments(const CommandContext& context, const QStringList& arguments, bool hardware,
                      QList<Assignment>* assignments) {
    const QStringList profileRecords{kWheelBase, kUserEffect};
    const QStringList hardwareRecords{kMotor, kJoystick};
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.indexOf(u'=');
        const qsizetype dot = argument.indexOf(u'.');
        // The dot must come before the equals sign, so 'a=b.c' is refused, while a dot inside the
        // value, as in 'r.f=1.5', is allowed.
        if (equals < 0 || dot < 0 || dot > equals) {
            context.usageError(CompanionText::tr("'%1' is not RECORD.FIELD=VALUE").arg(argument));
            return false;
        }
        // Worked example: for 'ab.cd=5', dot is 2 and equals is 5, so record='ab', field=mid(3,
        // 2)='cd' and value=mid(6)='5'.
        Assignment a{argument.left(dot), argument.mid(dot + 1, equals - dot - 1),
                     argument.mid(equals + 1)};
        const QStringList& allowed = hardware ? hardwareRecords : profileRecords;
        if (!allowed.contains(a.record)) {
            if (hardwareRecords.contains(a.record))
                context.usageError(
                    CompanionText::tr("%1 is a hardware record: use 'set hardware'").arg(a.record));
            else if (profileRecords.contains(a.record))
                context.usageError(CompanionText::tr("%1 is a profile record: leave out 'hardware'")
                                       .arg(a.record));
            else
                context.usageError(CompanionText::tr("unknown record '%1' (%2)")
                                       .arg(a.record, allowed.join(QStringLiteral(" or "))));
            return false;
        }
        assignments->append(a);
    }
    return true;
}

}  // namespace

// Options are taken first, and any argument left over is a usage error, all before the device is
// opened. --raw only changes the text lines; the JSON output is always the wire form from
// recordToJson.
int runShowCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    Target target;
    const bool raw = CommandContext::takeFlag(arguments, QStringLiteral("--raw"));
    if (!takeTarget(context, arguments, &target) || !context.noneLeft(arguments))
        return ExitCode::Usage;
    int code = ExitCode::Done;
    // When openAccess returns null it has stored its failure code in code, and that code becomes
    // the exit code.
    std::unique_ptr<WheelAccess> access = context.openAccess(&code);
    if (!access)
        return code;
    if (target.hardware) {
        files::HardwareSettings hardware;
        if ((code = access->readHardware(&hardware)) != ExitCode::Done)
            return code;
        const QJsonObject motor = files::recordToJson(hardware.motor);
        const QJsonObject joystick = files::recordToJson(hardware.joystick);
        if (context.json) {
            context.printJson({{"slot", kHardwareSlot}, {kMotor, motor}, {kJoystick, joystick}});
        } else {
            printFields(context, kMotor, hardware.motor, raw);
            printFields(context, kJoystick, hardware.joystick, raw);
            // printFields ends its lines with '\n' and does not flush, so the stream is flushed
            // here before returning.
            context.out.flush();
        }
        return ExitCode::Done;
    }
    // An empty result means no usable profile index was found, and the command returns Usage.
    const std::optional<int> index = access->profileIndex(target.named);
    if (!index)
        return ExitCode::Usage;
    files::ProfileSettings profile;
    if ((code = access->readProfile(*index, &profile)) != ExitCode::Done)
        return code;
    const QJsonObject wheelBase = files::recordToJson(profile.wheelBase);
    const QJsonObject userEffect = files::recordToJson(profile.userEffect);
    if (context.json) {
        // The index is zero-based: index 2 is shown as profile 3.
        context.printJson({{"profile", *index + 1},
                           {"slot", profileSlot(*index)},
                           {kWheelBase, wheelBase},
                           {kUserEffect, userEffect}});
    } else {
        printFields(context, kWheelBase, profile.wheelBase, raw);
        printFields(context, kUserEffect, profile.userEffect, raw);
        context.out.flush();
    }
    return ExitCode::Done;
}

// --save and --raw are taken after the target options, and every argument left must then be an
// assignment, so a leftover option fails as 'not RECORD.FIELD=VALUE'.
int runSetCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    Target target;
    if (!takeTarget(context, arguments, &target))
        return ExitCode::Usage;
    const bool save = CommandContext::takeFlag(arguments, QStringLiteral("--save"));
    const bool raw = CommandContext::takeFlag(arguments, QStringLiteral("--raw"));
    if (arguments.isEmpty())
        return context.usageError(CompanionText::tr("set needs at least one RECORD.FIELD=VALUE"));
    QList<Assignment> assignments;
    if (!parseAssignments(context, arguments, target.hardware, &assignments))
        return ExitCode::Usage;
    // Values come in the window's numbers and units unless --raw says they are wire values.
    if (!raw) {
        // Each value is converted in place. The first value that cannot be converted aborts the
        // command before the device is opened.
        try {
            for (Assignment& a : assignments)
                a.value = wireTextFromWindow(a.record, a.field, a.value);
        } catch (const KarvoError& error) {
            return context.usageError(error.message());
        }
    }
    // Every value is checked before the device is touched, as an import checks a file.
    try {
        // The assignments are applied to default records only to check them; the scratch records
        // are then discarded, and the real write starts from the values read from the device.
        SlotRecords scratch;
        assign(scratch, assignments);
    } catch (const FieldFaultError& error) {
        return context.usageError(error.fault().shownText());
    }

    int code = ExitCode::Done;
    std::unique_ptr<WheelAccess> access = context.openAccess(&code);
    if (!access)
        return code;
    // The hardware writes carry the selected profile's slot, as the window's do.
    const std::optional<int> index = access->profileIndex(target.named);
    if (!index)
        return ExitCode::Usage;
    // The slot is read, the named fields changed and the slot written back, in one go.
    WheelAccess::FieldTexts fields;
    // Each field is keyed as 'record.field', for example 'ab.cd', with its wire text as the value.
    for (const Assignment& a : assignments)
        fields.append({a.record + u'.' + a.field, a.value});
    // Holds what the change call returned, so the JSON below shows the slot as it was written
    // back.
    SlotRecords records;
    if (target.hardware) {
        files::HardwareSettings hardware;
        code = access->changeHardware(*index, fields, save, &hardware);
        records.motor = hardware.motor;
        records.joystick = hardware.joystick;
    } else {
        files::ProfileSettings profile;
        code = access->changeProfile(*index, fields, save, &profile);
        records.wheelBase = profile.wheelBase;
        records.userEffect = profile.userEffect;
    }
    if (code != ExitCode::Done)
        return code;
    const quint8 slot = target.hardware ? kHardwareSlot : profileSlot(*index);

    if (context.json) {
        // saved reflects the --save flag as given on the command line.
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
        const QString where = target.hardware ? CompanionText::tr("Hardware settings")
                                              : CompanionText::tr("Profile %1").arg(*index + 1);
        const QString written =
            save ? CompanionText::tr("%1 (slot %2) written and saved.")
                 : CompanionText::tr("%1 (slot %2) written; not saved (add --save to keep it).");
        // For a profile the first argument fills %1 with, for example, 'Profile 2', and the second
        // fills %2 with the slot number.
        context.out << written.arg(where).arg(slot) << Qt::endl;
    }
    return ExitCode::Done;
}

// Exactly two arguments are accepted, profile number then file, with no options. The device is
// only read: firmware first, then the profile. A failure to write the file maps to DeviceFailed.
int runExportCommand(const CommandContext& context) {
    const QStringList& arguments = context.arguments;
    if (arguments.size() != 2)
        return context.usageError(CompanionText::tr("export needs a profile number and a file"));
    // Returns a zero-based index, one below the number typed; the output adds 1 back.
    const std::optional<int> index = parseProfileNumber(arguments.at(0));
    if (!index)
        return context.usageError(CompanionText::tr("export: '%1' is not a profile number (1 to 5)")
                                      .arg(arguments.at(0)));
    const QString path = arguments.at(1);

    int code = ExitCode::Done;
    std::unique_ptr<WheelAccess> access = context.openAccess(&code);
    if (!access)
        return code;
    files::ProfileDocument document;
    if ((code = access->readFirmware(&document.firmware)) != ExitCode::Done)
        return code;
    if ((code = access->readProfile(*index, &document.settings)) != ExitCode::Done)
        return code;
    document.name = QStringLiteral("Profile %1").arg(*index + 1);
    // The creation time is stored in UTC.
    document.created = QDateTime::currentDateTimeUtc();
    document.program = files::programText();
    try {
        files::writeProfileFile(path, document);
    } catch (const KarvoError& error) {
        return context.fail(ExitCode::DeviceFailed, error.message());
    }
    if (context.json)
        context.printJson({{"profile", *index + 1}, {"file", path}});
    else
        context.out << CompanionText::tr("%1 written to %2.")
                           .arg(CompanionText::tr("Profile %1").arg(*index + 1), path)
                    << Qt::endl;
    return ExitCode::Done;
}

// --save may stand anywhere. The remaining arguments are the file first and then the number, the
// reverse of export. The file is parsed in full before the device is opened, and a bad file is a
// usage error.
int runImportCommand(const CommandContext& context) {
    QStringList arguments = context.arguments;
    const bool save = CommandContext::takeFlag(arguments, QStringLiteral("--save"));
    if (arguments.size() != 2)
        return context.usageError(CompanionText::tr("import needs a file and a profile number"));
    const QString path = arguments.at(0);
    const std::optional<int> index = parseProfileNumber(arguments.at(1));
    if (!index)
        return context.usageError(CompanionText::tr("import: '%1' is not a profile number (1 to 5)")
                                      .arg(arguments.at(1)));
    // The whole file is checked before anything is sent.
    files::ProfileDocument document;
    try {
        document = files::readProfileFile(path);
    } catch (const KarvoError& error) {
        return context.usageError(error.message());
    }

    int code = ExitCode::Done;
    std::unique_ptr<WheelAccess> access = context.openAccess(&code);
    if (!access)
        return code;
    // Only the document's settings are passed to writeProfile; its name, firmware and creation
    // fields are read but not written.
    if ((code = access->writeProfile(*index, document.settings, save)) != ExitCode::Done)
        return code;
    const quint8 slot = profileSlot(*index);
    if (context.json) {
        context.printJson(
            {{"profile", *index + 1}, {"slot", slot}, {"file", path}, {"saved", save}});
    } else {
        const QString written =
            save ? CompanionText::tr("%1 written to Profile %2 (slot %3) and saved.")
                 : CompanionText::tr(
                       "%1 written to Profile %2 (slot %3); not saved (add --save to keep it).");
        // The three values go in one arg call as strings, so a '%' inside the path cannot be taken
        // as a placeholder for the slot.
        context.out << written.arg(path, QString::number(*index + 1), QString::number(slot))
                    << Qt::endl;
    }
    return ExitCode::Done;
}

}  // namespace karvo
