// The web server program that `bestiary serve` starts: only this program
// loads the HTTP library and what it brings.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "formats/paper.h"
#include "server/serve_arguments.h"
#include "server/web_server.h"
#include "sets/set_sources.h"
#include "sources/clock.h"
#include "web/site.h"

int main(int argc, char** argv) {
  using namespace bestiary;
  const std::optional<server::ServeOptions> options =
      server::readServeArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!options) {
    std::fputs("bestiary-serve: started by \"bestiary serve\" only; see bestiary --help\n", stderr);
    return 64;
  }
  std::vector<std::filesystem::path> setPaths(options->setPaths.begin(), options->setPaths.end());
  // Bad set files stop the server before it listens.
  std::vector<UserSet> userSets;
  try {
    userSets = loadUserSets(setPaths, options->setDirectory, std::cerr);
  } catch (const SetLoadError& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return error.exitStatus;
  }
  const SystemClock clock;
  const web::Site site(userSets, options->seed, paperOfLocaleSettings(std::getenv("LC_ALL"), std::getenv("LC_PAPER"), std::getenv("LANG")), clock);
  return server::serveUntilInterrupted(site, options->bind, options->port, std::cout, std::cerr);
}
