/*
 * Implements the checked JSON reader. parse() turns bytes into a reader for the top level; each
 * member getter finds its key through value() and hands the value to the matching static *At check
 * along with the member's dotted path. objectAt() makes child readers that carry their own path,
 * so a fault deep inside a document names the whole chain. Every failure ends in failAt(), which
 * throws a FieldFaultError; describe() and numberText() word the values that faults name.
 */
#include "JsonReader.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <charconv>
#include <cmath>

namespace karvo {

namespace {

// Line and column (both from 1) of a byte offset into the text.
QString positionText(const QByteArray& bytes, qsizetype offset) {
    // An offset past the end, as for an error at the very end of the text, still counts every line
    // of the text.
    offset = std::clamp<qsizetype>(offset, 0, bytes.size());
    int line = 1;
    qsizetype lineStart = 0;
    for (qsizetype i = 0; i < offset; ++i) {
        if (bytes[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    }
    return QStringLiteral("line %1, column %2").arg(line).arg(offset - lineStart + 1);
}

}  // namespace

JsonReader::JsonReader(QJsonObject object, QString path)
    : object_(std::move(object)), path_(std::move(path)) {}

JsonReader JsonReader::parse(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // failAt throws, so the code below runs only on a document that parsed; these English problems
    // carry no translation, so they are shown as they are.
    if (error.error != QJsonParseError::NoError) {
        failAt(QString(), QStringLiteral("not JSON: %1 at %2")
                              .arg(error.errorString(), positionText(bytes, error.offset)));
    }
    if (!document.isObject()) {
        // A list is named as such; any other top level is worded by describe() of a
        // default-constructed value.
        failAt(QString(),
               QStringLiteral("expected an object at the top level, found %1")
                   .arg(document.isArray() ? QStringLiteral("a list") : describe(QJsonValue())));
    }
    return JsonReader(document.object());
}

QString JsonReader::pathOf(const QString& key) const {
    return path_.isEmpty() ? key : path_ + QLatin1Char('.') + key;
}

QJsonValue JsonReader::value(const QString& key) const {
    const QJsonValue found = object_.value(key);
    // isUndefined() is true only for a member that is absent; a member that is null passes here
    // and is refused by the type check after it, as "expected text, found null".
    if (found.isUndefined())
        fail(key, QStringLiteral("missing field"),
             QCoreApplication::translate("karvo::JsonReader", "missing field"));
    return found;
}

bool JsonReader::boolean(const QString& key) const {
    return booleanAt(value(key), pathOf(key));
}

QString JsonReader::text(const QString& key) const {
    return textAt(value(key), pathOf(key));
}

qint64 JsonReader::whole(const QString& key, qint64 min, qint64 max) const {
    return wholeAt(value(key), pathOf(key), min, max);
}

JsonReader JsonReader::object(const QString& key) const {
    return objectAt(value(key), pathOf(key));
}

QJsonArray JsonReader::list(const QString& key) const {
    return listAt(value(key), pathOf(key));
}

int JsonReader::version(const QString& key, int newest) const {
    const QJsonValue found = value(key);
    const double number = found.toDouble(std::nan(""));
    if (!found.isDouble() || std::trunc(number) != number)
        failType(pathOf(key), QStringLiteral("a whole number"), found);
    // Checked before the lower end: with newest 3, a 7 is named as newer than this program, while
    // a 0 gets "0 is out of range (1 to 3)".
    if (number > newest) {
        fail(key, QStringLiteral("version %1 is newer than this program reads (up to %2)")
                      .arg(numberText(number))
                      .arg(newest));
    }
    if (number < 1)
        failOutOfRange(pathOf(key), numberText(number), QStringLiteral("1"),
                       QString::number(newest));
    return static_cast<int>(number);
}

void JsonReader::rejectUnknown(const QStringList& known) const {
    // QJsonObject keeps its keys in sorted order, so "the first" unknown field is the first by key
    // order, not by its place in the file.
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        if (!known.contains(it.key()))
            fail(it.key(), QStringLiteral("unknown field"),
                 QCoreApplication::translate("karvo::JsonReader", "unknown field"));
    }
}

void JsonReader::fail(const QString& key, const QString& problem,
                      const QString& shownProblem) const {
    // An empty key names the fault at this object's own path, which is empty at the top level of
    // the document.
    failAt(key.isEmpty() ? path_ : pathOf(key), problem, shownProblem);
}

bool JsonReader::booleanAt(const QJsonValue& value, const QString& path) {
    if (!value.isBool())
        failType(path, QStringLiteral("true or false"), value);
    return value.toBool();
}

QString JsonReader::textAt(const QJsonValue& value, const QString& path) {
    if (!value.isString())
        failType(path, QStringLiteral("text"), value);
    return value.toString();
}

qint64 JsonReader::wholeAt(const QJsonValue& value, const QString& path, qint64 min, qint64 max) {
    // JSON numbers are doubles: 2.5 and 1e30 are refused here rather than cut.
    const double number = value.toDouble(std::nan(""));
    // Values that are not numbers fail here as well, since they fail isDouble(); the fault then
    // names what was found, such as "found the text \"12\"".
    if (!value.isDouble() || !std::isfinite(number) || std::trunc(number) != number)
        failType(path, QStringLiteral("a whole number"), value);
    // Both ends are allowed: with min 1 and max 5, a 5 passes and a 12 gives "12 is out of range
    // (1 to 5)".
    if (number < static_cast<double>(min) || number > static_cast<double>(max)) {
        failOutOfRange(path, describe(value), QString::number(min), QString::number(max));
    }
    // By now the number is whole and lies within min and max, so the conversion drops nothing.
    return static_cast<qint64>(number);
}

JsonReader JsonReader::objectAt(const QJsonValue& value, const QString& path) {
    if (!value.isObject())
        failType(path, QStringLiteral("an object"), value);
    return JsonReader(value.toObject(), path);
}

QJsonArray JsonReader::listAt(const QJsonValue& value, const QString& path) {
    if (!value.isArray())
        failType(path, QStringLiteral("a list"), value);
    return value.toArray();
}

QString JsonReader::entryPath(const QString& listPath, qsizetype index) {
    return QStringLiteral("%1[%2]").arg(listPath).arg(index);
}

QString JsonReader::describe(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Null:
            return QStringLiteral("null");
        case QJsonValue::Bool:
            return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        case QJsonValue::Double:
            return numberText(value.toDouble());
        case QJsonValue::String: {
            QString text = value.toString();
            // A long string is cut to its first 40 characters followed by "...", which keeps a
            // message to one readable line.
            if (text.size() > 40)
                text = text.left(40) + QStringLiteral("...");
            return QStringLiteral("the text \"%1\"").arg(text);
        }
        case QJsonValue::Array:
            return QStringLiteral("a list");
        case QJsonValue::Object:
            return QStringLiteral("an object");
        case QJsonValue::Undefined:
            break;
    }
    return QStringLiteral("nothing");
}

QString JsonReader::numberText(double value) {
    // Whole numbers up to 2^53 are exact in a double and print without an exponent.
    if (std::isfinite(value) && std::trunc(value) == value &&
        std::fabs(value) <= 9007199254740992.0)
        return QString::number(static_cast<qint64>(value));
    // std::to_chars without a format writes the shortest text that reads back as the same double,
    // such as "2.5" or "1e+30"; 32 bytes hold any of these.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

void JsonReader::failAt(const QString& path, const QString& problem, const QString& shownProblem) {
    // The one place that throws; every getter and check reaches it, so every fault carries the
    // same path and problem layout.
    throw FieldFaultError(FieldFault{path, problem, shownProblem});
}

void JsonReader::failOutOfRange(const QString& path, const QString& shown, const QString& min,
                                const QString& max) {
    // The only fault given a translated shownProblem besides the missing and unknown field; the
    // English text still goes into problem.
    failAt(path, QStringLiteral("%1 is out of range (%2 to %3)").arg(shown, min, max),
           QCoreApplication::translate("karvo::JsonReader", "%1 is out of range (%2 to %3)")
               .arg(shown, min, max));
}

void JsonReader::failType(const QString& path, const QString& expected, const QJsonValue& found) {
    // No shownProblem is given, so the shown text of a type fault is the English one.
    failAt(path, QStringLiteral("expected %1, found %2").arg(expected, describe(found)));
}

}  // namespace karvo
