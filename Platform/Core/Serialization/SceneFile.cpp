#include "Platform/Core/Serialization/SceneFile.h"

#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"

namespace Platform {

SceneBuilder SceneFileBuilder(std::shared_ptr<TemplateLibrary> library, std::string path) {
    return [library = std::move(library), path = std::move(path)](Scene&) {
        // The scene manager makes the scene being built the active one, so the roots land in it.
        InstantiateScene(*library->GetScene(path));
    };
}

}  // namespace Platform
