#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/BlockButton/BlockButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/DifferentButton.h"
#include "Work/Scripts/Common/Common/Component/CommonButton/SameButton.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject {
class IWorkMixScene;
class WorkNumberBlockSelectCount1Master;
class WorkNumberBlockSelectMany1Master;
enum class VoiceType : int;
}  // namespace MyProject

// The block comparison works: shapes compared by how many squares they hold. Each controller is the
// kind of its work row; the row's "tasks" table gives the counts.
namespace MyProject::NumberBlock {

// The load check of the family, naming the table and task. More-or-fewer rows: fewer than two
// different counts (sorted and without repeats they must leave a larger or smaller partner), fewer
// counts than panels, a count without shapes, a sample wider than the scales serve. Same-or-different
// rows: fewer counts than panels, fewer than two shapes of a count (a same task shows different shapes).
struct NumberBlockRows {
    static void Check(const std::string& path, std::span<const WorkNumberBlockSelectMany1Master> rows, int panels, std::span<const float> scales);
    static void Check(const std::string& path, std::span<const WorkNumberBlockSelectCount1Master> rows, int panels);
    // The counts sorted, without repeats.
    static std::vector<int> Distinct(std::vector<int> numbers);
};

// A sample shape and two shape buttons: tap the one with more (fewer) squares than the sample.
class NumberBlockSelectMany2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<NumberHalf::NumberBoxCount1::BlockPanel> m_sampleBlockPanel;
    Platform::Ref<NumberHalf::NumberBoxCount1::BlockButton> m_blockButtonSource;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    float m_shapeButtonLayoutSpacing = 3.5f;
    std::vector<float> m_scales;
    PLATFORM_FIELDS(NumberBlockSelectMany2Controller, m_sampleBlockPanel, m_blockButtonSource, m_tweenSpriteCorrect, m_shapeButtonLayoutSpacing,
                    m_scales)
};

// A row of shape panels, each over an answer button: tap the panel with the most (fewest) squares.
// Every panel holding that count is right.
class NumberBlockSelectMany1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::vector<Platform::Ref<NumberHalf::NumberBoxCount1::BlockPanel>> m_blockPanels;
    std::vector<Platform::Ref<ButtonEvent>> m_answerButtons;
    PLATFORM_FIELDS(NumberBlockSelectMany1Controller, m_blockPanels, m_answerButtons)

private:
    Platform::Task<> AnswerAsync(IWorkMixScene* scene, size_t index, bool isCorrect);
};

// A row of shape panels and a same and a different button: do all panels hold as many squares?
class NumberBlockSelectCount2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    std::vector<Platform::Ref<NumberHalf::NumberBoxCount1::BlockPanel>> m_blockPanels;
    Platform::Ref<SameButton> m_sameButton;
    Platform::Ref<DifferentButton> m_differentButton;
    PLATFORM_FIELDS(NumberBlockSelectCount2Controller, m_blockPanels, m_sameButton, m_differentButton)

private:
    Platform::Task<> AnswerAsync(IWorkMixScene* scene, bool isCorrect, VoiceType voice, Platform::Component* button);
};

}  // namespace MyProject::NumberBlock
