/*
 * Runs a task in which the child adds two groups of one picture and taps the numeral for their
 * total. SetupAsync draws a pair of counts, loads one picture with its voice, fills the two group
 * layouts and clones the numeral buttons. The figures of the task sit in a shared Context that the
 * button callback carries into AnswerAsync. A wrong numeral reports a miss and returns, so another
 * tap can follow; the right one gathers the groups, reads the formula, counts through both groups
 * and ends with scene.Answer().
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/NumberSelectTotalCount1/NumberSelectTotalCount1Controller.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/VoiceNumberTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/System/CommonSpriteLoader/CommonSpriteLoader.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/CountingChoice/CountingChoice.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Master/Generated/Scripts/Runtime/WorkNumberSelectTotalCountTaskMasters.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSelectTotalCount/Scripts/Common/NumberSelectTotalCountRows.h"

namespace MyProject::NumberSelectTotalCount1 {

PLATFORM_REGISTER_COMPONENT(NumberSelectTotalCount1Controller, NumberSelectTotalCount1Controller);

using namespace NumberSelectTotalCount;

// Held by shared_ptr because the button callbacks still use it after SetupAsync has returned. The
// scene pointer is borrowed, not owned.
struct NumberSelectTotalCount1Controller::Context {
    IWorkMixScene* scene = nullptr;
    int total = 0;
    int left = 0;
    int right = 0;
};

namespace {
constexpr int kColumn = 4;
constexpr int kDistance = 2;

// Brings the generated rows into the PairRow form that CheckPairRows takes, one for one and in
// table order.
std::vector<PairRow> PairRows(std::span<const WorkNumberSelectTotalCount1Master> rows) {
    std::vector<PairRow> out;
    for (const auto& row : rows) out.push_back({row.TaskId(), row.TotalCounts(), row.LeftCounts()});
    return out;
}
}  // namespace

Platform::Task<> NumberSelectTotalCount1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Copied because the parameter is a reference: the caller's object may be gone once the
    // coroutine has suspended, and setup is read again for the row title at the end.
    const WorkMixPatternSetupData setup = setupData;
    auto context = std::make_shared<Context>();
    context->scene = setup.WorkMixScene();
    NumberAdditional1Datas::ClearIf(setup.IsFirst());
    const auto& table = TaskTable::Load<WorkNumberSelectTotalCount1Master>(
        setup, [](const std::string& path, std::span<const WorkNumberSelectTotalCount1Master> rows) { CheckPairRows(path, PairRows(rows), kLargestAddend); });
    const auto& row = TaskTable::TaskRow(table.All(), setup);
    const NumberAdditional1Datas::Data& pair = DrawPair({row.TaskId(), row.TotalCounts(), row.LeftCounts()}, kLargestAddend);
    // The counts are copied out of the referenced pair before the first co_await, so neither the
    // rest of the setup nor a later tap depends on that reference.
    context->total = pair.TotalCount;
    context->left = pair.LeftCount;
    context->right = pair.RightCount;
    const std::vector<int> choices = Choices(pair.TotalCount, 1, kLargestChoice, kDistance, 2);

    // The loop variable is a reference, so the stored pointers are the addresses of the table's
    // rows and not of loop copies. The rows must outlive the awaits below, since the chosen one is
    // read again for the row title.
    std::vector<const CommonSpriteMaster*> pictures;
    for (const CommonSpriteMaster& master : CommonSpriteMasterTable::All())
        if (master.IsUseWorkNumber()) pictures.push_back(&master);
    if (pictures.empty()) throw Platform::InvalidOperationException("join the groups: no picture for number works");
    const CommonSpriteMaster* picture = Sorvel::EnumerableExtensionMethods::ElementAtRandom(pictures);
    // Both loads are created before either is awaited. The groups are built only after both have
    // finished, so no button can be tapped while the sprite or voice is still loading.
    auto loadSprite = CommonSpriteLoader::LoadAsyncFromMaster(this, picture);
    auto loadVoice = VoicePlayer::LoadAsync(this, *static_cast<const IHasVoiceFileName*>(picture));
    const std::shared_ptr<Platform::Sprite> sprite = co_await loadSprite;
    co_await loadVoice;

    m_leftSpriteButtonLayout->Setup(context->left, sprite, m_spriteButtonLayoutSpacing, context->scene, kColumn);
    m_rightSpriteButtonLayout->Setup(context->right, sprite, m_spriteButtonLayoutSpacing, context->scene, kColumn);
    // Only the larger group sounds as it pops in; the right one on a tie.
    const bool isLeftLarger = context->right < context->left;
    // With 3 on the left and 5 on the right, 5 < 3 is false, so the left group comes in silently
    // and the right one sounds.
    TweenSequenceInExtensionMethods::TweenSequenceIn(TweenSequenceInExtensionMethods::AsComponents(m_leftSpriteButtonLayout->SpriteButtons()), isLeftLarger);
    TweenSequenceInExtensionMethods::TweenSequenceIn(TweenSequenceInExtensionMethods::AsComponents(m_rightSpriteButtonLayout->SpriteButtons()), !isLeftLarger);

    // The callback gets a position, not a numeral: index 1 in choices 4, 5, 7 answers with 5. It
    // therefore keeps its own copy of choices, in the same order as the buttons.
    CountingChoice::CloneChoiceButtons(m_numberButtonSource.Get(), choices, m_numberButtonLayoutSpacing,
                                                  [this, context, choices](int index, NumberButton* button) {
                                                      return AnswerAsync(context, choices[static_cast<size_t>(index)], button);
                                                  });
    setup.SetRowTitle({{"picture", picture->Name(), picture->VoiceFileName()}});
}

// The context is taken by value, so the coroutine shares ownership of it across the awaits.
Platform::Task<> NumberSelectTotalCount1Controller::AnswerAsync(std::shared_ptr<Context> context, int number, NumberButton* button) {
    // Held in the coroutine frame until it ends, which covers the whole answer sequence as well as
    // the early return after a miss.
    auto block = TapBlocker::Block("NumberSelectTotalCount1.Answer");
    // Checked after the awaits: when it gives null, the coroutine ends before it touches a member
    // again.
    const Platform::Ref<NumberSelectTotalCount1Controller> self(this);
    IWorkMixScene& scene = *context->scene;
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(scene);
    VoiceNumberTypeExtensionMethods::Play(this, number);
    const bool isCorrect = number == context->total;
    SeTypeExtensionMethods::Play(isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_leftSpriteButtonLayout.Get(), isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(m_rightSpriteButtonLayout.Get(), isCorrect);
    if (!isCorrect) {
        scene.Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_answerDelay1);
    if (!self.Get()) co_return;
    m_leftSpriteButtonLayout->ReadyCorrect();
    m_rightSpriteButtonLayout->ReadyCorrect();
    // A copy, because the right group's buttons are added to it and the layout's own list must
    // stay as it is. Left comes before right, the same order as the count below.
    std::vector<SpriteButtonWithNumberSimple*> pictures = m_leftSpriteButtonLayout->SpriteButtons();
    const auto& rightPictures = m_rightSpriteButtonLayout->SpriteButtons();
    pictures.insert(pictures.end(), rightPictures.begin(), rightPictures.end());
    co_await m_tweenCorrect->PlayAsync(context->left, context->right, pictures);
    if (!self.Get()) co_return;
    // The right group counts on from the left one: for 3 + 5 the left pictures get 1 to 3 and the
    // right ones, started at 3, get 4 to 8. Each count is awaited so that the two don't overlap.
    co_await m_leftSpriteButtonLayout->PlayCorrectAsync(0);
    if (!self.Get()) co_return;
    co_await m_rightSpriteButtonLayout->PlayCorrectAsync(context->left);
    if (!self.Get()) co_return;
    VoiceNumberTypeExtensionMethods::Play(this, context->total);
    // Not awaited, so the total pops in while its voice plays and the closing delay already runs.
    m_tweenCorrect->PlayTotalCountAsync(context->total).Forget();
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(button);
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_answerDelay3);
    if (!self.Get()) co_return;
    co_await scene.Answer();
}

}  // namespace MyProject::NumberSelectTotalCount1
