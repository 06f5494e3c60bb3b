#pragma once

// A stand-in for the window on the session bus: it serves the window's interface with the
// records of standInFlash() and logs every call it gets, one line each, so that a test can check
// what the companion asked. It sends nothing to any wheel base.

#include <QDBusContext>
#include <QFile>
#include <QObject>
#include <QVariantMap>

#include "FirmwareRecords.h"

class StandInService : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.karvo.WheelConfig")
    Q_PROPERTY(int ActiveProfile READ activeProfile)
public:
    struct Options {
        QString logPath;
        QString errorName;  // when set, every call but Status answers with this error
        bool found = true;
        bool accessible = true;
        QString heldBy;
        int activeProfile = 1;
        bool firmwareKnown = true;  // Status's firmware is "" when not
        bool badAnswers = false;    // records and backups answered with an empty JSON object
    };
    explicit StandInService(Options options, QObject* parent = nullptr);

    int activeProfile() const { return options_.activeProfile; }

public slots:
    void Show();
    QVariantMap Status();
    void LoadProfile(int profile, uint timeoutMs);
    void SaveProfile(int profile, uint timeoutMs);
    void Calibrate(int profile, uint timeoutMs);
    void Center(int profile, uint timeoutMs);
    QString ReadRecords(int profile, uint timeoutMs);
    QString WriteRecords(int profile, const QString& records, bool save, uint timeoutMs);
    QString Backup(uint timeoutMs);
    void Restore(const QString& backup, uint timeoutMs);

private:
    // Logs the call; false after the configured error has been sent as its answer.
    bool called(const QStringList& line);
    QJsonObject slotJson(int profile) const;

    Options options_;
    QFile log_;
    karvo::FlashImage flash_;
};
