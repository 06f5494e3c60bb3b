/*
 * Holds the one list of karvo-wheel's commands: each entry's name, usage line, one-line summary,
 * help text and the function that runs it. Summaries and help are stored as English;
 * QT_TRANSLATE_NOOP only marks them for extraction under the context "karvo::CommandTable", and
 * commandText looks them up in that same context when they are shown. The table is built once, on
 * the first call, and every caller then reads the same vector by reference. Entries keep the order
 * written here.
 */
#include "CommandTable.h"

#include <QCoreApplication>

#include "BackupCommands.h"
#include "CommandContext.h"
#include "DeviceCommands.h"
#include "DoctorCommand.h"
#include "FfbCommand.h"
#include "FileCommands.h"
#include "GamesCommand.h"
#include "MonitorCommand.h"

namespace karvo {

// Translates with the context the table's marks use; a source text not found in the loaded
// translations comes back unchanged in English.
QString commandText(const QString& source) {
    // The text is turned into UTF-8 for the lookup; the temporary byte array lives until translate
    // returns, so its pointer stays valid for the call.
    return QCoreApplication::translate("karvo::CommandTable", source.toUtf8().constData());
}

// A function-local static is initialised once, thread-safely by the language's rules, so the help
// builders for ffb, games and doctor run only on the first call. Adjacent literals inside one
// QT_TRANSLATE_NOOP join into a single source text, line breaks and alignment spaces included;
// changing any character of it changes the translation key, and existing translations of that text
// no longer match. The games entry reaches its run function through a lambda that forwards the
// context.
const std::vector<CommandEntry>& commandTable() {
    // A command that needs no device takes one entry, as "games" does.
    static const std::vector<CommandEntry> table = {
        {QStringLiteral("status"), QStringLiteral("status"),
         QStringLiteral(QT_TRANSLATE_NOOP("karvo::CommandTable",
                                          "link, device node, product name, firmware version")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "Finds the wheel base, asks for its firmware version and prints the link,\n"
             "the device node, the product name and the firmware version.")),
         runStatusCommand},
        {QStringLiteral("profile"), QStringLiteral("profile load N | profile save N"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("karvo::CommandTable", "load or save profile N (1 to 5)")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "profile load N   Loads profile N (1 to 5) as the window's \"Load\" button does,\n"
             "                 then writes the loaded settings back once the wheel base has\n"
             "                 answered, and stores N as the active profile, so that the next\n"
             "                 start of the window applies the same profile.\n"
             "profile save N   Saves profile N as the window's \"Save\" button does: the\n"
             "                 profile's current settings are written and stored in the wheel\n"
             "                 base; N becomes the active profile.")),
         runProfileCommand},
        {QStringLiteral("show"), QStringLiteral("show [--profile N | hardware] [--raw]"),
         QStringLiteral(QT_TRANSLATE_NOOP("karvo::CommandTable",
                                          "the records of a profile slot or the hardware records")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "Reads the records of profile N's slot (the active profile without --profile), or\n"
             "with 'hardware' the motor and joystick records, and prints them as\n"
             "RECORD.FIELD=VALUE lines in the field names of the profile file format and the\n"
             "numbers and units the window shows (wheelBase.totalForceGain=30%); with --raw,\n"
             "the wire values of the format (3000); with --json, the format's record objects.")),
         runShowCommand},
        {QStringLiteral("set"),
         QStringLiteral("set [--profile N | hardware] [--raw] RECORD.FIELD=VALUE... [--save]"),
         QStringLiteral(QT_TRANSLATE_NOOP("karvo::CommandTable",
                                          "change fields of a profile slot or of the hardware")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "Changes fields of profile N's slot (records wheelBase and userEffect) or, with\n"
             "'hardware', of the hardware records (motor and joystick), for example\n"
             "  karvo-wheel set wheelBase.steeringAngle=900 userEffect.enableSpring=false\n"
             "Values are the window's numbers; a gain needs its unit "
             "(wheelBase.totalForceGain=30%)\n"
             "and a list takes its entry's text or index. With --raw they are wire values\n"
             "(--raw wheelBase.totalForceGain=3000). Each is checked as an import checks a file,\n"
             "all before anything is sent. The slot is read, changed and written back as the\n"
             "window's \"Apply\" writes it; --save then stores it in the wheel base.")),
         runSetCommand},
        {QStringLiteral("export"), QStringLiteral("export N FILE"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("karvo::CommandTable", "write profile N to a profile file")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "Reads profile N's slot and writes it to FILE in the profile file format.")),
         runExportCommand},
        {QStringLiteral("import"), QStringLiteral("import FILE N [--save]"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("karvo::CommandTable", "write a profile file to profile N")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "Checks the profile file FILE whole, then writes its records to profile N's slot;\n"
             "--save then stores them in the wheel base. A file with a fault changes nothing\n"
             "and ends with exit code 2.")),
         runImportCommand},
        {QStringLiteral("backup"), QStringLiteral("backup FILE"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("karvo::CommandTable",
                               "the five profiles and the hardware settings into a backup file")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "Loads and reads each profile slot and the hardware slot, then loads the active\n"
             "profile again, and writes everything to FILE. The file is written only when\n"
             "every answer has come.")),
         runBackupCommand},
        {QStringLiteral("restore"), QStringLiteral("restore FILE [--yes]"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("karvo::CommandTable", "a backup file back into the wheel base")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "Checks the backup file FILE whole, then writes and saves each profile slot and the\n"
             "hardware settings, and loads the active profile again. Asks first unless --yes is\n"
             "given; without a terminal to ask on, --yes is needed.")),
         runRestoreCommand},
        {QStringLiteral("calibrate"), QStringLiteral("calibrate [--profile N]"),
         QStringLiteral(
             QT_TRANSLATE_NOOP("karvo::CommandTable", "start the calibration of the wheel")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "Starts the calibration of the wheel, for profile N or the active profile.")),
         runCalibrateCommand},
        {QStringLiteral("center"), QStringLiteral("center [--profile N]"),
         QStringLiteral(QT_TRANSLATE_NOOP("karvo::CommandTable", "centre the wheel")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable", "Centres the wheel, for profile N or the active profile.")),
         runCenterCommand},
        {QStringLiteral("monitor"), QStringLiteral("monitor [--seconds S] [--raw]"),
         QStringLiteral(QT_TRANSLATE_NOOP("karvo::CommandTable", "live statistics")),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "Shows the statistics that the wheel base streams (encoder, PWM, calculated\n"
             "forces, effect forces, joystick axes) as a table that refreshes, in the numbers\n"
             "the window's \"Debug\" page shows (with --raw, the wire values), or with --json\n"
             "as one JSON object per line and record, keyed by the record's field names\n"
             "(\"record\", \"elapsedMs\", \"currentPos\", \"totalForce\", ...). Runs for S\n"
             "seconds, or until interrupted; ends with exit code 1 when the stream stops for\n"
             "longer than the time-out.")),
         runMonitorCommand},
        {QStringLiteral("ffb"),
         QStringLiteral("ffb info | ffb play EFFECT [--strength P%] [--seconds S] [--yes] | "
                        "ffb check [--strength P%] [--yes]"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable",
             "force feedback through the kernel, checked against what the base renders")),
         ffbCommandHelp(), runFfbCommand},
        {QStringLiteral("games"),
         QStringLiteral("games list | add | remove | default | enable ..."),
         QStringLiteral(
             QT_TRANSLATE_NOOP("karvo::CommandTable", "the rules that load a profile per game")),
         gamesCommandHelp(),
         [](const CommandContext& context) { return runGamesCommand(context); }},
        {QStringLiteral("doctor"), QStringLiteral("doctor [--fix]"),
         QStringLiteral(QT_TRANSLATE_NOOP(
             "karvo::CommandTable", "what keeps the wheel base from being used, and what to do")),
         doctorCommandHelp(), runDoctorCommand},
    };
    // The reference stays valid for the rest of the program, since the static is never rebuilt.
    return table;
}

}  // namespace karvo
