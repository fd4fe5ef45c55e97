/*
 * Drives the web server over real sockets and checks what a client receives: statuses, headers,
 * bodies, the order of answers and the moment a connection closes. A typical test makes a
 * SiteForTests, hands its site to a RunningServer, which binds a free port and runs the server on
 * another thread, and then talks to it through RawSocket or the helpers built on it. Expected
 * pages come from asking the same site object directly, so no page text is stored here. Tests
 * check bound() before sending, since a server without a port never starts. The closing tests need
 * no running server: they cover the address functions and the round trip of the serve arguments.
 */
#include "server/web_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "server/serve_arguments.h"
#include "sources/test_fixed_clock.h"
#include "web/site.h"

namespace bestiary::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Port and address go in network byte order. Port 0 is allowed and makes bind() pick a free port,
// which freePort() relies on.
sockaddr_in loopback(int port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// One HTTP answer as it came.
struct Reply {
  int status = 0;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;

  // Ignores case, as HTTP header names do, and gives the first match when a name is repeated. A
  // missing header and an empty one both give "", so a test that expects "" means "not there or
  // without a value".
  std::string header(const std::string& name) const {
    for (const auto& [key, value] : headers) {
      if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
    }
    return "";
  }
};

// A socket of this test's own to 127.0.0.1 that speaks HTTP/1.1 as sent;
// closed when it goes.
class RawSocket {
 public:
  RawSocket() : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    // The timeout turns a silent server into a failed recv() instead of a test that hangs. It
    // counts for each recv(), so a piece that arrives starts the wait anew.
    const timeval timeout{5, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  }
  ~RawSocket() {
    // A moved-from socket holds -1 and has nothing to close.
    if (fd_ >= 0) ::close(fd_);
  }
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;
  // The source gives up its descriptor, so it is closed once, by the new owner.
  RawSocket(RawSocket&& other) noexcept : fd_(other.fd_), buffered_(std::move(other.buffered_)) { other.fd_ = -1; }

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
  // Asks the system which port the socket really has; after bindTo(0) this is the one way to learn
  // it.
  int localPort() const {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
  }
  // True when one send() took the whole string. MSG_NOSIGNAL makes writing to a connection the
  // server has closed fail with an error; without it SIGPIPE would end the whole test program.
  bool send(const std::string& bytes) {
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }

  // The next answer on the connection, its body as long as Content-Length
  // says (none after a HEAD); nothing when none came within five seconds.
  std::optional<Reply> reply(bool head = false) {
    std::size_t end = std::string::npos;
    // Reads until the blank line that ends the headers. One recv() may bring less than that or
    // several answers at once, so the search runs over all bytes held so far.
    while ((end = buffered_.find("\r\n\r\n")) == std::string::npos) {
      if (!receive()) return std::nullopt;
    }
    Reply reply;
    const std::string head_ = buffered_.substr(0, end);
    buffered_.erase(0, end + 4);
    // "HTTP/1.1 200" is 12 characters, with the status at positions 9 to 11; a shorter head has no
    // full status to read.
    if (head_.rfind("HTTP/1.1 ", 0) != 0 || head_.size() < 12) return std::nullopt;
    reply.status = std::stoi(head_.substr(9, 3));
    // `line` stands at the line end before a header, so starting at the first one skips the status
    // line. The last header has no line end left, as the head was cut at the blank line; `next` is
    // then npos and ends the loop.
    for (std::size_t line = head_.find("\r\n"); line != std::string::npos;) {
      const std::size_t next = head_.find("\r\n", line + 2);
      const std::string text = head_.substr(line + 2, next == std::string::npos ? std::string::npos : next - line - 2);
      const std::size_t colon = text.find(':');
      if (colon != std::string::npos) {
        reply.headers.emplace_back(text.substr(0, colon), text.substr(text.find_first_not_of(' ', colon + 1)));
      }
      line = next;
    }
    // The leading "0" makes a missing Content-Length read as 0 and leaves a given one unchanged,
    // since stoul reads decimal here: "0512" is 512. A HEAD answer may name a length though no
    // body follows, so waiting for it would time out.
    const std::size_t length = head ? 0 : std::stoul("0" + reply.header("Content-Length"));
    while (buffered_.size() < length) {
      if (!receive()) return std::nullopt;
    }
    reply.body = buffered_.substr(0, length);
    // Takes off this body alone; what stays is the start of the next answer when several requests
    // were sent together.
    buffered_.erase(0, length);
    return reply;
  }

  // Whether the server closed the connection within the time.
  bool closedWithin(Clock::duration patience) {
    const Clock::time_point until = Clock::now() + patience;
    while (Clock::now() < until) {
      pollfd watched{fd_, POLLIN, 0};
      // Short waits of 20 ms bring the loop back to its deadline, so the patience given is overrun
      // by about one step at most.
      if (::poll(&watched, 1, 20) > 0) {
        char byte;
        const ssize_t got = ::recv(fd_, &byte, 1, MSG_DONTWAIT);
        // 0 is an orderly close and a negative result after poll() reported something is taken as
        // a reset; both count as closed. A byte that does arrive is thrown away and the wait goes
        // on, so call reply() first for answers that matter.
        if (got <= 0) return true;
      }
    }
    return false;
  }

 private:
  // Adds what one recv() brings to the buffer. False on a close, an error or the timeout alike,
  // upon which reply() gives up.
  bool receive() {
    char buffer[4096];
    const ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    buffered_.append(buffer, static_cast<std::size_t>(got));
    return true;
  }

  int fd_;
  // Bytes received but not yet handed out. After a complete reply() it begins where the next
  // answer does, which lets one connection be read answer by answer.
  std::string buffered_;
};

// A port nobody listens on just now, as the system hands them out.
int freePort() {
  // The probe lets go of the port on return, so another program may take it before the caller
  // binds; callers therefore try more than once or check the result. 0 means that no port could be
  // had.
  RawSocket probe;
  if (!probe.bindTo(0)) return 0;
  return probe.localPort();
}

// With no host the Host line is left out altogether, not sent empty. `more` must consist of whole
// lines, each with its own line end, because the blank line that ends the request follows it
// directly.
std::string getRequest(const std::string& target, const std::optional<std::string>& host,
                       const std::string& more = "") {
  return "GET " + target + " HTTP/1.1\r\n" + (host ? "Host: " + *host + "\r\n" : std::string()) + more + "\r\n";
}

// The answer to one request sent as is on a fresh connection, or nothing.
std::optional<Reply> askOnce(int port, const std::string& request) {
  RawSocket client;
  if (!client.connectTo(port) || !client.send(request)) return std::nullopt;
  return client.reply();
}

// 0 stands for no answer at all; it equals no HTTP status, so a comparison with an expected one
// fails.
int statusOf(int port, const std::string& request) {
  const std::optional<Reply> reply = askOnce(port, request);
  return reply ? reply->status : 0;
}

// The status of a GET of / with the Host line given, sent to a numeric
// address of either family; nothing when no answer came.
std::optional<int> statusAt(const std::string& address, int port, const std::string& host) {
  // Large enough and aligned for either family, so the same bytes can be filled as IPv4 or IPv6.
  sockaddr_storage to{};
  socklen_t length = 0;
  if (auto& four = reinterpret_cast<sockaddr_in&>(to); inet_pton(AF_INET, address.c_str(), &four.sin_addr) == 1) {
    four.sin_family = AF_INET;
    four.sin_port = htons(static_cast<std::uint16_t>(port));
    length = sizeof four;
  } else if (auto& six = reinterpret_cast<sockaddr_in6&>(to); inet_pton(AF_INET6, address.c_str(), &six.sin6_addr) == 1) {
    six.sin6_family = AF_INET6;
    six.sin6_port = htons(static_cast<std::uint16_t>(port));
    length = sizeof six;
  }
  const int fd = ::socket(to.ss_family, SOCK_STREAM, 0);
  std::optional<int> status;
  const std::string request = getRequest("/?seed=1", host, "Connection: close\r\n");
  // Room for exactly "HTTP/1.1 200". MSG_WAITALL below keeps recv() from returning with part of it
  // when the answer comes in pieces.
  char answer[12];
  if (fd >= 0 && ::connect(fd, reinterpret_cast<const sockaddr*>(&to), length) == 0 &&
      ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()) &&
      ::recv(fd, answer, sizeof answer, MSG_WAITALL) == sizeof answer) {
    status = std::stoi(std::string(answer + 9, 3));
  }
  if (fd >= 0) ::close(fd);
  return status;
}

