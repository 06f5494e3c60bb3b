#pragma once

#include <QList>
#include <QString>

namespace karvo {

// A language the program's texts are translated into: its code (the suffix of its translation
// file) and its name in that language, as the language choice lists it.
struct Language {
    QString code;
    QString nativeName;
};

// The source language of every text, which needs no translation file.
inline const QString kSourceLanguage = QStringLiteral("en");

// The languages with a translation, in the order the language choice lists them.
const QList<Language>& translatedLanguages();

// The code as the translation files name it ("pt-BR" and "pt_br" are "pt_BR"), when it names
// English or a translated language; empty otherwise.
QString normalizedLanguageCode(const QString& code);

// The codes --lang accepts, for its error message: "en, de, fr, ...".
QString acceptedLanguageCodes();

// The language to show for the user's UI languages, most wanted first (as
// QLocale::uiLanguages() gives them): the first that is English or translated. A regional
// variant takes its language's translation ("de-AT" is German, any Portuguese is Brazilian
// Portuguese); English when none matches.
QString languageForUiLanguages(const QStringList& uiLanguages);

}  // namespace karvo
