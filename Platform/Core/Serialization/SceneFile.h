#pragma once
#include <memory>
#include <string>

namespace Platform {

class TemplateLibrary;

// Registers a scene whose nodes come from <path>.scene.json in library. The file is parsed and checked
// when the scene first loads (a failure fails the load before any node is made), then cached.
void RegisterSceneFile(std::string sceneName, std::shared_ptr<TemplateLibrary> library, std::string path);

}  // namespace Platform
