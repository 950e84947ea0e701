/*
 * Runs a task in which one character of a number's kanji word is hidden and written by hand.
 * SetupAsync draws the problem, hides a character, gives it with its wrong candidates to the
 * canvas and then shows the number, the arrow and the word. The canvas gets AnswerAsync as its
 * callback, which plays the effects and reads the number. That routine uses the problem and the
 * voice player stored by SetupAsync, so setup has to come first.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiNumberChange/KanjiNumberChange3/KanjiNumberChange3Controller.h"

#include <algorithm>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/RandomUtils.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange3 {

PLATFORM_REGISTER_COMPONENT(KanjiNumberChange3Controller, KanjiNumberChange3Controller);

Platform::Task<> KanjiNumberChange3Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    m_problem = DrawProblem(setupData, false);
    std::vector<KanjiRubyData> pieces;
    // One piece for each character, with empty ruby, so hiding one index hides one character: a
    // word 二十三 makes three pieces, and hideIndex is 0, 1 or 2.
    for (const std::string& character : Sorvel::StringExtensionMethods::SplitByOneCharacter(m_problem.kanjiWord)) pieces.emplace_back(character, "");
    const int hideIndex = Sorvel::RandomUtils::Range(static_cast<int>(pieces.size()));
    const std::string hidden = pieces[static_cast<size_t>(hideIndex)].Kanji().value_or("");

    const auto& incorrects = setupData.Tables().Get<WorkKanjiCrosswordIncorrectPatternMaster>("incorrects");
    const auto row = std::find_if(incorrects.begin(), incorrects.end(), [&](const WorkKanjiCrosswordIncorrectPatternMaster& r) { return r.Kanji() == hidden; });
    if (row == incorrects.end()) throw Platform::InvalidOperationException(setupData.Row().TablePath("incorrects") + ": no row of " + hidden);
    // A copy, so the hidden kanji can join the candidates without changing the table row.
    std::vector<std::string> candidates = row->IncorrectKanjis();
    candidates.push_back(hidden);
    // Awaited before the texts are set, so the number and the word play in only once the canvas
    // setup has finished.
    co_await m_drawCharacterComponent->SetupAsync(setupData, hidden, std::move(candidates), [this] { return AnswerAsync(); }, true, false);

    m_numberText->SetText(std::to_string(m_problem.number));
    m_kanjiRubyWordText->Setup(pieces, hideIndex);
    std::vector<const Platform::Component*> shown{m_numberText.Get(), m_arrowSpriteRenderer.Get()};
    for (const Platform::TextMesh* text : m_kanjiRubyWordText->DefaultTexts()) shown.push_back(text);
    // Not kept: the sequence holds itself until it has run, and its link node frees it.
    TweenSequenceInExtensionMethods::TweenSequenceIn(shown);
    setupData.SetRowTitle({});
}

// Treats each call as a right answer, hence the fixed true below. Unlike AnswerChoiceAsync it
// makes no report to the scene itself.
Platform::Task<> KanjiNumberChange3Controller::AnswerAsync() {
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block("KanjiNumberChange3.Answer");
    m_workVoicePlayer->Stop();
    SeTypeExtensionMethods::Play(true);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_numberText.Get());
    m_kanjiRubyWordText->PlayCorrect();
    // Up to 10 the voice plays during the one wait and the routine ends. Above 10 the word jumps
    // to the voices after a first wait, then the number takes its effect a second time.
    if (m_problem.number <= kReadAtOnceUpTo) {
        m_workVoicePlayer->Play(m_problem.voiceFileNames);
        co_await WorkMixConst::DelayCorrectSeconds(this);
        co_return;
    }
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_kanjiRubyWordText->PlayJumpOneShotSequenceAsync(m_workVoicePlayer.get(), m_problem.voiceFileNames);
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_numberText.Get());
    co_await WorkMixConst::DelayCorrectSeconds(this);
}

}  // namespace MyProject::Kanji::KanjiNumberChange::KanjiNumberChange3
