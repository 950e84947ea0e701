/*
 * Runs an introduction to addition: two groups of pictures with their numbers, and buttons to
 * choose the total. SetupAsync draws the pair, loads the picture and the voices, fills both groups
 * and connects the buttons to AnswerAsync. A wrong choice reports a miss and leaves the task open.
 * A right one uncovers the total, plays the joined animation over both groups and then tells the
 * scene. The numbers travel between the two methods in a shared Context.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount4/NumberSelectTotalCount4Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkTexts.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCommonSpriteManager.h"
#include "Work/Scripts/Common/Core/NumberAdditionCore/NumberAdditionSharedSteps.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Master/Generated/Scripts/Runtime/WorkNumberSelectTotalCountTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountRows.h"

namespace MyProject::NumberSelectTotalCount4 {

PLATFORM_REGISTER_COMPONENT(NumberSelectTotalCount4Controller, NumberSelectTotalCount4Controller);

using namespace NumberSelectTotalCount;

// One task's sum, for example first 3 and second 4 with total 7. It is shared with the button
// callback, which runs long after SetupAsync has ended.
struct NumberSelectTotalCount4Controller::Context {
    IWorkMixScene* scene = nullptr;
    int total = 0;
    int first = 0;
    int second = 0;
};

namespace {
constexpr int kDistance = 2;

// Uses the same three columns in the same order as the row drawn from in SetupAsync, so the
// checked values are the ones used.
std::vector<PairRow> PairRows(std::span<const WorkNumberAdditionMaster> rows) {
    std::vector<PairRow> out;
    for (const auto& row : rows) out.push_back({row.TaskId(), row.TotalCounts(), row.FirstCounts()});
    return out;
}
}  // namespace

Platform::Task<> NumberSelectTotalCount4Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the title is set after the loads, when the caller's object behind the
    // reference may no longer exist.
    const WorkMixPatternSetupData setup = setupData;
    auto context = std::make_shared<Context>();
    context->scene = setup.WorkMixScene();
    // Must precede the draw, which returns data of this same class.
    NumberAdditional1Datas::ClearIf(setup.IsFirst());
    const auto& table = TaskTable::Load<WorkNumberAdditionMaster>(
        setup, [](const std::string& path, std::span<const WorkNumberAdditionMaster> rows) { CheckPairRows(path, PairRows(rows), kLargestAddend); });
    const auto& row = TaskTable::TaskRow(table.All(), setup);
    const NumberAdditional1Datas::Data& pair = DrawPair({row.TaskId(), row.TotalCounts(), row.FirstCounts()}, kLargestAddend);
    // Plain copies of the pair, made before the first await so that the reference to it is not
    // needed later.
    context->total = pair.TotalCount;
    context->first = pair.LeftCount;
    context->second = pair.RightCount;
    // Built around the total, not one of its parts, and limited by kLargestChoice, which is
    // separate from the limit for the addends.
    const std::vector<int> choices = Choices(pair.TotalCount, 1, kLargestChoice, kDistance, 2);
    // Each button takes the choice at its own index, so a template with another number of buttons
    // is refused here, before any loading.
    if (m_numberButtons.size() != choices.size())
        throw Platform::InvalidOperationException("addition introduction: the template has " + std::to_string(m_numberButtons.size()) + " buttons for " +
                                                  std::to_string(choices.size()) + " choices");

    const CommonSpriteMaster* picture = NumberUsedCommonSpriteIds::Get();
    // Without a picture neither group can be shown, so the setup stops with an exception.
    if (!picture) throw Platform::InvalidOperationException("addition introduction: no counting picture");
    auto loadSprite = CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    auto loadVoice = VoicePlayer::LoadAsync(this, *static_cast<const IHasVoiceFileName*>(picture));
    // The voices for the plus and equal signs are loaded as well, so setup waits for three tasks
    // before anything is filled in.
    auto loadSigns = VoicePlayer::LoadAsync(this, std::vector<std::string>{WorkTexts::Shipped("formula.plus").voice, WorkTexts::Shipped("formula.equal").voice});
    const std::shared_ptr<Platform::Sprite> sprite = co_await loadSprite;
    co_await loadVoice;
    co_await loadSigns;

    // This title has no values to fill in, so the list is empty.
    setup.SetRowTitle({});
    Sorvel::TextExtensionMethods::SetText(m_firstText.Get(), context->first);
    m_firstSpriteButtonLayout->Setup(context->first, sprite);
    Sorvel::TextExtensionMethods::SetText(m_secondText.Get(), context->second);
    m_secondSpriteButtonLayout->Setup(context->second, sprite);
    // The total is written now although it is still to be found. AnswerAsync scales this text in
    // on a right choice.
    Sorvel::TextExtensionMethods::SetText(m_totalText.Get(), context->total);

    std::vector<NumberButton*> buttons;
    for (const auto& button : m_numberButtons) buttons.push_back(button.Get());
    // The callback gets the index of the button and looks up its number in its own copy of the
    // choices, because the local list ends with this method. With choices 5, 7 and 9, index 1
    // answers 7.
    NumberAdditionSharedSteps::SetupChoiceButtons(
        buttons, choices,
        [this, context, choices](int index, NumberButton* button) { return AnswerAsync(context, choices[static_cast<size_t>(index)], button); }, false);
}

// The shared pointer is taken by value, so the numbers stay available through the waits below.
Platform::Task<> NumberSelectTotalCount4Controller::AnswerAsync(std::shared_ptr<Context> context, int number, NumberButton* button) {
    // Held in the coroutine until it returns, so for a right answer it also spans the animation
    // and the final delay.
    auto block = TapBlocker::Block("NumberSelectTotalCount4.Answer");
    const Platform::Ref<NumberSelectTotalCount4Controller> self(this);
    IWorkMixScene& scene = *context->scene;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    const bool isCorrect = number == context->total;
    SeTypeExtensionMethods::Play(isCorrect);
    // The chosen number is spoken for wrong choices too, not just for the right one.
    VoiceNumberTypeExtensionMethods::Play(this, number);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    // The question text and the total text both get the effect, whichever of them is showing at
    // the moment.
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_questionText->AsComponent(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_totalText->AsComponent(), isCorrect);
    // Both groups are stopped before the verdict is looked at, so an effect left from an earlier
    // wrong choice does not run into the next step.
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(m_firstSpriteButtonLayout.Get());
    TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrectAll(m_secondSpriteButtonLayout.Get());
    // Only here do the picture groups play the incorrect effect. Returning without Answer keeps
    // the task open for another choice.
    if (!isCorrect) {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_firstSpriteButtonLayout.Get(), false);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_secondSpriteButtonLayout.Get(), false);
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    ITweenOneShotExtensionMethods::Play(m_totalBase.Get());
    // The question text makes way for the total, which is scaled in by the next call.
    m_questionText->AsComponent()->GetNode()->SetActive(false);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_totalText->AsComponent());
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // The wait may outlast the controller, so members are touched again only if it still exists.
    if (!self.Get()) co_return;
    // Copied so that the second group can be added without changing the first layout's own list.
    // First 3 and then 4 gives 7 pictures, with the second group at indexes 3 to 6.
    std::vector<SpriteButtonWithNumberSimple*> pictures = m_firstSpriteButtonLayout->SpriteButtons();
    const auto& second = m_secondSpriteButtonLayout->SpriteButtons();
    pictures.insert(pictures.end(), second.begin(), second.end());
    // Both counts go along with the joined list, since the list alone no longer shows where the
    // first group ends.
    co_await m_tweenCorrect->PlayAsync(context->first, context->second, pictures);
    if (!self.Get()) co_return;
    // A separate pause after the animation, set by a field of this component and not by the common
    // delay used above.
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_answerDelay);
    if (!self.Get()) co_return;
    // The scene is told last, once the animation and the pause are over.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSelectTotalCount4
