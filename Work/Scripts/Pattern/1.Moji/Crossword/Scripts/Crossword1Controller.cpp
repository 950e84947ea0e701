/*
 * Prepares a crossword for the drag core in a fixed order: draw the task, choose the wrong
 * characters, load the words, set the title, then start the core. The drawn task steers each
 * choice, so the draw has to come first. The core receives the word lists by move.
 */
#include "Work/Scripts/Pattern/1.Moji/Crossword/Scripts/Crossword1Controller.h"

#include <utility>
#include "Base/Master/KanaCrosswordMaster/Master/Generated/Scripts/Runtime/KanaCrosswordMasters.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/Crossword/Scripts/CrosswordWork.h"

namespace MyProject::Crossword {

PLATFORM_REGISTER_COMPONENT(Crossword1Controller, Crossword1Controller);

Platform::Task<> Crossword1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const CrosswordWork::Task task = CrosswordWork::Draw(setupData);
    // Kanji is tested first, so a kanji task takes the crossword's own wrong characters whatever
    // its script flag says; the kana scripts fall back to their whole basic set.
    std::vector<std::string> incorrect = task.isKanji      ? task.crossword->IncorrectCharacters()
                                         : task.isKatakana ? KatakanaUtils::Katakanas()
                                                           : HiraganaUtils::Hiraganas();
    Platform::Task<CrosswordWork::Words> loading = CrosswordWork::LoadWordsAsync(this, task);
    CrosswordWork::Words words = co_await loading;
    CrosswordWork::SetTitle(setupData, task);
    // For a kanji task this is an empty function, handed on as it is.
    auto onPlayVoice = CrosswordWork::CharacterVoice(m_coreController.Get(), setupData, task);
    // Built in a statement of its own: temporaries in an awaited call are destroyed twice by this compiler.
    Platform::Task<> setup = m_coreController->SetupAsync(setupData, task.crossword->EmptyIndex(), task.crossword->Text(), task.isKatakana, std::move(words.names),
                                          std::move(words.sprites), std::move(words.voiceFileNames), std::move(incorrect),
                                          CrosswordWork::IsTutorial(setupData), std::move(onPlayVoice));
    co_await setup;
}

}  // namespace MyProject::Crossword
