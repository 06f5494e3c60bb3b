#pragma once

namespace karvo {

// What karvo-wheel tells the script that ran it. Documented in the man page and the README.
namespace ExitCode {
constexpr int Done = 0;
constexpr int DeviceFailed = 1;   // no answer in time, a refusal, or a failed write
constexpr int Usage = 2;          // bad arguments or an invalid input file
constexpr int NoDevice = 3;       // no wheel base found
constexpr int NotAccessible = 4;  // found, but it cannot be opened for reading and writing
constexpr int InUse = 5;          // another program holds the wheel base
}  // namespace ExitCode

}  // namespace karvo
