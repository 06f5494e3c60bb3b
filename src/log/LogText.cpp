#include "LogText.h"

#include <QCoreApplication>

namespace karvo {

namespace {

// Replaces %1 … %9 in `text` by `args` in one pass, so that an argument holding "%2" is never
// filled itself (QString::arg() in a chain would). A placeholder without an argument stays.
QString filled(const QString& text, const QStringList& args) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'%' && i + 1 < text.size() && text[i + 1] >= u'1' && text[i + 1] <= u'9') {
            const int index = text[i + 1].unicode() - u'1';
            if (index < args.size()) {
                out += args[index];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

LogText::LogText(const char* source) : source_(QString::fromUtf8(source)), translatable_(true) {}

LogText LogText::counted(const char* source, int count) {
    LogText text(source);
    text.count_ = count;
    return text;
}

LogText LogText::fromSource(const QString& source) {
    LogText text;
    text.source_ = source;
    text.translatable_ = true;
    return text;
}

LogText LogText::plain(const QString& text) {
    LogText result;
    result.source_ = text;
    return result;
}

LogText LogText::arg(const QString& text) const {
    return arg(plain(text));
}

LogText LogText::arg(const LogText& sentence) const {
    LogText result = *this;
    result.args_.push_back(sentence);
    return result;
}

LogText LogText::arg(qint64 number) const {
    return arg(plain(QString::number(number)));
}

QString LogText::english() const {
    return text(false);
}

QString LogText::translated() const {
    return text(true);
}

QString LogText::text(bool translate) const {
    if (!translatable_)
        return source_;
    QString text;
    if (translate) {
        // translate() puts the count in for %n, in the form the language's plural rule picks.
        text = QCoreApplication::translate(kContext, source_.toUtf8().constData(), nullptr, count_);
    } else {
        text = source_;
        if (count_ >= 0)
            text.replace(QStringLiteral("%n"), QString::number(count_));
    }
    if (args_.empty())
        return text;
    QStringList args;
    args.reserve(static_cast<qsizetype>(args_.size()));
    for (const LogText& arg : args_)
        args.append(arg.text(translate));
    return filled(text, args);
}

}  // namespace karvo
