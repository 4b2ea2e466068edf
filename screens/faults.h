// Faults of the game's own logic found while it runs: a state that no
// sequence of events should reach. Builds that check their consistency stop
// at once with the message; a release build goes on playing.
#pragma once

#include <functional>
#include <string_view>

namespace zorvane::screens {

#ifdef ZORVANE_CHECK_CONSISTENCY
inline constexpr bool kCheckConsistency = true;
#else
inline constexpr bool kCheckConsistency = false;
#endif

void reportFault(std::string_view what);

// What a fault does; tests take the faults in instead of stopping. Returns the previous handler.
using FaultHandler = std::function<void(std::string_view)>;
FaultHandler setFaultHandler(FaultHandler handler);

}  // namespace zorvane::screens
