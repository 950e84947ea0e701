#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Node;
class Sprite;
}  // namespace Platform

namespace MyProject {

class CommonSpriteMaster;

// Pictures of the shared catalogue, loaded from the asset bundles for an owner and held until the
// owner is destroyed; optionally with their spoken names, so a later play needs no load.
class CommonSpriteLoader final {
public:
    using SpritePtr = std::shared_ptr<Platform::Sprite>;

    CommonSpriteLoader() = delete;

    // nullptr for an id the catalogue does not know.
    static Platform::Task<SpritePtr> LoadAsyncFromSpriteId(Platform::Node* node, const std::string& commonSpriteId);
    // nullptr for no row. A destroyed owner ends the task as cancelled.
    static Platform::Task<SpritePtr> LoadAsyncFromMaster(Platform::Node* node, const CommonSpriteMaster* master);
    static Platform::Task<SpritePtr> LoadAsyncFromMaster(const Platform::Component* component, const CommonSpriteMaster* master);
    // All at once, in row order; nullptr where a row is missing.
    static Platform::Task<std::vector<SpritePtr>> LoadAsyncFromMasters(const Platform::Component* component,
                                                                      std::vector<const CommonSpriteMaster*> masters);
    // The picture, with the row's voice loaded into the voice player at the same time.
    static Platform::Task<SpritePtr> LoadSpriteAndAudioClipAsync(const Platform::Component* component, const CommonSpriteMaster* master);
    static Platform::Task<std::vector<SpritePtr>> LoadSpritesAndAudioClipsAsync(const Platform::Component* component,
                                                                               std::vector<const CommonSpriteMaster*> masters);
};

}  // namespace MyProject
