/*
 * Decides from the layer of the node last under the first pointer whether a touch belongs to the
 * interface; with no input module or no node the answer is false.
 */
#include "Base/Scripts/Work/Common/WorkInputModule.h"
#include "Base/Scripts/System/Layers/Layers.h"
#include "Base/Scripts/UI/Layout/CustomStandaloneInputModule.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(WorkInputModule, WorkInputModule);

bool WorkInputModule::IsPointerOverNode(const CustomStandaloneInputModule* eventSystem) {
    if (eventSystem == nullptr) return false;
    const Platform::Node* node = eventSystem->GetLastPointerNodeByFirstPointerId();
    if (node == nullptr) return false;
    return node->Layer() != Layers::Default().Index();
}

}  // namespace MyProject
