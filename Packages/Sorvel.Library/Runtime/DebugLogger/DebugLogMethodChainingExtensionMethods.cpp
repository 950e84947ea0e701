#include "Packages/Sorvel.Library/Runtime/DebugLogger/DebugLogMethodChainingExtensionMethods.h"

namespace Sorvel::DebugLogMethodChainingExtensionMethods {

Sink& OnLog() {
    static Sink sink;
    return sink;
}

Sink& OnLogWarning() {
    static Sink sink;
    return sink;
}

Sink& OnLogError() {
    static Sink sink;
    return sink;
}

}  // namespace Sorvel::DebugLogMethodChainingExtensionMethods
