/*
 * Owns the three logging sinks and hands them out by reference, so setting one through its
 * accessor changes what the logging helpers call.
 */
#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogMethodChainingExtensionMethods.h"

namespace Sorvel::DebugLogMethodChainingExtensionMethods {

namespace {
Platform::EngineLocal<Sink> g_onLog, g_onLogWarning, g_onLogError;
}  // namespace

Platform::EngineLocal<Sink>& OnLog() { return g_onLog; }
Platform::EngineLocal<Sink>& OnLogWarning() { return g_onLogWarning; }
Platform::EngineLocal<Sink>& OnLogError() { return g_onLogError; }

}  // namespace Sorvel::DebugLogMethodChainingExtensionMethods
