/*
 * Runs one screen of the work, from placing the groups to reporting the answer. SetupAsync keeps
 * the scene and the largest count with its position, fills the panels from sprites and layouts
 * matched by group position, and wires both buttons last, so AnswerAsync finds that state ready. A
 * wrong tap ends after its feedback and leaves the buttons wired for another try. A right tap goes
 * on through the counting of m_tweenCorrect and only then reports to the scene.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSameCount/Scripts/NumberSameCount1/NumberSameCount1CoreController.h"
#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceTypeExtensionMethods.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/VoiceMaster/VoiceType.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSameCount1 {

PLATFORM_REGISTER_COMPONENT(NumberSameCount1CoreController, NumberSameCount1CoreController);

// Keeps the order of m_numberPanels, on which the matching of counts, sprites, layouts and
// m_maxNumberIndex rests.
std::vector<NumberPanel*> NumberSameCount1CoreController::Panels() const {
    std::vector<NumberPanel*> out;
    for (const auto& panel : m_numberPanels) out.push_back(panel.Get());
    return out;
}

Platform::Task<> NumberSameCount1CoreController::SetupAsync(const WorkMixPatternSetupData& setupData, bool isSame, std::vector<int> numbers,
                                                            SameButton* sameButton, DifferentButton* differentButton) {
    // The copy lives in the coroutine frame, because the title is set after the awaits, when the
    // caller's reference may have ended.
    const WorkMixPatternSetupData setup = setupData;
    m_scene = setup.WorkMixScene();
    // The panel loop below indexes numbers, sprites and layouts by panel position, so a differing
    // count is refused before anything is loaded.
    if (numbers.size() != m_numberPanels.size())
        throw Platform::ArgumentOutOfRangeException("same count: " + std::to_string(numbers.size()) + " counts for " +
                                                    std::to_string(m_numberPanels.size()) + " groups");
    // max_element gives the first of equal largest values: {4, 4, 4} stores 4 at index 0, while
    // {3, 7} stores 7 at index 1 and sets m_isOver5.
    const auto largest = std::ranges::max_element(numbers);
    m_maxNumber = *largest;
    m_maxNumberIndex = static_cast<int>(largest - numbers.begin());
    m_isOver5 = m_maxNumber > 5;

    std::vector<const CommonSpriteMaster*> candidates;
    // Shuffling before the filter makes the leading candidates a random choice, so cutting the
    // list to one a group is enough to pick the pictures.
    for (const CommonSpriteMaster* master : Sorvel::EnumerableExtensionMethods::ShuffleSafe(CommonSpriteMasterTable::DistinctAll()))
        if (master && master->IsSmall() && master->IsUseWorkNumber()) candidates.push_back(master);
    // Must come before the resize, which would fill a short list with null pointers.
    if (candidates.size() < numbers.size()) throw Platform::InvalidOperationException("same count: too few small counting pictures");
    candidates.resize(numbers.size());
    const auto sprites = co_await CommonSpriteLoader::LoadAsyncFromMasters(this, candidates);
    const std::vector<const CommonLayoutMaster*> layouts = co_await CommonLayoutLoaderStatic::LoadAsync(numbers, m_maxColumnRowData.Data());

    const std::vector<NumberPanel*> panels = Panels();
    // The last argument is true for one panel only, even when all counts are equal.
    for (size_t i = 0; i < panels.size(); ++i)
        panels[i]->Setup(numbers[i], sprites[i], layouts[i]->GetLocalPositions(m_layoutSpacing), m_scene, static_cast<int>(i) == m_maxNumberIndex);

    // Each button passes whether it is the right one for this task: with isSame false, the same
    // button passes false and the different button true. The values are captured by copy because
    // taps come after this coroutine has ended.
    sameButton->SetOnClick([this, isSame, sameButton] { AnswerAsync(isSame, VoiceType::SAME, sameButton).Forget(); });
    differentButton->SetOnClick([this, isSame, differentButton] { AnswerAsync(!isSame, VoiceType::DIFFERENT, differentButton).Forget(); });
    setup.SetRowTitle({});
}

Platform::Task<> NumberSameCount1CoreController::AnswerAsync(bool isCorrect, VoiceType voiceType, Platform::Component* button) {
    // Held in the coroutine frame, so it lasts through the awaits: until the early return of a
    // wrong tap, or until the scene has taken a right answer.
    auto block = TapBlocker::Block("NumberSameCount1.Answer");
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    SeTypeExtensionMethods::Play(isCorrect);
    VoiceTypeExtensionMethods::Play(voiceType, this);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    const std::vector<NumberPanel*> panels = Panels();
    for (NumberPanel* panel : panels) panel->PlayAnswer(isCorrect);
    // The scene counts the miss here and is not told of an answer, so the task stays open.
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(panels);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The panels are made ready before the closing starts their counts, through the interface they
    // share.
    std::vector<const IPlayableNumberSequenceEffects*> holders(panels.begin(), panels.end());
    IPlayableNumberSequenceEffectsExtensionMethods::ReadySequence(holders);
    // Awaited, so the scene gets the answer only after the groups have been counted.
    co_await m_tweenCorrect->PlayAsync(panels, m_isOver5, m_maxNumber, m_maxNumberIndex, voiceType, button);
    co_await m_scene->Answer();
}

}  // namespace MyProject::NumberSameCount1
