#include "tests/upload/collector.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace upload_tests {

Collector::Collector(std::function<Answer(int)> answerFor) : answerFor_(std::move(answerFor)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, 16) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("the collector cannot listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    server_ = std::thread([this] { serve(); });
}

Collector::~Collector() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    server_.join();
    for (int connection : held_) close(connection);
    close(listener_);
}

void Collector::answerWith(std::function<Answer(int)> answerFor) {
    std::lock_guard<std::mutex> lock(mutex_);
    answerFor_ = std::move(answerFor);
}

std::vector<Request> Collector::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool Collector::waitFor(const std::function<bool(const std::vector<Request>&)>& done, double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return done(requests_); });
}

void Collector::serve() {
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) return;
        }
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection >= 0) take(connection);
    }
}

namespace {

// The whole request: its head, then Content-Length bytes of body.
std::string readRequest(int connection) {
    std::string data;
    char chunk[4096];
    std::size_t bodyStart = std::string::npos;
    std::size_t length = 0;
    for (;;) {
        const ssize_t got = read(connection, chunk, sizeof chunk);
        if (got <= 0) return {};
        data.append(chunk, static_cast<std::size_t>(got));
        if (bodyStart == std::string::npos && (bodyStart = data.find("\r\n\r\n")) != std::string::npos) {
            bodyStart += 4;
            const std::size_t field = data.find("Content-Length:");
            if (field == std::string::npos || field > bodyStart) return {};
            length = std::strtoul(data.c_str() + field + 15, nullptr, 10);
        }
        if (bodyStart != std::string::npos && data.size() >= bodyStart + length)
            return data.substr(bodyStart, length);
    }
}

void reply(int connection, const char* status) {
    const std::string text = std::string("HTTP/1.1 ") + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    (void)!write(connection, text.data(), text.size());
}

}  // namespace

void Collector::take(int connection) {
    Request request;
    std::istringstream body(readRequest(connection));
    for (std::string line; std::getline(body, line);)
        if (!line.empty()) request.lines.push_back(line);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        request.answer = answerFor_(static_cast<int>(requests_.size()));
    }
    switch (request.answer) {
        case Answer::Acknowledge: reply(connection, "200 OK"); break;
        case Answer::Refuse: reply(connection, "503 Service Unavailable"); break;
        case Answer::Cut: break;
        case Answer::Hold: break;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    if (request.answer == Answer::Hold) held_.push_back(connection);
    else close(connection);
    requests_.push_back(std::move(request));
    changed_.notify_all();
}

}  // namespace upload_tests
