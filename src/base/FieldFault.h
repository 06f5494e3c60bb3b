#pragma once

#include <QByteArray>
#include <QString>
#include <exception>
#include <utility>

namespace karvo {

// A fault in one field of a document: the path (as "userEffect.springGain" or "rules[2].profile",
// empty for the document as a whole) and what is wrong with it. text() joins the two as
// "userEffect.springGain: missing field". The problem is English (for bus error texts, JSON and
// files); shownProblem is the same in the user's language where it is translated.
struct FieldFault {
    FieldFault(QString path = {}, QString problem = {}, QString shownProblem = {})
        : path(std::move(path)),
          problem(std::move(problem)),
          shownProblem(std::move(shownProblem)) {}

    QString path;
    QString problem;
    QString shownProblem;  // empty: the problem as it is
    QString text() const { return joined(problem); }
    QString shownText() const { return joined(shownProblem.isEmpty() ? problem : shownProblem); }

private:
    QString joined(const QString& what) const {
        return path.isEmpty() ? what : path + QStringLiteral(": ") + what;
    }
};

// Thrown by the readers of fields, whether they come from a file, a command line or the bus;
// whoever knows the file turns it into a FileError.
class FieldFaultError : public std::exception {
public:
    explicit FieldFaultError(FieldFault fault)
        : fault_(std::move(fault)), utf8_(fault_.text().toUtf8()) {}
    const FieldFault& fault() const { return fault_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    FieldFault fault_;
    QByteArray utf8_;
};

}  // namespace karvo
