/*
 * Keeps one process-wide fault handler, made on first use, that reportFault calls; the default
 * prints and aborts only in consistency-checking builds.
 */
#include "screens/faults.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

namespace zorvane::screens {

namespace {

void stopOrGoOn(std::string_view what) {
  if (!kCheckConsistency) return;
  std::fprintf(stderr, "zorvane: inconsistent state: %s\n", std::string(what).c_str());
  std::abort();
}

FaultHandler& handler() {
  static FaultHandler current = stopOrGoOn;
  return current;
}

}  // namespace

void reportFault(std::string_view what) {
  // An empty handler turns reports into no-ops.
  if (handler()) handler()(what);
}

FaultHandler setFaultHandler(FaultHandler next) {
  return std::exchange(handler(), std::move(next));
}

}  // namespace zorvane::screens
