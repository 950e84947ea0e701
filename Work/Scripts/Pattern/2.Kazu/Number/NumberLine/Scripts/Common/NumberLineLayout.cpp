#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineLayout.h"
#include "Platform/Core/Node.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeInOneShot/TweenFadeInOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenJumpOneShot/TweenJumpOneShot.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberLine/Scripts/Common/NumberLineRows.h"

namespace MyProject::NumberLine::NumberLineLayout {

std::vector<glm::vec2> Positions(int count, float spacing) { return LayoutPositionCalculator::GetPositions(count, glm::vec2(spacing, spacing)); }

void BuildMarks(Platform::SpriteRenderer* tickSource, Platform::SpriteRenderer* underline, int count, float spacing, float underlineOffset) {
    CommonLayoutExtensionMethods::InstantiatesFromSceneObject(tickSource, Positions(count, spacing));
    underline->SetSize({spacing * static_cast<float>(count - 1) + underlineOffset, underline->size().y});
}

Platform::Task<> CountUpAsync(const std::vector<Platform::TextMesh*>& labels, const std::vector<int>& numbers, int questionIndex) {
    const std::vector<int> indices = NumberLineRows::CountUpIndices(questionIndex);
    for (size_t k = 0; k < indices.size(); ++k) {
        const size_t i = static_cast<size_t>(indices[k]);
        TweenFadeInOneShotExtensionMethods::PlayFadeInAllIf(labels.at(i), k > 0);
        co_await TweenJumpOneShotExtensionMethods::PlayJumpOneShotAsync(labels.at(i), numbers.at(i));
    }
}

}  // namespace MyProject::NumberLine::NumberLineLayout
