#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <memory>

#include "EffectSpec.h"

namespace karvo {

class FfbNode;

// Makes a node's calls on a thread of its own (an upload may block while the kernel waits for the
// driver) and hands each result back as a signal. Its functions run on that thread only.
class FfbWorker : public QObject {
    Q_OBJECT
public:
    explicit FfbWorker(std::unique_ptr<FfbNode> node);
    ~FfbWorker() override;  // the node goes with it, erasing what is left

    // Uploads every effect, then plays them one right after the other.
    void start(quint64 token, const QList<EffectSpec>& effects);
    // Stops and erases these effects.
    void finish(quint64 token, const QList<int>& ids);
    // Stops and erases every effect still uploaded.
    void finishAll();

signals:
    // The ids uploaded (also after an error, so they can be erased), the time of the play write
    // (monotonicMs()) and the node's words when a call failed.
    void started(quint64 token, QList<int> ids, double playMs, QString error);
    void finished(quint64 token, QString error);

private:
    std::unique_ptr<FfbNode> node_;
    QList<int> live_;
};

// Milliseconds of the monotonic clock, the same on every thread.
double monotonicMs();

}  // namespace karvo
