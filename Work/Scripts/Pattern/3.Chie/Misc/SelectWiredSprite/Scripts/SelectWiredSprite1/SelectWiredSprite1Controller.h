#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/CommonLayout/LayoutArea.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectWiredSprite/Scripts/Common/WiredSprite.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkSelectWiredSprite1Master;
class WorkSelectWiredSprite1SpritePatternMaster;
}  // namespace MyProject

namespace MyProject::SelectWiredSprite::SelectWiredSprite1 {

// Some pictures drawn only in coloured lines and a set of picture buttons; the child taps every button
// whose picture is among the line drawings, and each one found turns its drawing into the picture.
class SelectWiredSprite1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    // Pictures found later draw above those found before, from this order up.
    static constexpr int FIRST_SORTING_ORDER = -20;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The catalogue rows that may stand as wrong buttons beside the right ones: one per picture group,
    // of a category not excluded, sharing no group with a right one.
    static std::vector<const CommonSpriteMaster*> Distractors(std::span<const CommonSpriteMaster* const> right, std::span<const int> excludedCategoryIds);
    // Fails naming the table and the first task or picture row that could not be played: counts below
    // one or more drawings than buttons, a scale not above 0, no layout for either count within the
    // template's limits, more drawings than picture rows, a picture the catalogue lacks, or too few
    // wrong pictures left once every picture row's group is kept out.
    void Check(std::span<const WorkSelectWiredSprite1Master> tasks, const std::string& tasksName,
               std::span<const WorkSelectWiredSprite1SpritePatternMaster> pictures, const std::string& picturesName) const;

    // What the task drew, for the tests.
    const std::vector<const CommonSpriteMaster*>& Right() const { return m_right; }
    const std::vector<const CommonSpriteMaster*>& Choices() const { return m_choices; }
    const std::vector<std::shared_ptr<Platform::Material>>& Materials() const { return m_materials; }

    Platform::AssetRef<Platform::Material> m_materialSource;
    Platform::Ref<SpriteButtonWithCheckmark> m_spriteButtonSource;
    Platform::Ref<WiredSprite> m_wiredSpriteSource;
    float m_wiredSpriteLayoutSpacing = 3.0f;
    LayoutArea m_wiredSpriteMaxColumnRowData{2, 2};
    float m_spriteButtonLayoutSpacing = 2.7f;
    LayoutArea m_spriteButtonMaxColumnRowData{4, 2};
    std::vector<CommonSpriteColorType> m_colorTypes;
    std::vector<int> m_excludeCommonSpriteCategoryIds;
    PLATFORM_FIELDS(SelectWiredSprite1Controller, m_materialSource, m_spriteButtonSource, m_wiredSpriteSource, m_wiredSpriteLayoutSpacing,
                    m_wiredSpriteMaxColumnRowData, m_spriteButtonLayoutSpacing, m_spriteButtonMaxColumnRowData, m_colorTypes,
                    m_excludeCommonSpriteCategoryIds)

private:
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    IWorkMixScene* m_scene = nullptr;
    std::vector<const CommonSpriteMaster*> m_right;
    std::vector<const CommonSpriteMaster*> m_choices;
    std::vector<WiredSprite*> m_wiredSprites;
    std::vector<std::shared_ptr<Platform::Material>> m_materials;
    int m_sortingOrder = FIRST_SORTING_ORDER;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);
};

}  // namespace MyProject::SelectWiredSprite::SelectWiredSprite1
