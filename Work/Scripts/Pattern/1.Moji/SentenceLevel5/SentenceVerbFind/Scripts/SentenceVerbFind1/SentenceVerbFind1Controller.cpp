/*
 * Runs a puzzle in which the word of a drawn row lies in an n by n grid among hiragana that no
 * word of its table uses. SetupAsync checks the tables, draws the row, places the word, creates
 * the buttons and connects their taps to AnswerAsync. The two methods share m_wordCells, the
 * word's cells in order, and m_found, how many of them have been taken. Once m_found reaches the
 * word's length, the closing animation plays and the scene is told of the answer.
 */
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerbFind/Scripts/SentenceVerbFind1/SentenceVerbFind1Controller.h"

#include <algorithm>
#include <set>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Audio/Audio/Utils/VoiceUtils.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/UI/Sprite/SpriteRendererExtensionMethods.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Common/Core/WordGrid/WordGrid.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"
#include "Work/Scripts/Pattern/1.Moji/SentenceLevel5/SentenceVerbFind/Master/Generated/Scripts/Runtime/WorkSentenceVerbFind1PatternMaster.h"

namespace MyProject::SentenceVerbFind1::SentenceVerbFind1 {

PLATFORM_REGISTER_COMPONENT(SentenceVerbFind1Controller, SentenceVerbFind1Controller);

namespace {
constexpr float kMoveSeconds = 0.5f;
}  // namespace

// The pool depends on the whole table and not on the drawn word, so adding a word to the table can
// shrink the choice for every other word's grid.
std::vector<std::string> SentenceVerbFind1Controller::Fillers(const MasterTableObject<WorkSentenceVerbFind1PatternMaster>& words) {
    std::set<std::string> used;
    for (const WorkSentenceVerbFind1PatternMaster& row : words)
        for (const std::string& character : Sorvel::StringExtensionMethods::SplitByOneCharacter(row.Verb())) used.insert(character);
    std::vector<std::string> pool = HiraganaUtils::Hiraganas();
    const std::vector<std::string>& voiced = DakutenHandakutenUtils::Get(false);
    pool.insert(pool.end(), voiced.begin(), voiced.end());
    // Characters are compared whole: a table holding only およぐ loses お, よ and ぐ from the pool but
    // keeps く.
    std::erase_if(pool, [&](const std::string& character) { return used.count(character) != 0; });
    return pool;
}

// The types handled here must stay in step with the type test in Validate, which turns away a
// listed word of another type before its title is asked for.
const char* SentenceVerbFind1Controller::TitleCase(WordType type) {
    switch (type) {
        case WordType::VERB: return "VERB";
        case WordType::ADJECTIVE: return "ADJECTIVE";
        default: throw Platform::ArgumentOutOfRangeException("word type " + std::to_string(static_cast<int>(type)) + " has no title");
    }
}

// Covers every task of the table and every word a task lists, not just the ones about to be shown.
// A word that no task lists is not checked itself, yet its characters still reduce the filler
// pool.
void SentenceVerbFind1Controller::Validate(const MasterTableObject<WorkTaskPatternMaster>& tasks, const std::string& tasksName,
                                           const MasterTableObject<WorkSentenceVerbFind1PatternMaster>& words, const std::string& wordsName, size_t scales) {
    // Counted once ahead of the loops, because the pool is the same for every word of the table.
    const size_t fillers = Fillers(words).size();
    for (const WorkTaskPatternMaster& task : tasks) {
        const std::string where = tasksName + " task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw Platform::InvalidOperationException(where + "no words");
        for (int id : task.PatternIds()) {
            // A null result means the id has no row, so it has to be tested before the row is read
            // below.
            const WorkSentenceVerbFind1PatternMaster* row = KanaTaskTable::PatternRowIn(words, wordsName, id);
            if (!row) throw Platform::InvalidOperationException(where + "no word " + std::to_string(id) + " in " + wordsName);
            const std::string rowWhere = wordsName + " pattern " + std::to_string(id) + ": ";
            if (row->WordType() != WordType::VERB && row->WordType() != WordType::ADJECTIVE)
                throw Platform::InvalidOperationException(rowWhere + "the word type " + row->WordTypeString() + " has no title");
            // Counts characters, not bytes: a hiragana takes three bytes in UTF-8, so the string's
            // size would be three times too large. Zero is refused too, since SetupAsync reads the
            // scale at n - 1 and builds a grid with n cells to a side.
            const size_t n = Sorvel::StringExtensionMethods::SplitByOneCharacter(row->Verb()).size();
            if (n < 1 || n > scales)
                throw Platform::InvalidOperationException(rowWhere + row->Verb() + " has " + std::to_string(n) + " characters, the grid scales go to " +
                                                          std::to_string(scales));
            // The pool must be as large as the whole grid, although the word itself takes n of the
            // cells: a word of 4 characters asks for 16 fillers while 12 cells are left to fill.
            if (fillers < n * n)
                throw Platform::InvalidOperationException(rowWhere + "a grid of " + std::to_string(n) + " by " + std::to_string(n) + " needs " +
                                                          std::to_string(n * n) + " fillers, the table leaves " + std::to_string(fillers));
        }
    }
}

Platform::Task<> SentenceVerbFind1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Set first because the voice player is created with the scene, and AnswerAsync later uses it
    // for the voice, the judging and the final answer.
    m_scene = setupData.WorkMixScene();
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);

    const std::string& wordsName = setupData.Row().TablePath("patterns");
    const auto& words = setupData.Tables().Get<WorkSentenceVerbFind1PatternMaster>("patterns");
    // The callback joins the task table with the word table and the number of scales, so the
    // longest word allowed follows the length of m_scales.
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) { Validate(table, name, words, wordsName, m_scales.size()); });
    const int patternId = UsedPatternIds::GetUnusedPatternId(task);
    // The pointer leads into the table and owns nothing, so the table's rows must outlive this
    // controller's use of them.
    m_patternMaster = KanaTaskTable::PatternRowIn(words, wordsName, patternId);
    if (!m_patternMaster) throw Platform::InvalidOperationException(wordsName + ": no pattern " + std::to_string(patternId));

    m_word = Sorvel::StringExtensionMethods::SplitByOneCharacter(m_patternMaster->Verb());
    // The word's length is also the side of the grid: 3 characters give 3 by 3, that is 9 cells
    // and 9 buttons.
    const int n = static_cast<int>(m_word.size());
    // The pool is the task's own table's: another table's words would leave characters of this one's.
    WordGrid::Placement placement = WordGrid::Place(m_word, n, Fillers(words));
    // The three parts of the placement belong together: the cell numbers in m_wordCells index
    // m_cells, and the direction tells the closing animation whether the word stands in a column
    // or a row.
    m_isVertical = placement.isVertical;
    m_cells = std::move(placement.cells);
    m_wordCells = std::move(placement.targets);
    m_found = 0;

    // Button i shows cell i, so one index serves m_buttons, m_cells and the numbers in
    // m_wordCells. In a grid of 3, index 5 is the last cell of the second row.
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_characterButtonSource.Get(), n * n,
                                                                        LayoutPositionCalculator::GetPositions(n * n, n, m_layoutSpacing));
    m_wordButtons.clear();
    // Kept in word order, not grid order, with one button for each character; AnswerAsync compares
    // m_found with this size to see that the word is complete.
    for (int cell : m_wordCells) m_wordButtons.push_back(m_buttons[static_cast<size_t>(cell)]);

    // The tap handler is attached only after this wait, so AnswerAsync cannot run before the
    // picture has been loaded.
    std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_patternMaster, this);
    // A word of 4 characters takes entry 3. Validate has bounded n by the size of m_scales, and
    // at() would throw if that bound were ever lost.
    const float scale = m_scales.at(static_cast<size_t>(n - 1));
    if (Platform::Node* scaleBase = m_scaleBase.Get()) scaleBase->SetLocalScale({scale, scale, 1.0f});
    SpriteRendererExtensionMethods::SetSpriteAndScale(m_spriteRenderer.Get(), sprite);
    m_wordParticleText->SetText(m_patternMaster->Word() + m_patternMaster->Particle());

    // The index handed to the handler is the cell number, which AnswerAsync uses for the voice and
    // for comparing with m_wordCells.
    ISetupWithButtonExtensionMethods::Setup(m_buttons, m_cells, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    m_verbText->SetText(WordGrid::Progress(m_word, m_found));
    std::vector<Platform::TextMesh*> labels;
    for (ClickableCharacterText* button : m_buttons) labels.push_back(button->Text());
    TweenSequenceInExtensionMethods::TweenSequenceIn(labels);

    // The title asks for the kind of word wanted, so it follows the drawn row's word type.
    setupData.SetRowTitle(TitleCase(m_patternMaster->WordType()), {});
}

