#pragma once

#include <QString>

class QIODevice;

namespace karvo {

class TelemetryHistory;

// The buffered history as CSV: a header line "time_s" followed by the series' keys, then one
// line per moment at which a record came, oldest first, with the time in seconds relative to
// the oldest buffered sample and the values of the series that have a sample at that moment
// (the other cells stay empty, as do values that are not finite numbers). Comma-separated,
// points as decimal separators, LF line ends, whatever the locale.
void writeTelemetryCsv(const TelemetryHistory& history, QIODevice& out);

// Writes the CSV to a new file beside path and renames it over path, so a failure never leaves
// a partial file. Throws FileError "<path>: cannot be written: <reason>".
void saveTelemetryCsv(const TelemetryHistory& history, const QString& path);

}  // namespace karvo
