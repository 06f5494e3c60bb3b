/*
 * Makes a node's upload, play, stop and erase calls for FfbWorker and reports each batch back
 * through started or finished with the caller's token. live_ keeps every id uploaded and not yet
 * finished. That lets finishAll and the destructor stop and erase whatever a caller never
 * finished.
 */
#include "FfbWorker.h"

#include <chrono>

#include "FfbNode.h"

namespace karvo {

double monotonicMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

FfbWorker::FfbWorker(std::unique_ptr<FfbNode> node) : node_(std::move(node)) {}

FfbWorker::~FfbWorker() {
    finishAll();
}

void FfbWorker::start(quint64 token, const QList<EffectSpec>& effects) {
    QList<int> ids;
    QString error;
    for (const EffectSpec& effect : effects) {
        // On a failed upload, the ids already uploaded are still reported so the caller can finish
        // them; playMs 0 marks that nothing played.
        const std::optional<int> id = node_->upload(effect, &error);
        if (!id) {
            emit started(token, ids, 0, error);
            return;
        }
        ids.append(*id);
        live_.append(*id);
    }
    // One timestamp is taken just before the first play write and stands for every effect in the
    // batch.
    const double playMs = monotonicMs();
    for (int id : ids) {
        if (!node_->play(id, &error)) {
            emit started(token, ids, playMs, error);
            return;
        }
    }
    emit started(token, ids, playMs, {});
}

void FfbWorker::finish(quint64 token, const QList<int>& ids) {
    QString firstError;
    for (int id : ids) {
        QString error;
        if (!node_->stop(id, &error) && firstError.isEmpty())
            firstError = error;
        if (!node_->erase(id, &error) && firstError.isEmpty())
            firstError = error;
        // The id is removed even when stop or erase failed, so finishAll does not retry it.
        live_.removeAll(id);
    }
    emit finished(token, firstError);
}

void FfbWorker::finishAll() {
    QString ignored;
    for (int id : QList<int>(live_)) {
        node_->stop(id, &ignored);
        node_->erase(id, &ignored);
    }
    live_.clear();
}

}  // namespace karvo
