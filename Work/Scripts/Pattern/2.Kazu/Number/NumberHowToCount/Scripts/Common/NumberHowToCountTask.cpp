/*
 * Carries a counter task from its table row to the judged answer. FindTask checks the rows and
 * draws a counter, LoadAsync fetches sprites and voices, SetupReadingButtons connects the taps,
 * and AnswerReadingAsync plays and settles a tapped reading. What differs between screens comes in
 * through TaskRule and the callbacks of ReadingAnswer. These functions keep no state between
 * calls, so the screen holds the drawn counter and choices itself.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountTask.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount1Master.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountRules.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberHowToCount {

CounterTask FindTask(const WorkMixPatternSetupData& setupData, const TaskRule& rule) {
    WorkRowTables& tables = setupData.Tables();
    const auto& rows = tables.Get<WorkNumberHowToCount1Master>("tasks").All();
    const std::string& path = setupData.Row().TablePath("tasks");
    // The check covers the whole table and not just this task's row, and it comes before the row
    // is picked, so a bad row elsewhere in the table also stops the setup.
    tables.CheckOnce([&] { CheckRows(path, rows, rule); });
    const WorkNumberHowToCount1Master* row = &TaskTable::TaskRow(rows, setupData);
    // The draw needs at least one counter, which CheckRows demands of each row.
    return {row, Sorvel::EnumerableExtensionMethods::ElementAtRandom(row->CorrectHowToCountTypes())};
}

WorkTitleValue ThingValue(const std::string& name, const std::string& voice) { return {"thing", name, voice}; }

Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadAsync(const Platform::Component* owner,
                                                                        const std::vector<const HowToCountSpriteMaster*>& pictures,
                                                                        const std::vector<const HowToCountTypeNumberMaster*>& readings) {
    // The loaders work on interface pointers, so the row pointers are converted into new lists;
    // the rows themselves are not copied.
    std::vector<const ILoadableSprite*> loadable(pictures.begin(), pictures.end());
    std::vector<const IHasVoiceFileName*> voices(readings.begin(), readings.end());
    // Both loads start before either is awaited.
    auto sprites = ILoadableSpriteExtensionMethods::LoadSpritesAsync(std::move(loadable), owner);
    // voices is a local of this coroutine and stays alive in its frame until clips has been
    // awaited below.
    auto clips = VoicePlayer::LoadAsync(owner, voices);
    std::vector<std::shared_ptr<Platform::Sprite>> out = co_await std::move(sprites);
    co_await std::move(clips);
    co_return out;
}

void SetupReadingButtons(const std::vector<ClickableCharacterText*>& buttons, const std::vector<const HowToCountTypeNumberMaster*>& choices,
                         std::function<Platform::Task<>(int, ClickableCharacterText*)> onTap) {
    std::vector<std::string> texts;
    for (const HowToCountTypeNumberMaster* choice : choices) texts.push_back(choice->Text());
    ISetupWithButtonExtensionMethods::Setup(buttons, texts, std::move(onTap));
}

Platform::Task<> AnswerReadingAsync(const ReadingAnswer& answer) {
    // The block lives in the coroutine frame, so it spans all the waits below and ends with the
    // routine, whether the answer was right or wrong.
    auto block = TapBlocker::Block();
    SeTypeExtensionMethods::Play(answer.isCorrect);
    // The callbacks are optional. Calling an empty std::function throws std::bad_function_call,
    // hence the test before each.
    if (answer.feedback) answer.feedback();
    co_await answer.voice->PlayAsync(*answer.choice);
    if (answer.afterVoice) answer.afterVoice();
    if (!answer.isCorrect) {
        // Leaving here skips the checkmark, onRight and the end of the task, so the same buttons
        // can be tapped again.
        answer.scene->Miss();
        co_return;
    }
    TweenCheckmarkExtensionMethods::PlayCheckmarkIn(answer.button);
    if (answer.onRight) answer.onRight();
    co_await WorkMixConst::DelayCorrectSeconds(answer.owner);
    co_await answer.scene->Answer();
}

}  // namespace MyProject::NumberHowToCount
