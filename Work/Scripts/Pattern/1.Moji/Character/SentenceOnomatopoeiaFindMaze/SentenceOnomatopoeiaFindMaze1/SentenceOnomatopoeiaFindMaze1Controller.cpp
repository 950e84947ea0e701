/*
 * Builds a maze whose road spells a sound word and fills in the word beside it as the road is
 * traced. SetupAsync draws a word, draws a grid whose road is as long as the word, and gives the
 * road cells its kana and the other cells kana the word lacks. The cells share one callback, which
 * moves m_currentIndex on and redraws the masked word. Validate limits the word lengths
 * beforehand, so that the search for a grid has a fair chance to succeed. The core controller
 * takes over once the cells are filled.
 */
#include "Work/Scripts/Pattern/1.Moji/Character/SentenceOnomatopoeiaFindMaze/SentenceOnomatopoeiaFindMaze1/SentenceOnomatopoeiaFindMaze1Controller.h"

#include <algorithm>
#include <optional>
#include <utility>
#include "Base/Master/MazeTaskMaster/Master/Generated/Scripts/Runtime/MazeTaskMasters.h"
#include "Base/Master/WordPatternMaster/Master/Generated/Scripts/Runtime/WorkOnomatopoeia1PatternMaster.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/ColorTagExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Platform/Render/Sprite.h"
#include "Work/Scripts/Common/Common/Data/GridMazeData.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedCharacters.h"
#include "Work/Scripts/Pattern/1.Moji/Character/WordMazeCommon/WordMazeTask.h"

namespace MyProject {

PLATFORM_REGISTER_COMPONENT(SentenceOnomatopoeiaFindMaze1::MazeCell, SentenceOnomatopoeiaFindMaze1MazeCell);
PLATFORM_REGISTER_COMPONENT(SentenceOnomatopoeiaFindMaze1Controller, SentenceOnomatopoeiaFindMaze1Controller);

namespace SentenceOnomatopoeiaFindMaze1 {

void MazeCell::Setup(const std::string& character, std::function<void()> onHit) {
    m_character = character;
    m_onHit = std::move(onHit);
    m_numberText->SetText(character);
}

// The cell handles its own voice, colour and effect; progress in the word belongs to the callback,
// which may be empty and is then skipped.
void MazeCell::DoOnHit(Platform::Collider2D*) {
    VoiceUtils::Play(this, m_character, nullptr);
    SetColorComponentExtensionMethods::MarkAsRed2(m_numberText.Get());
    TweenSpriteCorrectExtensionMethods::PlaySpriteCorrect(m_numberText.Get());
    if (m_onHit) m_onHit();
}

}  // namespace SentenceOnomatopoeiaFindMaze1

namespace {

using Controller = SentenceOnomatopoeiaFindMaze1Controller;
constexpr const char* kCircle = "○";

// One string for each character, so that size() of the result counts kana, where size() of the
// word would count bytes.
std::vector<std::string> Kana(const std::string& word) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(word); }

}  // namespace

// The size is drawn anew on each attempt as well as the road. For a length of 7 a grid of 3 by 2
// has only six cells and can't fit, so just the draws of 3 by 3 can succeed.
NumberMaze1::GridMazeData Controller::CreateGridMazeData(const std::vector<int>& columns, const std::vector<int>& rows, int length) {
    // Only some lengths fit some sizes, so grids are drawn until one fits; a length no size fits must
    // end the draws too.
    for (int attempt = 0; attempt < kGridAttempts; ++attempt) {
        NumberMaze1::GridMazeData grid = NumberMaze1::GridMazeData::Create(Sorvel::EnumerableExtensionMethods::ElementAtRandom(columns),
                                                                           Sorvel::EnumerableExtensionMethods::ElementAtRandom(rows));
        // Road cells are numbered from 1, so the highest number is the length of the road.
        if (grid.MaxNumber() == length) return grid;
    }
    throw Platform::InvalidDataException("sound-word maze: no road of " + std::to_string(length) + " cells in " + std::to_string(kGridAttempts) + " grids");
}

// With the kana き, ら, り and currentIndex 1 the result is き, an aqua circle and a plain circle. At
// index 3 no position equals the index and the whole word shows; at 0 there are only circles.
std::string Controller::WordText(const std::vector<std::string>& characters, int currentIndex) {
    std::string out;
    for (int x = 0; x < static_cast<int>(characters.size()); ++x) {
        if (x < currentIndex) out += characters[static_cast<size_t>(x)];
        else if (x == currentIndex) out += ColorTagExtensionMethods::GetColorTag(CommonSpriteColorType::AQUA, kCircle);
        else out += kCircle;
    }
    return out;
}

