/*
 * Prepares a crossword for the handwriting core from the same shared steps as the drag version:
 * draw, load words, set title, start the core. What differs is the wrong characters, which only a
 * kanji task has and which are looked up by the answer in a table of the work row.
 */
#include "Work/Scripts/Pattern/1.Moji/Crossword/Scripts/Crossword2Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/KanaCrosswordMaster/Master/Generated/Scripts/Runtime/KanaCrosswordMasters.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiMissionMaster.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Pattern/1.Moji/Crossword/Scripts/CrosswordWork.h"

namespace MyProject::Crossword {

PLATFORM_REGISTER_COMPONENT(Crossword2Controller, Crossword2Controller);

namespace {

// The kanji that compete with the answer: the row of the stored answer.
std::vector<std::string> IncorrectKanjis(const WorkMixPatternSetupData& setupData, const WorkCrosswordPatternMaster& crossword) {
    // The row is found by the crossword's correct character, so each kanji that can be an answer
    // needs a row of its own in "incorrects". If two rows share a kanji, the first one wins.
    const auto& rows = setupData.Tables().Get<WorkKanjiCrosswordIncorrectPatternMaster>("incorrects");
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.Kanji() == crossword.CorrectCharacter(); });
    // Without this test a missing row would be read through the end iterator; the message names
    // the table and the kanji to add.
    if (row == rows.end())
        throw Platform::InvalidOperationException(setupData.Row().TablePath("incorrects") + ": no row of " + crossword.CorrectCharacter());
    return row->IncorrectKanjis();
}

}  // namespace

Platform::Task<> Crossword2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CrosswordWork::Task task = CrosswordWork::Draw(setupData);
    // A kana task passes an empty list and does not touch the "incorrects" table. The lookup
    // stands before the load, so a missing kanji row stops the setup before any picture is
    // requested.
    std::vector<std::string> incorrect = task.isKanji ? IncorrectKanjis(setupData, *task.crossword) : std::vector<std::string>{};
    Platform::Task<CrosswordWork::Words> loading = CrosswordWork::LoadWordsAsync(this, task);
    CrosswordWork::Words words = co_await loading;
    CrosswordWork::SetTitle(setupData, task);
    auto onPlayVoice = CrosswordWork::CharacterVoice(m_coreController.Get(), setupData, task);
    // Built in a statement of its own: temporaries in an awaited call are destroyed twice by this compiler.
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, task.crossword->EmptyIndex(), task.crossword->Text(), task.crossword->LayoutPositionId(),
                                          std::move(incorrect), task.isKatakana, task.isKanji, std::move(words.names), std::move(words.sprites),
                                          std::move(words.voiceFileNames), std::move(onPlayVoice));
    co_await setup;
}

}  // namespace MyProject::Crossword
