#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Work/Scripts/Common/Common/Component/CircleLineRenderer/RedCircleLineRenderer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/CurtainSprite/CurtainSprite.h"

namespace MyProject {

class IWorkMixScene;
class WorkMemoryIllustration1Master;
class WorkRow;
class WorkSpotTheDifferenceIllustration1PatternMaster;
class WorkVoicePlayer;

namespace MemoryIllustration::MemoryIllustration1 {

// One picture to remember; the memory button drops the curtain, the picture under it becomes the
// one with a change, and the child taps the change. The look-again button, offered a while after the
// swap, drops the curtain once more and swaps back. The curtain ignores the game's time scale; the
// look-again wait follows it.
class MemoryIllustration1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkMemoryIllustration1Master>;
    using PatternTable = MasterTableObject<WorkSpotTheDifferenceIllustration1PatternMaster>;

    // A change is never smaller to tap than this on either side.
    static constexpr float MIN_CORRECT_SIZE = 1.5f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Tables in place of the ones the work row names, checked as the row's are.
    void SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns);
    // InvalidOperationException naming the table and the first task with no scene, with a scene the
    // pattern table lacks, or with a curtain delay below zero.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns);

    // 0 or 1: the picture shown now.
    int CurrentIndex() const { return m_currentIndex; }

    Platform::Ref<CurtainSprite> m_curtainSprite;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_spriteRenderers;
    Platform::Ref<ButtonEvent> m_memoryButton;
    Platform::Ref<ButtonEvent> m_incorrectButton;
    Platform::Ref<ButtonEvent> m_correctButton;
    Platform::Ref<Platform::BoxCollider2D> m_correctBoxCollider2D;
    Platform::Ref<WisdomSelectPart1::RedCircleLineRenderer> m_circleLineRenderer;
    Platform::Ref<ButtonEvent> m_retryButton;
    float m_retryDelay = 5.0f;  // seconds of game time from the swap to the look-again button
    PLATFORM_FIELDS(MemoryIllustration1Controller, m_curtainSprite, m_spriteRenderers, m_memoryButton, m_incorrectButton, m_correctButton,
                    m_correctBoxCollider2D, m_circleLineRenderer, m_retryButton, m_retryDelay)

private:
    Platform::Task<> MemoryAsync();
    Platform::Task<> RetryAsync();
    Platform::Task<> PlayCurtainAsync(bool firstRun);
    Platform::Task<> ShowRetryButtonAsync(Platform::CancellationToken token);
    Platform::Task<> AnswerAsync(bool isCorrect);
    void ShowOnly(int index);
    std::vector<std::string> CaseVoices(const char* titleCase) const;

    std::string m_masterTable = "the given task table";  // the row's path, for messages
    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const PatternTable> m_patterns;
    IWorkMixScene* m_scene = nullptr;
    const WorkRow* m_row = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const WorkMemoryIllustration1Master* m_master = nullptr;
    int m_currentIndex = 0;
    Platform::CancellationTokenSource m_cts;
};

}  // namespace MemoryIllustration::MemoryIllustration1
}  // namespace MyProject
