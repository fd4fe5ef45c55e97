#include "server/web_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "console/test_fixed_clock.h"
#include "web/site.h"

namespace bestiary::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A socket of this test's own on 127.0.0.1; closed when it goes.
class RawSocket {
 public:
  RawSocket() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {}
  ~RawSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;
  RawSocket(RawSocket&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }

  int fd() const { return fd_; }

  bool bindTo(int port) {
    const sockaddr_in address = loopback(port);
    return ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  // Listens on the port, as another program holding it would.
  bool listenOn(int port) { return bindTo(port) && ::listen(fd_, 8) == 0; }
  bool connectTo(int port) {
    const sockaddr_in address = loopback(port);
    return ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  int localPort() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
  }

 private:
  static sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
  }

  int fd_;
};

// A port nobody listens on just now, as the system hands them out.
int freePort() {
  RawSocket probe;
  if (!probe.bindTo(0)) return 0;
  return probe.localPort();
}

// Sends the request text as is and returns the status code of the answer,
// or 0 when none came within five seconds.
int statusOf(int port, const std::string& request) {
  RawSocket client;
  if (!client.connectTo(port)) return 0;
  const timeval timeout{5, 0};
  ::setsockopt(client.fd(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  const ssize_t sent = ::send(client.fd(), request.data(), request.size(), MSG_NOSIGNAL);
  if (sent != static_cast<ssize_t>(request.size())) return 0;
  std::string answer;
  char buffer[512];
  while (answer.find("\r\n") == std::string::npos) {
    const ssize_t got = ::recv(client.fd(), buffer, sizeof buffer, 0);
    if (got <= 0) return 0;
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  if (answer.rfind("HTTP/1.1 ", 0) != 0) return 0;
  return std::stoi(answer.substr(9, 3));
}

// A request of exactly `lines` header lines, the first of them Host.
std::string requestWithHeaderLines(int port, std::size_t lines) {
  std::string request = "GET /?seed=1 HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\n";
  for (std::size_t line = 1; line < lines; ++line) request += "X-Line-" + std::to_string(line) + ": x\r\n";
  return request + "\r\n";
}

std::string requestWithHost(const std::optional<std::string>& host) {
  return "GET /?seed=1 HTTP/1.1\r\n" + (host ? "Host: " + *host + "\r\n" : std::string()) + "\r\n";
}

// The site over the built-in sets alone at a fixed time of day, no seed fixed.
struct SiteForTests {
  testing::FixedClock clock{43200};
  web::Site site{{}, std::nullopt, Paper::a4, clock};
};

// A server for the site on a free port of 127.0.0.1, running on a thread of
// its own until the test ends.
class RunningServer {
 public:
  explicit RunningServer(const web::Site& site, const ServerLimits& limits = {}) : server_(site, limits) {
    for (int attempt = 0; attempt < 5 && !port_; ++attempt) port_ = server_.bind("127.0.0.1", freePort());
    if (port_) running_ = std::async(std::launch::async, [this] { server_.run(); });
  }
  ~RunningServer() { stop(); }

  int port() const { return port_.value_or(0); }
  bool bound() const { return port_.has_value(); }
  httplib::Client client() const {
    httplib::Client client("127.0.0.1", port());
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    return client;
  }
  // Stops the server and waits for run() to end; how long that took.
  Clock::duration stop() {
    if (!running_.valid()) return {};
    const Clock::time_point asked = Clock::now();
    // The server may not have begun to listen yet, when a first stop() would be lost.
    while (running_.wait_for(10ms) != std::future_status::ready) server_.stop();
    const Clock::duration taken = Clock::now() - asked;
    running_.get();
    return taken;
  }

 private:
  WebServer server_;
  std::optional<int> port_;
  std::future<void> running_;
};

TEST(WebServerBind, ATakenPortIsRefusedAndTheSearchFrom8080PassesOverIt) {
  SiteForTests test;
  RawSocket holder;
  const int taken = freePort();
  ASSERT_TRUE(holder.listenOn(taken));
  WebServer server(test.site);
  EXPECT_EQ(server.bind("127.0.0.1", taken), std::nullopt);

  RawSocket first;
  if (!first.listenOn(8080)) GTEST_SKIP() << "port 8080 is in use by another program";
  WebServer searching(test.site);
  const std::optional<int> found = searching.bind("127.0.0.1", std::nullopt);
  ASSERT_TRUE(found);
  EXPECT_GT(*found, 8080);
  EXPECT_LT(*found, 8180);
  // Every port it passed over was taken.
  for (int port = 8081; port < *found; ++port) EXPECT_FALSE(RawSocket().listenOn(port)) << port;
}

TEST(WebServer, ServesTheSitesAnswersWithTheSafetyHeadersAndGoesOnAfterABadRequest) {
  SiteForTests test;
  RunningServer running(test.site);
  ASSERT_TRUE(running.bound());
  httplib::Client client = running.client();

  const std::string sheet = "/sheet?seed=1&set=2&entry=1";
  const auto page = client.Get(sheet);
  ASSERT_TRUE(page) << httplib::to_string(page.error());
  EXPECT_EQ(page->status, 200);
  const web::WebResponse expected = test.site.respond({"GET", sheet});
  EXPECT_EQ(page->body, expected.body);
  EXPECT_EQ(page->get_header_value("Content-Type"), expected.contentType);
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'none'"), std::string::npos);
  EXPECT_EQ(page->get_header_value("X-Content-Type-Options"), "nosniff");

  const auto download = client.Get(sheet + "&format=doc");
  ASSERT_TRUE(download);
  EXPECT_EQ(download->status, 200);
  EXPECT_EQ(download->body, test.site.respond({"GET", sheet + "&format=doc"}).body);

  const auto bad = client.Get("/sheet?seed=1&set=2&entry=99999");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, 400);
  EXPECT_EQ(bad->get_header_value("X-Content-Type-Options"), "nosniff");

  const auto next = client.Get("/set?seed=1&set=3");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->status, 200);
}

TEST(WebServer, RefusesTooManyHeaderLinesAndForeignHostNames) {
  SiteForTests test;
  RunningServer running(test.site);
  ASSERT_TRUE(running.bound());
  const int port = running.port();
  const std::string own = ":" + std::to_string(port);

  const std::size_t limit = ServerLimits{}.headers;
  EXPECT_EQ(statusOf(port, requestWithHeaderLines(port, limit)), 200);
  EXPECT_EQ(statusOf(port, requestWithHeaderLines(port, limit + 1)), 431);

  const struct {
    std::optional<std::string> host;
    int status;
  } hosts[] = {
      {"127.0.0.1" + own, 200},
      {"localhost" + own, 200},
      {"localhost", 200},
      {"[::1]" + own, 200},
      {"attacker.example" + own, 421},
      {"attacker.example", 421},
      {"localhost:" + std::to_string(port + 1), 421},
      {"127.0.0.1.attacker.example" + own, 421},
      {std::nullopt, 421},
  };
  for (const auto& [host, status] : hosts) {
    EXPECT_EQ(statusOf(port, requestWithHost(host)), status) << host.value_or("(no Host line)");
  }

  httplib::Client client = running.client();
  client.set_default_headers({{"Host", "attacker.example" + own}});
  const auto foreign = client.Get("/?seed=1");
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->status, 421);
  EXPECT_EQ(foreign->get_header_value("X-Content-Type-Options"), "nosniff");
}

