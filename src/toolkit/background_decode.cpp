// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/background_decode.h"

#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tk {

struct BackgroundDecode::Shared {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Result> result;
    bool taken = false;
    bool abandoned = false;
    std::atomic<bool> cancelled{false};
    QObject *receiver = nullptr;
    std::function<void(Result)> deliver;
};

namespace {

// One worker: a decoding called off ends within a row or two, so the next
// one hardly waits, and the window keeps the other core.
QThreadPool &decoders()
{
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(once);
    return pool;
}

} // namespace

BackgroundDecode::BackgroundDecode(const readers::JpegPicture &picture, QSize region, QObject *receiver,
                                   std::function<void(Result)> deliver)
    : shared_(std::make_shared<Shared>())
{
    shared_->receiver = receiver;
    shared_->deliver = std::move(deliver);
    decoders().start([shared = shared_, picture, region] {
        Result result = picture.decodeTopLeft(region, &shared->cancelled);
        const std::lock_guard lock(shared->mutex);
        if (shared->abandoned)
            return;
        shared->result = std::move(result);
        shared->done.notify_all();
        // Posted while the owner, which must take the lock to go, is still
        // there; an event for a receiver that is deleted meanwhile is
        // dropped with it.
        QMetaObject::invokeMethod(
            shared->receiver,
            [shared] {
                std::optional<Result> delivered;
                {
                    const std::lock_guard lock(shared->mutex);
                    if (shared->abandoned || shared->taken)
                        return;
                    shared->taken = true;
                    delivered = std::move(shared->result);
                }
                shared->deliver(std::move(*delivered));
            },
            Qt::QueuedConnection);
    });
}

BackgroundDecode::~BackgroundDecode()
{
    const std::lock_guard lock(shared_->mutex);
    shared_->abandoned = true;
    shared_->cancelled = true;
}

std::optional<BackgroundDecode::Result> BackgroundDecode::waitFor(int milliseconds)
{
    std::unique_lock lock(shared_->mutex);
    if (!shared_->done.wait_for(lock, std::chrono::milliseconds(milliseconds),
                                [&] { return shared_->result.has_value(); }))
        return std::nullopt;
    shared_->taken = true;
    return std::move(shared_->result);
}

} // namespace tk
