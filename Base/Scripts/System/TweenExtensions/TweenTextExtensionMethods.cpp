#include "Base/Scripts/System/TweenExtensions/TweenTextExtensionMethods.h"

#include <cmath>
#include <string>
#include <glm/trigonometric.hpp>
#include <utf8cpp/utf8.h>
#include "Base/Scripts/System/SpriteOutline/JsonOffsets.h"
#include "Base/Scripts/System/TweenExtensions/CharTweenAnimator.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextWhiteSpace.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Text/TextBase.h"
#include "Platform/Text/TextInfo.h"

namespace MyProject::TweenTextExtensionMethods {

namespace {

float AngleOf(const std::string& character) {
    if (character == "「" || character == "」") return 0.0f;
    if (character == "ー") return -2.0f;
    return 90.0f;
}

}  // namespace

void ToVertical(Platform::TextBase* self, const JsonOffsets& offsets) {
    if (!self) throw Platform::NullReferenceException();
    // The animator only holds a weak handle to the text, and its tweens are linked to the text's node,
    // so nothing outlives the text.
    const CharTweenAnimator animator(self);
    Platform::Node* node = self->AsComponent()->GetNode();
    const Platform::TextInfo& info = self->textInfo();
    const int count = info.characterCount;
    for (int i = 0; i < count; ++i) {
        const char32_t code = info.characterInfo[static_cast<size_t>(i)].character;
        std::string character;
        if (code != 0) utf8::append(static_cast<uint32_t>(code), std::back_inserter(character));
        animator.DORotateChar(i, glm::vec3(0.0f, 0.0f, AngleOf(character)), 1.0f).SetLink(node).Complete();
        if (character.empty() || Sorvel::TextWhiteSpace::IsWhiteSpace(code)) continue;
        if (auto offset = offsets.FindOffset(character)) {
            // The corrections are in points of a 72-point font, right and up as the reader sees them; a
            // world text's local unit is not a point, and the turned object's own axes are turned too.
            const glm::vec2 seen = *offset * (self->fontSize() / 72.0f * self->UnitsPerPoint());
            const float turn = glm::radians(-node->LocalEulerAngles().z);
            const glm::vec2 local{seen.x * std::cos(turn) - seen.y * std::sin(turn), seen.x * std::sin(turn) + seen.y * std::cos(turn)};
            animator.DOOffsetChar(i, glm::vec3(local, 0.0f), 1.0f).SetLink(node).Complete();
        }
    }
}

void ToVertical(const std::vector<Platform::TextBase*>& self, const JsonOffsets& offsets) {
    for (auto* text : self) ToVertical(text, offsets);
}

}  // namespace MyProject::TweenTextExtensionMethods