// A request of exactly `lines` header lines, the first of them Host.
std::string requestWithHeaderLines(int port, std::size_t lines) {
  std::string more;
  // Counts from 1 because the Host line is the first: for 64 lines this adds X-Line-1 to
  // X-Line-63.
  for (std::size_t line = 1; line < lines; ++line) more += "X-Line-" + std::to_string(line) + ": x\r\n";
  return getRequest("/?seed=1", "127.0.0.1:" + std::to_string(port), more);
}

// The site over the built-in sets alone at a fixed time of day, no seed fixed.
struct SiteForTests {
  // Declared before the site, which is built with it: members are made in this order and destroyed
  // in reverse, so the clock exists for the site's whole life.
  testing::FixedClock clock{43200};
  web::Site site{{}, std::nullopt, Paper::a4, clock};
};

// A server for the site on a free port of an address, running on a thread
// of its own until the test ends.
class RunningServer {
 public:
  explicit RunningServer(const web::Site& site, const ServerLimits& limits = {},
                         const std::string& address = "127.0.0.1")
      : server_(site, limits) {
    // Between freePort() and bind() the port is open to other programs, so a failed try asks for a
    // new one, five times at most.
    for (int attempt = 0; attempt < 5 && !port_; ++attempt) port_ = server_.bind(address, freePort());
    // run() blocks until stopped, hence the thread of its own. Without a port nothing is started
    // and running_ stays invalid, which stop() checks.
    if (port_) running_ = std::async(std::launch::async, [this] { return server_.run(); });
  }
  // Must stop the server before the members go: the future of std::async waits for its task when
  // destroyed, and run() would not end by itself.
  ~RunningServer() { stop(); }

