/*
 * Swaps the application's installed translators for one language at a time and remembers which is
 * in effect. installed() holds the two current translators and the language in a function-local
 * static. use() removes and deletes the old pair through remove(), then creates new ones through
 * load(). current(), systemLanguage() and available() only read that state, the locale or the
 * built-in resources.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "Languages.h"

namespace karvo {

namespace {

// The program's translations are built into the library's resources under /i18n.
QString programFile(const QString& code) {
    return QStringLiteral(":/i18n/karvo_%1.qm").arg(code);
}

struct Installed {
    QPointer<QTranslator> program;
    QPointer<QTranslator> toolkit;
    QString language = kSourceLanguage;
};

Installed& installed() {
    static Installed state;
    return state;
}

void remove(QPointer<QTranslator>& translator) {
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // QPointer turns null by itself when the translator was deleted elsewhere, for example with
    // its parent application, so such a pointer is neither removed nor deleted again.
    translator.clear();
}

QTranslator* load(const QString& file, const QString& directory) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, directory))
        return translator;
    delete translator;
    return nullptr;
}

}  // namespace

QString Translations::use(const QString& code) {
    const QString wanted = code.isEmpty() ? systemLanguage() : normalizedLanguageCode(code);
    const QString language = wanted.isEmpty() ? kSourceLanguage : wanted;
    Installed& state = installed();
    remove(state.program);
    remove(state.toolkit);
    // Reset before loading so that every early return leaves English in effect with no translator
    // installed.
    state.language = kSourceLanguage;
    if (language == kSourceLanguage || !QCoreApplication::instance())
        return state.language;
    state.program = load(programFile(language), QString());
    if (!state.program)
        return state.language;
    // Qt's own texts where the system has them (qt6-translations-l10n); the program's texts
    // show without them.
    state.toolkit = load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (state.toolkit)
        QCoreApplication::installTranslator(state.toolkit);
    // Qt searches the most recently installed translator first, so installing the program's
    // translator last lets its texts win over qtbase's.
    QCoreApplication::installTranslator(state.program);
    state.language = language;
    return state.language;
}

QString Translations::current() {
    return installed().language;
}

QString Translations::systemLanguage() {
    return languageForUiLanguages(QLocale::system().uiLanguages());
}

bool Translations::available(const QString& code) {
    const QString language = normalizedLanguageCode(code);
    return language == kSourceLanguage ||
           (!language.isEmpty() && QFile::exists(programFile(language)));
}

}  // namespace karvo
