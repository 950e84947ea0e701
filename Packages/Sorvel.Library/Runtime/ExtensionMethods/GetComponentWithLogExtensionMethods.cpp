#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/GetComponentWithLogExtensionMethods.h"

namespace Sorvel::GetComponentWithLogExtensionMethods {

FailureGetComponent& OnFailureGetComponent() {
    static FailureGetComponent hook;
    return hook;
}

FailureFind& OnFailureFind() {
    static FailureFind hook;
    return hook;
}

}  // namespace Sorvel::GetComponentWithLogExtensionMethods
