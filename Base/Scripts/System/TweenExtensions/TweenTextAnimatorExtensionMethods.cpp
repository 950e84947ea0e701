/*
 * Sets the colour or rotation of one character at once, without a tween. The public functions go
 * through ChangeChar, which takes the text from the animator.
 */
#include "Base/Scripts/System/TweenExtensions/TweenTextAnimatorExtensionMethods.h"

#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Platform/Render/Color32.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextInfo.h"

namespace MyProject::TweenTextAnimatorExtensionMethods {

namespace {

// Reads the whole transform, lets change edit it and writes it back, so fields that change leaves
// alone keep their values. Does nothing when the text is gone.
template <class Change>
void ChangeChar(const CharTweenAnimator& self, int charIndex, Change change) {
    Platform::TextBase* text = self.Text();
    if (!text) return;
    Platform::CharacterTransform t = text->GetCharacterTransform(charIndex);
    change(t);
    text->SetCharacterTransform(charIndex, t);
}

}  // namespace

void SetCharColor(const CharTweenAnimator& self, int charIndex, CommonSpriteColorType colorType) {
    const Platform::Color32 bytes = Platform::Color32::FromColor(CommonSpriteColorTypeExtensionMethods::GetColor(colorType));
    // The whole colour is replaced, alpha included, so an opacity set earlier by DOFadeChar is
    // lost.
    ChangeChar(self, charIndex, [&](Platform::CharacterTransform& t) { t.color = bytes.ToColor(); });
}

void MarkAdRedChar(const CharTweenAnimator& self, int charIndex) { SetCharColor(self, charIndex, CommonSpriteColorType::RED); }

void SetCharRotationY(const CharTweenAnimator& self, int charIndex, float angleY) {
    // X and Z are written as 0, which also clears a turn made by DORotateChar.
    ChangeChar(self, charIndex, [&](Platform::CharacterTransform& t) { t.rotation = glm::vec3(0.0f, angleY, 0.0f); });
}

}  // namespace MyProject::TweenTextAnimatorExtensionMethods