// Goes through every pattern of every task, not just the one about to be played, so a bad row
// shows up at the first check and not on the day it is drawn.
void Controller::Validate(const TaskTable& tasks, const std::string& tableName, const PatternTable& patterns) {
    for (const WorkTaskMazeMaster& task : tasks) {
        const std::string where = tableName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidDataException(where + "no pattern to draw");
        for (int id : task.PatternIds()) {
            // A missing id comes back as null and has to be rejected before the word is read from
            // the row.
            const WorkOnomatopoeia1PatternMaster* row = IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id);
            if (!row) throw Platform::InvalidDataException(where + "no sound word " + std::to_string(id));
            const int length = static_cast<int>(Kana(row->Onomatopoeia()).size());
            // Both ends are allowed: 3 and 9 kana pass, 2 and 10 throw. Nine is every cell of the
            // largest grid, 3 by 3.
            if (length < kMinLength || length > kMaxLength)
                throw Platform::InvalidDataException(where + "sound word " + std::to_string(id) + " " + row->Onomatopoeia() + " has " + std::to_string(length) +
                                                     " kana, no road of 3 to 9 cells");
        }
    }
}

// Both pointers must be non-null, as they are dereferenced at once. The check comes before the
// moves, so tables that fail it leave the earlier ones in place.
void Controller::SetTables(std::shared_ptr<const TaskTable> tasks, std::shared_ptr<const PatternTable> patterns) {
    Validate(*tasks, "the given task table", *patterns);
    m_tasks = std::move(tasks);
    m_patterns = std::move(patterns);
}

void Controller::SetupWordText() { m_onomatopoeiaText->SetText(WordText(m_correctCharacters, m_currentIndex)); }

Platform::Task<> Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // The callback lets tables loaded for this setup go through the same Validate as those given
    // to SetTables, with the table's own name in the error.
    const auto [tasks, patterns] = WordMazeTask::Tables(m_tasks, m_patterns, setupData, [&](const TaskTable& taskRows, const PatternTable& patternRows) {
        Validate(taskRows, WordMazeTask::TableName(setupData, "tasks"), patternRows);
    });
    const WorkOnomatopoeia1PatternMaster* pattern = &WordMazeTask::DrawPattern(*tasks, *patterns, setupData);

    m_correctCharacters = Kana(pattern->Onomatopoeia());
    // The road gets exactly one cell for each kana; the lookup by road number further down depends
    // on that.
    const NumberMaze1::GridMazeData grid = CreateGridMazeData(COLUMNS, ROWS, static_cast<int>(m_correctCharacters.size()));
    std::vector<SentenceOnomatopoeiaFindMaze1::MazeCell*> cells =
        GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBaseExtensionMethods::Clone(m_mazeCellSource.Get(), grid, *m_coreController.Get());
    // Back to the start of the word, so that a new setup begins with circles only.
    m_currentIndex = 0;

    const std::vector<std::string>& word = m_correctCharacters;
    // True for a kana that is not in the word. A cell off the road therefore can't show one of the
    // word's kana and pass for the next step.
    auto isOther = [&word](const std::string& c) { return std::find(word.begin(), word.end(), c) == word.end(); };
    std::vector<std::string> characters;
    for (int i = 0; i < grid.CellCount(); ++i) {
        const int k = grid.Grid()[static_cast<size_t>(i)];
        // k is the cell's place on the road, counted from 1, and 0 off it. For a word of four
        // kana, k = 1 takes word[0] and k = 4 takes word[3]; it can't go past the end because the
        // road is as long as the word.
        characters.push_back(k > 0 ? word[static_cast<size_t>(k - 1)] : UsedCharacters::UnusedElementAtRandom(HiraganaUtils::HiraganasWithDakuonHandakuon(), isOther));
    }

    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*pattern, this);
    SpriteRendererExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite, 0.5f);
    // No await lies between here and SetupWordText below, so the full word is replaced by circles
    // before the method can be suspended.
    m_onomatopoeiaText->SetText(pattern->Onomatopoeia());
    m_verbText->SetText(pattern->Text3());

    // The road is passed in order, so the n-th hit is the n-th kana of the word.
    std::function<void()> onHit = [this] {
        // The index still points at the kana just found, so this has to come before the increment.
        // On the first hit character 0 is animated, the index becomes 1, and the redraw shows the
        // first kana with the aqua circle on the second.
        CharTweenerScaleExtensionMethods::PlayCharTweenerScale(m_onomatopoeiaText.Get(), m_currentIndex);
        ++m_currentIndex;
        SetupWordText();
    };
    // cells and characters both follow the grid's cell order, so one index serves both. Each cell
    // keeps its own copy of the callback.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->Setup(characters[i], onHit);
    TweenSequenceInExtensionMethods::TweenSequenceIn(cells);
    SetupWordText();

    setupData.SetRowTitle({});
    // Only the grid of 3 columns and 2 rows uses the scale set on the component; for 3 by 3 no
    // scale is passed.
    const std::optional<float> scale = grid.Column() == 3 && grid.Row() == 2 ? std::optional<float>(m_overrideScale) : std::nullopt;
    // A vector of derived pointers doesn't convert to a vector of base pointers, so the pointers
    // are copied one by one.
    std::vector<GridSequenceMazeCore::GridSequenceMazeCore1::MazeCellBase*> coreCells(cells.begin(), cells.end());
    co_await m_coreController->SetupAsync(setupData, grid, std::move(coreCells), scale);
}

}  // namespace MyProject
