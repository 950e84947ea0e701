/*
 * Sets up a writing task and plays its ending once the drawing canvas reports a right answer.
 * SetupAsync finds the source, picks an unused pattern, builds the task, fills the one-picture or
 * two-picture screen and hands the canvas its candidates with a callback. That callback runs
 * OnPlayCorrectAsync, which swaps the hidden sentence for the full one and has it read. Both share
 * one Answer, holding the scene, voice player, task and chosen screen, so it must be filled before
 * the canvas is set up.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteController.h"

#include <utility>
#include <vector>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/SentenceLevel5ExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/Common/Write/SentenceWriteSource.h"

namespace MyProject::SentenceWrite {

PLATFORM_REGISTER_COMPONENT(SentenceWriteController, SentenceWriteController);
PLATFORM_REGISTER_COMPONENT(SentenceWriteScreen, SentenceWriteScreen);

namespace {

template <class T>
std::vector<T*> Pointers(const std::vector<Platform::Ref<T>>& refs) {
    std::vector<T*> out;
    for (const Platform::Ref<T>& ref : refs) out.push_back(ref.Get());
    return out;
}

// The number of values gathered so far is also the index of the next choice: "first" takes
// choices[0] and "second" takes choices[1]. The list must therefore hold at least two entries,
// which the caller ensures by coming here only when there is a wrong character. A choice without a
// voice file gets an empty file name.
std::vector<WorkTitleValue> ChoiceValues(const std::vector<std::string>& choices) {
    std::vector<WorkTitleValue> values;
    for (const char* name : {"first", "second"}) {
        const std::string& choice = choices[values.size()];
        values.push_back({name, choice, VoiceUtils::GetVoiceFileName(choice).value_or("")});
    }
    return values;
}

}  // namespace

Platform::Task<> SentenceWriteController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Shared ownership lets the canvas callback keep the answer alive after this coroutine has
    // finished.
    auto answer = std::make_shared<Answer>();
    answer->workMixScene = setupData.WorkMixScene();
    answer->workVoicePlayer = WorkVoicePlayer::Create(this, answer->workMixScene);

    // The source is needed before the task row, because the row lookup is given the source's own
    // check.
    const Source& source = FindSource(setupData.Row().String("source"));
    WorkRowTables& tables = setupData.Tables();
    const WorkTaskPatternMaster& taskRow = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& rows, const std::string& path) { source.Check(tables, rows, path); });
    const int patternId = UsedPatternIds::GetUnusedPatternId(taskRow);
    Draw draw;
    // Only a two-picture source draws an order; otherwise the draw keeps its default.
    if (source.ShownLayout() == Layout::Two) draw.orderIndex = Sorvel::RandomUtils::Range(0, 2);
    answer->task = source.Build(tables, patternId, draw);
    const WriteTask& task = answer->task;

    // Without a wrong character the canvas judges the writing against the right one alone.
    std::vector<std::string> candidates{task.correctCharacter};
    if (!task.wrongCharacter.empty()) {
        candidates.push_back(task.wrongCharacter);
        // Shuffled so that the place of a character does not give away the right one. The title
        // and the canvas both take this same list, so "first" and "second" name the characters in
        // the order the canvas receives them.
        Sorvel::EnumerableExtensionMethods::Shuffle(candidates);
    }

    SentenceWriteScreen* screen = task.layout == Layout::Two ? m_twoPictureScreen.Get() : m_onePictureScreen.Get();
    SentenceWriteScreen* other = task.layout == Layout::Two ? m_onePictureScreen.Get() : m_twoPictureScreen.Get();
    // Checked before either screen is switched, so a mismatch leaves both nodes as they were.
    if (screen->m_spriteRenderers.size() != task.spritePaths.size())
        throw Platform::InvalidOperationException(setupData.Row().Id() + ": the screen has " + std::to_string(screen->m_spriteRenderers.size()) +
                                                  " pictures for " + std::to_string(task.spritePaths.size()));
    answer->screen = screen;
    other->GetNode()->SetActive(false);
    screen->GetNode()->SetActive(true);

    std::vector<Platform::Task<std::shared_ptr<Platform::Sprite>>> loads;
    // Every load task is created before the first is awaited. Awaiting them in path order keeps
    // sprite i with picture i, whichever load ends first.
    for (const std::string& path : task.spritePaths) loads.push_back(ILoadableSpriteExtensionMethods::LoadSpriteAsync(path, this));
    std::vector<std::shared_ptr<Platform::Sprite>> sprites;
    for (auto& load : loads) sprites.push_back(co_await std::move(load));
    SpriteRendererExtensionMethods::SetSpriteAndScale(Pointers(screen->m_spriteRenderers), sprites);

    screen->m_correctSentenceText->SetText(task.correctSentence);
    screen->m_hiddenSentenceText->SetText(task.hiddenSentence);
    // Stops at the shorter list: with two texts and one particle, only the first text is set and
    // the second keeps what it had.
    for (size_t i = 0; i < screen->m_subjectParticleTexts.size() && i < task.subjectParticles.size(); ++i)
        screen->m_subjectParticleTexts[i]->SetText(task.subjectParticles[i]);
    // The adjective text is optional on a screen, unlike the two sentence texts.
    if (screen->m_adjectiveText) screen->m_adjectiveText->SetText(task.firstAdjective);
    // The full sentence contains the answer, so it stays hidden until OnPlayCorrectAsync swaps the
    // two.
    screen->m_correctSentenceText->GetNode()->SetActive(false);
    screen->m_hiddenSentenceText->GetNode()->SetActive(true);

    if (task.wrongCharacter.empty()) setupData.SetRowTitle("write", {});
    else setupData.SetRowTitle("choose", ChoiceValues(candidates));

    // The lambda copies the shared answer but holds this controller only as a plain pointer, so
    // the controller must outlive the canvas's use of it.
    Platform::Task<> canvas = m_drawCharacterComponent->SetupAsync(
        setupData, task.correctCharacter, candidates, [this, answer] { return OnPlayCorrectAsync(answer); }, false, false);
    co_await canvas;
}

// The answer is taken by value so that the coroutine frame owns a share of it, which keeps the
// task reference valid across the waits below.
Platform::Task<> SentenceWriteController::OnPlayCorrectAsync(std::shared_ptr<Answer> answer) {
    const WriteTask& task = answer->task;
    SentenceWriteScreen* screen = answer->screen;
    // The last picture is the one celebrated: the only one on a one-picture screen, the second of
    // two.
    Platform::SpriteRenderer* picture = screen->m_spriteRenderers.back().Get();

    // The character's voice is not awaited, so the picture effect, the circle and the sentence
    // swap start along with it. The delay afterwards holds back the reading of the whole sentence.
    VoiceUtils::Play(this, task.correctCharacter, answer->workMixScene);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    screen->m_charTweenerScale->Play(task.circleIndex);
    screen->m_correctSentenceText->GetNode()->SetActive(true);
    screen->m_hiddenSentenceText->GetNode()->SetActive(false);
    co_await WorkMixConst::DelayCorrectSeconds(this);

    // A screen that lists no jump texts has its full sentence hop as one text; otherwise the
    // listed texts hop in their stored order. Either way the reading is awaited, so the second
    // picture effect comes after it.
    if (screen->m_jumpTexts.empty())
        co_await CharTweenerJumpExtensionMethods::PlayCharTweenerJumpAsync(screen->m_correctSentenceText.Get(), answer->workVoicePlayer.get(),
                                                                         task.voiceFileName);
    else
        co_await SentenceLevel5ExtensionMethods::PlayCharTweenerJumpAsync(Pointers(screen->m_jumpTexts), answer->workVoicePlayer.get(), task.voiceFileName);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(picture);
    // The canvas callback completes only after this last pause, which leaves time for the repeated
    // effect to be seen.
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::SentenceWrite
