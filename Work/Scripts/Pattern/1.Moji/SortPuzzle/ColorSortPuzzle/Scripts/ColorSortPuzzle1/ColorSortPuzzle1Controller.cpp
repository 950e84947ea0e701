/*
 * Runs a puzzle in which coloured picture cards are sorted under a row of colour names. Setup
 * takes the colours from the task row, picks a picture for each, deals the cards out of order and
 * wires them. Colours, pictures, names, sprites and cards share one index k, and the order of the
 * colours is the solved order. AnswerAsync leaves an unsolved row alone; a solved one is locked,
 * celebrated and reported to the scene.
 */
#include "Work/Scripts/Pattern/1.Moji/SortPuzzle/ColorSortPuzzle/Scripts/ColorSortPuzzle1/ColorSortPuzzle1Controller.h"

#include <algorithm>
#include <utility>
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMaster.h"
#include "Base/Master/Generated/Scripts/Runtime/CommonSpriteColorMasterTable.h"
#include "Base/Master/ThinkingColorStudyMaster/Master/Generated/Scripts/Runtime/WorkColorSortPuzzle1Master.h"
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CloneExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorTypes.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedColorSpriteMasters.h"

namespace MyProject::ColorSortPuzzle::ColorSortPuzzle1 {

PLATFORM_REGISTER_COMPONENT(ColorSortPuzzle1Controller, ColorSortPuzzle1Controller);

using SortPuzzle::NumberCard;

namespace {

std::string ColorName(CommonSpriteColorType type) { return "colour " + std::to_string(static_cast<int>(type)); }

// Drops repeats and keeps the first of each colour in its place: red, blue, red becomes red, blue.
std::vector<CommonSpriteColorType> Distinct(const std::vector<CommonSpriteColorType>& colors) {
    std::vector<CommonSpriteColorType> out;
    for (CommonSpriteColorType type : colors)
        if (std::find(out.begin(), out.end(), type) == out.end()) out.push_back(type);
    return out;
}

}  // namespace

void ColorSortPuzzle1Controller::Validate(const Table& table, const std::string& tableName) {
    for (const WorkColorSortPuzzle1Master& row : table) {
        const std::string where = tableName + " task " + std::to_string(row.TaskId()) + ": ";
        // Repeats are judged by the kind of row. Red, red, blue, green lists four colours but
        // three different ones: enough for a shuffled row to draw from, yet refused for a fixed
        // row, which must list exactly its three cards.
        const size_t different = Distinct(row.ColorTypes()).size();
        // Two cards of one colour could stand in either place, and the row would never read as solved.
        if (!row.IsShuffle() && (row.ColorTypes().size() != kCount || different != kCount))
            throw Platform::InvalidOperationException(where + "not exactly three different colours");
        if (row.IsShuffle() && different < kCount) throw Platform::InvalidOperationException(where + "fewer than three different colours to draw from");
        for (CommonSpriteColorType type : row.ColorTypes()) {
            // The lookup that may return null is used here so that the error can name the task;
            // setup later dereferences its own lookup without a test.
            const CommonSpriteColorMaster* color = CommonSpriteColorMasterTable::FindByColorTypeCanBeNull(type);
            if (!color) throw Platform::InvalidOperationException(where + ColorName(type) + " is not in the colour table");
            // The names are written over the slots and a pressed card speaks its colour.
            if (color->Name().empty() || color->VoiceFileName().empty())
                throw Platform::InvalidOperationException(where + ColorName(type) + " has no name or voice");
            // Setup picks one picture for each colour, so a colour without any could not be dealt.
            if (SelectColor::UsedColorSpriteMasters::Count(type) < 1) throw Platform::InvalidOperationException(where + ColorName(type) + " has no picture");
        }
    }
}

// Stored after the check, so a table that fails it does not replace the one in use.
void ColorSortPuzzle1Controller::SetMasterTable(std::shared_ptr<const Table> table) {
    Validate(*table, KanaTaskTable::kGivenTable);
    m_table = std::move(table);
}

std::vector<CommonSpriteColorType> ColorSortPuzzle1Controller::DrawColors(const WorkColorSortPuzzle1Master& row) {
    // A fixed row's colours are used as listed, and their order is the solution.
    if (!row.IsShuffle()) return row.ColorTypes();
    // The draw is made from distinct colours, as a repeat in the list could otherwise come up
    // twice and give two cards of one colour. The order of the draw then becomes the solution.
    return UsedColorTypes::UnusedElementsAtRandom(Distinct(row.ColorTypes()), kCount);
}

Platform::Task<> ColorSortPuzzle1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const WorkColorSortPuzzle1Master& row = KanaTaskTable::FindTaskRow(m_table, setupData, &Validate);

