/*
 * Shows and hides a node, with m_openCount as a ticket: each Open and Close raises it, and a
 * handle hides the node only while its own number is current.
 */
#include "Packages/Sorvel.Library/Runtime/Components/OpenableComponent.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/Disposable.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/TypeRegistry.h"

namespace Sorvel {

PLATFORM_REGISTER_COMPONENT(OpenableComponent, OpenableComponent);

void OpenableComponent::Initialize() {
    if (m_isInitialized) return;
    m_isInitialized = true;
    transform()->SetActive(false);
}

std::shared_ptr<IDisposable> OpenableComponent::Open() {
    // Comes before the node is activated, so that an Awake run by the activation finds the flag
    // set and does not hide the panel again.
    Initialize();
    const uint64_t mine = ++m_openCount;
    transform()->SetActive(true);
    Platform::Ref<OpenableComponent> self(this);
    return Disposable::Create([self, mine] {
        OpenableComponent* panel = self.Get();
        // After two Opens the count is 2, so disposing the first handle (mine = 1) leaves the
        // panel showing.
        if (!panel || panel->m_openCount != mine || Platform::IsNull(panel->transform())) return;
        panel->transform()->SetActive(false);
    });
}

void OpenableComponent::Close() {
    Initialize();
    // Outdates every handle given out so far.
    ++m_openCount;
    transform()->SetActive(false);
}

}  // namespace Sorvel
