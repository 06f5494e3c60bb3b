#pragma once

#include <QString>
#include <vector>

namespace karvo {

// A sentence for the status line and the log, kept as its English source and its arguments, so
// that each reader gets it in its own language: the log files (they are for support) in English,
// the status line and the log view in the user's language.
//
// A sentence is marked where it is written, in the context kContext, so that lupdate finds it:
//     LogText(QT_TRANSLATE_NOOP("karvo::LogText", "Profile %1 loaded.")).arg(3)
//     LogText::counted(QT_TRANSLATE_N_NOOP("karvo::LogText", "%n requests dropped"), count)
// Arguments are texts shown as they are (names, paths, numbers, an error's text) or sentences of
// their own, translated with the sentence around them.
class LogText {
public:
    static constexpr char kContext[] = "karvo::LogText";

    LogText() = default;  // empty

    // A marked sentence without a count.
    explicit LogText(const char* source);
    // A marked sentence whose %n is `count`, in the plural form each language gives it.
    static LogText counted(const char* source, int count);
    // A sentence marked elsewhere and handed over as its English source text (one without
    // arguments, such as "Nothing loaded"); a text that was never marked stays as it is.
    static LogText fromSource(const QString& source);
    // A text that reads the same in every language: a packet line, a name, an error's text.
    static LogText plain(const QString& text);

    // The next argument: the first call fills %1, the second %2, and so on up to %9, wherever a
    // translation puts them.
    LogText arg(const QString& text) const;
    LogText arg(const LogText& sentence) const;
    LogText arg(qint64 number) const;

    QString english() const;
    QString translated() const;  // in the language of the installed translators
    bool isEmpty() const { return source_.isEmpty(); }

private:
    QString text(bool translate) const;

    QString source_;
    bool translatable_ = false;
    int count_ = -1;  // the value of %n; -1: the sentence has none
    std::vector<LogText> args_;
};

}  // namespace karvo
