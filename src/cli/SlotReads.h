#pragma once

#include <QString>
#include <QtGlobal>

namespace karvo {

struct CommandContext;
class WheelSession;

// Reads the two records of a profile slot as the window's profile load reads them (without
// loading the profile); false after the error has been written, with the exit code in *code.
bool readProfileSlot(const CommandContext& context, WheelSession& session, int profileIndex,
                     int* code);
// Reads the joystick and motor records as the "Hardware" page does when it is shown.
bool readHardware(const CommandContext& context, WheelSession& session, int* code);
// Asks for the firmware version; false after the error has been written.
bool readFirmware(const CommandContext& context, WheelSession& session, int* code);
// Sends the save of a slot (11 for the hardware) and waits for its answer; false after the
// error has been written.
bool saveSlot(const CommandContext& context, WheelSession& session, quint8 slot, int* code);

// The error for requests that were not answered in time (or the failure that ended the wait).
int reportTimeout(const CommandContext& context, const WheelSession& session, const QString& what,
                  std::initializer_list<quint8> requestIds);
// Whether the answer to the last load or save says it was refused.
bool profileCommandRefused(const WheelSession& session);

}  // namespace karvo
