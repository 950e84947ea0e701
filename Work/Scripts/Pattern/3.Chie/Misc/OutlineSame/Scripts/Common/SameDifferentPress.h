#pragma once
#include <vector>

namespace Platform {
class Component;
}

namespace MyProject {
class IWorkMixScene;
enum class VoiceType : int;
}  // namespace MyProject

// The start of a press of the same or the different button on the shape screens (outline, shadow,
// several shadows): the title voice stopped, the verdict's sound and the button's word, the hop or the
// shake on the button and on each shape; a wrong press is one miss. Whether the press was right.
namespace MyProject::SameDifferentPress {
bool Begin(IWorkMixScene& scene, const Platform::Component* owner, bool isCorrect, VoiceType voiceType, const Platform::Component* button,
           const std::vector<const Platform::Component*>& shapes);
}  // namespace MyProject::SameDifferentPress
