#include "server/web_server.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace bestiary::server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFirstPort = 8080;
constexpr int kPortsTried = 100;
constexpr int kBacklog = 1024;
// Connections the library takes beyond the limit, only to be told 503;
// beyond these it closes them without a word.
constexpr unsigned kRefusedAtOnce = 32;
// The room for the address asked for that a connection keeps between its
// requests.
constexpr std::size_t kTargetRoomKept = 256;
// How often trickling requests are looked for.
constexpr auto kWatchInterval = std::chrono::milliseconds(200);

// An address written in any of its notations, as the system reads it
// ("127.1" and "::ffff:127.0.0.1" included); nothing for a name.
std::optional<sockaddr_storage> numericAddress(const std::string& address) {
  addrinfo hints{};
  hints.ai_flags = AI_NUMERICHOST;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(address.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
  sockaddr_storage storage{};
  std::memcpy(&storage, found->ai_addr, std::min<std::size_t>(found->ai_addrlen, sizeof storage));
  freeaddrinfo(found);
  return storage;
}

// An IPv4 address carried in an IPv6 one (::ffff:a.b.c.d) as the IPv4 one:
// the socket answers on both, and browsers know the IPv4 form.
sockaddr_storage unmapped(const sockaddr_storage& address) {
  if (address.ss_family != AF_INET6) return address;
  const auto& six = reinterpret_cast<const sockaddr_in6&>(address);
  if (!IN6_IS_ADDR_V4MAPPED(&six.sin6_addr)) return address;
  sockaddr_storage storage{};
  auto& four = reinterpret_cast<sockaddr_in&>(storage);
  four.sin_family = AF_INET;
  four.sin_port = six.sin6_port;
  std::memcpy(&four.sin_addr, six.sin6_addr.s6_addr + 12, 4);
  return storage;
}

std::string numericText(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
  } else if (address.ss_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
  }
  return text;
}

bool isLoopbackAddress(const sockaddr_storage& address) {
  const sockaddr_storage plain = unmapped(address);
  if (plain.ss_family == AF_INET) {
    return (ntohl(reinterpret_cast<const sockaddr_in&>(plain).sin_addr.s_addr) >> 24) == 127;
  }
  return plain.ss_family == AF_INET6 && IN6_IS_ADDR_LOOPBACK(&reinterpret_cast<const sockaddr_in6&>(plain).sin6_addr);
}

// How a browser writes the host of an address: IPv6 in brackets, the
// address of every interface as this computer's own.
std::string pageHost(const std::string& address) {
  const std::optional<sockaddr_storage> numeric = numericAddress(address);
  if (!numeric) return address;
  const sockaddr_storage plain = unmapped(*numeric);
  if (plain.ss_family == AF_INET) {
    const bool any = reinterpret_cast<const sockaddr_in&>(plain).sin_addr.s_addr == htonl(INADDR_ANY);
    return any ? "127.0.0.1" : numericText(plain);
  }
  const bool any = IN6_IS_ADDR_UNSPECIFIED(&reinterpret_cast<const sockaddr_in6&>(plain).sin6_addr);
  return "[" + (any ? std::string("::1") : numericText(plain)) + "]";
}

}  // namespace

// One open connection: where its socket is, when its request must have
// arrived by, and the address it asks for as sent, still percent-encoded.
// Named outside the file-local namespace: the server state holds a list of them.
struct Connection {
  int socket = -1;
  Clock::time_point deadline;
  bool headed = false;  // the library has called with the request's head
  bool answered = false;
  std::size_t requests = 0;  // answered on this connection, this one included
  std::string target;
};

namespace {

web::WebResponse refusal(int status, const std::string& message) {
  web::WebResponse refused{status, "text/plain; charset=utf-8", message + "\n", {}};
  web::addSafetyHeaders(refused);
  refused.headers.emplace_back("Connection", "close");
  return refused;
}

// The header lines of a request with one name, counted; the library keeps
// them all, so a repeated one is seen.
unsigned countHeader(MHD_Connection* connection, const char* name) {
  struct Count {
    const char* name;
    unsigned found = 0;
  } count{name};
  MHD_get_connection_values(
      connection, MHD_HEADER_KIND,
      [](void* context, MHD_ValueKind, const char* key, const char*) -> MHD_Result {
        auto* count = static_cast<Count*>(context);
        if (strcasecmp(key, count->name) == 0) ++count->found;
        return MHD_YES;
      },
      &count);
  return count.found;
}

}  // namespace

