#pragma once
#include <string>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DragShadowBase.h"

namespace MyProject {

// A text shadow: the piece's own text, darkened in the template.
class DragTextShadow final : public DragShadowBase {
public:
    void Setup(const std::string& text);

private:
    Platform::Ref<Platform::TextMesh> m_text;  // the node's own when not set
    PLATFORM_FIELDS(DragTextShadow, m_text)
};

}  // namespace MyProject