TEST(WebServer, AnswersBusyAtOnceWhenTheWorkersAndTheLineAreFullAndServesOnceTheyFree) {
  SiteForTests test;
  ServerLimits limits;
  limits.workers = 1;
  limits.waiting = 1;
  limits.keepAliveSeconds = 30;  // the silent connections below hold their places all along
  RunningServer running(test.site, limits);
  ASSERT_TRUE(running.bound());

  // One connection for the worker, one in the line: both connect and send nothing.
  std::vector<RawSocket> silent(2);
  for (RawSocket& socket : silent) {
    ASSERT_TRUE(socket.connectTo(running.port()));
    // Lets the worker take the first before the second comes.
    std::this_thread::sleep_for(200ms);
  }

  httplib::Client client = running.client();
  const Clock::time_point asked = Clock::now();
  const auto busy = client.Get("/?seed=1");
  ASSERT_TRUE(busy) << httplib::to_string(busy.error());
  EXPECT_EQ(busy->status, 503);
  EXPECT_LT(Clock::now() - asked, 1s);
  EXPECT_EQ(busy->get_header_value("X-Content-Type-Options"), "nosniff");

  // The worker notices the closed connections within moments, not at their idle limit.
  silent.clear();
  int status = 0;
  for (const Clock::time_point closed = Clock::now(); status != 200 && Clock::now() - closed < 2s;) {
    std::this_thread::sleep_for(50ms);
    const auto answer = client.Get("/?seed=1");
    status = answer ? answer->status : 0;
  }
  EXPECT_EQ(status, 200);
}

TEST(WebServer, AConnectionKeptOpenGivesWayToOneWaitingForAWorker) {
  SiteForTests test;
  ServerLimits limits;
  limits.workers = 1;
  limits.keepAliveSeconds = 30;  // far beyond the waiting client's patience
  RunningServer running(test.site, limits);
  ASSERT_TRUE(running.bound());
  httplib::Client kept = running.client();
  kept.set_keep_alive(true);
  const auto first = kept.Get("/?seed=1");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->get_header_value("Connection"), "");

  // The one worker keeps the first connection; the second waits in line.
  auto waiting = std::async(std::launch::async, [&running] {
    const auto answer = running.client().Get("/set?seed=1&set=2");
    return answer ? answer->status : 0;
  });
  std::this_thread::sleep_for(200ms);
  const auto second = kept.Get("/?seed=1");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->status, 200);
  EXPECT_EQ(second->get_header_value("Connection"), "close");
  ASSERT_EQ(waiting.wait_for(2s), std::future_status::ready);
  EXPECT_EQ(waiting.get(), 200);
}

TEST(WebServer, StopEndsRunPromptly) {
  SiteForTests test;
  RunningServer idle(test.site);
  ASSERT_TRUE(idle.bound());
  ASSERT_TRUE(idle.client().Get("/?seed=1"));
  EXPECT_LT(idle.stop(), 1s);

  // A browser's open connection holds the server no longer than its idle limit.
  ServerLimits limits;
  limits.keepAliveSeconds = 1;
  RunningServer held(test.site, limits);
  ASSERT_TRUE(held.bound());
  httplib::Client browser = held.client();
  browser.set_keep_alive(true);
  ASSERT_TRUE(browser.Get("/?seed=1"));
  EXPECT_LT(held.stop(), 2s);
}

TEST(WebServerAddress, TheAddressToOpenIsThisComputersForAnyBinding) {
  EXPECT_EQ(pageAddress("127.0.0.1", 8080), "http://127.0.0.1:8080/");
  EXPECT_EQ(pageAddress("0.0.0.0", 8081), "http://127.0.0.1:8081/");
  EXPECT_EQ(pageAddress("::", 9000), "http://[::1]:9000/");
  EXPECT_EQ(pageAddress("::1", 9000), "http://[::1]:9000/");
  EXPECT_EQ(pageAddress("192.168.1.5", 80), "http://192.168.1.5:80/");
}

}  // namespace
}  // namespace bestiary::server
