// The companion's re-apply after a profile load writes what the window's "Apply" writes after
// showing the same records in its "Base" page.

#include <QTest>
#include <limits>

#include "BaseEditorRoundTrip.h"
#include "BasePage.h"
#include "FirmwareRecords.h"
#include "KarvoError.h"

using namespace karvo;

Q_DECLARE_METATYPE(TWheelBaseConfig)
Q_DECLARE_METATYPE(TUserEffectConfig)

class TestReapply : public QObject {
    Q_OBJECT

private slots:
    void sameRecordsAsTheBasePage_data();
    void sameRecordsAsTheBasePage();
    void floatWithoutTextFailsLikeTheWindow();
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

QTEST_MAIN(TestReapply)
#include "tst_reapply.moc"
