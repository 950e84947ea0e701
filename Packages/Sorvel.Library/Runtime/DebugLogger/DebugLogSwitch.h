#pragma once

// Developer logging is a build option: define SORVEL_DEBUG_LOG for a logging build. Without it
// the logger factories return null and every logging call does nothing.
namespace Sorvel {

#ifdef SORVEL_DEBUG_LOG
inline constexpr bool kDebugLogEnabled = true;
#else
inline constexpr bool kDebugLogEnabled = false;
#endif

}  // namespace Sorvel
