#pragma once
#include <memory>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitBoard.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitSpritePanel.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace MyProject {
class CommonSpriteMaster;
class WorkFitPuzzlePatternMaster;
class IWorkMixScene;
class SpritesHandle;
class WorkVoicePlayer;
}  // namespace MyProject

namespace MyProject::FitPuzzle {

// A picture cut into a grid: some panels are holes, and the child drags the missing pieces from a tray
// that may also hold pieces still in the picture. A piece on another hole is a miss; the last piece
// finishes the picture, which hops (and, for a catalogue picture, is named and read out). On the line
// screen every cell is a hole over the whole picture drawn as lines.
class FitPuzzleController final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using LayoutData = FitBoard::TrayLayout;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    const std::vector<FitSpritePanel*>& Panels() const { return m_panels; }
    const std::vector<DraggableSpriteCard*>& Cards() const { return m_cards; }

    Platform::Ref<Platform::TextMesh> m_nameText;
    // The line screen's: the line material copied per task, and the renderer of the whole line picture.
    Platform::AssetRef<Platform::Material> m_materialSource;
    Platform::Ref<Platform::SpriteRenderer> m_spriteRenderer;
    Platform::Ref<FitSpritePanel> m_spritePanelSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_frameSpriteRenderers;
    float m_spritePanelLayoutSpacing = 6.0f;
    std::vector<LayoutData> m_layoutDatas;
    int m_defaultTextureSize = 700;

private:
    Platform::Task<> AnswerAsync(int cell, DraggableSpriteCard* card);
    Platform::Task<> NamePictureAsync();
    void DrawLines(const WorkFitPuzzlePatternMaster& pattern, const std::shared_ptr<Platform::Sprite>& picture, glm::vec2 size);

    IWorkMixScene* m_scene = nullptr;
    const CommonSpriteMaster* m_catalogue = nullptr;  // null for a picture of the row's own
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    std::shared_ptr<SpritesHandle> m_pieces;
    std::shared_ptr<Platform::Material> m_lineMaterial;
    std::vector<FitSpritePanel*> m_panels;
    std::vector<DraggableSpriteCard*> m_cards;
    std::vector<DraggableSpriteCard*> m_correctCards;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS(FitPuzzleController, m_nameText, m_materialSource, m_spriteRenderer, m_spritePanelSource, m_spriteCardSource, m_dragTutorial, m_tweenSpriteCorrect,
                    m_tweenCheckmark, m_frameSpriteRenderers, m_spritePanelLayoutSpacing, m_layoutDatas, m_defaultTextureSize)
};

}  // namespace MyProject::FitPuzzle
