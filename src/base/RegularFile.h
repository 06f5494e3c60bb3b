#pragma once

#include <sys/types.h>

#include <QFile>
#include <QString>

namespace karvo {

// The one check every reader of a file the user names goes through: only a regular file, or a
// symbolic link to one, is read. A named pipe, a device, a socket or a folder is refused at once
// with a message, and never waited on: opening a pipe for reading would block until a writer
// came, and reading a device may never end.
class RegularFile {
public:
    // Opens file.fileName() read-only. The name is looked at before the open, and the opened
    // file again after it (the open itself does not wait), so a name swapped for a pipe in
    // between is refused as well. Returns an empty text when `file` is open; otherwise why not,
    // as "is a named pipe, not a regular file" or the system's reason ("No such file or
    // directory"), and `file` stays closed.
    static QString openForReading(QFile& file);

    // Why an existing name is not a regular file (after following symbolic links); an empty
    // text when it is one, or when nothing of that name exists.
    static QString problem(const QString& path);

    // "is a named pipe, not a regular file" and so on for a file mode that is not S_IFREG.
    static QString kindProblem(mode_t mode);

    // The whole content of a regular file of at most `maxSize` bytes. Throws FileError naming
    // `path`: "cannot be read: <why>" (as openForReading says it, or the system's reason), or
    // "larger than 1 MiB (<size> bytes)" for a file above the limit.
    static QByteArray readWhole(const QString& path, qint64 maxSize);

    // A size limit as a message gives it: "1 MiB", "64 KiB", "500 bytes".
    static QString sizeText(qint64 bytes);
};

}  // namespace karvo
