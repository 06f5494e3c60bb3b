#include "CommandTable.h"

#include "CommandContext.h"
#include "DeviceCommands.h"
#include "MonitorCommand.h"

namespace karvo {

const std::vector<CommandSpec>& commandTable() {
    static const std::vector<CommandSpec> table = {
        {QStringLiteral("status"), QStringLiteral("status"),
         QStringLiteral("link, device node, product name, firmware version"),
         QStringLiteral("Finds the wheel base, asks for its firmware version and prints the link,\n"
                        "the device node, the product name and the firmware version."),
         runStatusCommand},
        {QStringLiteral("profile"), QStringLiteral("profile load N | profile save N"),
         QStringLiteral("load or save profile N (1 to 5)"),
         QStringLiteral(
             "profile load N   Loads profile N (1 to 5) as the window's \"Load\" button does,\n"
             "                 then writes the loaded settings back once the wheel base has\n"
             "                 answered, and stores N as the active profile, so that the next\n"
             "                 start of the window applies the same profile.\n"
             "profile save N   Saves profile N as the window's \"Save\" button does: the\n"
             "                 profile's current settings are written and stored in the wheel\n"
             "                 base; N becomes the active profile."),
         runProfileCommand},
        {QStringLiteral("calibrate"), QStringLiteral("calibrate [--profile N]"),
         QStringLiteral("start the calibration of the wheel"),
         QStringLiteral(
             "Starts the calibration of the wheel, for profile N or the active profile."),
         runCalibrateCommand},
        {QStringLiteral("center"), QStringLiteral("center [--profile N]"),
         QStringLiteral("centre the wheel"),
         QStringLiteral("Centres the wheel, for profile N or the active profile."),
         runCenterCommand},
        {QStringLiteral("monitor"), QStringLiteral("monitor [--seconds S]"),
         QStringLiteral("live statistics"),
         QStringLiteral(
             "Shows the statistics that the wheel base streams (encoder, PWM, calculated\n"
             "forces, effect forces, joystick axes) as a table that refreshes, or with --json\n"
             "as one JSON object per line and record, keyed by the record's field names\n"
             "(\"record\", \"elapsedMs\", \"currentPos\", \"totalForce\", ...). Runs for S\n"
             "seconds, or until interrupted; ends with exit code 1 when the stream stops for\n"
             "longer than the time-out."),
         runMonitorCommand},
    };
    return table;
}

}  // namespace karvo
