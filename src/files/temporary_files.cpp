#include "files/temporary_files.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace bestiary::files {
namespace {

constexpr int kRemovingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

// The names live in blocks chained for ever, so a handler can walk them
// while the program adds more: a block, once linked, never moves or goes.
constexpr int kBlockSlots = 256;
struct Block {
  std::atomic<char*> names[kBlockSlots] = {};
  std::atomic<Block*> next = nullptr;
};
Block firstBlock;

std::atomic<int> holds = 0;
std::atomic<int> deferredSignal = 0;

std::atomic<char*>& slot(int number) {
  Block* block = &firstBlock;
  for (int i = number / kBlockSlots; i > 0; --i) block = block->next.load();
  return block->names[number % kBlockSlots];
}

// Called from a signal handler: only unlink(), on names already complete.
void removeAll() {
  for (Block* block = &firstBlock; block; block = block->next.load()) {
    for (std::atomic<char*>& name : block->names) {
      if (const char* path = name.load()) ::unlink(path);
    }
  }
}

void setAction(int signal, void (*handler)(int), struct sigaction* previous) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, previous);
}

// Ends the program as the signal would have without a handler.
[[noreturn]] void dieOf(int signal) {
  removeAll();
  setAction(signal, SIG_DFL, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signal);
  ::_exit(128 + signal);  // not reached: the default action of these signals ends the program
}

void removeAndDie(int signal) {
  if (holds.load() > 0) {
    deferredSignal.store(signal);
    return;
  }
  dieOf(signal);
}

}  // namespace

int rememberTemporary(const std::filesystem::path& path) {
  char* copy = ::strdup(path.c_str());
  if (!copy) throw std::bad_alloc();
  int number = 0;
  for (Block* block = &firstBlock;; block = block->next.load()) {
    for (std::atomic<char*>& name : block->names) {
      char* expected = nullptr;
      if (name.compare_exchange_strong(expected, copy)) return number;
      ++number;
    }
    if (!block->next.load()) block->next.store(new Block);
  }
}

void forgetTemporary(int number) {
  SignalsHeld held;
  std::free(slot(number).exchange(nullptr));
}

SignalsHeld::SignalsHeld() { holds.fetch_add(1); }

SignalsHeld::~SignalsHeld() {
  if (holds.fetch_sub(1) != 1) return;
  if (const int signal = deferredSignal.exchange(0); signal != 0) dieOf(signal);
}

TemporariesRemovedOnSignals::TemporariesRemovedOnSignals() {
  for (int i = 0; i < 4; ++i) {
    setAction(kRemovingSignals[i], removeAndDie, &previous_[i]);
    if (previous_[i].sa_handler == SIG_IGN) ::sigaction(kRemovingSignals[i], &previous_[i], nullptr);
  }
}

TemporariesRemovedOnSignals::~TemporariesRemovedOnSignals() {
  for (int i = 0; i < 4; ++i) ::sigaction(kRemovingSignals[i], &previous_[i], nullptr);
}

}  // namespace bestiary::files