  int port() const { return port_.value_or(0); }
  bool bound() const { return port_.has_value(); }
  std::string host() const { return "127.0.0.1:" + std::to_string(port()); }
  const WebServer& server() const { return server_; }
  std::optional<Reply> get(const std::string& target) const { return askOnce(port(), getRequest(target, host())); }

  // Stops the server and waits for run() to end; how long that took.
  Clock::duration stop() {
    // Nothing was started, or an earlier stop() already took the result. This lets a test call
    // stop() itself and the destructor call it again.
    if (!running_.valid()) return {};
    const Clock::time_point asked = Clock::now();
    server_.stop();
    running_.wait();
    const Clock::duration taken = Clock::now() - asked;
    // get() hands out the result of run() and leaves the future invalid, which marks the server as
    // stopped. A run() that could not serve fails the test here.
    EXPECT_TRUE(running_.get());
    return taken;
  }

 private:
  WebServer server_;
  std::optional<int> port_;
  std::future<bool> running_;
};

TEST(WebServerBind, ATakenPortIsRefusedAndTheSearchFrom8080PassesOverIt) {
  SiteForTests test;
  RawSocket holder;
  const int taken = freePort();
  ASSERT_TRUE(holder.listenOn(taken));
  WebServer server(test.site);
  EXPECT_EQ(server.bind("127.0.0.1", taken), std::nullopt);

  RawSocket first;
  // The rest needs 8080 held by this test, so that the search has a taken port to pass over; the
  // refusal of a named port has been checked by then.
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

  const std::string sheet = "/sheet?seed=1&set=2&entry=1";
  const auto page = running.get(sheet);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  // The seed is in the address and the clock stands still, so the site can be asked again for the
  // same page to compare with.
  const web::WebResponse expected = test.site.respond({"GET", sheet});
  EXPECT_EQ(page->body, expected.body);
  EXPECT_EQ(page->header("Content-Type"), expected.contentType);
  EXPECT_NE(page->header("Content-Security-Policy").find("default-src 'none'"), std::string::npos);
  EXPECT_EQ(page->header("X-Content-Type-Options"), "nosniff");

  const auto download = running.get(sheet + "&format=doc");
  ASSERT_TRUE(download);
  EXPECT_EQ(download->status, 200);
  EXPECT_EQ(download->body, test.site.respond({"GET", sheet + "&format=doc"}).body);

  const auto bad = running.get("/sheet?seed=1&set=2&entry=99999");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->status, 400);
  EXPECT_EQ(bad->header("X-Content-Type-Options"), "nosniff");

  // A good request straight after the refused one shows that the server still answers.
  const auto next = running.get("/set?seed=1&set=3");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->status, 200);

  // The site gets the address as sent, still encoded, and names the method it takes.
  const auto posted = askOnce(running.port(), "POST /?seed=1 HTTP/1.1\r\nHost: " + running.host() +
                                                   "\r\nContent-Length: 0\r\n\r\n");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->status, 405);
  EXPECT_EQ(posted->header("Allow"), "GET, HEAD");
  const auto encoded = running.get("/?seed=1&extra=%0D%0ASet-Cookie:%20x%00");
  ASSERT_TRUE(encoded);
  EXPECT_EQ(encoded->body, test.site.respond({"GET", "/?seed=1&extra=%0D%0ASet-Cookie:%20x%00"}).body);
  // %0D%0A is an encoded line end. Decoded into the head of an answer it would begin a new header
  // line, and Set-Cookie would turn up here.
  EXPECT_EQ(encoded->header("Set-Cookie"), "");
}

