#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "web/site.h"

namespace bestiary::server {

// How much one server takes on at once: requests beyond these are refused
// rather than left to pile up.
struct ServerLimits {
  std::size_t workers = 32;  // connections served at once
  std::size_t waiting = 512;  // accepted connections waiting for a worker; more are told to come back
  std::size_t headers = 64;  // header lines a request may have
  int keepAliveSeconds = 2;  // an idle connection is closed after this
  int readSeconds = 5;       // a request must arrive within this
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
  // Serves until stop() is called.
  void run();
  void stop();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Whether an address reaches only this computer.
bool isLoopback(const std::string& address);

// The address a browser on this computer opens for a bound address and port.
std::string pageAddress(const std::string& address, int port);

// bestiary serve: binds, says where to look, serves until SIGINT or SIGTERM.
// Returns the exit status: 0 once stopped, 69 when no port could be taken.
int serveUntilInterrupted(const web::Site& site, const std::string& address, std::optional<int> port,
                          std::ostream& out, std::ostream& err);

}  // namespace bestiary::server
