#pragma once
#include <vector>
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/DragConnectComponent.h"
#include "Work/Scripts/Common/Common/Component/DragConnectConponent/IDragConnectPanel.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/SelectColorPicture/Scripts/Common/ColorPictureScreen.h"

namespace MyProject {
class DragConnectComponentLine;
}

namespace MyProject::SelectColorPicture::SelectColorPicture2 {

// A panel a line may join: it stands for one pattern row, a picture or a colour, and a line is right
// between the two panels of the same row.
class SpritePanel final : public Sorvel::CacheableBehaviour, public IDragConnectPanel<SpritePanel> {
public:
    void Setup(const ColorPattern& row) { m_patternMaster = &row; }
    bool CanConnect(SpritePanel* other) override { return other != nullptr && m_patternMaster != nullptr && other->m_patternMaster == m_patternMaster; }
    const ColorPattern* Row() const { return m_patternMaster; }

private:
    const ColorPattern* m_patternMaster = nullptr;
};

// One thing in two colours at the left, the two colour names on panels of their tint at the right, in
// an order of their own. The child draws a line from each picture to its colour; a line to the other
// colour is one miss, and the second right line answers.
class SelectColorPicture2Controller final : public ColorPictureScreen {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    Platform::Ref<DragConnectComponent> m_dragConnectComponent;
    std::vector<Platform::Ref<SpritePanel>> m_leftSpritePanels;
    std::vector<Platform::Ref<SpritePanel>> m_rightSpritePanels;
    // The two picture panels, then the two colour panels.
    std::vector<Platform::Ref<SpritePanel>> m_spritePanels;
    Platform::Ref<DragTutorial> m_dragTutorial;

private:
    Platform::Task<> AnswerAsync(bool isCorrect, SpritePanel* startPanel, SpritePanel* endPanel, DragConnectComponentLine* line);

    int m_correctCount = 0;

public:
    PLATFORM_FIELDS_BASE(SelectColorPicture2Controller, ColorPictureScreen, m_dragConnectComponent, m_leftSpritePanels, m_rightSpritePanels,
                         m_spritePanels, m_dragTutorial)
};

}  // namespace MyProject::SelectColorPicture::SelectColorPicture2
