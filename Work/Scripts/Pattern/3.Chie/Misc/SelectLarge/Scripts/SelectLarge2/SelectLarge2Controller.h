#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectLarge/Scripts/SelectLarge2/SpritePanel.h"

namespace MyProject {

class ChieSizeMaster;
class CommonSpriteMaster;
class IWorkMixScene;
class WorkSelectLarge2Master;
class WorkVoicePlayer;

namespace SelectLarge2 {

// One picture in several sizes, each panel labelled with its size word; the child taps the large one
// or the small one (with more than two panels, the largest or the smallest).
class SelectLarge2Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    static ChieSizeType AskedSize(bool isLarge) { return isLarge ? ChieSizeType::LARGE : ChieSizeType::SMALL; }
    // The sizes of the panels, in panel order: panelCount of the row's sizes, shuffled, the asked one
    // always among them (a row may list more sizes than there are panels).
    static std::vector<ChieSizeType> ShownSizes(std::span<const ChieSizeType> sizeTypes, bool isLarge, int panelCount);
    // InvalidOperationException naming the table and task of the first row with an unknown answer
    // type or size, fewer sizes than panels, or without the size it may ask for; and for a screen
    // without panels or without a positive scale for every size.
    static void Check(const std::string& path, std::span<const WorkSelectLarge2Master> rows, int panelCount, std::span<const float> scales);
    // The pictures the task may show: of a category, usable, and small ones only where onlySmall.
    static std::vector<const CommonSpriteMaster*> Candidates(bool onlySmall);

    Platform::Ref<SpritePanel> m_spritePanelSource;
    int m_spritePanelCount = 3;
    // Indexed by ChieSizeType.
    std::vector<float> m_scales{0.45f, 0.7f, 1.0f};
    float m_spritePanelLayoutSpacing = 5.0f;
    bool m_isOnlySmallCommonSprite = false;
    PLATFORM_FIELDS(SelectLarge2Controller, m_spritePanelSource, m_spritePanelCount, m_scales, m_spritePanelLayoutSpacing, m_isOnlySmallCommonSprite)

private:
    Platform::Task<> AnswerAsync(const ChieSizeMaster* sizeMaster, bool isCorrect, SpritePanel* spritePanel);

    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_voicePlayer;
    bool m_isLarge = true;
    std::vector<SpritePanel*> m_panels;
};

}  // namespace SelectLarge2
}  // namespace MyProject
