#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Color.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/AnswerButtonAnimation/AnswerButtonAnimation.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot0To1/TweenScaleOneShot0To1.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileStrokeInput.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PenButtons.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/WisdomPictureColor/Scripts/WisdomPictureColor1/PictureColorPainter.h"

namespace MyProject {
class IWorkMixScene;
class PictureColorPatternMaster;
class WorkTaskPatternMaster;
}  // namespace MyProject

namespace MyProject::WisdomPictureColor1 {

// The colouring work: the child colours a line drawing freely with a few pens and an eraser. Paint
// lands only on the drawing's cells (its cell file); once the share m_clearRate of them holds a tile the
// finish group pops in, and its button ends the task. There is no wrong answer. Tables "tasks"
// (WorkTaskPatternMaster) and "patterns" (PictureColorPatternMaster: the drawing's catalogue id, four pen
// slots, white for none, and the drawing's offset).
class WisdomPictureColor1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    void LateUpdate() override;

    // The load check of the rows a work plays: every task names patterns, each in the pattern table, its
    // drawing in the picture catalogue and at least one pen that is not white. MasterDataException naming
    // table, task and pattern.
    static void CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                          const MasterTableObject<PictureColorPatternMaster>& patterns, const std::string& patternsName);

    // A stroke begins, goes on and ends at screen points (the touch input calls them).
    void OnStarted(glm::vec2 screenPoint);
    void Draw(glm::vec2 screenPoint);
    void EndDraw();
    // The pen with index k (0 the eraser, k the k-th pen).
    void Select(int index);

    int SelectedColorIndex() const { return m_selectedColorIndex; }
    bool IsClear() const { return m_painter && m_painter->IsClear(); }
    Platform::Tilemap* Tilemap() const { return m_tilemap.Get(); }
    // Empty before the setup has read the cell file.
    const CellSet& CorrectPositions() const;
    int CorrectThreshold() const { return m_painter ? m_painter->Threshold() : 0; }
    ButtonEvent* ClearButton() const { return m_clearButton.Get(); }
    EraseButton* EraseButtonOf() const { return m_eraseButton.Get(); }
    const std::vector<PenButton*>& PenButtons() const { return m_penButtons; }

private:
    // One touch sample's cell: the paint, and the finish once the share holds paint.
    void Paint(glm::ivec3 cell);
    Platform::Task<> FinishAsync();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::Tilemap> m_tilemap;
    Platform::Ref<EraseButton> m_eraseButton;
    Platform::Ref<PenButton> m_penButtonSource;
    Platform::Ref<Platform::Node> m_positionParent;
    Platform::AssetRef<Platform::Tile> m_tile;
    Platform::Ref<Platform::Node> m_lineRendererParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Platform::TextMesh> m_nameText;
    Platform::Ref<TweenScaleOneShot0To1> m_tweenScaleOneShot2;
    Platform::Ref<ButtonEvent> m_clearButton;
    Platform::Ref<Platform::SpriteRenderer> m_clearButtonSpriteRenderer;
    Platform::Ref<AnswerButtonAnimation> m_clearButtonAnimation;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::Node> m_dragTutorialStartNode;
    Platform::Ref<Platform::Node> m_dragTutorialEndNode;
    // Pen radius in cells.
    int m_penSize = 6;
    float m_clearRate = 0.95f;
    // Steps between two touch samples.
    int m_lerpNum = 8;
    // Pitch of the button column.
    float m_layoutSpacing = 1.3f;

public:
    PLATFORM_FIELDS(WisdomPictureColor1Controller, m_spriteRenderer, m_tilemap, m_eraseButton, m_penButtonSource, m_positionParent, m_tile,
                    m_lineRendererParent, m_tweenSpriteCorrect, m_nameText, m_tweenScaleOneShot2, m_clearButton, m_clearButtonSpriteRenderer,
                    m_clearButtonAnimation, m_singleTouchEvent, m_dragTutorial, m_dragTutorialStartNode, m_dragTutorialEndNode, m_penSize,
                    m_clearRate, m_lerpNum, m_layoutSpacing)

private:
    IWorkMixScene* m_workMixScene = nullptr;
    // 0 the eraser's transparent colour, then the pens.
    std::vector<Platform::Color> m_colors;
    int m_selectedColorIndex = 1;
    std::vector<PenButton*> m_penButtons;
    std::optional<PictureColorPainter> m_painter;
    TileCells::TileStrokeInput m_input;
};

}  // namespace MyProject::WisdomPictureColor1
