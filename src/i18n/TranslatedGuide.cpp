/*
 * Chooses between the English user guide and a translated copy by checking the copy's stamp line
 * against the SHA-256 of the current English text. markdown() reads both files and compares
 * stampedSource() of the copy with sourceHash() of the English bytes. Only when they agree does it
 * strip the stamp with withoutStamp(). stampFor() writes the line that stampedSource() reads back.
 */
#include "TranslatedGuide.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <optional>

#include "Languages.h"

namespace karvo {

namespace {

const QString kEnglishGuide = QStringLiteral("USER-GUIDE.md");

std::optional<QByteArray> readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// The copy without its stamp line (and the line break after it).
QByteArray withoutStamp(const QByteArray& copy) {
    const qsizetype end = copy.indexOf('\n');
    // Without a line break there is no text after the stamp, so the result is empty.
    return end < 0 ? QByteArray() : copy.mid(end + 1);
}

}  // namespace

QString TranslatedGuide::fileName(const QString& language) {
    if (language.isEmpty() || language == kSourceLanguage)
        return kEnglishGuide;
    return QStringLiteral("USER-GUIDE.%1.md").arg(language);
}

QString TranslatedGuide::sourceHash(const QByteArray& english) {
    return QString::fromLatin1(
        QCryptographicHash::hash(english, QCryptographicHash::Sha256).toHex());
}

QString TranslatedGuide::stampFor(const QByteArray& english) {
    return QStringLiteral("<!-- Translated from %1 sha256 %2 -->")
        .arg(kEnglishGuide, sourceHash(english));
}

QString TranslatedGuide::stampedSource(const QByteArray& copy) {
    static const QRegularExpression stamp(
        QStringLiteral("^<!-- Translated from USER-GUIDE\\.md sha256 ([0-9a-f]{64}) -->$"));
    const qsizetype end = copy.indexOf('\n');
    const QString firstLine = QString::fromUtf8(end < 0 ? copy : copy.left(end));
    const QRegularExpressionMatch match = stamp.match(firstLine);
    // A missing or malformed stamp gives an empty string, which never equals a 64-digit hash, so
    // such a copy loses to the English guide.
    return match.hasMatch() ? match.captured(1) : QString();
}

QString TranslatedGuide::markdown(const QString& folder, const QString& language) {
    const std::optional<QByteArray> english = readFile(folder + u'/' + kEnglishGuide);
    if (!english)
        return QString();
    const QString code = normalizedLanguageCode(language);
    // Unknown codes normalize to empty and, like English, skip the copy.
    if (!code.isEmpty() && code != kSourceLanguage) {
        const std::optional<QByteArray> copy = readFile(folder + u'/' + fileName(code));
        if (copy && stampedSource(*copy) == sourceHash(*english))
            return QString::fromUtf8(withoutStamp(*copy));
    }
    return QString::fromUtf8(*english);
}

}  // namespace karvo
