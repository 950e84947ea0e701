/*
 * Prepares the crossword that is solved by writing the missing character. SetupAsync draws a
 * checked row, loads its pictures shuffled, sets the title and hands grid, layout position,
 * pictures and a voice callback to the core. It stores nothing of the task in this controller.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Scripts/SentenceCrossword2/SentenceCrossword2Controller.h"

#include <utility>
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Master/Generated/Scripts/Runtime/WorkSentenceCrossword1PatternMaster.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceCrossword/Scripts/Common/SentenceCrosswordTask.h"

namespace MyProject::SentenceCrossword::SentenceCrossword2 {

PLATFORM_REGISTER_COMPONENT(SentenceCrossword2Controller, SentenceCrossword2Controller);

Platform::Task<> SentenceCrossword2Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // False skips the check of the wrong hiragana, which this screen does not pass on.
    const WorkSentenceCrossword1PatternMaster& row = Draw(setupData, false);
    const Platform::Ref<Platform::Component> alive(this);
    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading = LoadShuffledSpritesAsync(row, this);
    std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;
    if (!alive) co_return;
    // setupData is a reference read again after the wait, so the caller's object has to last until
    // the setup ends.
    setupData.SetRowTitle(TitleCase(row), {});
    CrosswordCore2Controller* core = m_coreController.Get();
    // Taken out as a pointer so that the callback, which may run long after the setup, does not
    // hold on to setupData.
    IWorkMixScene* scene = setupData.WorkMixScene();
    CrosswordCore2Controller::OnPlayVoice onPlayVoice = [core, scene](const std::string& character) { VoiceUtils::Play(core, character, scene); };
    // Built in a statement of its own: temporaries in an awaited call are destroyed twice by this compiler.
    Platform::Task<> setup = core->SetupAsync(setupData, row.EmptyIndex(), row.Table(), row.LayoutPositionId(), {}, false, false, {}, std::move(sprites), {},
                                              std::move(onPlayVoice));
    co_await setup;
}

}  // namespace MyProject::SentenceCrossword::SentenceCrossword2
