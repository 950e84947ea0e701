#pragma once
#include <memory>
#include <vector>

namespace Platform {
class Component;
class Material;
class Sprite;
class SpriteRenderer;
}  // namespace Platform

namespace MyProject {
class DifferentButton;
class IWorkMixScene;
class SameButton;
enum class VoiceType : int;
}  // namespace MyProject

namespace MyProject::SamePicture {

// Picture i of the renderers shows sprites[i] through the pair's window.
void ShowThroughWindow(const std::vector<Platform::SpriteRenderer*>& renderers, const std::vector<std::shared_ptr<Platform::Sprite>>& sprites,
                       const std::shared_ptr<Platform::Material>& material);

// The start of a same-or-different answer: its sound, the title voice stopped and the button's word.
void StartButtonAnswer(IWorkMixScene& scene, const Platform::Component* owner, bool isCorrect, VoiceType voiceType);

}  // namespace MyProject::SamePicture
