// The languages and their translations: each language's built-in translation loads and
// translates the window's and the companion's texts; the user's UI languages pick the language.

#include <QCoreApplication>
#include <QtTest>

#include "Languages.h"
#include "Translations.h"

using namespace karvo;

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    // Runs after every slot and every data row, so a language taken in one row never leaks into
    // the next.
    void cleanup() { Translations::use(kSourceLanguage); }

    void everyLanguageLoadsAndTranslates_data();
    void everyLanguageLoadsAndTranslates();
    void englishRemovesTheTranslation();
    void uiLanguagesPickTheLanguage_data();
    void uiLanguagesPickTheLanguage();
    void codesAreNormalised_data();
    void codesAreNormalised();
};

// One row for each built-in translation. For it, the File menu text equals the English, so only
// the Commands column shows that the Italian translation was actually loaded.
void TestTranslations::everyLanguageLoadsAndTranslates_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("file");      // the window's File menu
    QTest::addColumn<QString>("commands");  // the companion's usage
    QTest::newRow("de") << "de"
                        << "&Datei"
                        << "Befehle:";
    QTest::newRow("fr") << "fr"
                        << "&Fichier"
                        << "Commandes :";
    QTest::newRow("es") << "es"
                        << "&Archivo"
                        << "Comandos:";
    QTest::newRow("it") << "it"
                        << "&File"
                        << "Comandi:";
    QTest::newRow("pl") << "pl"
                        << "&Plik"
                        << "Polecenia:";
    QTest::newRow("pt_BR") << "pt_BR"
                           << "&Arquivo"
                           << "Comandos:";
}

// The checks go in order: the translation exists, taking it returns its code, and current()
// reports that code. Then two strings are looked up by their context and English source text.
void TestTranslations::everyLanguageLoadsAndTranslates() {
    QFETCH(QString, code);
    QFETCH(QString, file);
    QFETCH(QString, commands);
    QVERIFY(Translations::available(code));
    QCOMPARE(Translations::use(code), code);
    QCOMPARE(Translations::current(), code);
    QCOMPARE(QCoreApplication::translate("karvo::MainWindowUi", "&File"), file);
    QCOMPARE(QCoreApplication::translate("karvo::KarvoWheelCli", "Commands:"), commands);
}

// German is taken first so that switching to English has a translation to remove. Afterwards the
// source text comes back as it is.
void TestTranslations::englishRemovesTheTranslation() {
    QCOMPARE(Translations::use(QStringLiteral("de")), QStringLiteral("de"));
    QCOMPARE(Translations::use(QStringLiteral("en")), QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("karvo::MainWindowUi", "&File"), QStringLiteral("&File"));
}

// The list is in the user's order of preference, and the first entry that maps to English or a
// translated language decides. en-GB before fr-FR gives en. nl-NL has no translation and is passed
// over, so pl-PL gives pl. Both pt-BR and pt-PT give pt_BR. C and an empty list give en.
void TestTranslations::uiLanguagesPickTheLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("regional variant") << QStringList{"de-AT"} << "de";
    QTest::newRow("English first wins") << QStringList{"en-GB", "fr-FR"} << "en";
    QTest::newRow("untranslated first, then Polish") << QStringList{"nl-NL", "pl-PL"} << "pl";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("any Portuguese") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("C locale") << QStringList{"C"} << "en";
    QTest::newRow("nothing") << QStringList{} << "en";
}

void TestTranslations::uiLanguagesPickTheLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QCOMPARE(languageForUiLanguages(uiLanguages), language);
}

// Case and separator are normalised: IT gives it, and both pt-BR and pt_br give pt_BR. nl, a bare
// pt and the empty string give an empty code, while en is kept.
void TestTranslations::codesAreNormalised_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("code");
    QTest::newRow("plain") << "fr"
                           << "fr";
    QTest::newRow("upper case") << "IT"
                                << "it";
    QTest::newRow("dash") << "pt-BR"
                          << "pt_BR";
    QTest::newRow("lower region") << "pt_br"
                                  << "pt_BR";
    QTest::newRow("English") << "en"
                             << "en";
    QTest::newRow("untranslated") << "nl"
                                  << "";
    QTest::newRow("region alone is not enough") << "pt"
                                                << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestTranslations::codesAreNormalised() {
    QFETCH(QString, given);
    QFETCH(QString, code);
    QCOMPARE(normalizedLanguageCode(given), code);
}

// No GUI application object is needed for translating strings.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
