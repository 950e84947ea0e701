#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithCheckmark.h"

namespace MyProject {

class IWorkMixScene;
class WorkAppearIllustration1PatternMaster;
class WorkTaskPatternMaster;

// A picture that starts as a coarse mosaic and sharpens step by step; the child taps which of two
// pictures it is. A wrong tap is one miss and the mosaic goes on; a right one lets it finish quickly.
class AppearIllustration1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkTaskPatternMaster>;
    using PatternTable = MasterTableObject<WorkAppearIllustration1PatternMaster>;

    // Seconds before the mosaic's first step.
    static constexpr float MOSAIC_DELAY = 0.5f;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    // Tables in place of the ones the work row names; the task table is checked against the patterns.
    void SetMasterTables(std::shared_ptr<const Table> table, std::shared_ptr<const PatternTable> patterns);
    // InvalidOperationException naming the table and the first task with no pattern id or with one
    // the pattern table lacks.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns);

    // The picture that appears, as its path; the block size shown now (its index in m_mosaicPixelSizes).
    const std::string& AppearingSpritePath() const { return m_appearingSpritePath; }
    const std::vector<std::string>& ButtonSpritePaths() const { return m_spritePaths; }
    int MosaicIndex() const { return m_mosaicIndex; }

    Platform::AssetRef<Platform::Material> m_mosaicMaterialSource;
    Platform::Ref<Platform::SpriteRenderer> m_mosaicSpriteRenderer;
    Platform::Ref<Platform::SpriteRenderer> m_defaultSpriteRenderer;
    std::vector<Platform::Ref<SpriteButtonWithCheckmark>> m_spriteButtons;
    std::vector<int> m_mosaicPixelSizes;  // coarsest first; the last draws the picture sharp
    float m_mosaicDuration = 2.0f;         // seconds per block size while the child thinks
    float m_correctMosaicDuration = 0.25f;  // after a right answer

private:
    // From block size `start` to the last, `step` seconds each after the delay; ends on the plain picture.
    Platform::Tween PlayMosaic(int start, float step, bool ignoreTimeScale);
    Platform::Task<> AnswerAsync(int index, SpriteButtonWithCheckmark* button);

    std::string m_masterTable = "the given task table";  // the row's path, for messages
    std::shared_ptr<const Table> m_table;
    std::shared_ptr<const PatternTable> m_patterns;
    IWorkMixScene* m_scene = nullptr;
    std::vector<std::string> m_spritePaths;
    std::string m_appearingSpritePath;
    std::shared_ptr<Platform::Material> m_material;
    Platform::Tween m_mosaic;
    int m_mosaicIndex = 0;

public:
    PLATFORM_FIELDS(AppearIllustration1Controller, m_mosaicMaterialSource, m_mosaicSpriteRenderer, m_defaultSpriteRenderer, m_spriteButtons,
                    m_mosaicPixelSizes, m_mosaicDuration, m_correctMosaicDuration)
};

}  // namespace MyProject
