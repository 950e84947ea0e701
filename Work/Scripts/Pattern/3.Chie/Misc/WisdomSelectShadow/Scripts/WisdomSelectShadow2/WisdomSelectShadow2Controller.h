#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Resources/TextAsset.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkVoicePlayer;
class WorkWisdomSelectShadow2Master;
}  // namespace MyProject

namespace MyProject::WisdomSelectShadow2 {

// The silhouette of one thing; its template carries the dark look and the drop target.
class SpriteShadow final : public Sorvel::CacheableBehaviour {
public:
    void Setup(std::shared_ptr<Platform::Sprite> sprite);

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;

    PLATFORM_FIELDS(SpriteShadow, m_spriteRenderer)
};

// A row of shadows and a row of picture cards, some matching no shadow; the child moves every card
// onto the shadow of its shape. Table "tasks": cards, shadows and whether all are of one category.
class WisdomSelectShadow2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // InvalidOperationException naming the table and task: no shadow, more shadows than cards, or more
    // shadows than the smallest category holds when the task keeps to one.
    static void Check(const MasterTableObject<WorkWisdomSelectShadow2Master>& tasks, const std::string& tasksName,
                      const std::vector<std::string>& excluded);
    // The ids of the exclusion list: one a line, trimmed; an empty line excludes nothing.
    static std::vector<std::string> ExcludedIds(std::string_view text);
    // Grouped rows (not independent) outside excluded, of category when given.
    static std::vector<const CommonSpriteMaster*> Eligible(const std::vector<std::string>& excluded, std::optional<int> categoryId);

private:
    Platform::Task<> AnswerAsync(int correctIndex, DraggableSpriteCard* card);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    std::vector<const CommonSpriteMaster*> m_correct;
    std::vector<SpriteShadow*> m_shadows;
    std::vector<DraggableSpriteCard*> m_cards;
    std::optional<CorrectIndices> m_left;

    Platform::Ref<SpriteShadow> m_spriteShadowSource;
    Platform::Ref<DraggableSpriteCard> m_spriteEntitySource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::AssetRef<Platform::TextAsset> m_excludeCommonSpriteIdTextAsset;
    float m_spriteShadowLayoutSpacing = 3.6f;
    float m_spriteEntityLayoutSpacing = 3.0f;

public:
    PLATFORM_FIELDS(WisdomSelectShadow2Controller, m_spriteShadowSource, m_spriteEntitySource, m_dragTutorial, m_excludeCommonSpriteIdTextAsset,
                    m_spriteShadowLayoutSpacing, m_spriteEntityLayoutSpacing)
};

}  // namespace MyProject::WisdomSelectShadow2
