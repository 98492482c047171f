// One thread, one connection at a time, polled so that it stops promptly.
#include "services/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace brightdraw::services_testing {

namespace {

// Binds a listener to a loopback port and serves it from one background thread, which the
// constructor starts and the destructor stops and joins. The socket is already listening when that
// thread starts, so a client may connect as soon as construction returns. The two threads share
// the atomic stop flag and request count.
int bound_socket(int& port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname then replaces it in addr with the one
  // chosen.
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    throw std::runtime_error("bind failed");
  }
  port = ntohs(addr.sin_port);
  return fd;
}

bool readable(int fd, int timeout_ms) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, timeout_ms) > 0;
}

}  // namespace

int closed_port() {
  int port = 0;
  close(bound_socket(port));
  return port;
}

LoopbackServer::LoopbackServer(std::string reply) : reply_(std::move(reply)) {
  listener_ = bound_socket(port_);
  if (listen(listener_, 8) != 0) throw std::runtime_error("listen failed");
  thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
  // The flag comes before the join, which would otherwise wait forever, and the listener closes
  // last because serve() still polls it.
  stopping_ = true;
  thread_.join();
  close(listener_);
}

void LoopbackServer::serve() {
  std::vector<int> held;
  while (!stopping_) {
    // The 20 ms limit bounds how long an idle server takes to notice the stop flag.
    if (!readable(listener_, 20)) continue;
    const int conn = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conn < 0) continue;
    std::string request;
    char buffer[1024];
    // The blank line ending the headers may arrive split over several reads. Silence for 300 ms,
    // end of stream or an error also ends the reading, and the connection still counts as a
    // request.
    while (request.find("\r\n\r\n") == std::string::npos && !stopping_ && readable(conn, 300)) {
      const ssize_t n = read(conn, buffer, sizeof buffer);
      if (n <= 0) break;
      request.append(buffer, static_cast<size_t>(n));
    }
    ++requests_;
    if (reply_.empty()) {
      held.push_back(conn);  // silent: the client waits until its time runs out
      continue;
    }
    [[maybe_unused]] const ssize_t sent = write(conn, reply_.data(), reply_.size());
    close(conn);
  }
  for (int conn : held) close(conn);
}

}  // namespace brightdraw::services_testing
