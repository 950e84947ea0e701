#pragma once

namespace MyProject {
class IWorkMixScene;
class SpriteButtonWithCheckmark;
}  // namespace MyProject

namespace MyProject::SpriteButtonAnswer {

// A tapped picture button's answer: the right or wrong sound and the button's hop or shake; a right
// one shows its checkmark, a wrong one is one miss on the scene. Returns isCorrect.
bool Play(IWorkMixScene& scene, SpriteButtonWithCheckmark* button, bool isCorrect);

}  // namespace MyProject::SpriteButtonAnswer
