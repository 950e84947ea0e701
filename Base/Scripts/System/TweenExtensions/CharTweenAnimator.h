#pragma once
#include <glm/vec3.hpp>
#include "Platform/Core/Ref.h"
#include "Platform/Tween/Tween.h"

namespace Platform {
class Object;
class TextBase;
}  // namespace Platform

namespace MyProject {

// Tweens single characters of a laid-out text through the text's per-character transforms. Offsets,
// scales and angles are about each character's rest place; tweens stop touching the text once its
// component is gone. Several animators over one text share its transforms.
class CharTweenAnimator final {
public:
    explicit CharTweenAnimator(Platform::TextBase* text);

    bool IsValid() const { return m_text.Get() != nullptr; }
    // Characters of the current layout; markup is not counted. 0 for a missing text.
    int CharacterCount() const;

    // To an offset from the rest position.
    Platform::Tween DOOffsetChar(int index, glm::vec3 offset, float duration) const;
    Platform::Tween DOScaleChar(int index, float scale, float duration) const;
    Platform::Tween DORotateChar(int index, glm::vec3 eulerAngles, float duration) const;
    // To an opacity (the alpha the character's colour is multiplied by).
    Platform::Tween DOFadeChar(int index, float alpha, float duration) const;

    Platform::TextBase* Text() const { return m_text.Get(); }

private:
    Platform::Ref<Platform::TextBase> m_text;
    Platform::Object* m_target = nullptr;
};

}  // namespace MyProject