TEST(WebServer, RefusesTooManyHeaderLinesTooLongAddressesAndForeignHostNames) {
  SiteForTests test;
  RunningServer running(test.site);
  ASSERT_TRUE(running.bound());
  const int port = running.port();
  const std::string own = ":" + std::to_string(port);

  const std::size_t limit = ServerLimits{}.headers;
  // The limit is inclusive: 64 lines pass and the 65th brings 431.
  EXPECT_EQ(statusOf(port, requestWithHeaderLines(port, limit)), 200);
  EXPECT_EQ(statusOf(port, requestWithHeaderLines(port, limit + 1)), 431);
  // More header bytes than a connection may hold: refused once the limit is reached.
  EXPECT_EQ(statusOf(port, getRequest("/?seed=1", running.host(), "X-Big: " + std::string(40000, 'x') + "\r\n")),
            431);
  const std::size_t longest = ServerLimits{}.targetBytes;
  const std::string padding = "/nothing?";
  // "/nothing?" has 9 characters, so 8183 more make exactly 8192, the longest address let through.
  // The site then answers 404, which shows the request reached it; the next one, of 8201, gets 414
  // instead.
  EXPECT_EQ(statusOf(port, getRequest(padding + std::string(longest - padding.size(), 'x'), running.host())), 404);
  const auto tooLong = askOnce(port, getRequest(padding + std::string(longest, 'x'), running.host()));
  ASSERT_TRUE(tooLong);
  EXPECT_EQ(tooLong->status, 414);
  EXPECT_EQ(tooLong->header("X-Content-Type-Options"), "nosniff");

  // Loopback names pass with the server's port or with none. Another port is refused, and so is a
  // name that merely begins with a loopback address: the host has to match whole. A request
  // without a Host line is refused as well.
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
    EXPECT_EQ(statusOf(port, getRequest("/?seed=1", host)), status) << host.value_or("(no Host line)");
  }
  // A body is let go unread, a large one refused before it is sent.
  EXPECT_EQ(statusOf(port, getRequest("/?seed=1", running.host(), "Content-Length: 3\r\n") + "abc"), 200);
  // One byte over the 1024 allowed. No body is sent, so the 413 has to come from the header alone,
  // without waiting for the bytes.
  EXPECT_EQ(statusOf(port, getRequest("/?seed=1", running.host(), "Content-Length: 1025\r\n")), 413);
  // More than 64 bits can hold: a length that cannot be read as a number must count as too long
  // and not wrap round to a small one.
  EXPECT_EQ(statusOf(port, getRequest("/?seed=1", running.host(), "Content-Length: 99999999999999999999999\r\n")),
            413);

  // Two Host lines, one of them foreign: which one a proxy took is in doubt.
  EXPECT_EQ(statusOf(port, getRequest("/?seed=1", "127.0.0.1" + own, "Host: attacker.example\r\n")), 421);

  const auto foreign = askOnce(port, getRequest("/?seed=1", "attacker.example" + own));
  ASSERT_TRUE(foreign);
  EXPECT_EQ(foreign->status, 421);
  EXPECT_EQ(foreign->header("X-Content-Type-Options"), "nosniff");
}

