// The companion's re-apply after a profile load writes what the window's "Apply" writes after
// showing the same records in its "Base" page.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <limits>

#include "BaseEditorRoundTrip.h"
#include "BasePage.h"
#include "FirmwareRecords.h"
#include "KarvoError.h"
#include "WindowFieldText.h"

using namespace karvo;

Q_DECLARE_METATYPE(TWheelBaseConfig)
Q_DECLARE_METATYPE(TUserEffectConfig)

class TestReapply : public QObject {
    Q_OBJECT

private slots:
    void sameRecordsAsTheBasePage_data();
    void sameRecordsAsTheBasePage();
    void floatWithoutTextFailsLikeTheWindow();
    void companionTextIsTheWindows_data();
    void companionTextIsTheWindows();
};

void TestReapply::sameRecordsAsTheBasePage_data() {
    QTest::addColumn<TWheelBaseConfig>("wheelBase");
    QTest::addColumn<TUserEffectConfig>("userEffect");
    QTest::addColumn<QString>("locale");

    QTest::newRow("factory settings")
        << defaultWheelBaseConfig() << defaultUserEffectConfig() << "C";

    TWheelBaseConfig beyond = defaultWheelBaseConfig();
    beyond.steeringAngle = 90;  // below the slider
    beyond.stopForce = 65535;
    beyond.totalForceGain = 1999;  // 19 %
    beyond.rampGain = 12345;       // more than 100 %
    beyond.qFactor = 0.123456f;
    beyond.peakGain = -3.99996f;
    beyond.enableTelemetryFfb = true;
    TUserEffectConfig effects = defaultUserEffectConfig();
    effects.damperGain = 50;
    effects.eCoefficent = 10001;
    effects.enableFriction = false;
    QTest::newRow("values the editors change") << beyond << effects << "C";

    TWheelBaseConfig large = defaultWheelBaseConfig();
    large.steeringAngle = 1080;
    large.qFactor = 19.87654f;
    large.peakGain = 1e-7f;
    QTest::newRow("German decimal comma") << large << defaultUserEffectConfig() << "de_DE";
}

void TestReapply::sameRecordsAsTheBasePage() {
    QFETCH(TWheelBaseConfig, wheelBase);
    QFETCH(TUserEffectConfig, userEffect);
    QFETCH(QString, locale);
    const QLocale used(locale);
    BasePage page;
    page.showWheelBaseConfig(wheelBase, used);
    page.showUserEffectConfig(userEffect);
    QCOMPARE(wheelBaseThroughEditors(wheelBase, used), page.wheelBaseConfig(used));
    QCOMPARE(userEffectThroughEditors(userEffect), page.userEffectConfig());
}

void TestReapply::floatWithoutTextFailsLikeTheWindow() {
    // Not a number, or a number outside the field's range: both refuse with the same text.
    for (const float qFactor : {std::numeric_limits<float>::quiet_NaN(), 50.0f}) {
        TWheelBaseConfig broken = defaultWheelBaseConfig();
        broken.qFactor = qFactor;
        BasePage page;
        page.showWheelBaseConfig(broken, QLocale::c());
        QString window;
        QString companion;
        try {
            page.wheelBaseConfig(QLocale::c());
        } catch (const KarvoError& error) {
            window = error.message();
        }
        try {
            wheelBaseThroughEditors(broken, QLocale::c());
        } catch (const KarvoError& error) {
            companion = error.message();
        }
        QVERIFY(!window.isEmpty());
        QVERIFY(!companion.isEmpty());
        if (qFactor == 50.0f) {
            QCOMPARE(window, "wheelBase.qFactor: 50.0000 is out of range (0.05 to 20)");
            QCOMPARE(companion, "wheelBase.qFactor: 50 is out of range (0.05 to 20)");
        }
    }
}

// What the page shows for a field: a slider's read-out, a text edit's text, a box's tick.
QString windowText(const BasePage& page, const QString& control) {
    if (const auto* readout = page.findChild<QLabel*>(control + QStringLiteral("Value")))
        return readout->text();
    if (const auto* edit = page.findChild<QLineEdit*>(control))
        return edit->text();
    if (const auto* box = page.findChild<QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (const auto* group = page.findChild<QGroupBox*>(control))
        return group->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    return QStringLiteral("<no control %1>").arg(control);
}

void TestReapply::companionTextIsTheWindows_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("control");
    const char* const wheelBase[][2] = {
        {"steeringAngle", "sMaxAngle"},
        {"stopForce", "sStopForce"},
        {"overAllFilter", "sOverallFilter"},
        {"qFactor", "edtQFactor"},
        {"peakGain", "edtPeakGain"},
        {"totalForceGain", "sOverall"},
        {"rampGain", "sRampGain"},
        {"sineGain", "sSineGain"},
        {"enableTelemetryFfb", "chkEnableTelemetry"},
    };
    for (const auto& row : wheelBase)
        QTest::newRow(row[0]) << "wheelBase" << row[0] << row[1];
    const char* const userEffect[][2] = {
        {"damperGain", "userDamperGain"},
        {"springForce", "userSpringForce"},
        {"eCoefficent", "userEffectCoefficient"},
        {"enableFriction", "GroupUserFriction"},
    };
    for (const auto& row : userEffect)
        QTest::newRow(row[0]) << "userEffect" << row[0] << row[1];
}

void TestReapply::companionTextIsTheWindows() {
    QFETCH(QString, record);
    QFETCH(QString, field);
    QFETCH(QString, control);
    TWheelBaseConfig base = defaultWheelBaseConfig();
    base.steeringAngle = 1200;  // beyond the slider
    base.totalForceGain = 1999;
    base.sineGain = 65535;
    base.qFactor = 0.123456f;
    base.peakGain = 2;
    base.overAllFilter = 777;
    base.enableTelemetryFfb = true;
    TUserEffectConfig effects = defaultUserEffectConfig();
    effects.damperGain = 4250;
    effects.springForce = 12;
    effects.eCoefficent = 10001;
    effects.enableFriction = false;
    BasePage page;
    page.showWheelBaseConfig(base, QLocale::c());
    page.showUserEffectConfig(effects);
    const QList<ShownField> shown =
        record == QLatin1String("wheelBase") ? windowFields(base) : windowFields(effects);
    QString companion = QStringLiteral("<no field>");
    for (const ShownField& each : shown) {
        if (each.name == field)
            companion = each.text;
    }
    QCOMPARE(companion, windowText(page, control));
}

QTEST_MAIN(TestReapply)
#include "tst_reapply.moc"
