/*
 * Builds one fit puzzle from its rows and hands each dropped card to the shared answer code.
 * SetupAsync checks the tables, draws a pattern, loads and cuts its picture, draws holes and
 * decoys, and lays out panels and cards. Panels are indexed by cell, while cards follow the order
 * of the drawn tray, so the two must not share an index. A drop reaches AnswerAsync, which passes
 * m_correctIndices on to PieceAnswer. Whether m_catalogue is set decides if the name is shown and
 * if NamePictureAsync is handed over for the finish.
 */
#include "Work/Scripts/Pattern/3.Chie/Misc/FitPuzzle/Scripts/FitPuzzle/FitPuzzleController.h"

#include <algorithm>
#include <utility>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/FitPuzzleMasters.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMaster.h"
#include "Base/Scripts/Master/CommonSpriteMaster/CommonSpriteMasterTable.h"
#include "Base/Scripts/Master/Partial/Interface/IHasTaskIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/LayoutRule/IHasWiredMaterialParameterExtensionMethods.h"
#include "Base/Scripts/System/Utils/SpritesHandle.h"
#include "Base/Scripts/UI/Setter/SetSizeComponent.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitBoard.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitPieces.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/PieceAnswer.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenTextInOut/TweenTextInOut.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/SpriteCreator.h"
#include "Work/Scripts/Common/Rows/TaskPatternRows.h"
#include "Work/Scripts/Pattern/3.Chie/Misc/FitPuzzle/Scripts/FitPuzzle/FitPuzzleRows.h"

namespace MyProject::FitPuzzle {

PLATFORM_REGISTER_COMPONENT(FitPuzzleController, FitPuzzleController);

namespace {

// A card's collider is a third larger than its piece, so a near miss still lands.
constexpr float COLLIDER_SCALE = 1.0f / 0.75f;

}  // namespace

// The steps depend on each other: the check must precede the lookups that dereference without a
// test, the cut gives pieceSize, and the draw of holes and tray must be done before the board is
// laid and the hint chosen.
Platform::Task<> FitPuzzleController::SetupAsync(const WorkMixPatternSetupData& setupData) {
    const WorkRow& row = setupData.Row();
    WorkRowTables& tables = setupData.Tables();
    const Table& tasks = tables.Get<WorkFitPuzzleMaster>("tasks");
    const PatternTable& patterns = tables.Get<WorkFitPuzzlePatternMaster>("patterns");
    const Rules rules = RulesOf(row);
    tables.CheckOnce([&] {
        // Only the width and height of each tray matter to the check, so they are gathered as
        // pairs that can be compared with a pattern's cut.
        std::vector<glm::ivec2> traySizes;
        for (const LayoutData& layout : m_layoutDatas) traySizes.emplace_back(layout.Width, layout.Height);
        Validate(tasks, row.TablePath("tasks"), patterns, traySizes, rules);
    });
    m_scene = setupData.WorkMixScene();

    const WorkFitPuzzleMaster* task = IHasTaskIdMasterExtensionMethods::FindByTaskId(tasks, setupData.TaskId());
    if (!task) throw Platform::InvalidOperationException(row.TablePath("tasks") + ": no row for task id " + std::to_string(setupData.TaskId()));
    // Find is dereferenced untested because Validate has already refused any task that lists a
    // pattern id without a row.
    const WorkFitPuzzlePatternMaster& pattern = *TaskPatternRows::Find(patterns, UsedPatternIds::GetUnusedPatternId(*task));
    const int width = pattern.Width(), height = pattern.Height();

    Platform::Task<std::shared_ptr<Platform::Sprite>> load;
    // A catalogue picture sets both the voice player and m_catalogue; a picture of the row's own
    // leaves m_catalogue null, which later code reads as "no name to show or speak". Both branches
    // only start the load, and the wait and the null check below serve them both.
    if (rules.FromCatalogue) {
        m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
        m_catalogue = CommonSpriteMasterTable::FindByCommonSpriteId(pattern.CommonSpriteId());
        load = ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_catalogue, this);
    } else {
        load = ILoadableSpriteExtensionMethods::LoadSpriteAsync(pattern.SpritePath(), this);
    }
    const std::shared_ptr<Platform::Sprite> picture = co_await load;
    if (!picture) throw Platform::InvalidOperationException(row.TablePath("patterns") + " pattern " + std::to_string(pattern.PatternId()) + ": no picture");
    m_pieces = SpriteCreator::Create(*picture, width, height, static_cast<float>(m_defaultTextureSize));
    const std::vector<std::shared_ptr<Platform::Sprite>>& pieces = m_pieces->Sprites();
    // The first piece's size stands for all of them. With pieces of 2 by 2 and a cut of 3 by 2,
    // the line picture is drawn 6 by 4.
    const glm::vec2 pieceSize = glm::vec2(pieces.front()->bounds().size());
    if (rules.EveryCellAHole) DrawLines(pattern, picture, pieceSize * glm::vec2(width, height));

    // Kept cells never become holes, yet any cell may lie on the tray as a decoy.
    const FitPieces::Layout drawn = FitPieces::Draw(FitPieces::FreeCells(width, height, pattern.CorrectIndexes()), HoleCount(*task, pattern, rules),
                                                    FitPieces::FreeCells(width, height, {}), DecoyCount(*task, rules));
    const float frameFactor = row.Float("frame_factor");
    for (const auto& renderer : m_frameSpriteRenderers)
        if (auto* r = renderer.Get()) r->SetSize(pieceSize * frameFactor);
    // One flag per cell, 1 for a hole: a 3 by 2 cut with holes 1 and 4 gives 0, 1, 0, 0, 1, 0. The
    // right cells are then built from the flags equal to 1.
    std::vector<int> isHole(static_cast<size_t>(width * height), 0);
    for (int i : drawn.Holes) isHole[static_cast<size_t>(i)] = 1;
    m_correctIndices = CorrectIndices::Create(isHole, 1);

