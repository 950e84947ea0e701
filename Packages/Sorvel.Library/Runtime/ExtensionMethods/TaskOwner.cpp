#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskOwner.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/CancellationToken.h"

namespace Sorvel {

Platform::Node* TaskOwner::RequireNode() const {
    if (Platform::IsNull(m_node)) throw Platform::OperationCanceledException();
    return m_node;
}

Platform::CancellationToken TaskOwner::RequireDestroyToken() const { return RequireNode()->DestroyToken(); }

}  // namespace Sorvel
