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
    large.qFactor = 123456.789f;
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
    TWheelBaseConfig broken = defaultWheelBaseConfig();
    broken.qFactor = std::numeric_limits<float>::quiet_NaN();
    BasePage page;
    page.showWheelBaseConfig(broken, QLocale::c());
    QVERIFY_THROWS_EXCEPTION(KarvoError, page.wheelBaseConfig(QLocale::c()));
    QVERIFY_THROWS_EXCEPTION(KarvoError, wheelBaseThroughEditors(broken, QLocale::c()));
}

QTEST_MAIN(TestReapply)
#include "tst_reapply.moc"
