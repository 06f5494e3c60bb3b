/*
 * Maps user- or system-given language codes onto English and the fixed list of translated
 * languages. normalizedLanguageCode() is the single matcher: it trims, turns '-' into '_' and
 * compares without case, giving back the list's own spelling. acceptedLanguageCodes() and
 * languageForUiLanguages() build on it and on the list.
 */
#include "Languages.h"

namespace karvo {

const QList<Language>& translatedLanguages() {
    // Built once on first call; the returned reference stays valid for the rest of the program.
    static const QList<Language> languages = {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00e7ais")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00f1ol")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("pt_BR"), QStringLiteral("Portugu\u00eas (Brasil)")},
    };
    return languages;
}

QString normalizedLanguageCode(const QString& code) {
    QString wanted = code.trimmed();
    wanted.replace(u'-', u'_');
    if (wanted.compare(kSourceLanguage, Qt::CaseInsensitive) == 0)
        return kSourceLanguage;
    for (const Language& language : translatedLanguages()) {
        if (wanted.compare(language.code, Qt::CaseInsensitive) == 0)
            return language.code;
    }
    return QString();
}

QString acceptedLanguageCodes() {
    QStringList codes{kSourceLanguage};
    for (const Language& language : translatedLanguages())
        codes << language.code;
    return codes.join(QStringLiteral(", "));
}

QString languageForUiLanguages(const QStringList& uiLanguages) {
    for (const QString& entry : uiLanguages) {
        QString name = entry;
        name.replace(u'-', u'_');
        const QString exact = normalizedLanguageCode(name);
        if (!exact.isEmpty())
            return exact;
        // With no exact match, only the part before the first '_' is tried, lowered: "de_AT" gives
        // "de", which normalizes to German.
        const QString language = name.section(u'_', 0, 0).toLower();
        if (language == kSourceLanguage)
            return kSourceLanguage;
        // Only Brazilian Portuguese is translated: closer to a Portuguese reader than English.
        if (language == QLatin1String("pt"))
            return QStringLiteral("pt_BR");
        const QString general = normalizedLanguageCode(language);
        if (!general.isEmpty())
            return general;
    }
    // An empty list also lands here.
    return kSourceLanguage;
}

}  // namespace karvo