TEST(WebServer, EveryLoopbackNotationKeepsTheHostCheckAndNamesAnAddressThatPasses) {
  SiteForTests test;
  const struct {
    const char* bind;
    const char* host;  // the host of the address printed
  } bindings[] = {
      {"127.0.0.2", "127.0.0.2"},
      {"127.1", "127.0.0.1"},
      {"::ffff:127.0.0.1", "127.0.0.1"},
      {"::1", "[::1]"},
      {"0:0:0:0:0:0:0:1", "[::1]"},
  };
  for (const auto& [bind, host] : bindings) {
    RunningServer running(test.site, {}, bind);
    if (!running.bound()) {
      // Goes on with the other notations, so that a computer without IPv6, say, still has the IPv4
      // ones checked.
      ADD_FAILURE() << "cannot bind " << bind;
      continue;
    }
    const std::string address = pageAddress(running.server().boundAddress(), running.port());
    const std::string own = std::string(host) + ":" + std::to_string(running.port());
    EXPECT_EQ(address, "http://" + own + "/") << bind;
    EXPECT_TRUE(isLoopback(bind)) << bind;
    EXPECT_TRUE(isLoopback(running.server().boundAddress())) << bind;
    // The requests go to the address printed, as a browser's would.
    const std::string connectTo = host[0] == '[' ? "::1" : host;
    // The Host line carries the brackets of an IPv6 address, but inet_pton does not take them, so
    // the connection is made to the bare form.
    const std::optional<int> page = statusAt(connectTo, running.port(), own);
    const std::optional<int> foreign = statusAt(connectTo, running.port(), "attacker.example");
    EXPECT_EQ(page, 200) << bind;
    EXPECT_EQ(foreign, 421) << bind;
  }
}

TEST(WebServer, AnswersBusyAtOnceAtTheConnectionLimitAndServesOnceThereIsRoom) {
  SiteForTests test;
  ServerLimits limits;
  limits.connections = 2;
  limits.threads = 1;
  limits.keepAliveSeconds = 30;  // the silent connections below hold their places all along
  limits.readSeconds = 30;
  RunningServer running(test.site, limits);
  ASSERT_TRUE(running.bound());

  std::vector<RawSocket> silent(2);
  for (RawSocket& socket : silent) ASSERT_TRUE(socket.connectTo(running.port()));
  // connect() succeeds as soon as the system has queued the connection, before the server has
  // accepted it. The pause lets the server count both, so that the next client is the one over the
  // limit.
  std::this_thread::sleep_for(200ms);

  const Clock::time_point asked = Clock::now();
  const auto busy = running.get("/?seed=1");
  ASSERT_TRUE(busy);
  EXPECT_EQ(busy->status, 503);
  EXPECT_LT(Clock::now() - asked, 1s);
  EXPECT_EQ(busy->header("X-Content-Type-Options"), "nosniff");
  EXPECT_EQ(busy->header("Connection"), "close");

  // The server notices the closed connections within moments, not at their idle limit.
  silent.clear();
  int status = 0;
  // Answers may still be 503 until the server has seen the closes, so it is asked again for up to
  // 2 s. That is far below the 30 s idle limit, so a 200 cannot come from the silent connections
  // timing out.
  for (const Clock::time_point closed = Clock::now(); status != 200 && Clock::now() - closed < 2s;) {
    std::this_thread::sleep_for(50ms);
    const auto answer = running.get("/?seed=1");
    status = answer ? answer->status : 0;
  }
  EXPECT_EQ(status, 200);
}

