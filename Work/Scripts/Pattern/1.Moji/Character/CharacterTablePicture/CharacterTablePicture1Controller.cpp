/*
 * Cuts a picture into a grid with one kana per cell, empties some cells and offers their pieces as
 * cards to drag back. Setup checks and picks the task, loads and slices the picture, chooses the
 * emptied cells, then builds the panels and after them the cards that target those panels. One
 * zero-based cell index links kana, piece, panel and correct answer, while cards have an order of
 * their own mapped back to cells. Each drop goes to AnswerAsync, which works on the shared
 * m_correctIndices.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterTablePicture/CharacterTablePicture1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/CharacterTableMaster/Master/Generated/Scripts/Runtime/CharacterTablePictureMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Utils/SpritesHandle.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/ColorExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/SpriteCreator.h"
#include "Work/Scripts/Common/Common/Utils/TrayOrder.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedValuesStatic.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/PieceAnswer.h"
#include "Work/Scripts/Pattern/1.Moji/CharacterTable/CharacterTableData.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterTablePicture1Controller, CharacterTablePicture1Controller);

using CharacterTablePicture1::SpritePanel;

// CorrectNumbers counts cells from 1, while the result holds indexes from 0. An empty list of
// numbers admits each cell that is not blank. For the cells あ, blank, う and the numbers 1 and 2,
// the result is index 0 alone: cell 2 is blank and cell 3 is not listed.
std::vector<int> CharacterTablePicture1Controller::AskableCells(const std::vector<std::string>& tableCharacters,
                                                                const WorkCharacterTablePicture1PatternMaster& pattern) {
    const std::vector<int>& numbers = pattern.CorrectNumbers();
    std::vector<int> out;
    for (size_t i = 0; i < tableCharacters.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        if (!numbers.empty() && std::find(numbers.begin(), numbers.end(), number) == numbers.end()) continue;
        if (CharacterTableData::IsBlank(tableCharacters[i])) continue;
        out.push_back(static_cast<int>(i));
    }
    return out;
}

void CharacterTablePicture1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns) {
    for (const WorkCharacterTablePicture1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.TableCharacter());
        // The column test comes first, so the remainder is never taken by zero. Ten cells in 5
        // columns pass as two full rows; eleven would leave a broken row and throw.
        if (row.TableColumn() < 1 || characters.empty() || characters.size() % static_cast<size_t>(row.TableColumn()) != 0)
            throw Platform::InvalidOperationException(where + "a table of " + std::to_string(characters.size()) + " cells has no rows of " +
                                                      std::to_string(row.TableColumn()));
        if (row.CorrectCount() < 1 || row.CorrectCount() > MAX_CORRECT_COUNT)
            throw Platform::InvalidOperationException(where + std::to_string(row.CorrectCount()) + " cards do not fit the tray");
        if (row.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no picture");
        // All of the row's pictures are checked, because the setup may draw any one of them.
        for (int id : row.PatternIds()) {
            const WorkCharacterTablePicture1PatternMaster* pattern = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
            if (!pattern) throw Platform::InvalidOperationException(where + "no picture " + std::to_string(id));
            // Fewer askable cells than cards and the draw of distinct cells could never end.
            if (static_cast<int>(AskableCells(characters, *pattern).size()) < row.CorrectCount())
                throw Platform::InvalidOperationException(where + "picture " + std::to_string(id) + " has fewer than " +
                                                          std::to_string(row.CorrectCount()) + " cells with a kana to empty");
        }
    }
}

Platform::Task<> CharacterTablePicture1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    // Must be set before the task row is sought: the validator below dereferences m_patterns.
    m_patterns = &setupData.Tables().Get<WorkCharacterTablePicture1PatternMaster>("pictures");
    const auto validate = [this](const Table& table, const std::string& name) { Validate(table, name, *m_patterns); };
    const WorkCharacterTablePicture1Master& row = KanaTaskTable::FindTaskRow<WorkCharacterTablePicture1Master>(setupData, validate);
    const int patternId = UsedPatternIds::GetUnusedPatternId(row);
    // Dereferenced without a null test, relying on Validate having found a pattern for each id of
    // the row.
    const WorkCharacterTablePicture1PatternMaster& pattern = *IHasPatternIdMasterExtensionMethods::FindByPatternId(m_patterns->All(), patternId);

    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(row.TableCharacter());
    const int count = static_cast<int>(characters.size());
    const int column = row.TableColumn();
    const int rowCount = count / column;

    Platform::Task<std::shared_ptr<Platform::Sprite>> load = ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern, this);
    std::shared_ptr<Platform::Sprite> picture = co_await load;
    if (!picture) throw Platform::InvalidOperationException("no picture " + pattern.SpritePath());
    // The grid has the table's columns and rows, so piece i is used for cell i. The member owns
    // the slices, and the reference below points into it for the rest of the setup.
    m_pieces = SpriteCreator::Create(*picture, column, rowCount);
    const std::vector<std::shared_ptr<Platform::Sprite>>& pieces = m_pieces->Sprites();

    // These are cell indexes, not kana, so a kana that occurs twice in the table can be emptied in
    // one place and stay in the other. Validate has made sure there are enough cells to draw from.
    const std::vector<int> emptied = UsedValuesStatic::GetMultiple(AskableCells(characters, pattern), row.CorrectCount());

    // A value of 255 gives 1, which is white, and 0 gives black, so a higher number means a
    // lighter colour here.
    const float grey = static_cast<float>(pattern.PictureDarkness()) / 255.0f;
    for (const auto& renderer : m_pictureSpriteRenderers)
        if (auto* r = renderer.Get()) r->SetColor({grey, grey, grey, 1});
    const glm::vec2 frameSize = glm::vec2(pieces.front()->bounds().size()) * 1.5f;
    for (const auto& renderer : m_frameSpriteRenderers)
        if (auto* r = renderer.Get()) r->SetSize(frameSize);
    if (auto* background = m_backgroundSpriteRenderer.Get())
        background->SetColor(Sorvel::ColorExtensionMethods::Darken(pattern.BackgroundColor(), pattern.BackgroundDarkness()));

    // From here on two orders exist: card k belongs to cell cardOrder[k], while emptied keeps the
    // order of the draw.
    const std::vector<int> cardOrder = TrayOrder::OddFirst(emptied);
    std::vector<int> isEmptied(static_cast<size_t>(count), 0);
    // One flag per cell lets a drop's panel index be used directly. Six cells with 1 and 4 emptied
    // give 0, 1, 0, 0, 1, 0.
    for (int i : emptied) isEmptied[static_cast<size_t>(i)] = 1;
    m_correctIndices = CorrectIndices::Create(isEmptied, 1);

    // Dividing by the number of cells keeps the grid's overall size steady. A setting of 10 with 5
    // columns and 2 rows puts cells 2 apart across and 5 apart down.
    const glm::vec2 spacing{m_spritePanelLayoutSpacing / static_cast<float>(column), m_spritePanelLayoutSpacing / static_cast<float>(rowCount)};
    // The panels must exist before the cards, whose Setup receives them as drop targets.
    m_panels = CloneExtensionMethods::Clone(m_spritePanelSource.Get(), count, column, spacing);
    for (int i = 0; i < count; ++i) {
        const bool isVisible = std::find(emptied.begin(), emptied.end(), i) == emptied.end();
        const std::string& character = characters[static_cast<size_t>(i)];
        m_panels[static_cast<size_t>(i)]->Setup(pieces[static_cast<size_t>(i)], CharacterTableData::IsBlank(character) ? "" : character, isVisible);
    }

    m_cards = CloneExtensionMethods::Clone(m_spriteCardSource.Get(), static_cast<int>(cardOrder.size()), m_spriteCardColumn, m_spriteCardLayoutSpacing);
    for (size_t k = 0; k < m_cards.size(); ++k) {
        DraggableSpriteCard* card = m_cards[k];
        const int cell = cardOrder[k];
        const std::string character = characters[static_cast<size_t>(cell)];
        const std::shared_ptr<Platform::Sprite>& piece = pieces[static_cast<size_t>(cell)];
        // The match is by cell, not by kana: the card of cell 4 fits panel 4 alone, even if
        // another emptied cell has the same kana. The cell is captured by value because the test
        // runs after this loop has ended.
        card->Setup(m_panels, piece, [cell](DraggableData<SpritePanel> drop) { return drop.Index == cell; },
                    [this, card, character] {
                        IHasSortingOrderExtensionMethods::SetSortingOrders(m_cards, card, 5);
                        // The spoken title is stopped first so that it does not talk over the
                        // card's kana.
                        IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
                        VoiceUtils::Play(this, character, nullptr);
                    },
                    {}, [this, card](DraggableData<SpritePanel> drop) { AnswerAsync(drop.Index, card).Forget(); });
        card->SetShadowSprite(piece);
        // Dividing by 0.75 makes the touch area a third larger than the piece each way: a piece 3
        // wide gets a box 4 wide.
        card->SetBoxCollider2DSize(glm::vec2(piece->bounds().size()) / 0.75f);
        card->SetText(character);
    }
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);

    setupData.SetRowTitle({});

    if (!emptied.empty()) {
        const int first = emptied.front();
        // Translates the cell back to its card. If emptied is 2, 7 and cardOrder is 7, 2, the
        // first cell is 2 and its card is 1, so the tutorial pairs card 1 with panel 2. The search
        // finds a match as long as cardOrder is a reordering of emptied.
        const auto at = std::find(cardOrder.begin(), cardOrder.end(), first) - cardOrder.begin();
        m_dragTutorial->Setup(setupData.IsFirstMissionAndFirstTask(), m_cards[static_cast<size_t>(at)], m_panels[static_cast<size_t>(first)]);
    }
}

Platform::Task<> CharacterTablePicture1Controller::AnswerAsync(int index, DraggableSpriteCard* card) {
    // The correct indices go in by address, so successive drops work on the same record of the
    // task rather than on a copy.
    return PieceAnswer::PlaceAsync(this, m_scene, card, &m_correctIndices, index, m_tweenCheckmark.Get(), m_tweenSpriteCorrect.Get(), m_cards, {});
}

}  // namespace MyProject
