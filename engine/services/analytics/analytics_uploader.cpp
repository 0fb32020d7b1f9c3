#include "engine/services/analytics/analytics_uploader.h"

#include <algorithm>

namespace engine {

AnalyticsUploader::AnalyticsUploader(const std::filesystem::path& dataDir, UploadSettings settings,
                                     std::unique_ptr<HttpPoster> poster)
    : settings_(std::move(settings)), poster_(std::move(poster)), outbox_(dataDir), worker_([this] { run(); }) {}

AnalyticsUploader::~AnalyticsUploader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void AnalyticsUploader::poke() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        poked_ = true;
    }
    wake_.notify_all();
}

UploadStatus AnalyticsUploader::status() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return status_;
}

void AnalyticsUploader::pause(std::chrono::milliseconds length) {
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait_for(lock, length, [this] { return stop_ || poked_; });
    poked_ = false;
}

// Sends the next batch; true when one went and was acknowledged.
bool AnalyticsUploader::sendOne() {
    std::optional<UploadBatch> batch = outbox_.next(settings_.batchLines, settings_.batchBytes);
    if (!batch) return false;
    std::chrono::milliseconds retry = settings_.firstRetry;
    while (!stop_) {
        const PostResult result = poster_->post(settings_.url, batch->body, stop_);
        if (result.acknowledged) {
            const bool marked = outbox_.acknowledge(*batch);
            std::lock_guard<std::mutex> lock(mutex_);
            status_.linesAcknowledged += batch->lines;
            if (!marked) status_.lastProblem = "the mark of sent lines cannot be written";
            return true;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++status_.failures;
            status_.lastProblem = result.problem;
        }
        // Backing off: a poke does not cut the pause short.
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait_for(lock, retry, [this] { return bool(stop_); });
        retry = std::min(retry * 2, settings_.longestRetry);
    }
    return false;
}

void AnalyticsUploader::run() {
    while (!stop_) {
        if (!sendOne()) pause(settings_.poll);
    }
}

}  // namespace engine
