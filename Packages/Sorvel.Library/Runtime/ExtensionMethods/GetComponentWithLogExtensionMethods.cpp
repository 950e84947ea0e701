/*
 * Keeps the two miss hooks private to this source and hands out references, so the lookups and the
 * code that installs a hook reach the same objects.
 */
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetComponentWithLogExtensionMethods.h"

namespace Sorvel::GetComponentWithLogExtensionMethods {

namespace {
Platform::EngineLocal<FailureGetComponent> g_onFailureGetComponent;
Platform::EngineLocal<FailureFind> g_onFailureFind;
}  // namespace

Platform::EngineLocal<FailureGetComponent>& OnFailureGetComponent() { return g_onFailureGetComponent; }
Platform::EngineLocal<FailureFind>& OnFailureFind() { return g_onFailureFind; }

}  // namespace Sorvel::GetComponentWithLogExtensionMethods
