// The model of the wheel base: each part announces a change once, and only a real one.

#include <QSignalSpy>
#include <QTest>

#include "WheelBaseModel.h"

using namespace karvo;

class TestWheelBaseModel : public QObject {
    Q_OBJECT
private slots:
    // A model built with true reports simulated(). A fresh model has an Absent link, no firmware,
    // active profile 1, no wheel-base record and no draft.
    void fixtureStartsAbsent() {
        WheelBaseModel model(true);
        QVERIFY(model.simulated());
        QCOMPARE(model.link().link, WheelBaseModel::Link::Absent);
        QVERIFY(model.firmware().isEmpty());
        QCOMPARE(model.activeProfile(), 1);
        QVERIFY(!model.wheelBase().has_value());
        QVERIFY(!model.hasDraft());
    }

    // Every setter is called twice with the same value, and each spy must count exactly one, so
    // repeating an equal value emits nothing.
    void eachPartSignalsRealChangesOnly() {
        WheelBaseModel model(false);
        QSignalSpy link(&model, &WheelBaseModel::linkChanged);
        QSignalSpy firmware(&model, &WheelBaseModel::firmwareChanged);
        QSignalSpy active(&model, &WheelBaseModel::activeProfileChanged);
        QSignalSpy running(&model, &WheelBaseModel::runningChanged);
        QSignalSpy slots_(&model, &WheelBaseModel::slotChanged);
        QSignalSpy draft(&model, &WheelBaseModel::draftChanged);

        // LinkState is built in this field order: link state, device path, name, and an empty
        // fourth string.
        const WheelBaseModel::LinkState up{WheelBaseModel::Link::Connected, "/dev/hidraw3", "Wheel",
                                           QString()};
        model.setLink(up);
        model.setLink(up);
        model.setFirmware("1.2.0.7");
        model.setFirmware("1.2.0.7");
        model.setActiveProfile(3);
        model.setActiveProfile(3);
        // The values 0, 6 and -1 are refused. The profile stays 3, and no signal is added to the
        // one from the real change.
        for (const int outOfRange : {0, 6, -1})
            model.setActiveProfile(outOfRange);
        TWheelBaseConfig record;
        record.stopForce = 1600;
        model.setRunning(record);
        model.setRunning(record);
        model.setSlot(2, record);
        model.setSlot(2, record);
        // Slot 9 is refused: it emits no signal, and slot(9) afterwards has no wheel-base record.
        model.setSlot(9, record);
        model.setDraft({"wheelBase.minForce"});
        model.setDraft({"wheelBase.minForce"});

        QCOMPARE(link.size(), 1);
        QCOMPARE(firmware.size(), 1);
        QCOMPARE(active.size(), 1);
        QCOMPARE(model.activeProfile(), 3);
        QCOMPARE(running.size(), 1);
        // runningChanged carries the name of the part that changed, which is "wheelBase" for a
        // TWheelBaseConfig.
        QCOMPARE(running.first().first().toString(), QStringLiteral("wheelBase"));
        QCOMPARE(slots_.size(), 1);
        QCOMPARE(model.slot(2).wheelBase->stopForce, quint16{1600});
        QVERIFY(!model.slot(9).wheelBase.has_value());
        QCOMPARE(draft.size(), 1);
        QCOMPARE(linkName(model.link().link), QStringLiteral("connected"));
    }

    // forgetDevice clears the firmware, the running user-effect record and the stored slots, but
    // not the active profile.
    void forgettingTheDeviceForgetsWhatItRan() {
        WheelBaseModel model(false);
        model.setFirmware("1.2.0.7");
        model.setRunning(TUserEffectConfig{});
        model.setSlot(1, TWheelBaseConfig{});
        model.setActiveProfile(4);
        model.forgetDevice();
        QVERIFY(model.firmware().isEmpty());
        QVERIFY(!model.userEffect().has_value());
        QVERIFY(!model.slot(1).wheelBase.has_value());
        QCOMPARE(model.activeProfile(), 4);  // what was loaded last stays known
    }
};

QTEST_GUILESS_MAIN(TestWheelBaseModel)
#include "tst_wheelbasemodel.moc"