TEST(WebServer, SlowAndIdleConnectionsHoldNoThreadFromOtherClients) {
  SiteForTests test;
  ServerLimits limits;
  // With a single thread, one connection that blocked it would leave the other clients unanswered.
  limits.threads = 1;
  limits.keepAliveSeconds = 30;
  limits.readSeconds = 30;
  RunningServer running(test.site, limits);
  ASSERT_TRUE(running.bound());
  RawSocket kept;
  ASSERT_TRUE(kept.connectTo(running.port()));
  ASSERT_TRUE(kept.send(getRequest("/?seed=1", running.host())));
  const auto first = kept.reply();
  ASSERT_TRUE(first);
  // HTTP/1.1 keeps a connection open unless told otherwise, so no Connection header means that
  // `kept` can be used again.
  EXPECT_EQ(first->header("Connection"), "");
  // Half a request, and a connection kept open, on the one thread.
  RawSocket half;
  ASSERT_TRUE(half.connectTo(running.port()));
  ASSERT_TRUE(half.send("GET /?seed=1 HTTP/1.1\r\nHost: "));

  const Clock::time_point asked = Clock::now();
  const auto other = running.get("/set?seed=1&set=2");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 200);
  EXPECT_LT(Clock::now() - asked, 1s);
  ASSERT_TRUE(kept.send(getRequest("/?seed=1", running.host())));
  const auto second = kept.reply();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->status, 200);
  // Completes the Host line broken off above; the server must have kept the first half while it
  // answered others.
  ASSERT_TRUE(half.send(running.host() + "\r\n\r\n"));
  const auto finished = half.reply();
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->status, 200);
}

TEST(WebServer, ARequestThatTricklesInIsCutOffAtTheReadLimit) {
  SiteForTests test;
  ServerLimits limits;
  limits.readSeconds = 1;
  limits.keepAliveSeconds = 1;
  RunningServer running(test.site, limits);
  ASSERT_TRUE(running.bound());
  RawSocket trickling;
  ASSERT_TRUE(trickling.connectTo(running.port()));
  // The 200-character header name makes the request long: at one byte every 100 ms it would take
  // over 20 s, so the limit of 1 s strikes well before its end.
  const std::string request = getRequest("/?seed=1", running.host(), std::string(200, 'X') + ": x\r\n");
  const Clock::time_point began = Clock::now();
  bool closed = false;
  for (std::size_t at = 0; at < request.size() && !closed; ++at) {
    // A byte every 100 ms: never quiet long enough for the idle limit.
    closed = !trickling.send(request.substr(at, 1)) || trickling.closedWithin(100ms);
  }
  EXPECT_TRUE(closed);
  EXPECT_LT(Clock::now() - began, 2s);
  // A little under the full second, because the clock here starts after the connection was made,
  // when the server's may already be running.
  EXPECT_GE(Clock::now() - began, 900ms);
}

TEST(WebServer, AConnectionCarriesAHundredRequestsAndTheLastAnswerClosesIt) {
  SiteForTests test;
  RunningServer running(test.site);
  ASSERT_TRUE(running.bound());
  RawSocket client;
  ASSERT_TRUE(client.connectTo(running.port()));
  // Exactly the default requestsPerConnection, sent in one go; the server has to work through them
  // without waiting for the client.
  std::string hundred;
  for (int i = 0; i < 100; ++i) hundred += getRequest("/nothing", running.host());
  ASSERT_TRUE(client.send(hundred));
  for (int i = 1; i <= 100; ++i) {
    const auto reply = client.reply();
    ASSERT_TRUE(reply) << i;
    EXPECT_EQ(reply->status, 404);
    // The first 99 answers carry no Connection header; the hundredth announces the close that is
    // checked after the loop.
    EXPECT_EQ(reply->header("Connection"), i == 100 ? "close" : "") << i;
  }
  EXPECT_TRUE(client.closedWithin(1s));
}

