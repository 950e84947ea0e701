#pragma once
#include <memory>
#include <string>
#include "Platform/Core/SceneManager.h"

namespace Platform {

class TemplateLibrary;

// A builder that makes a scene's nodes from <path>.scene.json in library, for SceneManager::Register.
// The file is parsed and checked when the scene first loads (a failure fails the load before any node
// is made), then cached.
SceneBuilder SceneFileBuilder(std::shared_ptr<TemplateLibrary> library, std::string path);

}  // namespace Platform
