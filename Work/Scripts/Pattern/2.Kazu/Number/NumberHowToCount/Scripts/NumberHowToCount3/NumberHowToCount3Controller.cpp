/*
 * Builds the screen on which one of ten readings uses a wrong counter, and judges the tapped one.
 * SetupAsync goes from the task to a picture, from the picture to a wrong counter, and from there
 * to a shuffled list of counters that gives the ten readings; each becomes a TextButton whose tap
 * starts AnswerAsync. The two methods share m_wrongKind, which decides whether a tap is right,
 * along with the scene and the voice player.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount3/NumberHowToCount3Controller.h"
#include <algorithm>
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountTask.h"

namespace MyProject::NumberHowToCount::NumberHowToCount3 {

PLATFORM_REGISTER_COMPONENT(NumberHowToCount3Controller, NumberHowToCount3Controller);

namespace {
constexpr int kRowsPerColumn = 5;
}

// Takes nine right entries, appends the wrong one and shuffles, so exactly one entry is wrong as
// long as the two arguments differ. Position i stands for the number i + 1: a wrong entry at index
// 3 makes the reading of 4 the odd one.
std::vector<HowToCountType> NumberHowToCount3Controller::Kinds(HowToCountType right, HowToCountType wrong) {
    std::vector<HowToCountType> kinds(NUMBER_COUNT - 1, right);
    kinds.push_back(wrong);
    Sorvel::EnumerableExtensionMethods::Shuffle(kinds);
    return kinds;
}

Platform::Task<> NumberHowToCount3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Copied because the title is set after the co_await, when the caller's object may no longer
    // exist.
    const WorkMixPatternSetupData data = setupData;
    const CounterTask task = FindTask(data, TASK_RULE);
    // Button i takes colour i without a further test, so the size is checked here, before the
    // load.
    if (m_textButtonColors.size() < static_cast<size_t>(NUMBER_COUNT))
        throw Platform::InvalidOperationException("NumberHowToCount3Controller needs 10 button colours");
    const HowToCountType kind = task.kind;
    // Any picture of the counter, drawn afresh each task: this screen shows only one.
    std::vector<const HowToCountSpriteMaster*> candidates;
    // A picture may list several counters; it's a candidate as soon as one of them is the task's.
    for (const HowToCountSpriteMaster& row : HowToCountSpriteMasterTable::All())
        if (std::ranges::find(row.HowToCountTypes(), kind) != row.HowToCountTypes().end()) candidates.push_back(&row);
    if (candidates.empty()) NumberHowToCount::Pictures(kind, 1);  // names the missing pictures
    const HowToCountSpriteMaster* picture = Sorvel::EnumerableExtensionMethods::ElementAtRandom(candidates);
    // The picture has to be drawn first, since its own counters go into the choice of the wrong
    // one. A counter that also suited the picture would leave the child no clear answer.
    m_wrongKind = Sorvel::EnumerableExtensionMethods::ElementAtRandom(WrongKinds(kind, OwnKinds(*picture)));
    const std::vector<HowToCountType> kinds = Kinds(kind, m_wrongKind);
    std::vector<const HowToCountTypeNumberMaster*> readings;
    // Reading takes the number itself, from 1 to 10, while kinds is indexed from 0.
    for (int i = 0; i < NUMBER_COUNT; ++i) readings.push_back(&Reading(kinds[static_cast<size_t>(i)], i + 1));

    // LoadAsync takes a list, so the single picture is wrapped in one and its sprite is the front
    // of the result.
    const std::vector<const HowToCountSpriteMaster*> shown{picture};
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAsync(this, shown, readings);
    m_spriteRenderer->SetSprite(sprites.front());

    // Ten readings at five rows per column fill two columns.
    const std::vector<glm::vec2> positions = LayoutPositionCalculator::GetPositionsVertical(NUMBER_COUNT, kRowsPerColumn, m_textButtonLayoutSpacing);
    std::vector<TextButton*> buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_textButtonSource.Get(), NUMBER_COUNT, positions);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const HowToCountTypeNumberMaster* reading = readings[i];
        TextButton* button = buttons[i];
        // reading and button are captured by value because both variables end with the loop pass.
        // The click handler returns nothing and can't await, so the answer is started and left to
        // run.
        button->Setup(reading->Number(), reading->Text(), m_textButtonColors[i], [this, reading, button] { AnswerAsync(reading, button).Forget(); });
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    data.SetRowTitle({ThingValue(picture->Name(), picture->VoiceFileName())});
}

// The tap block lives in the coroutine frame, so it lasts through the waits and ends on either way
// out; after a miss the child can tap again.
Platform::Task<> NumberHowToCount3Controller::AnswerAsync(const HowToCountTypeNumberMaster* reading, TextButton* button) {
    auto block = TapBlocker::Block();
    IWorkMixScene* scene = m_scene;
    // The test is turned round here: a tap is right when the reading has the wrong counter.
    const bool isCorrect = reading->GetHowToCountType() == m_wrongKind;
    SeTypeExtensionMethods::Play(isCorrect);
    const std::shared_ptr<WorkVoicePlayer> voice = m_voicePlayer;
    // The verdict's sound starts at once, but the marks and the miss wait until the reading has
    // been spoken. The local shared_ptr keeps the player alive over that wait.
    co_await voice->PlayAsync(*reading);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrectAll(button, isCorrect);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(m_spriteRenderer.Get(), isCorrect);
    if (!isCorrect) {
        scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(button);
    SetColorComponentExtensionMethods::MarkAsRed2(button);
    // The pause leaves the checkmark and the red colour on screen for a while before the answer is
    // reported.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await scene->Answer();
}

}  // namespace MyProject::NumberHowToCount::NumberHowToCount3
