// A small analytics collector on the loopback address for the upload tests:
// it takes POSTed JSON lines and keeps every line it is sent, repeats
// included (it drops nothing itself). Each request is answered as the test
// says: acknowledged (200), refused (503), cut (closed with no answer) or
// held (never answered, as when the sender is killed while waiting).
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace upload_tests {

enum class Answer { Acknowledge, Refuse, Cut, Hold };

struct Request {
    std::vector<std::string> lines;
    Answer answer = Answer::Acknowledge;
};

class Collector {
public:
    // Answers request n (from 0) with answerFor(n).
    explicit Collector(std::function<Answer(int)> answerFor);
    ~Collector();
    Collector(const Collector&) = delete;
    Collector& operator=(const Collector&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }
    void answerWith(std::function<Answer(int)> answerFor);
    std::vector<Request> requests() const;
    // Waits up to `seconds` for `done` to hold over the requests so far.
    bool waitFor(const std::function<bool(const std::vector<Request>&)>& done, double seconds);

private:
    void serve();
    void take(int connection);

    int listener_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::function<Answer(int)> answerFor_;
    std::vector<Request> requests_;
    std::vector<int> held_;
    bool stopping_ = false;
    std::thread server_;
};

}  // namespace upload_tests
