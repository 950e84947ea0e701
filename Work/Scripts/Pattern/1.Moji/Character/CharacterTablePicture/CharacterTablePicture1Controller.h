#pragma once
#include <memory>
#include <string>
#include <vector>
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
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterTablePicture/CharacterTablePicture1SpritePanel.h"

namespace MyProject {

class IWorkMixScene;
class SpritesHandle;
class WorkCharacterTablePicture1Master;
class WorkCharacterTablePicture1PatternMaster;

// A picture cut into the cells of a kana table; some cells are empty and their pieces lie below as
// cards named by the cell's kana. The child drags every card onto its own cell; the last one hops the
// finished picture and answers. A card on another cell is a miss.
class CharacterTablePicture1Controller final : public Sorvel::CacheableBehaviour, public IWorkMixPatternBase {
public:
    using Table = MasterTableObject<WorkCharacterTablePicture1Master>;
    using PatternTable = MasterTableObject<WorkCharacterTablePicture1PatternMaster>;

    // The cards of one task fit the tray beside the table.
    static constexpr int MAX_CORRECT_COUNT = 6;

    Platform::Task<> SetupAsync(const WorkMixPatternSetupData& setupData) override;

    // The cells a picture may empty, 0-based: those its numbers list (all when none) that hold a kana.
    static std::vector<int> AskableCells(const std::vector<std::string>& tableCharacters, const WorkCharacterTablePicture1PatternMaster& pattern);
    // InvalidOperationException naming the table and the first task whose table does not divide into
    // its rows, that empties no cell or more than the tray holds, or that names a picture missing from
    // the pattern table or with fewer askable cells than it empties.
    static void Validate(const Table& table, const std::string& tableName, const PatternTable& patterns);

    const std::vector<CharacterTablePicture1::SpritePanel*>& Panels() const { return m_panels; }
    const std::vector<DraggableSpriteCard*>& Cards() const { return m_cards; }

    Platform::Ref<CharacterTablePicture1::SpritePanel> m_spritePanelSource;
    Platform::Ref<DraggableSpriteCard> m_spriteCardSource;
    Platform::Ref<DragTutorial> m_dragTutorial;
    Platform::Ref<TweenSpriteCorrect> m_tweenSpriteCorrect;
    Platform::Ref<TweenCheckmark> m_tweenCheckmark;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_frameSpriteRenderers;
    std::vector<Platform::Ref<Platform::SpriteRenderer>> m_pictureSpriteRenderers;
    Platform::Ref<Platform::SpriteRenderer> m_backgroundSpriteRenderer;
    float m_spritePanelLayoutSpacing = 7.0f;
    int m_spriteCardColumn = 2;
    float m_spriteCardLayoutSpacing = 2.0f;

private:
    Platform::Task<> AnswerAsync(int index, DraggableSpriteCard* card);

    const PatternTable* m_patterns = nullptr;  // the row's, held by the host for the scene
    IWorkMixScene* m_scene = nullptr;
    std::shared_ptr<SpritesHandle> m_pieces;
    std::vector<CharacterTablePicture1::SpritePanel*> m_panels;
    std::vector<DraggableSpriteCard*> m_cards;
    CorrectIndices m_correctIndices = CorrectIndices::Create(0);

public:
    PLATFORM_FIELDS(CharacterTablePicture1Controller, m_spritePanelSource, m_spriteCardSource, m_dragTutorial, m_tweenSpriteCorrect,
                    m_tweenCheckmark, m_frameSpriteRenderers, m_pictureSpriteRenderers, m_backgroundSpriteRenderer,
                    m_spritePanelLayoutSpacing, m_spriteCardColumn, m_spriteCardLayoutSpacing)
};

}  // namespace MyProject
