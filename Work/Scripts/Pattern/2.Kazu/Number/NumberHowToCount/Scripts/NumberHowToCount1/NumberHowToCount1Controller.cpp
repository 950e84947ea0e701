/*
 * Shows pictures to count by tapping and a column of readings, one of which uses the right
 * counter. SetupAsync draws the counter, count, pictures and choices, waits for sprites and
 * voices, and only then clones the buttons and connects their handlers. A tapped picture speaks a
 * number with the counter; a tapped reading goes to AnswerAsync, which judges it and leaves sound,
 * miss and ending to AnswerReadingAsync. Setup fills m_kind, m_choices and m_spriteButtons before
 * the reading buttons are connected, because the answer reads all three.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount1/NumberHowToCount1Controller.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountTask.h"

namespace MyProject::NumberHowToCount::NumberHowToCount1 {

PLATFORM_REGISTER_COMPONENT(NumberHowToCount1Controller, NumberHowToCount1Controller);

namespace {
constexpr int kColumns = 5;
// Two wrong readings and the right one make three buttons. The load check tests the number given
// in TASK_RULE, so the two have to agree.
constexpr int kWrongReadings = 2;
}  // namespace

Platform::Task<> NumberHowToCount1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // setupData is a reference and the title is set after the co_await, when the caller's object
    // may be gone. The copy lives in the coroutine frame.
    const WorkMixPatternSetupData data = setupData;
    const CounterTask task = FindTask(data, TASK_RULE);
    m_kind = task.kind;
    // The count comes from the row's own list, which FindTask has had checked against the range 1
    // to 10.
    const int count = UsedValuesStatic::Get(task.row->Counts());
    const std::vector<const HowToCountSpriteMaster*> pictures = Pictures(m_kind, count);
    const bool isPeople = m_kind == HowToCountType::NIN;
    // The first picture stands for the whole group: its own counters are barred from the wrong
    // readings here, and its name and voice fill the title at the end.
    m_choices = ReadingChoices(m_kind, OwnKinds(*pictures.front()), count, kWrongReadings);
    // The tap handler keeps its own share of this object, since it is still needed after the setup
    // has ended.
    auto touches = std::make_shared<TouchNumbers>(count);

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await LoadAsync(this, pictures, m_choices);

    Sorvel::TextExtensionMethods::SetText(m_numberText.Get(), count);
    m_spriteButtons = CloneExtensionMethods::Clone(m_spriteButtonSource.Get(), count, kColumns, m_spriteButtonLayoutSpacing);
    IWorkMixScene* scene = m_scene;
    // The handler holds the player weakly, so the buttons do not keep it alive. Once the player is
    // gone, a tap still shows the number but speaks nothing.
    std::weak_ptr<WorkVoicePlayer> voice = m_voicePlayer;
    const HowToCountType kind = m_kind;
    SpriteButtonWithNumberSimpleExtensionMethods::Setup(m_spriteButtons, sprites, [touches, scene, voice, kind](int index, SpriteButtonWithNumberSimple* button) {
        const int number = touches->Get(index);
        // The title may still be being read aloud; it is stopped so that it does not talk over the
        // number.
        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*scene);
        // The button shows the number silently because the voice played next is the reading with
        // the counter.
        button->PlayNumberWithoutVoice(number);
        if (auto player = voice.lock()) player->PlayAsync(Reading(kind, number).VoiceFileName(), false).Forget();
    });
    if (isPeople)
        for (SpriteButtonWithNumberSimple* button : m_spriteButtons) button->SetSpriteLocalScale(PEOPLE_SCALE);

    // One column with spacing in y only, so the readings stand one below the other.
    std::vector<ClickableCharacterText*> buttons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_choices.size()), 1,
                                                                                glm::vec2(0.0f, m_textButtonLayoutSpacing));
    // Buttons and m_choices share one order, so the index passed on picks the reading that the
    // tapped button shows.
    SetupReadingButtons(buttons, m_choices, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_spriteButtons);
    data.SetRowTitle({ThingValue(pictures.front()->Name(), pictures.front()->VoiceFileName())});
}

Platform::Task<> NumberHowToCount1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    const HowToCountTypeNumberMaster* choice = m_choices[static_cast<size_t>(index)];
    // All choices read the same number and differ in their counter, so comparing the counter is
    // enough to find the right one.
    const bool isCorrect = choice->GetHowToCountType() == m_kind;
    const std::vector<SpriteButtonWithNumberSimple*> pictures = m_spriteButtons;
    // The two empty callbacks at the end are afterVoice and onRight, which this screen does not
    // use. The feedback works on its own copy of the button list, and answer stays in this
    // coroutine's frame until the await below is done.
    const ReadingAnswer answer{this, m_scene, m_voicePlayer, choice, button, isCorrect, [pictures, isCorrect] {
        // A wrong answer leaves the task open, so the motion of an earlier tap may still be
        // running; it is stopped before the new one starts.
        TweenSpriteCorrectExtensionMethods::StopSpriteCorrectIncorrect(pictures);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(pictures, isCorrect);
    }, {}, {}};
    co_await AnswerReadingAsync(answer);
}

}  // namespace MyProject::NumberHowToCount::NumberHowToCount1
