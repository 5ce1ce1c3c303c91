#pragma once
// A tiny HTTP server on 127.0.0.1 at a random port, serving fixed answers by path from a
// thread of its own. It is bounded: it serves at most a given number of connections and
// stops by itself after a lifetime, so a faulty test can never leave it hanging.
#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>

namespace ragbox::test {

class LoopbackServer {
public:
    /// What the server answers for one path.
    struct Answer {
        std::string response;  ///< The exact bytes sent: status line, headers, body.
        bool stall = false;    ///< Send nothing and hold the connection open instead.
    };

    /// 200 with `body`, announcing its length or not (then the end of the connection ends it).
    static Answer ok(std::string body, std::string contentType, bool announceLength = true);
    /// 302 to `location`.
    static Answer redirect(const std::string& location);
    static Answer stalled() { return {"", true}; }

    explicit LoopbackServer(std::map<std::string, Answer> answers, int maxConnections = 32,
                            std::chrono::seconds lifetime = std::chrono::seconds(20));
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string url(const std::string& path) const;
    /// Whether a stalled connection is being held open right now.
    bool stalling() const { return stalling_; }
    /// Whether a client hung up on a stalled connection (rather than the server letting go).
    bool clientLeftStall() const { return clientLeftStall_; }
    /// Requests answered (stalled ones included).
    int requests() const { return requests_; }

private:
    void serve();
    void handle(int client);
    void holdOpen(int client);
    bool expired() const;

    std::map<std::string, Answer> answers_;
    int maxConnections_;
    std::chrono::steady_clock::time_point deadline_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<bool> stalling_{false};
    std::atomic<bool> clientLeftStall_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace ragbox::test