struct WebServer::State {
  const web::Site& site;
  ServerLimits limits;
  int listening = -1;
  sockaddr_storage bound{};
  int port = 0;
  bool loopback = true;
  std::vector<std::string> ownHosts;  // the Host lines a loopback server answers

  std::mutex connectionsMutex;
  std::unordered_map<MHD_Connection*, Connection> connections;

  std::mutex stopMutex;
  std::condition_variable stopAsked;
  bool stopping = false;

  State(const web::Site& site, const ServerLimits& limits) : site(site), limits(limits) {}

  Connection* connectionOf(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return info ? static_cast<Connection*>(info->socket_context) : nullptr;
  }

  bool isOwnHost(const char* host) const {
    return host && std::find(ownHosts.begin(), ownHosts.end(), host) != ownHosts.end();
  }

  // What the request gets, the site's answer unless it is refused first.
  web::WebResponse answer(MHD_Connection* connection, const char* method, const std::string& target,
                          std::size_t open, std::size_t served) {
    if (open > limits.connections) return refusal(503, "The server is busy; try again in a moment.");
    if (target.size() > limits.targetBytes) return refusal(414, "The address is too long.");
    const int headerLines = MHD_get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr);
    if (headerLines < 0 || static_cast<std::size_t>(headerLines) > limits.headers) {
      return refusal(431, "The request has too many header lines.");
    }
    // Two lengths, or a length beside chunks, could be read two ways by a
    // proxy in front: which request comes next would be in doubt.
    const unsigned lengths = countHeader(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    const unsigned encodings = countHeader(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING);
    if (lengths > 1 || (lengths > 0 && encodings > 0)) {
      return refusal(400, "The request gives its length in more than one way.");
    }
    // The site takes no body; a small one is let go unread, a large one refused.
    const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
    if (length) {
      std::uint64_t bytes = 0;
      const auto [end, error] = std::from_chars(length, length + std::strlen(length), bytes);
      if (error == std::errc::result_out_of_range || bytes > limits.bodyBytes) {
        return refusal(413, "The site takes no request bodies.");
      }
    }
    if (loopback && (countHeader(connection, MHD_HTTP_HEADER_HOST) != 1 ||
                     !isOwnHost(MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST)))) {
      return refusal(421, "This server answers only to its own address.");
    }
    web::WebResponse response = site.respond({method, target});
    // At the limit, each answer ends its connection, so that connections
    // kept open for later make room for the clients that wait; so does the
    // last of the requests one connection may carry.
    if (open >= limits.connections || served >= limits.requestsPerConnection) {
      response.headers.emplace_back("Connection", "close");
    }
    return response;
  }

  static MHD_Result handle(void* context, MHD_Connection* connection, const char*, const char* method, const char*,
                           const char*, std::size_t* uploadSize, void** request) {
    State& state = *static_cast<State*>(context);
    auto* open = static_cast<Connection*>(*request);
    if (!open) return MHD_NO;
    if (open->answered) {
      // The site takes no body: what follows an early answer is let go unread.
      *uploadSize = 0;
      return MHD_YES;
    }
    // A request without a body is answered on the library's second call,
    // after which the connection may carry the next request; one with a body
    // is answered at once, on its head, and its connection then closed, so
    // that no byte of a body is ever taken for a request.
    if (!open->headed) {
      open->headed = true;
      const char* length = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
      const bool body = (length && std::string_view(length) != "0") ||
                        MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_TRANSFER_ENCODING);
      if (!body) return MHD_YES;
    }
    std::size_t count = 0;
    {
      const std::lock_guard lock(state.connectionsMutex);
      open->answered = true;
      count = state.connections.size();
    }
    web::WebResponse answer = state.answer(connection, method, open->target, count, ++open->requests);
    // The library sends the body from where the site wrote it, and frees it
    // once sent, rather than copy it first.
    auto* body = new std::string(std::move(answer.body));
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        body->size(), body->data(), [](void* sent) { delete static_cast<std::string*>(sent); }, body);
    if (!response) {
      delete body;
      return MHD_NO;
    }
    bool framed = MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.contentType.c_str()) == MHD_YES;
    for (const auto& [name, value] : answer.headers) {
      framed = framed && MHD_add_response_header(response, name.c_str(), value.c_str()) == MHD_YES;
    }
    // A header the library would not send (a line break in it) ends the
    // connection rather than go out changed.
    const MHD_Result queued = framed ? MHD_queue_response(connection, static_cast<unsigned>(answer.status), response)
                                     : MHD_NO;
    MHD_destroy_response(response);
    return queued;
  }

  // The request line has come: keeps the address asked for as sent, which
  // the library would decode and split.
  static void* requestBegins(void* context, const char* target, MHD_Connection* connection) {
    State& state = *static_cast<State*>(context);
    Connection* open = state.connectionOf(connection);
    // Only as much as may be answered: a longer one is refused all the same,
    // and a slow connection keeps no more than that beside the library's own.
    if (open) open->target.assign(target ? target : "", target ? strnlen(target, state.limits.targetBytes + 1) : 0);
    return open;
  }

  // An answer has gone: the next request on the connection has the read
  // limit from now.
  static void requestEnds(void* context, MHD_Connection*, void** request, MHD_RequestTerminationCode) {
    State& state = *static_cast<State*>(context);
    auto* open = static_cast<Connection*>(*request);
    if (!open) return;
    const std::lock_guard lock(state.connectionsMutex);
    open->headed = false;
    open->answered = false;
    // A long address's room goes back; a usual one's is kept for the next request.
    open->target.clear();
    if (open->target.capacity() > kTargetRoomKept) open->target.shrink_to_fit();
    open->deadline = Clock::now() + std::chrono::seconds(state.limits.readSeconds);
  }

  static void connectionChanges(void* context, MHD_Connection* connection, void** socketContext,
                                MHD_ConnectionNotificationCode change) {
    State& state = *static_cast<State*>(context);
    const std::lock_guard lock(state.connectionsMutex);
    if (change == MHD_CONNECTION_NOTIFY_STARTED) {
      Connection& open = state.connections[connection];
      const MHD_ConnectionInfo* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
      open.socket = info ? info->connect_fd : -1;
      open.deadline = Clock::now() + std::chrono::seconds(state.limits.readSeconds);
      *socketContext = &open;
    } else {
      // The library closes the socket only after this, so the watch below
      // never touches a socket number that has been handed out again.
      state.connections.erase(connection);
      *socketContext = nullptr;
    }
  }

  // Cuts off every request that has trickled in for longer than the read
  // limit: the library's own timeout restarts at every byte.
  void watchTrickles() {
    std::unique_lock stopLock(stopMutex);
    while (!stopAsked.wait_for(stopLock, kWatchInterval, [this] { return stopping; })) {
      const Clock::time_point now = Clock::now();
      const std::lock_guard lock(connectionsMutex);
      for (auto& [handle, open] : connections) {
        if (!open.answered && open.socket >= 0 && open.deadline < now) {
          ::shutdown(open.socket, SHUT_RDWR);
          open.socket = -1;
        }
      }
    }
  }
};

