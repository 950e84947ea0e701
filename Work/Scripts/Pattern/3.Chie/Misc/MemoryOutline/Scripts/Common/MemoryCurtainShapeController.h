#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Spline/SplineContainer.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/MemorySprite/Scripts/MemorySprite1/CurtainSprite/CurtainSprite.h"

namespace MyProject {

class CommonSpriteMaster;
class IWorkMixScene;
class WorkMemoryOutline1Master;
class WorkRow;
class WorkSelectSameShadow1PatternMaster;
class WorkVoicePlayer;
enum class CommonSpriteColorType : int;

namespace MemoryOutline {

// A sample picture and its choices, each drawn in the row's look: an outline line over the hidden
// picture, or its shadow. A right answer fades the pictures themselves in.
class MemoryCurtainShapeChoice final : public Sorvel::CacheableBehaviour {
public:
    Platform::Ref<ButtonEvent> m_button;  // none on the sample
    Platform::Ref<Platform::SpriteRenderer> m_picture;
    Platform::Ref<Platform::SpriteRenderer> m_shadow;
    Platform::Ref<Platform::LineRenderer> m_outline;
    PLATFORM_FIELDS(MemoryCurtainShapeChoice, m_button, m_picture, m_shadow, m_outline)
};

// The outline and the shadow memory works: one shape of a look-alike group to remember; the curtain
// covers it, it vanishes, and the child picks it among the task's ChoiceCount shapes of the group.
// The row's "look" (outline or shadow) says how every shape is drawn.
class MemoryCurtainShapeController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkMemoryOutline1Master>;
    using PatternTable = MasterTableObject<WorkSelectSameShadow1PatternMaster>;

    // A look-alike group holds this many pictures.
    static constexpr int GROUP_SIZE = 4;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // Where a row is told in messages: the work, its task table and the mission a task is played in
    // (0: none, a test's table).
    struct Where {
        std::string work;
        std::string tableName;
        std::function<int(int)> missionOf;
        std::string Of(int taskId) const;
    };
    // InvalidOperationException naming the work, the table, the mission and the task of the first row
    // that cannot be played: no group, a group the pattern table lacks, a ChoiceCount outside
    // 2..GROUP_SIZE (a group holds no more), a picture the catalogue lacks, a negative MemoryDuration.
    static void Validate(const Table& table, const PatternTable& patterns, const Where& where);
    // The same for a picture of a task's groups whose sprite has no outline the line could follow
    // (fewer than three corners on its first physics shape). sprites: by catalogue id.
    static void CheckOutlines(const Table& table, const PatternTable& patterns, const Where& where,
                              const std::map<std::string, std::shared_ptr<Platform::Sprite>>& sprites);

    int CorrectIndex() const { return m_correctIndex; }
    const std::vector<MemoryCurtainShapeChoice*>& Choices() const { return m_choices; }

    Platform::Ref<MemoryCurtainShapeChoice> m_sample;
    Platform::Ref<CurtainSprite> m_curtainSprite;
    Platform::Ref<ButtonEvent> m_memoryButton;
    Platform::Ref<MemoryCurtainShapeChoice> m_choiceButtonSource;
    Platform::Ref<Platform::SplineContainer> m_splineContainer;
    int m_segments = 192;
    std::vector<CommonSpriteColorType> m_colorTypes;  // of the outlines
    int m_maxColumn = 4;
    int m_maxRow = 1;
    float m_columnSpacing = 3.2f;
    float m_rowSpacing = 3.2f;
    // The choices' parent, and where it stands while asking: the sample's place is free then, so the
    // choices move to it and grow; they go home as the sample comes back.
    Platform::Ref<Platform::Node> m_choicesParent;
    Platform::Ref<Platform::Node> m_askingPlace;
    PLATFORM_FIELDS(MemoryCurtainShapeController, m_sample, m_curtainSprite, m_memoryButton, m_choiceButtonSource, m_splineContainer, m_segments,
                    m_colorTypes, m_maxColumn, m_maxRow, m_columnSpacing, m_rowSpacing, m_choicesParent, m_askingPlace)

private:
    // A layout of the shared layout table for every ChoiceCount within m_maxColumn x m_maxRow, leaving out those that read badly as choices.
    void CheckLayouts(const Table& table, const Where& where) const;
    Platform::Task<> CheckOutlinesAsync(const Table& table, Where where);
    Platform::Task<> MemoryAsync();
    Platform::Task<> AnswerAsync(int index);
    void DrawLook(MemoryCurtainShapeChoice& shape, const std::shared_ptr<Platform::Sprite>& sprite, const Platform::Color& lineColor);

    IWorkMixScene* m_scene = nullptr;
    const WorkRow* m_row = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    const WorkMemoryOutline1Master* m_master = nullptr;
    std::shared_ptr<const PatternTable> m_patterns;
    bool m_outlinesChecked = false;
    std::vector<MemoryCurtainShapeChoice*> m_choices;
    int m_correctIndex = -1;
    glm::vec3 m_choicesHome{0.0f};
    glm::vec3 m_choicesHomeScale{1.0f};
};

}  // namespace MemoryOutline
}  // namespace MyProject