TEST(WebServer, PipelinedRequestsEachGetTheirAnswerInOrder) {
  SiteForTests test;
  RunningServer running(test.site);
  ASSERT_TRUE(running.bound());
  RawSocket client;
  ASSERT_TRUE(client.connectTo(running.port()));
  // The address in the middle is one the site does not know, so a refusal between two pages must
  // neither shift the order nor end the connection.
  const std::string targets[] = {"/set?seed=1&set=2", "/nothing", "/habitats?seed=1"};
  std::string together;
  for (const std::string& target : targets) together += getRequest(target, running.host());
  ASSERT_TRUE(client.send(together));
  for (const std::string& target : targets) {
    const auto reply = client.reply();
    ASSERT_TRUE(reply) << target;
    const web::WebResponse expected = test.site.respond({"GET", target});
    EXPECT_EQ(reply->status, expected.status) << target;
    EXPECT_EQ(reply->body, expected.body) << target;
  }
}

TEST(WebServer, ARequestWhoseLengthCouldBeReadTwoWaysIsRefusedAndNoBodyIsTakenForARequest) {
  SiteForTests test;
  RunningServer running(test.site);
  ASSERT_TRUE(running.bound());
  const std::string host = running.host();
  const std::string smuggled = getRequest("/set?seed=1&set=2", host);
  // Each request carries another one where its body would be. In the first, Content-Length ends
  // the body after 4 bytes while the chunks end it after 5 ("0" and two line ends), so the two
  // disagree on where a next request starts. In the second the body is either empty or the whole
  // inner request.
  const struct {
    const char* name;
    std::string request;
    int status;
  } cases[] = {
      {"length and chunks",
       "GET /?seed=1 HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 4\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n" +
           smuggled,
       400},
      {"two lengths",
       "GET /?seed=1 HTTP/1.1\r\nHost: " + host + "\r\nContent-Length: 0\r\nContent-Length: " +
           std::to_string(smuggled.size()) + "\r\n\r\n" + smuggled,
       400},
      {"a chunked GET",
       "GET /?seed=1 HTTP/1.1\r\nHost: " + host + "\r\nTransfer-Encoding: chunked\r\n\r\n" +
           [&] {
             // Chunk sizes are written in hexadecimal: a body of 70 bytes is announced as "46".
             char size[16];
             std::snprintf(size, sizeof size, "%zx", smuggled.size());
             return std::string(size) + "\r\n" + smuggled + "\r\n0\r\n\r\n";
           }(),
       200},
  };
  for (const auto& [name, request, status] : cases) {
    RawSocket client;
    ASSERT_TRUE(client.connectTo(running.port()));
    ASSERT_TRUE(client.send(request));
    const auto reply = client.reply();
    ASSERT_TRUE(reply) << name;
    // A server may also refuse a GET with a chunked body, so 400 passes there too; for the first
    // two cases 400 is the one status accepted.
    EXPECT_TRUE(reply->status == status || reply->status == 400) << name << ": " << reply->status;
    // What followed is never answered as a request of its own.
    EXPECT_TRUE(client.closedWithin(3s)) << name;
  }
}

TEST(WebServer, StopEndsRunPromptlyWhateverTheClientsDo) {
  SiteForTests test;
  RunningServer idle(test.site);
  ASSERT_TRUE(idle.bound());
  ASSERT_TRUE(idle.get("/?seed=1"));
  EXPECT_LT(idle.stop(), 1s);

  ServerLimits limits;
  limits.keepAliveSeconds = 30;
  limits.readSeconds = 30;
  RunningServer held(test.site, limits);
  ASSERT_TRUE(held.bound());
  RawSocket browser;
  ASSERT_TRUE(browser.connectTo(held.port()));
  ASSERT_TRUE(browser.send(getRequest("/?seed=1", held.host())));
  ASSERT_TRUE(browser.reply());
  // Twenty unfinished requests, with limits of 30 s: a stop within a second cannot come from these
  // connections running out of time.
  std::vector<RawSocket> trickling(20);
  for (RawSocket& socket : trickling) {
    ASSERT_TRUE(socket.connectTo(held.port()));
    ASSERT_TRUE(socket.send("GET /?se"));
  }
  EXPECT_LT(held.stop(), 1s);

  // A stop before the server runs is not lost.
  WebServer early(test.site);
  ASSERT_TRUE(early.bind("127.0.0.1", freePort()) || early.bind("127.0.0.1", freePort()));
  early.stop();
  // Run on another thread so that the wait has an end: a forgotten stop shows as a timeout on the
  // next line.
  auto ran = std::async(std::launch::async, [&early] { return early.run(); });
  ASSERT_EQ(ran.wait_for(1s), std::future_status::ready);
  EXPECT_TRUE(ran.get());
}

