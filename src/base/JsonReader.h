#pragma once

// The one reader of JSON from outside the program (profile files, backups, games.json): it
// parses a document, walks it by field path and checks every value it hands out, so that every
// fault is worded the same way. A fault is thrown as FieldFaultError with the field path
// ("rules[2].profile: 9 is out of range (1 to 5)"); readDocument() turns it into a FileError
// naming the file as well.
//
//     const JsonReader root = JsonReader::parse(bytes);
//     root.rejectUnknown({"version", "wheelBase"});
//     const JsonReader wheelBase = root.object("wheelBase");
//     const qint64 angle = wheelBase.whole("steeringAngle", 180, 1080);

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include "FieldFault.h"
#include "FileError.h"

namespace karvo {

class JsonReader {
public:
    // The object found at `path` ("" for the top level of a document).
    explicit JsonReader(QJsonObject object, QString path = QString());

    // The document in `bytes`, whose top level must be an object. A syntax error is named with
    // its line and column: "not JSON: unterminated object at line 3, column 4".
    static JsonReader parse(const QByteArray& bytes);

    // Runs read(JsonReader) on the document in `bytes`; a fault in it, or one that `read` finds,
    // is thrown as a FileError naming `file`.
    template <typename Read>
    static auto readDocument(const QByteArray& bytes, const QString& file, Read read) {
        try {
            return read(parse(bytes));
        } catch (const FieldFaultError& error) {
            throw FileError(file, error.fault());
        }
    }

    const QJsonObject& object() const { return object_; }
    const QString& path() const { return path_; }
    // The path of a member: "wheelBase.steeringAngle", or the key alone at the top level.
    QString pathOf(const QString& key) const;
    // True when the member is there, also when it is null.
    bool has(const QString& key) const { return object_.contains(key); }

    // Typed getters: the member must be there ("missing field") and of its type ("expected a
    // whole number, found the text "12""); whole numbers must lie in their range, both ends
    // included ("13 is out of range (1 to 5)").
    QJsonValue value(const QString& key) const;
    bool boolean(const QString& key) const;
    QString text(const QString& key) const;
    qint64 whole(const QString& key, qint64 min, qint64 max) const;
    JsonReader object(const QString& key) const;
    QJsonArray list(const QString& key) const;
    // A format version from 1 to `newest`; a later one is named as newer than this program.
    int version(const QString& key, int newest) const;

    // Every member must be one of `known`; the first other is named as "unknown field".
    void rejectUnknown(const QStringList& known) const;

    // A fault of a member (or of this object itself, for an empty key).
    [[noreturn]] void fail(const QString& key, const QString& problem,
                           const QString& shownProblem = {}) const;

    // The same checks for a value at a path: the entries of a list, or a value met elsewhere.
    static bool booleanAt(const QJsonValue& value, const QString& path);
    static QString textAt(const QJsonValue& value, const QString& path);
    static qint64 wholeAt(const QJsonValue& value, const QString& path, qint64 min, qint64 max);
    static JsonReader objectAt(const QJsonValue& value, const QString& path);
    static QJsonArray listAt(const QJsonValue& value, const QString& path);

    // "rules[2]" for entry 2 of the list at "rules".
    static QString entryPath(const QString& listPath, qsizetype index);
    // A value as a message shows it: numbers, true, false and null as they are, a string as
    // the text "...", else its kind ("a list", "an object").
    static QString describe(const QJsonValue& value);
    // A number as a message shows it: whole numbers in full, others in their shortest form.
    static QString numberText(double value);

    // `problem` in English; `shownProblem` the same in the user's language when translated.
    [[noreturn]] static void failAt(const QString& path, const QString& problem,
                                    const QString& shownProblem = {});
    // "<shown> is out of range (<min> to <max>)", as "13 is out of range (1 to 5)".
    [[noreturn]] static void failOutOfRange(const QString& path, const QString& shown,
                                            const QString& min, const QString& max);
    [[noreturn]] static void failType(const QString& path, const QString& expected,
                                      const QJsonValue& found);

private:
    QJsonObject object_;
    QString path_;
};

}  // namespace karvo
