/*
 * Writes the shadow's text to its mesh, looking the mesh up on the node at first use; without a
 * mesh, Setup does nothing.
 */
#include "Work/Scripts/Common/Common/Component/DragComponent/DragTextShadow.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Text/TextMesh.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(DragTextShadow, DragTextShadow);

void DragTextShadow::Setup(const std::string& text) {
    if (!m_text) m_text = Platform::Ref<Platform::TextMesh>(GetNode()->GetComponent<Platform::TextMesh>());
    if (auto* mesh = m_text.Get()) mesh->SetText(text);
}

}  // namespace MyProject
