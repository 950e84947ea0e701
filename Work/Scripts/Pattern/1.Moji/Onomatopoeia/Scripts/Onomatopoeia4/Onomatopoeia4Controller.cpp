/*
 * Sets up a choice between pictures for one sound word and handles the taps. SetupAsync draws an
 * answer row and up to three others, shuffles them into m_choices, and builds sprites, labels and
 * buttons in that same order. AnswerAsync gets a button's index and looks the row up in m_choices,
 * so that list must keep its order once the buttons exist. A wrong tap ends in a miss, while the
 * right one plays its effects and voice before the scene is told to answer.
 */
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Onomatopoeia4/Onomatopoeia4Controller.h"

#include <optional>
#include <string>
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/1.Moji/Onomatopoeia/Scripts/Common/OnomatopoeiaTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(Onomatopoeia4Controller, Onomatopoeia4Controller);

namespace {
constexpr int kOthers = 3;
constexpr float kButtonScaleRate = 0.5625f;
}  // namespace

Platform::Task<> Onomatopoeia4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // m_table is null until SetMasterTable is called, so a replacement table has to be set before
    // setup to take effect here.
    Onomatopoeia::OnomatopoeiaTask task = Onomatopoeia::Begin(setupData, this, 1, Onomatopoeia::Words::AllDifferent, m_table);
    m_scene = task.scene;
    m_voicePlayer = task.voicePlayer;
    const int answerId = UsedPatternIds::GetUnusedPatternId(*task.task);
    m_answer = &task.Row(answerId);
    // The answer's id is left out of the draw so that it can't appear a second time. With ids 10,
    // 11, 12, 13, 14 and answer 12, three of 10, 11, 13, 14 are drawn, and adding 12 gives four
    // choices.
    std::vector<int> otherIds;
    for (int id : task.task->PatternIds())
        if (id != answerId) otherIds.push_back(id);
    m_choices = task.Rows(Sorvel::EnumerableExtensionMethods::RandomElements(otherIds, kOthers));
    m_choices.push_back(m_answer);
    Sorvel::EnumerableExtensionMethods::Shuffle(m_choices);
    // Created after the shuffle, because the indices must match the final button order.
    m_correctIndices = CorrectIndices::Create(m_choices, m_answer);

    const Platform::Ref<Platform::Component> alive(this);
    const auto sprites =
        co_await ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::vector<const ILoadableSprite*>(m_choices.begin(), m_choices.end()), this);
    if (!alive) co_return;
    m_buttons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), static_cast<int>(m_choices.size()), m_layoutSpacing);
    std::vector<std::optional<std::string>> labels;
    // Labels follow m_choices just as the sprites do, so entry i of each belongs to button i.
    for (const WorkOnomatopoeia1PatternMaster* row : m_choices) labels.emplace_back(row->Onomatopoeia());
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, labels, sprites,
                                                     SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync(
                                                         [this](int index, SpriteButtonWithCheckmark* button) { return AnswerAsync(index, button); }));
    SpriteButtonWithCheckmarkExtensionMethods::ApplyScale(m_buttons, kButtonScaleRate);

    m_kanjiWordText->SetText(m_answer->Onomatopoeia());
    m_sequenceIn = TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons);
    setupData.SetRowTitle(Onomatopoeia::TitleCase(*m_answer), {});
}

Platform::Task<> Onomatopoeia4Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    // Lives in the coroutine frame, so taps stay blocked across the awaits and are released on
    // whichever co_return ends the answer.
    auto block = TapBlocker::Block("Onomatopoeia4.Answer");
    const Platform::Ref<Platform::Component> alive(this);
    const WorkOnomatopoeia1PatternMaster* tapped = m_choices[static_cast<size_t>(index)];
    // Compares row pointers, not words; m_choices holds the very pointer stored in m_answer.
    const bool isCorrect = tapped == m_answer;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenTextInOutExtensionMethods::PlayTweenTextInOut(button, m_buttons);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_kanjiWordText.Get(), isCorrect);
    // The tapped row's own short voice plays for a wrong choice too, and the miss is reported only
    // after this await.
    co_await m_voicePlayer->PlayAsync(tapped->ShortVoiceFileName());
    if (!alive) co_return;
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // A true result ends the tap here without answering the scene; the steps below run only on
    // false.
    if (m_correctIndices.Remove(index)) co_return;
    SetColorComponentExtensionMethods::MarkAsRed2(m_kanjiWordText.Get());
    // Lets the word's voice finish before the pause and the answer, so that it isn't cut short by
    // moving on.
    co_await m_voicePlayer->Task();
    if (!alive) co_return;
    co_await WorkMixConst::DelayCorrectSeconds(this);
    if (!alive) co_return;
    co_await m_scene->Answer();
}

}  // namespace MyProject
