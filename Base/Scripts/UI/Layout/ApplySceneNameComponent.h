#pragma once
#include "Platform/Core/Component.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"

namespace MyProject {

// Marks a node for the editor's scene-name tool; nothing at run time.
class ApplySceneNameComponent final : public Platform::Component {
};

}  // namespace MyProject
