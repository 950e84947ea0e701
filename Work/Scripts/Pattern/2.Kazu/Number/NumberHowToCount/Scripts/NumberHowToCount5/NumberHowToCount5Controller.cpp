/*
 * Shows one picture and lets the child choose how its count is read. FindPattern goes from the
 * task row to a pattern id and on to the pattern row, which gives SetupAsync the counter, the
 * count, the sprite and the choices. AnswerAsync compares the tapped choice with the stored
 * counter and passes the effects on to AnswerReadingAsync. m_choices links the two, as a button's
 * index is the choice's place in it.
 */
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/NumberHowToCount5/NumberHowToCount5Controller.h"
#include "Base/Master/HowToCountMaster/Master/Generated/Scripts/Runtime/HowToCountMasters.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Player/VoicePlayer.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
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
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Master/Generated/Scripts/Runtime/WorkNumberHowToCount5PatternMaster.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountRules.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberHowToCount/Scripts/Common/NumberHowToCountTask.h"
#include "Work/Scripts/Common/Rows/TaskTable.h"

namespace MyProject::NumberHowToCount::NumberHowToCount5 {

PLATFORM_REGISTER_COMPONENT(NumberHowToCount5Controller, NumberHowToCount5Controller);

namespace {
// Everything before the loads, while the caller's record is alive.
const WorkNumberHowToCount5PatternMaster& FindPattern(const WorkMixPatternSetupData& setupData) {
    WorkRowTables& tables = setupData.Tables();
    const auto& tasks = tables.Get<WorkTaskPatternMaster>("tasks").All();
    const auto& patterns = tables.Get<WorkNumberHowToCount5PatternMaster>("patterns").All();
    const std::string& tasksPath = setupData.Row().TablePath("tasks");
    const std::string& patternsPath = setupData.Row().TablePath("patterns");
    // The check comes before any row is picked, so a fault in the tables is reported here and not
    // by a lookup further on. The lambda captures by reference and therefore has to run within
    // this call.
    tables.CheckOnce([&] { CheckPatterns(tasksPath, tasks, patternsPath, patterns, NumberHowToCount5Controller::WRONG_READINGS); });
    const WorkTaskPatternMaster* task = &TaskTable::TaskRow(tasks, setupData);
    const int patternId = UsedPatternIds::GetUnusedPatternId(*task);
    // The id comes by way of the task row, and nothing in this lookup ensures that the patterns
    // table has it, so the result is tested and the error names both the table and the id.
    const WorkNumberHowToCount5PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns, patternId);
    if (!pattern) throw Platform::InvalidOperationException(patternsPath + ": no row for pattern id " + std::to_string(patternId));
    // The caller gets a reference to a table row, not a copy, so it mustn't be used after the
    // tables are gone.
    return *pattern;
}
}  // namespace

Platform::Task<> NumberHowToCount5Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Kept in the coroutine frame for the whole of setup: the pattern lookup before the loads and
    // the title after them both go through it.
    const WorkMixPatternSetupData data = setupData;
    const WorkNumberHowToCount5PatternMaster& pattern = FindPattern(data);
    m_kind = pattern.GetHowToCountType();
    // WRONG_READINGS is also the value FindPattern checks the tables with, so the check and the
    // choices agree when it changes.
    m_choices = ReadingChoices(m_kind, OwnKinds(pattern), pattern.Count(), WRONG_READINGS);
    // The loader takes interface pointers, so the list is rebuilt with the pointers converted to
    // that type, in the order of m_choices.
    const std::vector<const IHasVoiceFileName*> voices(m_choices.begin(), m_choices.end());

    // Both load tasks are created before either is awaited, and each is moved into its co_await
    // because it's used up there. The cast selects the sprite interface of the pattern, which is
    // read again after the waits for the title.
    auto spriteLoad = ILoadableSpriteExtensionMethods::LoadSpriteAsync(static_cast<const ILoadableSprite&>(pattern), this);
    auto voiceLoad = VoicePlayer::LoadAsync(this, voices);
    std::shared_ptr<Platform::Sprite> sprite = co_await std::move(spriteLoad);
    co_await std::move(voiceLoad);
    m_spriteRenderer->SetSprite(std::move(sprite));

    // One column with zero x spacing stacks the readings vertically, at the distance held in
    // m_textButtonLayoutSpacing.
    std::vector<ClickableCharacterText*> buttons = CloneExtensionMethods::Clone(m_textButtonSource.Get(), static_cast<int>(m_choices.size()), 1,
                                                                                glm::vec2(0.0f, m_textButtonLayoutSpacing));
    // The handler returns the task of AnswerAsync instead of forgetting it, so SetupReadingButtons
    // has it in hand to run.
    SetupReadingButtons(buttons, m_choices, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    TweenSequenceInExtensionMethods::TweenSequenceIn(buttons);
    data.SetRowTitle({ThingValue(pattern.Name(), pattern.VoiceFileName())});
}

// index has to come from a button made for m_choices, as it's used without a range check. A choice
// is right when its counter equals the pattern's, whatever its text.
Platform::Task<> NumberHowToCount5Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    const HowToCountTypeNumberMaster* choice = m_choices[static_cast<size_t>(index)];
    const bool isCorrect = choice->GetHowToCountType() == m_kind;
    Platform::SpriteRenderer* picture = m_spriteRenderer.Get();
    // One callback marks the button and the picture together. This screen has no hidden text to
    // reveal, and the other two callbacks stay empty, so they must be tested before being called.
    const ReadingAnswer answer{this, m_scene, m_voicePlayer, choice, button, isCorrect, [button, picture, isCorrect] {
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(button, isCorrect);
        TweenSpriteCorrectExtensionMethods::PlaySpriteCorrectIncorrect(picture, isCorrect);
    }, {}, {}};
    co_await AnswerReadingAsync(answer);
}

}  // namespace MyProject::NumberHowToCount::NumberHowToCount5
