/*
 * Cuts a character's stroke-order picture into a grid of pieces, leaves some out as holes and lets
 * the child drag cards into them. Validate refuses a row that setup could not build, and
 * SetupAsync relies on this when it dereferences the cut and the tray layout. One piece number,
 * from 0 to width times height minus 1, names a sprite, a panel and an entry of m_correctIndices.
 * The drop handler passes that number to AnswerAsync, which leaves the judging to PieceAnswer and
 * supplies the voice.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/CharacterFitPuzzle/CharacterFitPuzzle1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/CharacterTableMaster/Master/Generated/Scripts/Runtime/CharacterFitPuzzleMasters.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Base/Scripts/Master/MojiType/MojiTypeVoice.h"
#include "Base/Scripts/MyProject.MojiDevTool/StrokeOrder/StrokeOrderSpriteLoader.h"
#include "Base/Scripts/System/Utils/SpritesHandle.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/DropComponent.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitBoard.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitPieces.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/FitSpritePanel.h"
#include "Work/Scripts/Common/Common/Component/DragComponent/IHasSortingOrder.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Common/Common/Utils/SpriteCreator.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Common/Component/FitPiece/PieceAnswer.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(CharacterFitPuzzle1Controller, CharacterFitPuzzle1Controller);

namespace {

// Returns a pointer into the table, so the result is good only as long as the table lives. With
// two cuts of one character the first wins; null means there is none.
const WorkCharacterFitPuzzle1PatternMaster* FindPattern(const CharacterFitPuzzle1Controller::PatternTable& patterns, const std::string& character) {
    for (const WorkCharacterFitPuzzle1PatternMaster& p : patterns)
        if (p.Character() == character) return &p;
    return nullptr;
}

// The row's title case of the script.
const char* TitleCase(MojiType type) {
    // Handles the same three scripts that Validate lets through, so a checked row does not reach
    // the throw.
    switch (type) {
        case MojiType::HIRAGANA: return "hiragana";
        case MojiType::KATAKANA: return "katakana";
        case MojiType::KANJI: return "kanji";
        default: throw Platform::ArgumentOutOfRangeException("MojiType");
    }
}

}  // namespace

std::vector<int> CharacterFitPuzzle1Controller::FreePieces(const WorkCharacterFitPuzzle1PatternMaster& pattern) {
    return FitPieces::FreeCells(pattern.Width(), pattern.Height(), pattern.ExcludeIndexes());
}

void CharacterFitPuzzle1Controller::Validate(const Table& table, const std::string& tableName, const PatternTable& patterns,
                                             const std::vector<LayoutData>& layouts) {
    for (const WorkCharacterFitPuzzle1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        const MojiType type = row.MojiType();
        if (type != MojiType::HIRAGANA && type != MojiType::KATAKANA && type != MojiType::KANJI)
            throw Platform::InvalidOperationException(where + "script " + std::to_string(static_cast<int>(type)) + " has no title");
        // The signs are checked before the sum of both counts is used below. A count of -2 decoys
        // would otherwise lower the number of free pieces asked for.
        if (row.CorrectCount() < 1) throw Platform::InvalidOperationException(where + "no hole to fill");
        if (row.IncorrectCount() < 0) throw Platform::InvalidOperationException(where + "a negative count of decoys");
        if (row.Characters().empty()) throw Platform::InvalidOperationException(where + "no character");
        for (const std::string& c : row.Characters()) {
            // A character that may be drawn needs a cut, a picture and a tray, so the whole list
            // is checked and not just the one setup will pick. The null test has to precede the
            // uses of the cut below.
            const WorkCharacterFitPuzzle1PatternMaster* pattern = FindPattern(patterns, c);
            if (!pattern) throw Platform::InvalidOperationException(where + "no cut of " + c);
            if (!StrokeOrderSpriteLoader::FindSpritePath(c)) throw Platform::InvalidOperationException(where + "no stroke-order picture of " + c);
            if (!FitBoard::FindTray(layouts, pattern->Width(), pattern->Height()))
                throw Platform::InvalidOperationException(where + "no tray for a cut of " + std::to_string(pattern->Width()) + " by " +
                                                          std::to_string(pattern->Height()));
            // Holes and decoys are distinct free pieces; fewer and the draw could never end.
            if (static_cast<int>(FreePieces(*pattern).size()) < row.CorrectCount() + row.IncorrectCount())
                throw Platform::InvalidOperationException(where + "too few free pieces of " + c + " for its holes and decoys");
        }
    }
}

Platform::Task<> CharacterFitPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    const PatternTable& patterns = setupData.Tables().Get<WorkCharacterFitPuzzle1PatternMaster>("cuts");
    // Stored before the row is looked up, because the validate lambda reads the cuts through this
    // member.
    m_patterns = &patterns;
    const auto validate = [this](const Table& table, const std::string& name) { Validate(table, name, *m_patterns, m_layoutDatas); };
    // The row is kept by address and read again by the voice callback long after setup, so its
    // table has to outlive the task.
    m_row = &KanaTaskTable::FindTaskRow<WorkCharacterFitPuzzle1Master>(setupData, validate);
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    m_character = UsedCharacters::UnusedElementAtRandom(m_row->Characters());
    // Dereferenced without a test: Validate has refused rows with a character that has no cut.
    const WorkCharacterFitPuzzle1PatternMaster& pattern = *FindPattern(*m_patterns, m_character);
    const int width = pattern.Width(), height = pattern.Height();
    const int count = width * height;
    const Platform::Color panelColor = CommonSpriteColorTypeExtensionMethods::GetColor(pattern.ColorType());

    Platform::Task<std::shared_ptr<Platform::Sprite>> load = StrokeOrderSpriteLoader::LoadAsync(this, m_character);
    std::shared_ptr<Platform::Sprite> picture = co_await load;
    // Validate found a path for the picture, but loading it can still fail, and the cutting below
    // needs a real sprite.
    if (!picture) throw Platform::InvalidOperationException("no stroke-order picture of " + m_character);
    // The handle is a member so that the pieces outlive this routine; the reference taken on the
    // next line points into it.
    m_pieces = SpriteCreator::Create(*picture, width, height, static_cast<float>(m_defaultTextureSize));
    const std::vector<std::shared_ptr<Platform::Sprite>>& pieces = m_pieces->Sprites();

    // In a cut of 3 by 3 that excludes piece 4, eight pieces are free. A row with 3 holes and 2
    // decoys needs five of them, so it passes the check in Validate.
    const std::vector<int> free = FreePieces(pattern);
    // Decoys come from the free pieces only: an excluded piece never leaves the character.
    const FitPieces::Layout drawn = FitPieces::Draw(free, m_row->CorrectCount(), free, m_row->IncorrectCount());
    const std::vector<int>& holes = drawn.Holes;
    const std::vector<int>& tray = drawn.Tray;
    // The first piece sets the size for the frames; a frame slot left unassigned is skipped.
    const glm::vec2 pieceSize = glm::vec2(pieces.front()->bounds().size());
    for (const auto& renderer : m_frameSpriteRenderers)
        if (auto* r = renderer.Get()) r->SetSize(pieceSize);
    // One flag per piece, decoys included as 0. Holes 1 and 4 in a cut of 3 by 2 give 0 1 0 0 1 0.
    std::vector<int> isHole(static_cast<size_t>(count), 0);
    for (int i : holes) isHole[static_cast<size_t>(i)] = 1;
    m_correctIndices = CorrectIndices::Create(isHole, 1);

    // The source is inactive until it is copied.
    SetColorComponentExtensionMethods::SetColor2All(m_spritePanelSource.Get(), panelColor);
    // Found by the size of the cut and dereferenced directly, since Validate has looked up the
    // same layouts for it.
    const LayoutData& layout = *FitBoard::FindTray(m_layoutDatas, width, height);
    // The drop callback cannot wait, so the answer's task is started and let go. The board hands
    // over the card first and the number second, the reverse of what AnswerAsync takes.
    FitBoard::Board board = FitBoard::Lay(m_spritePanelSource.Get(), m_spriteCardSource.Get(), pieces, width, height, m_spritePanelLayoutSpacing,
                                          holes, tray, layout.Column, layout.LayoutSpacing, FitBoard::CardLook{},
                                          [this](DraggableSpriteCard* card, int number) { AnswerAsync(number, card).Forget(); });
    // Moved into members because the drop handler needs the correct cards after this routine has
    // ended.
    m_panels = std::move(board.Panels);
    m_cards = std::move(board.Cards);
    m_correctCards = std::move(board.CorrectCards);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_cards);

    setupData.SetRowTitle(TitleCase(m_row->MojiType()), {});

    // The hint shows a piece going into its own hole.
    DraggableSpriteCard* hinted = m_correctCards.empty() ? nullptr : m_correctCards.front();
    if (hinted) {
        // Card and tray entry share a position, and the tray entry is the piece number. With a
        // tray of 5, 2, 7 and the hint on the second card, the position is 1, the piece is 2 and
        // the target is panel 2.
        const int number = tray[static_cast<size_t>(std::find(m_cards.begin(), m_cards.end(), hinted) - m_cards.begin())];
        m_dragTutorial->Setup(setupData.IsFirstMissionAndFirstTask(), hinted, m_panels[static_cast<size_t>(number)]);
    }
}

// Not a coroutine itself: it returns the task of PlaceAsync. The indices go by address, so
// successive drops work on the same set and not on a fresh copy.
Platform::Task<> CharacterFitPuzzle1Controller::AnswerAsync(int pieceNumber, DraggableSpriteCard* card) {
    return PieceAnswer::PlaceAsync(this, m_scene, card, &m_correctIndices, pieceNumber, m_tweenCheckmark.Get(), m_tweenSpriteCorrect.Get(),
                                   m_correctCards, [this] {
                                       // Looked up when the callback runs. The inner lambda turns
                                       // a character without a voice file into an empty string,
                                       // and an empty result means that nothing is played.
                                       const std::string voice = MojiTypeExtensionMethods::GetVoiceFileName(
                                           m_row->MojiType(), m_character,
                                           [](const std::string& c) { return VoiceUtils::GetVoiceFileName(c).value_or(std::string()); });
                                       if (!voice.empty()) m_workVoicePlayer->PlayAsync(voice, true).Forget();
                                   });
}

}  // namespace MyProject
