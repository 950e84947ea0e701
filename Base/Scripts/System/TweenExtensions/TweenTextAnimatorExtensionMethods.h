#pragma once
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"

namespace MyProject {

class CharTweenAnimator;

// Immediate changes of one character through a character animator.
namespace TweenTextAnimatorExtensionMethods {

// The colour of the type from the common colour table, taken to 8 bits per channel. A type without a
// table row fails as the table lookup does.
void SetCharColor(const CharTweenAnimator& self, int charIndex, CommonSpriteColorType colorType);
// Marks a character in the red of the colour table.
void MarkAdRedChar(const CharTweenAnimator& self, int charIndex);
// Turns the character about its vertical axis to angleY degrees at once.
void SetCharRotationY(const CharTweenAnimator& self, int charIndex, float angleY);

}  // namespace TweenTextAnimatorExtensionMethods

}  // namespace MyProject
