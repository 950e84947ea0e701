#pragma once
#include <string>
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/TweenCorrect/CharacterFillCoreTweenCorrect.h"
#include "Work/Scripts/Pattern/1.Moji/Compare/Scripts/CompareFill/CompareFillControllerBase.h"

namespace MyProject {

namespace CompareFillMultiple {

// The opposite word with every box open and one card per kana, never in the word's own order. A card
// fits a box of its kana (either box of a repeated kana); the last one closes the word up, which is then read.
class CompareFillMultipleController final : public CompareFillControllerBase {
public:
    // Up to this many kana the cards stand in one column, from one more in two.
    static constexpr size_t kOneColumnLength = 4;

    Platform::Ref<CharacterFillCore::TweenCorrect> m_tweenCorrect;

private:
    void SetupCards(const WorkMixPatternSetupData& setupData) override;
    Platform::Task<> AnswerAsync(int boxIndex, DraggableTextCard* card);

    CorrectIndices m_correctIndices = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS_BASE(CompareFillMultipleController, CompareFillControllerBase, m_tweenCorrect)
};

}  // namespace CompareFillMultiple

}  // namespace MyProject
