/*
 * Runs a spot-the-change memory task with two pictures stacked in one place, of which one is
 * visible at a time. Setup picks a scene, places the tap area and the ring over the change and
 * waits for the memory button. The memory and look-again buttons both go through PlayCurtainAsync,
 * which flips m_currentIndex and swaps the pictures while the curtain covers them. The first run
 * also brings in the answer buttons and starts the wait for the look-again button, which a right
 * answer cancels through m_cts.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryIllustration/Scripts/MemoryIllustration1/MemoryIllustration1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SpriteRendererExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TaskDelaySecondsExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemoryIllustration/Master/Generated/Scripts/Runtime/WorkMemoryIllustration1Master.h"

namespace MyProject::MemoryIllustration::MemoryIllustration1 {

PLATFORM_REGISTER_COMPONENT(MemoryIllustration1Controller, MemoryIllustration1Controller);

// Stops at the first bad row. It runs before a table is used, because setup relies on its findings
// without testing again.
void MemoryIllustration1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns) {
    for (const WorkMemoryIllustration1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        if (row.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no scene");
        // All the ids are checked, not just one, since setup may draw any of them and dereferences
        // the scene it finds.
        for (int id : row.PatternIds())
            if (!TaskPatternRows::Find(patterns, id)) throw Platform::InvalidOperationException(where + "no scene " + std::to_string(id));
        if (row.Delay() < 0) throw Platform::InvalidOperationException(where + "the curtain's delay is below zero");
    }
}

// Validates before storing, so a throw leaves the former tables in place.
void MemoryIllustration1Controller::SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns) {
    Validate(*table, m_masterTable, *patterns);
    m_table = std::move(table);
    m_patterns = std::move(patterns);
}

// Reads m_row, so it may be called only after SetupAsync has set it.
std::vector<std::string> MemoryIllustration1Controller::CaseVoices(const char* titleCase) const { return m_row->Title(titleCase).voices; }

Platform::Task<> MemoryIllustration1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The validating callback dereferences m_patterns, so the callback that loads the pattern
    // table has to run before it.
    m_master = &KanaTaskTable::KeptTaskRow(
        m_table, m_masterTable, setupData,
        [this](WorkRowTables& tables) { m_patterns = KanaTaskTable::Held(tables.Get<WorkSpotTheDifferenceIllustration1PatternMaster>("patterns")); },
        [this](const Table& table, const std::string& name) { Validate(table, name, *m_patterns); });
    m_scene = setupData.WorkMixScene();
    // Later taps read their titles and voices through this pointer, so the row must outlive them.
    m_row = &setupData.Row();
    m_voicePlayer = WorkVoicePlayer::Create(this, m_scene);
    // Dereferenced without a null test: Validate has refused rows that name a scene the pattern
    // table lacks.
    const WorkSpotTheDifferenceIllustration1PatternMaster& pattern = *TaskPatternRows::Find(*m_patterns, UsedPatternIds::GetUnusedPatternId(*m_master));
    m_currentIndex = 0;
    // A right answer leaves the old source cancelled, so each setup needs a fresh one for its
    // look-again wait.
    m_cts = Platform::CancellationTokenSource();

    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await ILoadableSpritesExtensionMethods::LoadSpritesAsync(pattern, this);
    // Exactly two are needed, because the other picture is found as 1 - index throughout.
    if (sprites.size() != 2 || m_spriteRenderers.size() != 2)
        throw Platform::InvalidOperationException(m_masterTable + ": scene " + std::to_string(pattern.PatternId()) + " needs two pictures and two renderers");
    for (size_t i = 0; i < 2; ++i) m_spriteRenderers[i]->SetSprite(sprites[i]);

    m_memoryButton->SetOnClick([this] { MemoryAsync().Forget(); });
    m_retryButton->SetOnClick([this] { RetryAsync().Forget(); });
    m_incorrectButton->SetOnClick([this] { AnswerAsync(false).Forget(); });
    m_correctButton->SetOnClick([this] { AnswerAsync(true).Forget(); });

    // Matches m_currentIndex, which was set to 0 above.
    ShowOnly(0);
    m_memoryButton->GetNode()->SetActive(true);
    m_incorrectButton->GetNode()->SetActive(false);
    m_correctButton->GetNode()->SetActive(false);
    m_retryButton->GetNode()->SetActive(false);

    Platform::Node* correct = m_correctBoxCollider2D->GetNode();
    // The scene's offset gives x and y; the node keeps its own z and with it its depth.
    correct->SetLocalPosition(glm::vec3(pattern.OffsetX(), pattern.OffsetY(), correct->LocalPosition().z));
    // Small changes get a larger tap area: a size of 0.8 x 2.0 gives a collider of 1.5 x 2.0,
    // while the ring below is still drawn for 0.8 x 2.0.
    m_correctBoxCollider2D->SetSize({std::max(pattern.SizeX(), MIN_CORRECT_SIZE), std::max(pattern.SizeY(), MIN_CORRECT_SIZE)});
    m_circleLineRenderer->Setup(glm::vec2(pattern.SizeX(), pattern.SizeY()));
    Platform::Node* ring = m_circleLineRenderer->GetNode();
    ring->SetLocalPosition(glm::vec3(pattern.OffsetX(), pattern.OffsetY(), ring->LocalPosition().z));
    // Zero scale keeps the ring out of sight until a right answer scales it up.
    ring->SetLocalScale(glm::vec3(0.0f, 0.0f, ring->LocalScale().z));

    setupData.SetRowTitle("memorise", {});
}

// The index must be 0 or 1. Both nodes stay active and just their alpha changes, so a swap takes
// effect at once.
void MemoryIllustration1Controller::ShowOnly(int index) {
    Sorvel::SpriteRendererExtensionMethods::SetAlpha(m_spriteRenderers[static_cast<size_t>(index)].Get(), 1.0f);
    Sorvel::SpriteRendererExtensionMethods::SetAlpha(m_spriteRenderers[static_cast<size_t>(1 - index)].Get(), 0.0f);
}

// The block comes before the voice: a second tap while the voice loads would run the curtain twice.
Platform::Task<> MemoryIllustration1Controller::MemoryAsync() {
    auto block = TapBlocker::Block("MemoryIllustration1.Memory");
    co_await m_voicePlayer->PlayAsync(CaseVoices("memory"), true);
    co_await PlayCurtainAsync(true);
}

// Passing false leaves the buttons as they are and starts no second look-again wait.
Platform::Task<> MemoryIllustration1Controller::RetryAsync() {
    auto block = TapBlocker::Block("MemoryIllustration1.Retry");
    co_await m_voicePlayer->PlayAsync(CaseVoices("look_again"), true);
    co_await PlayCurtainAsync(false);
}

// Each run swaps the picture under the curtain and asks again once it has risen.
Platform::Task<> MemoryIllustration1Controller::PlayCurtainAsync(bool firstRun) {
    // Goes from 0 to 1 on the first run and back to 0 on the next, so repeated look-agains
    // alternate between the two pictures.
    m_currentIndex = 1 - m_currentIndex;
    co_await m_curtainSprite->PlayInAsync();
    // Must follow the curtain's way in; any earlier and the child would see the picture change.
    ShowOnly(m_currentIndex);
    if (firstRun) {
        m_memoryButton->GetNode()->SetActive(false);
        m_incorrectButton->GetNode()->SetActive(true);
        m_correctButton->GetNode()->SetActive(true);
        // Not awaited, so the wait counts from the swap and runs alongside the rising curtain and
        // the question.
        ShowRetryButtonAsync(m_cts.Token()).Forget();
    }
    co_await m_curtainSprite->PlayOutAsync(m_master->Delay());
    const WorkTitle title = WorkRowTitleFormat::Format(m_row->Title("question"), {});
    // The text and voices go in first, because the speech call below is given nothing but the
    // scene.
    IWorkMixSceneExtensionMethods::SetTitleText(*m_scene, title.text, title.voices);
    IWorkMixSceneExtensionMethods::SpeechTitleText(*m_scene);
}

// The token is the one a right answer cancels, so the button does not pop up during the closing
// animation.
Platform::Task<> MemoryIllustration1Controller::ShowRetryButtonAsync(Platform::CancellationToken token) {
    co_await Sorvel::TaskDelaySecondsExtensionMethods::DelaySeconds(this, m_retryDelay, false, Platform::PlayerLoopTiming::Update, token);
    m_retryButton->GetNode()->SetActive(true);
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_retryButton.Get());
}

// Serves both answer buttons: the one over the change passes true, the other false.
Platform::Task<> MemoryIllustration1Controller::AnswerAsync(bool isCorrect) {
    auto block = TapBlocker::Block("MemoryIllustration1.Answer");
    m_voicePlayer->Stop();
    SeTypeExtensionMethods::Play(isCorrect);
    if (!isCorrect) {
        // The task stays open and the look-again wait runs on.
        m_scene->Miss();
        co_return;
    }
    // Comes after the miss branch, so a wrong tap does not cost the child the look-again button.
    m_cts.Cancel();
    TweenScaleOneShot0To1ExtensionMethods::PlayScaleOneShot0To1(m_circleLineRenderer.Get());
    co_await WorkMixConst::DelayCorrectSecondsShort(this);
    // Other, shown, other, shown, other, shown: it ends on the picture the child answered on.
    for (int i = 0; i < 6; ++i) {
        ShowOnly(i % 2 == 1 ? m_currentIndex : 1 - m_currentIndex);
        co_await WorkMixConst::DelayCorrectSecondsShort(this);
    }
    // Told to the scene last, once the pictures have finished alternating.
    co_await m_scene->Answer();
}

}  // namespace MyProject::MemoryIllustration::MemoryIllustration1