WebServer::WebServer(const web::Site& site, const ServerLimits& limits)
    : state_(std::make_unique<State>(site, limits)) {}

WebServer::~WebServer() {
  if (state_->listening >= 0) ::close(state_->listening);
}

std::optional<int> WebServer::bind(const std::string& address, std::optional<int> port) {
  State& state = *state_;
  const int first = port.value_or(kFirstPort);
  const int last = port ? first : std::min(kFirstPort + kPortsTried - 1, 65535);
  for (int candidate = first; candidate <= last; ++candidate) {
    addrinfo hints{};
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(candidate).c_str(), &hints, &found) != 0) return std::nullopt;
    for (const addrinfo* option = found; option; option = option->ai_next) {
      const int socket = ::socket(option->ai_family, option->ai_socktype | SOCK_CLOEXEC, option->ai_protocol);
      if (socket < 0) continue;
      // Only SO_REUSEADDR: sharing the port with another program would
      // hide that it is taken.
      const int yes = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      socklen_t length = sizeof state.bound;
      if (::bind(socket, option->ai_addr, option->ai_addrlen) == 0 && ::listen(socket, kBacklog) == 0 &&
          getsockname(socket, reinterpret_cast<sockaddr*>(&state.bound), &length) == 0) {
        freeaddrinfo(found);
        if (state.listening >= 0) ::close(state.listening);
        state.listening = socket;
        state.port = candidate;
        state.loopback = isLoopbackAddress(state.bound);
        const std::string suffix = ":" + std::to_string(candidate);
        state.ownHosts.clear();
        for (const std::string& host : {std::string("127.0.0.1"), std::string("localhost"), std::string("[::1]"),
                                        pageHost(boundAddress())}) {
          state.ownHosts.push_back(host);
          state.ownHosts.push_back(host + suffix);
        }
        return candidate;
      }
      ::close(socket);
    }
    freeaddrinfo(found);
  }
  return std::nullopt;
}

