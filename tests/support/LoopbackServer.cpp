/*
 * Answers HTTP requests on the loopback interface from a background thread, one connection at a
 * time, with responses looked up by request path. The constructor opens the socket and starts the
 * thread, which accepts a client, reads its request, replies and closes it. Waits for input last
 * at most one tick, so the loops keep coming back to check the stop flag and the deadline. Flags
 * and the request count are atomic because both threads use them.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace ragbox::test {
namespace {

constexpr int kTickMilliseconds = 50;

// Waits up to one tick for `fd` to become readable; true if it did.
bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, kTickMilliseconds) > 0;
}

void sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // MSG_NOSIGNAL makes a closed peer show up as an error here; otherwise SIGPIPE could end
        // the whole test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went away; nothing more to do
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackServer::Answer LoopbackServer::ok(std::string body, std::string contentType,
                                          bool announceLength) {
    std::string head = "HTTP/1.1 200 OK\r\nContent-Type: " + contentType + "\r\n";
    if (announceLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return {head + "Connection: close\r\n\r\n" + body, false};
}

LoopbackServer::Answer LoopbackServer::redirect(const std::string& location) {
    return {"HTTP/1.1 302 Found\r\nLocation: " + location +
                "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
            false};
}

LoopbackServer::LoopbackServer(std::map<std::string, Answer> answers, int maxConnections,
                               std::chrono::seconds lifetime)
    : answers_(std::move(answers)),
      maxConnections_(maxConnections),
      deadline_(std::chrono::steady_clock::now() + lifetime) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // any free port
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("the loopback server could not listen");
    }
    // getsockname has replaced the zero port with the one the kernel picked, in network byte
    // order.
    port_ = ntohs(address.sin_port);
    // Started last, so the thread finds the socket listening and the other members set.
    thread_ = std::thread(&LoopbackServer::serve, this);
}

LoopbackServer::~LoopbackServer() {
    // The flag must come before the join, or the join would wait for the deadline or the
    // connection limit.
    stop_ = true;
    thread_.join();
    ::close(listener_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

bool LoopbackServer::expired() const {
    return stop_ || std::chrono::steady_clock::now() > deadline_;
}

void LoopbackServer::serve() {
    // Only accepted connections count towards the limit; idle ticks and failed accepts do not.
    for (int served = 0; served < maxConnections_ && !expired();) {
        if (!readable(listener_)) continue;
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        ++served;
        handle(client);
        ::close(client);
    }
}

void LoopbackServer::handle(int client) {
    std::string request;
    char buffer[1024];
    // The headers may arrive in several pieces, so reading goes on until the blank line that ends
    // them.
    while (request.find("\r\n\r\n") == std::string::npos && !expired()) {
        if (!readable(client)) continue;
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    ++requests_;
    // "GET /path HTTP/1.1": the path is the second word.
    const std::size_t start = request.find(' ') + 1;
    // For "GET /a HTTP/1.1", start is 4 and the next space is at 6, which gives the two characters
    // "/a".
    const std::string path = request.substr(start, request.find(' ', start) - start);
    const auto answer = answers_.find(path);
    if (answer == answers_.end()) {
        sendAll(client, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (answer->second.stall) {
        holdOpen(client);
    } else {
        sendAll(client, answer->second.response);
    }
}

void LoopbackServer::holdOpen(int client) {
    stalling_ = true;
    char byte;
    while (!expired()) {
        // Bytes the client sends meanwhile are dropped; a result of 0 means it closed the
        // connection.
        if (readable(client) && ::recv(client, &byte, 1, 0) <= 0) {
            clientLeftStall_ = true;
            break;
        }
    }
    stalling_ = false;
}

}  // namespace ragbox::test
