#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "web/site.h"

namespace bestiary::server {

// How much one server takes on at once. A client holds one connection's
// worth of memory and no thread while it sends slowly; beyond these limits
// it is refused rather than left to pile up.
struct ServerLimits {
  std::size_t connections = 1000;  // open at once; a request beyond is told to come back (503)
  std::size_t perAddress = 256;  // open at once from one client address; more are closed at once
  std::size_t headers = 64;  // header lines a request may have
  std::size_t targetBytes = 8192;  // the longest address a request may ask for (414)
  std::size_t connectionBytes = 32 * 1024;  // a connection's memory for its request line and headers
  std::size_t bodyBytes = 1024;  // the longest request body let go unread; longer ones get 413
  std::size_t requestsPerConnection = 100;  // answers on one connection before it is closed
  std::size_t threads = 2;  // threads that read, answer and write, each for any number of connections
  int keepAliveSeconds = 2;  // a connection that sends nothing for this long is closed
  int readSeconds = 5;  // a whole request must arrive within this, however it trickles
};

// The site on a port of this computer. Not copyable; one thread runs it, any
// thread may stop it.
class WebServer {
 public:
  WebServer(const web::Site& site, const ServerLimits& limits = {});
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // Takes the port, or with none the first free one from 8080 on; the port
  // taken, or nothing when none could be.
  std::optional<int> bind(const std::string& address, std::optional<int> port);
  // The address bound, in its plain numeric form ("::1", "127.0.0.2").
  std::string boundAddress() const;
  // Serves until stop() is called, also when stop() came first; false when
  // the server could not start.
  bool run();
  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Whether an address reaches only this computer, in any notation
// ("127.1", "::ffff:127.0.0.1", "0:0:0:0:0:0:0:1", "localhost").
bool isLoopback(const std::string& address);

// The address a browser on this computer opens for a bound address and port.
std::string pageAddress(const std::string& address, int port);

// bestiary serve: binds, says where to look, serves until SIGINT or SIGTERM.
// Returns the exit status: 0 once stopped, 69 when no port could be taken,
// 73 when standard output does not take the address to open.
int serveUntilInterrupted(const web::Site& site, const std::string& address, std::optional<int> port,
                          std::ostream& out, std::ostream& err);

}  // namespace bestiary::server
