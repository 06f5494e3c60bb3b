#pragma once

#include <QString>

#include "FieldFault.h"
#include "KarvoError.h"

namespace karvo {

// Any fault of a file the program reads or writes, in one wording: the file as the caller named
// it, then the field path when there is one, then the problem:
//     games.json: rules[0].profile: 9 is out of range (1 to 5)
//     setup.json: not JSON: unterminated object at line 3, column 4
//     setup.json: cannot be read: No such file or directory
//     trace.csv: cannot be written: File too large
class FileError : public KarvoError {
public:
    FileError(QString file, FieldFault fault)
        : KarvoError(file + QStringLiteral(": ") + fault.shownText(),
                     file + QStringLiteral(": ") + fault.text()),
          file_(std::move(file)),
          fault_(std::move(fault)) {}
    // A fault of the file as a whole ("cannot be read: ...").
    FileError(QString file, QString problem)
        : FileError(std::move(file), FieldFault{{}, problem}) {}

    const QString& file() const { return file_; }
    const FieldFault& fault() const { return fault_; }

private:
    QString file_;
    FieldFault fault_;
};

}  // namespace karvo
