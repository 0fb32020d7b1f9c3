// Uploads the analytics file's lines in batches to a configured address, on
// a worker thread of its own, so a tick never waits for the network. Lines
// wait in the file (upload_outbox.h) until the collector acknowledges their
// batch; a batch that fails is tried again after a pause that doubles each
// time (up to a limit), then the same lines go again, so lines arrive in
// order per install. A batch that was sent but not acknowledged (the app was
// killed while waiting) goes again at the next start: the collector drops
// lines it already holds by their install and number.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/analytics/http_poster.h"
#include "engine/services/analytics/upload_outbox.h"

namespace engine {

struct UploadSettings {
    std::string url;  // checked with uploadAddressProblem first
    std::chrono::milliseconds poll{1000};        // how often the file is looked at when idle
    std::chrono::milliseconds firstRetry{1000};  // the pause after a first failure
    std::chrono::milliseconds longestRetry{std::chrono::minutes(5)};
    std::size_t batchLines = 500;
    std::size_t batchBytes = 256 * 1024;
};

// What the upload has done so far, for logs and tests.
struct UploadStatus {
    std::size_t linesAcknowledged = 0;
    std::size_t failures = 0;
    std::string lastProblem;
};

class AnalyticsUploader {
public:
    // Starts the worker on `dataDir`'s analytics file.
    AnalyticsUploader(const std::filesystem::path& dataDir, UploadSettings settings,
                      std::unique_ptr<HttpPoster> poster);
    // Stops the worker (a request in flight is given up); unsent lines stay
    // in the file for the next start.
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    // New lines are in the file: look now rather than at the next poll.
    void poke();
    UploadStatus status() const;
    const std::string& url() const { return settings_.url; }

private:
    void run();
    bool sendOne();
    void pause(std::chrono::milliseconds length);

    UploadSettings settings_;
    std::unique_ptr<HttpPoster> poster_;
    UploadOutbox outbox_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool poked_ = false;
    std::atomic<bool> stop_{false};
    UploadStatus status_;
    std::thread worker_;  // last: started once everything above is ready
};

}  // namespace engine