std::string WebServer::boundAddress() const { return numericText(state_->bound); }

bool WebServer::run() {
  State& state = *state_;
  {
    const std::lock_guard lock(state.stopMutex);
    if (state.stopping) return true;
  }
  if (state.listening < 0) return false;
  const unsigned threads = static_cast<unsigned>(std::max<std::size_t>(state.limits.threads, 1));
  MHD_OptionItem options[] = {
      {MHD_OPTION_LISTEN_SOCKET, state.listening, nullptr},
      {MHD_OPTION_CONNECTION_LIMIT, static_cast<intptr_t>(state.limits.connections + kRefusedAtOnce * threads),
       nullptr},
      {MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<intptr_t>(state.limits.perAddress), nullptr},
      {MHD_OPTION_CONNECTION_TIMEOUT, state.limits.keepAliveSeconds, nullptr},
      {MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<intptr_t>(state.limits.connectionBytes), nullptr},
      {MHD_OPTION_THREAD_POOL_SIZE, threads > 1 ? threads : 0, nullptr},
      {MHD_OPTION_URI_LOG_CALLBACK, reinterpret_cast<intptr_t>(&State::requestBegins), &state},
      {MHD_OPTION_NOTIFY_COMPLETED, reinterpret_cast<intptr_t>(&State::requestEnds), &state},
      {MHD_OPTION_NOTIFY_CONNECTION, reinterpret_cast<intptr_t>(&State::connectionChanges), &state},
      {MHD_OPTION_END, 0, nullptr},
  };
  MHD_Daemon* daemon = MHD_start_daemon(MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr,
                                        &State::handle, &state, MHD_OPTION_ARRAY, options, MHD_OPTION_END);
  if (!daemon) return false;
  // The library closes the listening socket when it stops.
  state.listening = -1;
  state.watchTrickles();
  MHD_stop_daemon(daemon);
  return true;
}

void WebServer::stop() {
  {
    const std::lock_guard lock(state_->stopMutex);
    state_->stopping = true;
  }
  state_->stopAsked.notify_all();
}

bool isLoopback(const std::string& address) {
  if (address == "localhost") return true;
  const std::optional<sockaddr_storage> numeric = numericAddress(address);
  return numeric && isLoopbackAddress(*numeric);
}

std::string pageAddress(const std::string& address, int port) {
  return "http://" + pageHost(address) + ":" + std::to_string(port) + "/";
}

int serveUntilInterrupted(const web::Site& site, const std::string& address, std::optional<int> port,
                          std::ostream& out, std::ostream& err) {
  // The signals are taken by this thread alone; the server's threads,
  // started after this, never see them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
  // Every open connection is a file descriptor: as many as the system lets.
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }

  WebServer server(site);
  const std::optional<int> taken = server.bind(address, port);
  if (!taken) {
    err << "bestiary: cannot listen on " << address << " port "
        << (port ? std::to_string(*port) : std::to_string(kFirstPort) + "-" + std::to_string(kFirstPort + kPortsTried - 1))
        << ": the port is taken or the address is not this computer's" << std::endl;
    return 69;
  }
  const std::string bound = server.boundAddress();
  if (!isLoopback(bound)) {
    err << "bestiary: warning: listening on " << address << ", other machines can read these pages" << std::endl;
  }
  out << "Open " << pageAddress(bound, *taken) << std::endl;
  if (!out) {
    err << "bestiary: cannot write \"standard output\": " << std::strerror(errno != 0 ? errno : EIO) << std::endl;
    return 73;
  }
  bool started = true;
  const pthread_t waiting = pthread_self();
  std::thread serving([&server, &started, waiting] {
    started = server.run();
    // Wakes the wait below when the server could not start.
    if (!started) pthread_kill(waiting, SIGTERM);
  });
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.stop();
  serving.join();
  if (!started) {
    err << "bestiary: the web server could not start" << std::endl;
    return 70;
  }
  return 0;
}

}  // namespace bestiary::server
