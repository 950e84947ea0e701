/*
 * Shows a description with a button that speaks a sentence, and waits for the one picture that
 * fits it. Setup draws the task and the mix, loads sprites and layout, and wires the taps to the
 * stored m_shown and m_right. A wrong tap reports a miss and leaves the board in play; the right
 * one clears the other buttons, brings its picture to the middle while the sentence is spoken, and
 * then passes the answer to the scene. The wait for speech also ends on a signal or a time limit,
 * so a silent voice cannot hold up the answer.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Scripts/SelectWantedSprite1/SelectWantedSprite1Controller.h"

#include <algorithm>
#include "Base/Master/Generated/Scripts/Runtime/CommonLayoutMaster.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/TweenExtensions/TweenAddToExtensionMethods.h"
#include "Base/Scripts/Work/Audio/TextToSpeechPlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Common/WorkSignals.h"
#include "Packages/Sorvel.Library/Runtime/Disposable/IDisposableAddToExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/MessageBroker/MessageBroker.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Tasks/WhenAll.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/CommonLayout/CommonLayoutLoaderStatic.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWantedSprite/Master/Generated/Scripts/Runtime/WorkSelectWantedSpriteMasters.h"

namespace MyProject::SelectWantedSprite1 {

PLATFORM_REGISTER_COMPONENT(SelectWantedSprite1Controller, SelectWantedSprite1Controller);

namespace {
// Shared by the move and the scaling, so that both end together.
constexpr float kCentreSeconds = 0.75f;
// Longer than any sentence takes to say: a speech that fails, finds no free voice or is cut off reports no end.
constexpr double kLongestSentenceSeconds = 8.0;

// Gives the delay as a Task<>, so it can stand beside the speech task in WhenAny.
Platform::Task<> WaitSeconds(double seconds) { co_await Platform::DelaySeconds(seconds); }
}  // namespace

// Up to the layouts' eight places.
SelectWantedSprite::Needs SelectWantedSprite1Controller::Needs() { return {.leastTotal = 2, .mostTotal = 8, .usableRights = true}; }

Platform::Task<> SelectWantedSprite1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    using namespace SelectWantedSprite;
    // Held in the routine's own frame, because the row title is set through it after the loads,
    // when the caller's object may be gone.
    const WorkMixPatternSetupData data = setupData;
    const WantedTask task = DrawSentenceTask(data, Needs());
    m_scene = data.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_speech = TextToSpeechPlayer::Create(this, *m_scene);

    // Limits only the choice of the right picture. Pictures that may not be the answer can still
    // be shown as distractors, since DrawMix gets the whole group.
    Pictures usable;
    for (const WantedSpriteMaster* p : task.group)
        if (p->IsUseCorrect()) usable.push_back(p);
    m_right = &PickOne(usable, task.groupId, "picture that may be the answer");
    const int distractors = task.total - 1;
    // The upper bound is at least 4, so the range is not empty when there is just 1 distractor. A
    // total of 3 draws 1 to 3 look-alikes, which DrawMix caps at 2; a total of 8 draws 1 to 6 of
    // its 7 distractors.
    m_shown = DrawMix(task.group, *m_right, {distractors, Sorvel::RandomUtils::Range(1, std::max(distractors, 4))});

    // Counts what was actually drawn, not task.total, so the layout, sprites and buttons agree in
    // number.
    const int count = static_cast<int>(m_shown.size());
    const std::vector<const ILoadableSprite*> loadable(m_shown.begin(), m_shown.end());
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading = ILoadableSpriteExtensionMethods::LoadSpritesAsync(loadable, this);
    const CommonLayoutMaster* layout = co_await CommonLayoutLoaderStatic::LoadAsync(count, m_maxColumnRowData.Data());
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    // The waits above may outlast the component, so members are used again only after this test.
    if (!alive) co_return;
    if (!layout) throw Platform::InvalidOperationException("wanted sentence: no layout for " + std::to_string(count) + " pictures");

    const std::string sentence = m_right->TextToSpeech();
    // The sentence is captured by value because the button can be pressed long after this routine
    // has ended.
    m_voiceButton->SetOnClick([this, sentence] { m_speech->Play(sentence); });
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_spriteButtonSource.Get(), count, layout->GetLocalPositions(m_layoutSpacing));
    const SpriteButtonWithCheckmarkExtensionMethods::OnClickAsync onClick = [this](int index, SpriteButtonWithCheckmark* button) {
        return AnswerAsync(index, button);
    };
    // Sprites and buttons follow the order of m_shown, so the reported index leads AnswerAsync to
    // the tapped picture.
    SpriteButtonWithCheckmarkExtensionMethods::Setup(m_buttons, sprites, onClick);
    m_descriptionText->SetText(m_right->Description());
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_buttons, true);
    data.SetRowTitle({});
}

Platform::Task<> SelectWantedSprite1Controller::AnswerAsync(int index, SpriteButtonWithCheckmark* button) {
    auto block = TapBlocker::Block("SelectWantedSprite1.Answer");
    // The mix holds the right picture once and by the same pointer, so comparing addresses is
    // enough.
    const bool isCorrect = m_shown.at(static_cast<size_t>(index)) == m_right;
    // The child may tap while the voice button's sentence is still playing; it is cut off before
    // the right or wrong sound starts.
    m_speech->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    if (!isCorrect) {
        m_scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    // The other pictures shrink away before the chosen one moves, leaving the middle free for it.
    // The block taken at the top is still held, as it lasts until the routine ends.
    for (SpriteButtonWithCheckmark* other : m_buttons)
        if (other != button) TweenScaleOneShot1To0ExtensionMethods::PlayScaleOneShot1To0(other);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    TweenFadeOutOneShotExtensionMethods::PlayFadeOut(button);
    Platform::Node* node = button->GetNode();
    // Append and Join run the move and the scaling side by side, so the sequence takes 0.75
    // seconds, not twice that.
    const Platform::Sequence centre = Platform::Sequence::Create()
                                          .Append(Platform::DOLocalMove(node, glm::vec3(0.0f), kCentreSeconds).SetEase(Platform::Ease::OutCubic))
                                          .Join(Platform::DOScale(node, m_correctSpriteButtonScale, kCentreSeconds).SetEase(Platform::Ease::OutCubic));
    // Made before the speech is awaited, so the picture travels while the sentence is spoken. It
    // is awaited separately below because either may end first.
    Platform::Task<> centring = TweenAddToExtensionMethods::AddTo(centre, this);
    co_await SpeakOnceAsync(m_right->TextToSpeech());
    // The hop moves the picture too: where nothing is said it would start mid-way and stop off the middle.
    co_await centring;
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

// Takes the sentence by value so that it belongs to the routine and can be moved into the player.
// Returns at the first of three events: the speech ends, a signal arrives, or the time limit
// passes.
Platform::Task<> SelectWantedSprite1Controller::SpeakOnceAsync(std::string sentence) {
    // A drag or a work voice silences the speech without ending its wait; the answer goes on all the same.
    auto stopped = std::make_shared<Platform::TaskCompletionSource<void>>();
    // Both handlers share ownership of the completion source, so it exists as long as either can
    // be called. TrySetResult accepts a second signal without failing, as when a drag and a work
    // voice both come.
    const std::shared_ptr<Sorvel::IDisposable> onDrag = Sorvel::MessageBroker::Add<BeginDragSignal>([stopped](const BeginDragSignal&) { stopped->TrySetResult(); });
    const std::shared_ptr<Sorvel::IDisposable> onVoice =
        Sorvel::MessageBroker::Add<StopWorkVoiceSignal>([stopped](const StopWorkVoiceSignal&) { stopped->TrySetResult(); });
    // Ties the subscriptions to the component as well, for the case where it goes away before the
    // routine reaches its own Dispose calls.
    Sorvel::IDisposableAddToExtensionMethods::AddTo(onDrag, this);
    Sorvel::IDisposableAddToExtensionMethods::AddTo(onVoice, this);
    // Started after the handlers are in place, so a signal raised while the speech begins is not
    // missed.
    Platform::Task<> speaking = m_speech->PlayAsync(std::move(sentence));
    Platform::Task<> longest = WaitSeconds(kLongestSentenceSeconds);
    // The index of the winner is not used, because the answer goes on in the same way whichever
    // task ends first.
    Platform::Task<int> first = Platform::WhenAny(std::move(speaking), stopped->GetTask(), std::move(longest));
    co_await std::move(first);
    // Ends the subscriptions as soon as the wait is over; otherwise they would go on listening
    // until the component is gone.
    onDrag->Dispose();
    onVoice->Dispose();
}

}  // namespace MyProject::SelectWantedSprite1
