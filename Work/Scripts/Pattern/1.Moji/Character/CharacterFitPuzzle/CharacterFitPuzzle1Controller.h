#pragma once
#include <memory>
#include <string>
#include <vector>
#include <glm/vec2.hpp>
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Common/IWorkMixPatternBase.h"
#include "Packages/Sorvel.Library/Runtime/CacheableBehaviour/CacheableBehaviour.h"
#include "Platform/Core/Ref.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Work/Scripts/Common/Common/CommonLayout/CorrectIndices.h"
#include "Work/Scripts/Common/Common/Component/DragTutorial/DragTutorial.h"
#include "Work/Scripts/Common/Common/Component/Draggable/DraggableSpriteCard.h"
#include "Work/Scripts/Common/Common/Tween/TweenCheckmark/TweenCheckmark.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitBoard.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitSpritePanel.h"

namespace MyProject {

class IWorkMixScene;
class SpritesHandle;
class WorkCharacterFitPuzzle1Master;
class WorkCharacterFitPuzzle1PatternMaster;
class WorkVoicePlayer;

// A jigsaw of one character's stroke-order picture: some pieces are holes, and the child drags the
// missing pieces from a tray that also holds copies of pieces still in the picture. A piece on another
// hole is a miss; the last piece finishes the character, which is read out while the picture hops.
class CharacterFitPuzzle1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterFitPuzzle1Master>;
    using PatternTable = MasterTableObject<WorkCharacterFitPuzzle1PatternMaster>;

    using LayoutData = FitBoard::TrayLayout;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The pieces a character's cut may take a hole or a decoy from: all but its excluded ones.
    static std::vector<int> FreePieces(const WorkCharacterFitPuzzle1PatternMaster& pattern);
    // InvalidOperationException naming the table and the first task whose script is none of hiragana,
    // katakana and kanji, that asks no hole, that draws a character with no pattern row, no stroke-order
    // picture, a cut without a tray layout or too few free pieces for its holes and decoys.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns, const std::vector<LayoutData>& layouts);

    const std::vector<FitSpritePanel*>& Panels() const { return m_panels; }
    const std::vector<DraggableSpriteCard*>& Cards() const { return m_cards; }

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
    Platform::Task<> AnswerAsync(int pieceNumber, DraggableSpriteCard* card);

    const PatternTable* m_patterns = nullptr;  // the row's, held by the host for the scene
    std::shared_ptr<WorkVoicePlayer> m_workVoicePlayer;
    IWorkMixScene* m_scene = nullptr;
    const WorkCharacterFitPuzzle1Master* m_row = nullptr;
    std::string m_character;
    std::shared_ptr<SpritesHandle> m_pieces;
    std::vector<FitSpritePanel*> m_panels;
    std::vector<DraggableSpriteCard*> m_cards;
    std::vector<DraggableSpriteCard*> m_correctCards;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS(CharacterFitPuzzle1Controller, m_spritePanelSource, m_spriteCardSource, m_dragTutorial, m_tweenSpriteCorrect,
                    m_tweenCheckmark, m_frameSpriteRenderers, m_spritePanelLayoutSpacing,
                    m_layoutDatas, m_defaultTextureSize)
};

}  // namespace MyProject
