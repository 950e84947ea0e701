/*
 * Prepares the crossword that is solved by dragging a card. SetupAsync draws a checked row, loads
 * its pictures shuffled, sets the title and hands grid, pictures, wrong hiragana and a voice
 * callback to the core. It stores nothing of the task in this controller.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Scripts/SentenceCrossword1/SentenceCrossword1Controller.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Master/Generated/Scripts/Runtime/WorkSentenceCrossword1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Scripts/Common/SentenceCrosswordTask.h"

namespace MyProject::SentenceCrossword::SentenceCrossword1 {

PLATFORM_REGISTER_COMPONENT(SentenceCrossword1Controller, SentenceCrossword1Controller);

Platform::Task<> SentenceCrossword1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // True asks for the check of the wrong hiragana, which go to the core below.
    const WorkSentenceCrossword1PatternMaster& row = Draw(setupData, true);
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading = LoadShuffledSpritesAsync(row, this);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    // m_coreController is a member, so it is read after this test and not before the wait.
    if (!alive) co_return;
    setupData.SetRowTitle(TitleCase(row), {});
    CrosswordCore1Controller* core = m_coreController.Get();
    // Captures the core and not this controller. No scene is given to the voice call, unlike in
    // the handwriting crossword.
    CrosswordCore1Controller::OnPlayVoice onPlayVoice = [core](const std::string& character) { VoiceUtils::Play(core, character, nullptr); };
    // Built in a statement of its own: temporaries in an awaited call are destroyed twice by this compiler.
    Platform::Task<> setup = core->SetupAsync(setupData, row.EmptyIndex(), row.Table(), false, {}, std::move(sprites), {}, row.IncorrectHiraganas(),
                                              false, std::move(onPlayVoice));
    co_await setup;
}

}  // namespace MyProject::SentenceCrossword::SentenceCrossword1
