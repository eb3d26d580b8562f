/*
 * Keeps the seed and the last steps of a game and prints them to stderr when the process aborts,
 * hangs or is ended by a sanitizer. The handlers find the living `Trail` through one global
 * pointer, which is why there can be only one at a time.
 */
#include "tests/fuzz/trail.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <unistd.h>

#include "tests/fuzz/host_setting.h"

// Null without a sanitizer.
extern "C" [[gnu::weak]] void __sanitizer_set_death_callback(void (*)());
extern "C" [[gnu::weak]] void __sanitizer_print_stack_trace();

namespace qel::fuzz {
namespace {

constexpr std::size_t kStepsKept = 25;
// Counted from the latest `add`, so it limits one step and not the game.
constexpr unsigned kHangSeconds = 60;

const Trail* current = nullptr;  // A signal handler takes no arguments of ours.

void printTrail() {
  // The death callback stays registered after the trail has gone, when the pointer is null.
  if (current) fmt::print(stderr, "{}\n", current->describe());
}

void onSignal(int signal) {
  fmt::print(stderr, "{}\n", signal == SIGALRM ? "A step hangs." : "Aborted.");
  if (__sanitizer_print_stack_trace) __sanitizer_print_stack_trace();
  printTrail();
  // Ends at once, without destructors or exit handlers, which might fail again in a broken
  // process.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

Trail::Trail(std::uint64_t seed) : seed_(seed) {
  current = this;
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(printTrail);
  for (const int signal : {SIGALRM, SIGABRT}) std::signal(signal, onSignal);
}

Trail::~Trail() {
  // Before the handlers are reset: by default, a pending SIGALRM would kill the process.
  alarm(0);
  for (const int signal : {SIGALRM, SIGABRT}) std::signal(signal, SIG_DFL);
  current = nullptr;
}

void Trail::add(std::string step) {
  if (steps_.size() == kStepsKept) steps_.pop_front();
  steps_.push_back(std::move(step));
  alarm(kHangSeconds);
}

std::string Trail::describe() const {
  const bool harsh = hostOfEnvironment() != standin::Harshness{};
  // One step is enough to replay the game, as monkey_main rounds it up: (1 + 499) / 500 = 1.
  return fmt::format("Seed {0} (again: {2}scripts/fuzz monkey 1 {0}). Its last steps:\n  {1}", seed_,
                     fmt::join(steps_, "\n  "), harsh ? "QEL_HOST=harsh " : "");
}

}  // namespace qel::fuzz