    // This dereference also leans on Validate, which refuses a cut whose exact width and height no
    // tray has.
    const LayoutData& layout = *FitBoard::FindTray(m_layoutDatas, width, height);
    const FitBoard::CardLook look{.ShadowShowsPiece = row.Bool("shadow_piece"),
                                  .KeepOffset = row.Bool("keep_offset"),
                                  .ColliderFromDrawnCard = true,
                                  .ColliderScale = COLLIDER_SCALE};
    // The callback gives the card first and the cell second, while AnswerAsync takes them the
    // other way round. It cannot wait, so the answer's task is let go with Forget.
    FitBoard::Board board = FitBoard::Lay(m_spritePanelSource.Get(), m_spriteCardSource.Get(), pieces, width, height, m_spritePanelLayoutSpacing,
                                          drawn.Holes, drawn.Tray, layout.Column, layout.LayoutSpacing, look,
                                          [this](DraggableSpriteCard* card, int cell) { AnswerAsync(cell, card).Forget(); });
    m_panels = std::move(board.Panels);
    m_cards = std::move(board.Cards);
    m_correctCards = std::move(board.CorrectCards);
    // Cards are resized before holeSize is read, because the holes take the size the first card
    // has after the change. Only the panels of drawn holes are resized; the rest keep theirs.
    if (row.Bool("fit_to_piece")) {
        for (DraggableSpriteCard* card : m_cards) SetSizeComponentExtensionMethods::SetSize2All(card, pieceSize);
        const glm::vec2 holeSize = m_cards.front()->SpriteRendererBoundsSize();
        for (int i : drawn.Holes) SetSizeComponentExtensionMethods::SetSize2All(m_panels[static_cast<size_t>(i)], holeSize);
    }
    if (m_catalogue && m_nameText) m_nameText->SetText(m_catalogue->Name());
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);
    setupData.SetRowTitle({});

    // The hint shows a piece going into its hole: the first drawn hole's, or on the line screen, where every
    // card is a hole's, the first card's.
    const int hintCell = rules.EveryCellAHole ? drawn.Tray.front() : drawn.Holes.front();
    // A card's index is its cell's position in the tray: with a tray of 5, 2, 7 and hint cell 2,
    // the card is m_cards[1] but the panel is m_panels[2]. The hint cell must be on the tray, or
    // the index would run past the last card.
    DraggableSpriteCard* hinted = m_cards[static_cast<size_t>(std::find(drawn.Tray.begin(), drawn.Tray.end(), hintCell) - drawn.Tray.begin())];
    // With the hint set to "task_one" the task id alone decides, whatever the mission; otherwise
    // it must be the first task of the first mission.
    const bool isHinted = row.Is("hint", "task_one") ? setupData.TaskId() == 1 : setupData.IsFirstMissionAndFirstTask();
    m_dragTutorial->Setup(isHinted, hinted, m_panels[static_cast<size_t>(hintCell)]);
}

void FitPuzzleController::DrawLines(const WorkFitPuzzlePatternMaster& pattern, const std::shared_ptr<Platform::Sprite>& picture, glm::vec2 size) {
    const Platform::Material* source = m_materialSource.Get();
    if (!source || !m_spriteRenderer) throw Platform::InvalidOperationException("FitPuzzleController: the line screen has no line material or renderer");
    // Colour and threshold differ by pattern, so they are set on a copy; setting them on the
    // source would change the material that later tasks copy from.
    m_lineMaterial = Platform::Material::Copy(*source);
    m_lineMaterial->SetColor(IHasWiredMaterialParameterExtensionMethods::TARGET_COLOR(), pattern.Color());
    m_lineMaterial->SetFloat(IHasWiredMaterialParameterExtensionMethods::THRESHOLD(), pattern.Threshold());
    m_spriteRenderer->SetMaterial(m_lineMaterial);
    m_spriteRenderer->SetSprite(picture);
    // Drawn at the cut pieces' size, so each line lies under its piece's hole.
    m_spriteRenderer->SetSize(size);
    // The pattern carries two colours: Color went into the material above, and WireColor tints the
    // renderer.
    m_spriteRenderer->SetColor(pattern.WireColor());
}

// Not a coroutine itself: it returns the placing task directly. m_correctIndices goes by address,
// so it has to be a member that outlives the call. The last argument is an empty function unless
// there is a catalogue picture to name.
Platform::Task<> FitPuzzleController::AnswerAsync(int cell, DraggableSpriteCard* card) {
    return PieceAnswer::PlaceAsync(this, m_scene, card, &m_correctIndices, cell, m_tweenCheckmark.Get(), m_tweenSpriteCorrect.Get(), m_correctCards,
                                   {}, m_catalogue ? std::function<Platform::Task<>()>([this] { return NamePictureAsync(); })
                                                   : std::function<Platform::Task<>()>());
}

// The finished picture's name pops up and is read out to its end.
Platform::Task<> FitPuzzleController::NamePictureAsync() {
    if (m_nameText) TweenTextInOutExtensionMethods::PlayTweenTextInOut(m_nameText.Get());
    // The player and m_catalogue are used without a null check because SetupAsync sets them
    // together and AnswerAsync passes this method on only when m_catalogue is set. The first wait
    // covers the start of the voice, the second its end.
    Platform::Task<float> started = m_workVoicePlayer->PlayAsync(*m_catalogue);
    co_await started;
    co_await m_workVoicePlayer->Task();
}

}  // namespace MyProject::FitPuzzle
