#include "server/web_server.h"

#include <httplib.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace bestiary::server {

namespace {

constexpr int kFirstPort = 8080;
constexpr int kPortsTried = 100;
constexpr int kBacklog = 1024;

// Set on a worker while it answers a connection that came when every worker
// was busy and the waiting line full: it is told to come back later.
thread_local bool refusingConnection = false;

// A fixed set of workers and a bounded line of connections waiting for them.
// A connection beyond the line is answered at once, on the accepting thread,
// with 503, so the server's memory and threads stay bounded under any load.
// How many wait is kept in `waitingNow` for the workers to see.
class BoundedWorkers final : public httplib::TaskQueue {
 public:
  BoundedWorkers(std::size_t workers, std::size_t waiting, std::atomic<std::size_t>& waitingNow)
      : waiting_(waiting), waitingNow_(waitingNow) {
    for (std::size_t i = 0; i < workers; ++i) threads_.emplace_back([this] { work(); });
  }

  void enqueue(std::function<void()> task) override {
    {
      std::unique_lock lock(mutex_);
      if (line_.size() < waiting_) {
        line_.push_back(std::move(task));
        waitingNow_ = line_.size();
        ready_.notify_one();
        return;
      }
    }
    refusingConnection = true;
    task();
    refusingConnection = false;
  }

  void shutdown() override {
    {
      std::unique_lock lock(mutex_);
      stopping_ = true;
    }
    ready_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

 private:
  void work() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return stopping_ || !line_.empty(); });
        if (line_.empty()) return;
        task = std::move(line_.front());
        line_.pop_front();
        waitingNow_ = line_.size();
      }
      task();
    }
  }

  const std::size_t waiting_;
  std::atomic<std::size_t>& waitingNow_;
  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> line_;
  bool stopping_ = false;
};

void refuse(httplib::Response& response, int status, const std::string& message) {
  web::WebResponse refused{status, "text/plain; charset=utf-8", message + "\n", {}};
  web::addSafetyHeaders(refused);
  for (const auto& [name, value] : refused.headers) response.set_header(name, value);
  response.set_header("Connection", "close");
  response.status = status;
  response.set_content(refused.body, refused.contentType);
}

// The header lines the request came with: the library adds the two ends'
// addresses and ports to the same list, one line each.
std::size_t headerLinesSent(const httplib::Request& request) {
  std::size_t lines = request.headers.size();
  for (const char* added : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) {
    if (request.has_header(added)) --lines;
  }
  return lines;
}

// Host names a page on a loopback address may be asked for by: a page from
// another site that renamed itself to this computer's address gets nothing.
bool isLocalHost(const std::string& host, int port) {
  const std::string suffix = ":" + std::to_string(port);
  for (const char* name : {"127.0.0.1", "localhost", "[::1]"}) {
    if (host == name || host == name + suffix) return true;
  }
  return false;
}

}  // namespace

struct WebServer::State {
  const web::Site& site;
  ServerLimits limits;
  httplib::Server http;
  int socket = -1;
  bool loopback = true;
  int port = 0;
  std::atomic<std::size_t> connectionsWaiting = 0;

  State(const web::Site& site, const ServerLimits& limits) : site(site), limits(limits) {}
};

WebServer::WebServer(const web::Site& site, const ServerLimits& limits)
    : state_(std::make_unique<State>(site, limits)) {
  State& state = *state_;
  httplib::Server& http = state.http;
  http.new_task_queue = [&state] {
    return new BoundedWorkers(state.limits.workers, state.limits.waiting, state.connectionsWaiting);
  };
  // Only SO_REUSEADDR: the library's default also shares the port with any
  // other program that asks, which would hide that it is taken.
  http.set_socket_options([&state](int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    state.socket = socket;
  });
  // The library writes a response's head and body apart; without this the
  // body waits for the client's delayed acknowledgement, 40 ms a request.
  http.set_tcp_nodelay(true);
  http.set_keep_alive_max_count(100);
  http.set_keep_alive_timeout(limits.keepAliveSeconds);
  http.set_read_timeout(limits.readSeconds);
  http.set_write_timeout(limits.readSeconds);
  // The site takes no request bodies.
  http.set_payload_max_length(1024);
  http.set_pre_routing_handler([&state](const httplib::Request& request, httplib::Response& response) {
    if (refusingConnection) {
      refuse(response, 503, "The server is busy; try again in a moment.");
    } else if (headerLinesSent(request) > state.limits.headers) {
      refuse(response, 431, "The request has too many header lines.");
    } else if (state.loopback && !isLocalHost(request.get_header_value("Host"), state.port)) {
      refuse(response, 421, "This server answers only to its own address.");
    } else {
      const web::WebResponse answer = state.site.respond({request.method, request.target});
      response.status = answer.status;
      for (const auto& [name, value] : answer.headers) response.set_header(name, value);
      response.set_content(answer.body, answer.contentType);
      // A connection kept open holds its worker from the connections waiting
      // for one, which would get nothing until it went quiet: while any wait,
      // each answer ends its connection, and the client's next request joins
      // the line behind them.
      if (state.connectionsWaiting > 0) response.set_header("Connection", "close");
    }
    return httplib::Server::HandlerResponse::Handled;
  });
}

WebServer::~WebServer() = default;

std::optional<int> WebServer::bind(const std::string& address, std::optional<int> port) {
  State& state = *state_;
  state.loopback = isLoopback(address);
  const int first = port.value_or(kFirstPort);
  const int last = port ? first : std::min(kFirstPort + kPortsTried - 1, 65535);
  for (int candidate = first; candidate <= last; ++candidate) {
    if (state.http.bind_to_port(address, candidate)) {
      // The library listens with a backlog of 5; many clients connecting at
      // once need a longer line in the kernel.
      if (state.socket >= 0) ::listen(state.socket, kBacklog);
      state.port = candidate;
      return candidate;
    }
  }
  return std::nullopt;
}

void WebServer::run() { state_->http.listen_after_bind(); }

void WebServer::stop() { state_->http.stop(); }

bool isLoopback(const std::string& address) {
  return address == "localhost" || address == "::1" || address.rfind("127.", 0) == 0;
}

std::string pageAddress(const std::string& address, int port) {
  // Every address of this computer: its own is the one to open here.
  const std::string host = address == "0.0.0.0" ? "127.0.0.1" : address == "::" ? "::1" : address;
  const bool ipv6 = host.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) + "/";
}

int serveUntilInterrupted(const web::Site& site, const std::string& address, std::optional<int> port,
                          std::ostream& out, std::ostream& err) {
  // The signals are taken by one thread, which stops the server; the
  // workers started after this never see them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  WebServer server(site);
  const std::optional<int> taken = server.bind(address, port);
  if (!taken) {
    err << "bestiary: cannot listen on " << address << " port "
        << (port ? std::to_string(*port) : std::to_string(kFirstPort) + "-" + std::to_string(kFirstPort + kPortsTried - 1))
        << ": the port is taken or the address is not this computer's" << std::endl;
    return 69;
  }
  if (!isLoopback(address)) {
    err << "bestiary: warning: listening on " << address << ", other machines can read these pages" << std::endl;
  }
  out << "Open " << pageAddress(address, *taken) << std::endl;
  std::atomic<bool> served = false;
  std::thread stopper([&server, &served, stopSignals] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    // A signal that comes before the server runs would be lost on it: ask
    // until it has stopped.
    while (!served) {
      server.stop();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  server.run();
  served = true;
  // Wakes the stopper when the server ended on its own.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return 0;
}

}  // namespace bestiary::server