// Handles one tap from sound to judgement and, on the tap that completes the word, carries on
// through the closing animation to the scene's answer.
Platform::Task<> SentenceVerbFind1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // The block is a local of the coroutine and lives until it ends, so it covers the early
    // returns as well as the waits of the closing animation.
    auto block = TapBlocker::Block("SentenceVerbFind1.Answer");
    // Played before the tap is judged, so a wrong character is heard as well.
    VoiceUtils::Play(this, m_cells[static_cast<size_t>(index)], m_scene);
    // Only the word's cell at the next place counts: the same character elsewhere, or a later one, is wrong.
    if (!WordGrid::TakeTap(m_scene, button, m_wordCells, m_found, index, m_verbText.Get())) co_return;
    // Reached only when the tap was taken, with m_found already counting it; the text therefore
    // shows the new character too.
    m_verbText->SetText(WordGrid::Progress(m_word, m_found));
    // For a word of 3 characters the first two taken taps stop here and the third goes on to the
    // closing.
    if (m_found < m_wordButtons.size()) co_return;

    // The scene gets its answer only after this has finished, so the task does not end in the
    // middle of the animation.
    co_await WordGrid::CloseFoundAsync(this, m_buttons, m_wordCells, m_isVertical, m_rate, kMoveSeconds, m_verbText.Get(), m_workVoicePlayer.get(),
                                       *m_patternMaster);
    co_await m_scene->Answer();
}

}  // namespace MyProject::SentenceVerbFind1::SentenceVerbFind1
