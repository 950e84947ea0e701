#pragma once
#include <memory>
#include <string>
#include <vector>
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Pattern/3.Chie/Shape/Scripts/SelectShapeCard/ShapeCard.h"

namespace MyProject {
class ShapeSpriteMaster;
class WorkSelectShape1Master;
}  // namespace MyProject

namespace MyProject::SelectShape {

struct RowNeeds;

// Picture cards to drag onto plain shape panels; the row's "rule" says which: every card of the named
// shape, one per panel ("all"), or the one card of the shape of two samples ("samples"). A card dropped on
// a panel that does not take it is one miss and goes back.
class SelectShapeCardController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // What a task shows: the asked shape, the cards' shapes and pictures in card order, how many of them are
    // right, and for "samples" the two sample pictures and the right one.
    struct Draw {
        ShapeType asked = ShapeType::NONE;
        int correctCount = 1;
        std::vector<ShapeType> kinds;
        std::vector<const ShapeSpriteMaster*> pictures;
        std::vector<const ShapeSpriteMaster*> samples;
        const ShapeSpriteMaster* right = nullptr;
    };
    static Draw DrawTask(const std::string& rule, const WorkSelectShape1Master& row);
    static RowNeeds Needs(const std::string& rule, int maxCards);

    // "all"
    Platform::Ref<Platform::SpriteRenderer> m_baseSpriteRenderer;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    Platform::Ref<ShapePanel> m_colorPanelSource;
    float m_colorPanelLayoutSpacing = 2.6f;
    // "samples"
    Platform::Ref<Platform::SpriteRenderer> m_panelSpriteRenderer;
    Platform::Ref<DropComponent> m_dropComponent;
    Platform::Ref<Platform::SpriteRenderer> m_sampleSpritePanelSource;
    float m_sampleSpritePanelLayoutSpacing = 2.6f;
    // Both
    Platform::Ref<ShapeCard> m_shapeCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    float m_shapeCardLayoutSpacing = 2.4f;
    // The cards' grid: columns (0: one row), and the most cards.
    int m_shapeCardColumns = 0;
    int m_maxCardCount = 6;

private:
    struct Screen;
    Platform::Task<> SetUpAllAsync(std::shared_ptr<Screen> screen);
    Platform::Task<> SetUpSamplesAsync(std::shared_ptr<Screen> screen);
    Platform::Task<> AnswerAsync(std::shared_ptr<Screen> screen, int index, ShapeCard* card);

public:
    PLATFORM_FIELDS(SelectShapeCardController, m_baseSpriteRenderer, m_tweenCheckmark, m_colorPanelSource, m_colorPanelLayoutSpacing, m_panelSpriteRenderer,
                    m_dropComponent, m_sampleSpritePanelSource, m_sampleSpritePanelLayoutSpacing, m_shapeCardSource, m_dragTutorial, m_shapeCardLayoutSpacing,
                    m_shapeCardColumns, m_maxCardCount)
};

}  // namespace MyProject::SelectShape