TEST(WebServerAddress, TheAddressToOpenIsThisComputersForAnyBinding) {
  EXPECT_EQ(pageAddress("127.0.0.1", 8080), "http://127.0.0.1:8080/");
  EXPECT_EQ(pageAddress("0.0.0.0", 8081), "http://127.0.0.1:8081/");
  EXPECT_EQ(pageAddress("::", 9000), "http://[::1]:9000/");
  EXPECT_EQ(pageAddress("::1", 9000), "http://[::1]:9000/");
  EXPECT_EQ(pageAddress("0:0:0:0:0:0:0:1", 9000), "http://[::1]:9000/");
  EXPECT_EQ(pageAddress("::ffff:127.0.0.2", 9000), "http://127.0.0.2:9000/");
  EXPECT_EQ(pageAddress("192.168.1.5", 80), "http://192.168.1.5:80/");

  for (const char* loopback : {"127.0.0.1", "127.0.0.2", "127.1", "::1", "0:0:0:0:0:0:0:1", "::ffff:127.0.0.1",
                               "localhost"}) {
    EXPECT_TRUE(isLoopback(loopback)) << loopback;
  }
  for (const char* open : {"0.0.0.0", "::", "192.168.1.5", "::ffff:10.0.0.1", "128.0.0.1", "example.org"}) {
    EXPECT_FALSE(isLoopback(open)) << open;
  }
}

TEST(ServeArguments, TheServerProgramReadsBackExactlyWhatServeWasGiven) {
  // The set paths are chosen to be mistaken easily: one looks like an option, one is empty, one is
  // the name of a flag and one has a space. All must come back in order and unchanged.
  const ServeOptions given{"::1", 8123, 42, std::filesystem::path("/home/u/.local/share/bestiary/sets"),
                           {"-o", "", "--port", "a b.csv"}};
  const std::optional<ServeOptions> read = readServeArguments(serveArguments(given));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->bind, given.bind);
  EXPECT_EQ(read->port, given.port);
  EXPECT_EQ(read->seed, given.seed);
  EXPECT_EQ(read->setDirectory, given.setDirectory);
  EXPECT_EQ(read->setPaths, given.setPaths);

  // Values left out must come back as absent, not as 0 or an empty path.
  const std::optional<ServeOptions> bare = readServeArguments(serveArguments({"127.0.0.1", {}, {}, {}, {}}));
  ASSERT_TRUE(bare);
  EXPECT_FALSE(bare->port);
  EXPECT_FALSE(bare->seed);
  EXPECT_FALSE(bare->setDirectory);

  // These fail for having fewer than four entries, an empty address, a port of 0, above 65535 or
  // with a letter behind it, or a third entry of 65536 or -1. An empty port or third entry is no
  // fault in itself, as the bare options above show.
  for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
           {}, {"127.0.0.1", "", ""}, {"", "", "", ""}, {"127.0.0.1", "0", "", ""}, {"127.0.0.1", "65536", "", ""},
           {"127.0.0.1", "80x", "", ""}, {"127.0.0.1", "", "65536", ""}, {"127.0.0.1", "", "-1", ""}}) {
    EXPECT_FALSE(readServeArguments(wrong)) << wrong.size();
  }
}

}  // namespace
}  // namespace bestiary::server
