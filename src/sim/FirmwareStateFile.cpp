/*
 * Stores a simulated wheel base's flash image as text: a comment line, a format line, then one
 * name=hex line per record. storedRecords is the one table both directions use, so names, order
 * and sizes always agree between write and read. Reading is strict: duplicate, missing, malformed
 * or unknown entries and a wrong format each raise a FileError that names the entry. read and
 * write turn that error into a message and a failed result.
 */
#include "FirmwareStateFile.h"

#include <QMap>
#include <QStringList>
#include <functional>
#include <vector>

#include "FileError.h"
#include "RegularFile.h"
#include "SaveFile.h"

namespace karvo {

namespace {

// The size limit is handed to RegularFile::readWhole.
constexpr qint64 kMaxFileSize = 64 * 1024;  // a real state file is about 1.5 KB
const QByteArray kFormatKey = QByteArrayLiteral("format");

// One stored record: its name in the file, its size, and how it moves in and out of an image.
struct StoredRecord {
    QByteArray name;
    int size;
    std::function<QByteArray(const FlashImage&)> get;
    std::function<void(FlashImage&, ByteView)> set;
};

// Copies exactly N bytes of the encoded array into a QByteArray.
template <size_t N>
QByteArray toBytes(const std::array<quint8, N>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(N));
}

// Builds three records per profile and then two hardware records, 3 * kProfileCount + 2 in all.
// The profile index i counts from 0, while the name counts from kFirstProfileSlot, giving
// profile<kFirstProfileSlot + i>.<record>.
std::vector<StoredRecord> storedRecords() {
    std::vector<StoredRecord> records;
    for (int i = 0; i < FlashImage::kProfileCount; ++i) {
        // idx is captured by value, so each lambda keeps its own profile after the loop moves on.
        const auto idx = static_cast<size_t>(i);
        const QByteArray prefix =
            "profile" + QByteArray::number(FlashImage::kFirstProfileSlot + i) + ".";
        records.push_back(
            {prefix + "wheelBase", TWheelBaseConfig::kSize,
             [idx](const FlashImage& f) { return toBytes(encode(f.profiles[idx].wheelBase)); },
             [idx](FlashImage& f, ByteView b) {
                 f.profiles[idx].wheelBase = decodeWheelBaseConfig(b);
             }});
        records.push_back(
            {prefix + "userEffect", TUserEffectConfig::kSize,
             [idx](const FlashImage& f) { return toBytes(encode(f.profiles[idx].userEffect)); },
             [idx](FlashImage& f, ByteView b) {
                 f.profiles[idx].userEffect = decodeUserEffectConfig(b);
             }});
        records.push_back(
            {prefix + "telemetry", SimTelemetryConfig::kSize,
             [idx](const FlashImage& f) { return toBytes(encode(f.profiles[idx].telemetry)); },
             [idx](FlashImage& f, ByteView b) {
                 f.profiles[idx].telemetry = decodeSimTelemetryConfig(b);
             }});
    }
    records.push_back(
        {"hardware.joystick", TJoystickConfig::kSize,
         [](const FlashImage& f) { return toBytes(encode(f.hardware.joystick)); },
         [](FlashImage& f, ByteView b) { f.hardware.joystick = decodeJoystickConfig(b); }});
    records.push_back({"hardware.motor", TMotorConfig::kSize,
                       [](const FlashImage& f) { return toBytes(encode(f.hardware.motor)); },
                       [](FlashImage& f, ByteView b) { f.hardware.motor = decodeMotorConfig(b); }});
    return records;
}

// Accepts both cases of hex digit and requires an even length; an empty text passes, and the size
// check after it rejects that for any record of nonzero size.
bool isHexText(const QByteArray& text) {
    for (const char c : text) {
        const bool digit =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit)
            return false;
    }
    return text.size() % 2 == 0;
}

// A null error pointer means the caller does not want the message.
void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