    const std::vector<CommonSpriteColorType> colors = DrawColors(row);
    std::vector<const ColorSpriteMaster*> pictures;
    // One picture is pushed per colour, in the order of the colours, so pictures[k] belongs to
    // colors[k].
    for (CommonSpriteColorType type : colors) {
        std::vector<const ColorSpriteMaster*> ofColor;
        for (const ColorSpriteMaster& picture : ColorSpriteMasterTable::All())
            if (picture.ColorType() == type) ofColor.push_back(&picture);
        pictures.push_back(Sorvel::EnumerableExtensionMethods::ElementAtRandom(ofColor));
    }

    // Place k shows card order[k]; three different pictures make this one swap of neighbours.
    const std::vector<int> order = SortPuzzleUtils::ShuffleOneDistinctSafe(pictures);
    // The place of each card, the inverse of order: with {1, 0, 2}, card 1 starts at place 0, card
    // 0 at place 1 and card 2 at its own place 2.
    std::vector<int> startPlace;
    m_numberCards = NumberCard::CloneScrambled(m_numberCardSource.Get(), order, m_layoutSpacing, m_layoutPositions, startPlace);
    // The names are laid out unscrambled and take no part in the sorting, so they show where each
    // colour belongs.
    const std::vector<Platform::TextMesh*> names = CloneExtensionMethods::Clone(m_colorTextSource.Get(), kCount, m_layoutSpacing);
    m_arrows = CloneExtensionMethods::Clone(m_arrowSpriteRendererSource.Get(), kCount - 1, m_layoutSpacing);

    Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> loading =
        ILoadableSpriteExtensionMethods::LoadSpritesAsync(ILoadableSpriteExtensionMethods::AsLoadable(pictures), this);
    // The loop below gives sprites[k] to card k, so it relies on the sprites coming back in the
    // order of the pictures.
    const std::vector<std::shared_ptr<Platform::Sprite>> sprites = co_await loading;

    for (size_t k = 0; k < m_numberCards.size(); ++k) {
        // Dereferenced without a test: it relies on Validate having found each of the row's
        // colours in the table.
        const CommonSpriteColorMaster& color = *CommonSpriteColorMasterTable::FindByColorType(colors[k]);
        names[k]->SetText(color.Name());
        names[k]->SetColor(color.Color());
        // Copied into the press callback, which outlives this turn of the loop.
        const std::string voice = color.VoiceFileName();
        m_numberCards[k]->Setup(
            m_numberCards, startPlace[k], m_layoutPositions,
            [this, voice] {
                m_dragTutorial->Stop();
                m_workVoicePlayer->Play(voice, true);
            },
            [this](NumberCard* card) { NumberCard::Reorder(m_numberCards, card, m_layoutPositions); }, [this] { AnswerAsync().Forget(); });
        SetSpriteComponentExtensionMethods::SetSprite2(m_numberCards[k], sprites[k]);
        // The card takes the colour's lightest shade, while the name above was written in the
        // colour itself.
        SetColorComponentExtensionMethods::SetColor2(m_numberCards[k], color.MostLightColor());
    }

    setupData.SetRowTitle({});
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_numberCards);
    TweenSequenceInExtensionMethods::TweenSequenceIn(m_arrows, false);

    // The hand runs from the leftmost card out of place to the card standing in that card's place.
    if (const auto [from, to] = NumberCard::HintMove(m_numberCards, order); from) m_dragTutorial->Setup(setupData.IsFirstMissionAndFirstTask(), from, to);
}

Platform::Task<> ColorSortPuzzle1Controller::AnswerAsync() {
    // A local, so it lasts through the waits below to the end of this coroutine, and ends at once
    // when the row is not solved.
    auto block = TapBlocker::Block("ColorSortPuzzle1.Answer");
    // An unsolved row just returns: no miss is reported and the child can go on sorting. The
    // colours all differ, so a single order is right and the cards' own places can decide.
    if (!NumberCard::IsSolved(m_numberCards)) co_return;
    // Lock before the wait below, or a card could be dragged out of the solved row during the
    // closing.
    NumberCard::Lock(m_numberCards);
    // The row is solved, so card k stands at place k and the cards are already in place order; no
    // sorting by place is needed.
    const std::vector<NumberCard*>& row = m_numberCards;

    SeTypeExtensionMethods::Play(SeType::CORRECT);
    // The cards keep gliding to their places while they hop and fade.
    NumberCard::PlaySolved(row, m_arrows);
    m_tweenCheckmark->Play();
    // Leaves time for the sound, the hop and the checkmark before the scene is told, as its answer
    // may move on from this task.
    co_await WorkMixConst::DelayCorrectSeconds(this);
    co_await m_scene->Answer();
}

}  // namespace MyProject::ColorSortPuzzle::ColorSortPuzzle1
