#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {

// A picture file in the asset bundles: folders and extension, relative to the bundles' asset root.
class SpritePath final {
public:
    SpritePath() = default;
    SpritePath(std::string spritePath) : m_spritePath(std::move(spritePath)) {}  // NOLINT: converts like the text it holds
    SpritePath(const char* spritePath) : m_spritePath(spritePath) {}             // NOLINT

    operator const std::string&() const { return m_spritePath; }  // NOLINT
    const std::string& ToString() const { return m_spritePath; }
    bool operator==(const SpritePath& other) const { return m_spritePath == other.m_spritePath; }

    // Held until the owner is destroyed, which also cancels a load still running.
    Platform::Task<std::shared_ptr<Platform::Sprite>> LoadSpriteAsync(const Platform::Component* owner) const;

private:
    std::string m_spritePath;
};

namespace SpritePathExtensionMethods {
// Every load starts before any is awaited; results in list order.
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadSpritesAsync(const std::vector<class SpritePath>& paths,
                                                                              const Platform::Component* owner);
}  // namespace SpritePathExtensionMethods

}  // namespace MyProject