// The image in the file at `path`; throws FileError naming the file and the entry at fault.
FlashImage readImage(const QString& path) {
    const QByteArray content = RegularFile::readWhole(path, kMaxFileSize);
    const auto fail = [&path](const QString& entry, const QString& problem) {
        return FileError(path, FieldFault{entry, problem});
    };

    QMap<QByteArray, QByteArray> values;
    int lineNumber = 0;
    // Every line is counted, blank and comment lines too, so the reported line numbers match the
    // file; trimming also drops a trailing carriage return.
    for (const QByteArray& rawLine : content.split('\n')) {
        ++lineNumber;
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype eq = line.indexOf('=');
        // eq is -1 when there is no '=' and 0 for a line like "=5"; both have no name.
        if (eq <= 0)
            throw fail({}, QStringLiteral("expected name=value at line %1").arg(lineNumber));
        const QByteArray name = line.left(eq).trimmed();
        if (values.contains(name))
            throw fail(QString::fromLatin1(name),
                       QStringLiteral("appears again at line %1").arg(lineNumber));
        values.insert(name, line.mid(eq + 1).trimmed());
    }

    if (!values.contains(kFormatKey))
        throw fail(QString::fromLatin1(kFormatKey), QStringLiteral("missing field"));
    // The version is compared as text, so "01" is rejected where "1" is expected; at most 40
    // characters of the wrong value are echoed back.
    if (values.value(kFormatKey) != QByteArray::number(FirmwareStateFile::kFormatVersion)) {
        throw fail(QString::fromLatin1(kFormatKey),
                   QStringLiteral("expected %1, found \"%2\"")
                       .arg(FirmwareStateFile::kFormatVersion)
                       .arg(QString::fromLatin1(values.value(kFormatKey).left(40))));
    }
    values.remove(kFormatKey);

    // The defaults are overwritten record by record; since every record must be present, none of
    // them survives into the result.
    FlashImage image = defaultFlashImage();
    for (const StoredRecord& record : storedRecords()) {
        const QString entry = QString::fromLatin1(record.name);
        const auto found = values.constFind(record.name);
        if (found == values.constEnd())
            throw fail(entry, QStringLiteral("missing field"));
        const QByteArray hex = found.value();
        // A record of 4 bytes needs exactly 8 hex digits.
        if (!isHexText(hex) || hex.size() != 2 * record.size)
            throw fail(entry, QStringLiteral("expected %1 bytes in hexadecimal").arg(record.size));
        const QByteArray bytes = QByteArray::fromHex(hex);
        record.set(image, ByteView(reinterpret_cast<const quint8*>(bytes.constData()),
                                   static_cast<size_t>(bytes.size())));
        values.remove(record.name);
    }
    // Anything left is unknown; the one reported is the smallest name in QMap order, not the first
    // one in the file.
    if (!values.isEmpty())
        throw fail(QString::fromLatin1(values.firstKey()), QStringLiteral("unknown field"));
    return image;
}

}  // namespace

// Only FileError is caught; on failure the message goes to error and no image is returned.
std::optional<FlashImage> FirmwareStateFile::read(const QString& path, QString* error) {
    try {
        return readImage(path);
    } catch (const FileError& fault) {
        setError(error, fault.message());
        return std::nullopt;
    }
}

bool FirmwareStateFile::write(const QString& path, const FlashImage& image, QString* error) {
    // The written order follows storedRecords, after the comment and format lines, so a later read
    // finds each name once.
    QByteArray content = "# Flash of the simulated Karvo wheel base\n";
    content += kFormatKey + "=" + QByteArray::number(kFormatVersion) + "\n";
    for (const StoredRecord& record : storedRecords())
        content += record.name + "=" + record.get(image).toHex() + "\n";

    try {
        saveFileWhole(path, content);
    } catch (const FileError& fault) {
        setError(error, fault.message());
        return false;
    }
    return true;
}

}  // namespace karvo
