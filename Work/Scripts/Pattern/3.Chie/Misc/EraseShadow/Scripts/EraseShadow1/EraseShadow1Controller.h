#pragma once
#include <memory>
#include <optional>
#include <string>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/UI/Ruby/Text_TextRuby.h"
#include "Base/Scripts/UI/TweenExtensions/TweenTextInOut.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Base/Scripts/Work/Input/SingleTouchEvent.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Tilemap/Tilemap.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/Core/TileCells/TileStrokeInput.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/EraseShadow/Scripts/EraseShadow1/ShadowRubber.h"

namespace MyProject {
class CommonSpriteMaster;
class IWorkMixScene;
class WorkEraseShadow1PatternMaster;
class WorkTaskPatternMaster;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::EraseShadow1 {

// The rub-out silhouette work: a catalogue picture lies under its own silhouette of coloured tiles; the
// child rubs them away with a finger, and once the share m_clearRate of them is gone the rest fades and
// the picture's name pops up and is spoken. There is no wrong answer. Tables "tasks"
// (WorkTaskPatternMaster) and "patterns" (WorkEraseShadow1PatternMaster).
class EraseShadow1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;
    void LateUpdate() override;

    // The load check of the rows a work plays: every task names patterns, each in the pattern table with
    // its picture in the catalogue and a scale above 0. MasterDataException naming table, task and pattern.
    static void CheckRows(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                          const MasterTableObject<WorkEraseShadow1PatternMaster>& patterns, const std::string& patternsName);

    // A stroke begins, goes on and ends at screen points (the touch input calls them).
    void OnStarted(glm::vec2 screenPoint);
    void Draw(glm::vec2 screenPoint);
    void EndDraw();

    bool IsClear() const { return m_rubber && m_rubber->IsClear(); }
    Platform::Tilemap* Tilemap() const { return m_tilemap.Get(); }
    // Empty before the setup has read the silhouette.
    const TileCells::CellSet& CorrectPositions() const;
    int CorrectThreshold() const { return m_rubber ? m_rubber->Threshold() : 0; }
    int PenSize() const { return m_penSize; }
    Platform::SpriteRenderer* Picture() const { return m_spriteRenderer.Get(); }
    // The catalogue row of the picture, whose name is shown and heard at the end; nullptr before the setup.
    const CommonSpriteMaster* PictureRow() const { return m_commonSpriteMaster; }

private:
    // One touch sample's cell: the rub, and the answer once the silhouette clears.
    void Rub(glm::ivec3 cell);
    Platform::Task<> AnswerAsync();

    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<Platform::Tilemap> m_tilemap;
    Platform::AssetRef<Platform::Tile> m_tile;
    Platform::Ref<Platform::Node> m_transform;
    Platform::Ref<Platform::Node> m_lineRendererParent;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<Sorvel::SingleTouchEvent> m_singleTouchEvent;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<Platform::Node> m_dragTutorialStartNode;
    Platform::Ref<Platform::Node> m_dragTutorialEndNode;
    Platform::Ref<TweenTextInOut> m_tweenTextInOut;
    Platform::Ref<Text_TextRuby> m_nameText;
    // Rubbing radius in cells.
    int m_penSize = 3;
    float m_clearRate = 0.95f;
    // Steps between two touch samples.
    int m_lerpNum = 8;

public:
    PLATFORM_FIELDS(EraseShadow1Controller, m_spriteRenderer, m_tilemap, m_tile, m_transform, m_lineRendererParent, m_tweenSpriteCorrect,
                    m_singleTouchEvent, m_dragTutorial, m_dragTutorialStartNode, m_dragTutorialEndNode, m_tweenTextInOut, m_nameText, m_penSize,
                    m_clearRate, m_lerpNum)

private:
    IWorkMixScene* m_workMixScene = nullptr;
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    const CommonSpriteMaster* m_commonSpriteMaster = nullptr;
    std::optional<ShadowRubber> m_rubber;
    TileCells::TileStrokeInput m_input;
};

}  // namespace MyProject::EraseShadow1
