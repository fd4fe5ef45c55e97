#pragma once

#include <filesystem>
#include <signal.h>

namespace bestiary::files {

// The temporary files of this run, so that a signal which ends it can remove
// them. A signal handler can reach nothing but process-wide state, so this
// list is one object for the whole process rather than a value the writers
// pass around; they add and drop their names through these functions.
//
// Notes a temporary file's name; the number it returns drops it again.
int rememberTemporary(const std::filesystem::path& path);
void forgetTemporary(int number);

// While one of these lives, a signal that would remove the temporaries and
// end the run waits until the last of them is gone: for the few steps that
// must not stop half-way (creating a temporary and noting its name, copying
// an in-place rewrite over the old file).
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;
};

// For as long as it lives, SIGINT, SIGTERM, SIGHUP and SIGPIPE remove every
// temporary file of the run and then end the program by the signal's default
// action (a shell sees status 128 + the signal number). A signal the parent
// process ignores (nohup) stays ignored. One at a time; the interactive
// program, which restores its terminal first, has a watch of its own.
class TemporariesRemovedOnSignals {
 public:
  TemporariesRemovedOnSignals();
  ~TemporariesRemovedOnSignals();
  TemporariesRemovedOnSignals(const TemporariesRemovedOnSignals&) = delete;
  TemporariesRemovedOnSignals& operator=(const TemporariesRemovedOnSignals&) = delete;

 private:
  struct sigaction previous_[4];
};

}  // namespace bestiary::files
