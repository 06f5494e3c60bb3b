#pragma once

#include <QString>
#include <exception>

namespace karvo {

// An error with a text for the user: raised by the log files, the settings file and the editors,
// and shown by whoever catches it (a message box, or the status line on the report path).
class KarvoError : public std::exception {
public:
    // `message` as a person reads it; `englishMessage` the same in English where the message is
    // translated (bus error texts and log files stay English), empty when it is English already.
    explicit KarvoError(QString message, QString englishMessage = {})
        : message_(std::move(message)),
          english_(englishMessage.isEmpty() ? message_ : std::move(englishMessage)),
          utf8_(english_.toUtf8()) {}
    const QString& message() const { return message_; }
    const QString& englishMessage() const { return english_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QString english_;
    QByteArray utf8_;
};

// The text of any error for the user: a KarvoError's message, the what() of any other exception.
inline QString errorText(const std::exception& error) {
    if (const auto* karvoError = dynamic_cast<const KarvoError*>(&error))
        return karvoError->message();
    return QString::fromLocal8Bit(error.what());
}

// The same in English, for bus error texts and files.
inline QString englishErrorText(const std::exception& error) {
    if (const auto* karvoError = dynamic_cast<const KarvoError*>(&error))
        return karvoError->englishMessage();
    return QString::fromLocal8Bit(error.what());
}

}  // namespace karvo
