/*
 * Runs the subtraction screen answered by drawing a line from the formula to a number panel. Setup
 * gives the formula panel and the panel with the right result the same target, and the drag
 * component then reports each hit with its verdict to AnswerAsync. A shared Context holds the
 * terms, the pictures and the voice player that the panels use. After a right line the take-away
 * is played on the pictures before the scene is told.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSubtract/Scripts/NumberSubtractThreeNew/NumberSubtractThreeNew5/NumberSubtractThreeNew5Controller.h"
#include <functional>
#include <string>
#include <utility>
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponentLine.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/CorrectPlayer/CorrectPlayerBase.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew5 {

PLATFORM_REGISTER_COMPONENT(NumberSubtractThreeNew5Controller, NumberSubtractThreeNew5Controller);


// Builds a new list of bare pointers on each call, in the order of m_rightPanels. The panels still
// belong to the template.
std::vector<Particle3::TextPanel*> NumberSubtractThreeNew5Controller::RightPanels() const {
    std::vector<Particle3::TextPanel*> out;
    for (const Platform::Ref<Particle3::TextPanel>& panel : m_rightPanels) out.push_back(panel.Get());
    return out;
}

Platform::Task<> NumberSubtractThreeNew5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    co_await SetupAsync(setupData, Pick(setupData));
}

Platform::Task<> NumberSubtractThreeNew5Controller::SetupAsync(const WorkMixPatternSetupData& setupData, const Problem& problem) {
    // Checked before anything is created or loaded, so a template with the wrong number of panels
    // stops the setup at once.
    if (m_rightPanels.size() != CHOICE_COUNT)
        throw Platform::InvalidOperationException("three-term subtraction line screen: the template holds " + std::to_string(m_rightPanels.size()) +
                                                  " number panels, not 2");
    // Needed for the row title after the picture load, so the coroutine holds a copy of its own.
    const WorkMixPatternSetupData data = setupData;
    auto context = std::make_shared<Context>();
    context->scene = data.WorkMixScene();
    // The context owns the player, while the panels below get a bare pointer to it. The context
    // therefore has to stay alive as long as they may speak; the hit handler holds a share of it.
    context->workVoicePlayer = WorkVoicePlayer::Create(this, context->scene);
    context->correctNumber = problem.ResultNumber();
    context->terms = Screen::Terms(problem);
    context->choiceNumbers = ChoiceNumbers(context->correctNumber, CHOICE_COUNT);
    const CountingChoice::PictureChoice picture = co_await CountingChoice::ChoosePictureAsync(this);

    // The formula and the result's panel share one target; the other panel has none, so only they connect.
    const Particle3::PanelTarget target = Particle3::PanelTarget::Of(&problem);
    const auto [first, second, third] = context->terms;
    // The formula is one string on one panel, such as "9 - 3 - 2", so this screen has no separate
    // texts to light up.
    m_leftPanel->Setup(std::to_string(first) + " - " + std::to_string(second) + " - " + std::to_string(third), "", context->workVoicePlayer.get(), target);
    // Stops at the shorter of the two lists, so neither is read past its end.
    for (size_t i = 0; i < m_rightPanels.size() && i < context->choiceNumbers.size(); ++i) {
        const int number = context->choiceNumbers[i];
        // With a result of 4 and choices 4 and 5, the panel showing 4 gets the shared target and
        // the one showing 5 gets an empty one.
        m_rightPanels[i]->Setup(std::to_string(number), VoiceUtils::GetVoiceFileName(number), context->workVoicePlayer.get(),
                                number == context->correctNumber ? target : Particle3::PanelTarget{});
    }
    // Clones as many pictures as the first number; the answer later takes the second and third
    // numbers away from them.
    context->spriteButtons = CountingChoice::ClonePictures(m_spriteButtonSource.Get(), first, nullptr, m_spriteButtonColumn, m_spriteButtonLayoutSpacing, picture.sprite);

    std::function<Platform::Task<>(Particle3::IPanel*, Particle3::IPanel*, DragConnectComponentLine*, bool)> onHit =
        [this, context](Particle3::IPanel* start, Particle3::IPanel* end, DragConnectComponentLine* line, bool isCorrect) {
            return AnswerAsync(context, start, end, line, isCorrect);
        };
    // Connected after the panels have their targets, so a line cannot be judged against panels
    // that are not yet set up.
    m_dragConnectComponent->Setup<Particle3::IPanel>(context->scene, {}, std::move(onHit));
    data.SetRowTitle({});
}

// Gets the verdict from the drag component and does not compare numbers itself.
Platform::Task<> NumberSubtractThreeNew5Controller::AnswerAsync(std::shared_ptr<Context> context, Particle3::IPanel* start, Particle3::IPanel* end,
                                                                DragConnectComponentLine* line, bool isCorrect) {
    // Kept in a local until the coroutine returns, so it spans the voice, the pauses and the
    // count.
    auto block = CountingChoice::BlockTaps();
    IWorkMixScene& scene = *context->scene;
    // Stops the spoken title first, so that it does not talk over the panel's voice below.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    SeTypeExtensionMethods::Play(isCorrect);
    start->PlayAnswer(isCorrect);
    end->PlayAnswer(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(context->spriteButtons, isCorrect);
    // The end panel's voice is heard in full for both verdicts, so a miss is reported after it and
    // not at the moment of the hit.
    co_await context->workVoicePlayer->PlayAsync(*end);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    // The panels come as interface pointers and the animation needs components. The cast finds the
    // component side of the same object, and gives null if it has none.
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(dynamic_cast<const Platform::Component*>(start));
    CorrectPlayerBaseExtensionMethods::PlayCorrectPlayers(dynamic_cast<const Platform::Component*>(end));
    // The line may be null, so it is checked before use.
    if (line) line->PlayCorrect();
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // For 9 − 3 − 2 this passes nine pictures, 3 and 2 to take, and 4 to count. No silhouettes are
    // used, hence the empty lists.
    Screen::TakeAway takeAway{context->spriteButtons, context->terms[1], context->terms[2], context->correctNumber, {}, {}};
    co_await Screen::TakeAwayAndCountAsync(this, std::move(takeAway));
    // Plays the correct animation on the result's panel a second time, to tie the finished count
    // back to the number.
    end->PlayAnswer(true);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    // Reached for a right line only, after the closing pause.
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSubtractThreeNew::NumberSubtractThreeNew5
