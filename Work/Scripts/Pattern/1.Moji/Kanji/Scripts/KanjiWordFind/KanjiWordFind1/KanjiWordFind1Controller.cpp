/*
 * Runs a word search on a square grid. SetupAsync checks the tables, picks a pattern not yet used,
 * places its word among filler kana and wires each cell to AnswerAsync. From then on m_found and
 * m_targets carry the state: a tap is judged against them, and the progress line is redrawn from
 * m_found. When the count reaches the number of targets, the grid is closed and the scene is told
 * of the answer. The static checks run before anything is drawn, so setup can rely on a word row,
 * a scale and enough fillers.
 */
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiWordFind/KanjiWordFind1/KanjiWordFind1Controller.h"

#include <algorithm>
#include <set>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Master/KanjiWordFindMaster/Master/Generated/Scripts/Runtime/WorkKanjiWordFind1PatternMaster.h"
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkTaskPatternMaster.h"
#include "Base/Scripts/Audio/Audio/ExtensionMethods/SeTypeExtensionMethods.h"
#include "Base/Scripts/Master/Framework/MasterDataException.h"
#include "Base/Scripts/Master/Partial/Interface/IHasPatternIdMasterExtensionMethods.h"
#include "Base/Scripts/Master/Partial/Interface/ILoadableSpriteExtensionMethods.h"
#include "Base/Scripts/System/Kana/DakutenHandakutenUtils.h"
#include "Base/Scripts/System/Kana/HiraganaUtils.h"
#include "Base/Scripts/System/Setup/ISetup.h"
#include "Base/Scripts/System/TapBlocker/TapBlocker.h"
#include "Base/Scripts/System/LayoutPositionCalculator/LayoutPositionCalculator.h"
#include "Base/Scripts/Work/Audio/WorkVoicePlayer.h"
#include "Base/Scripts/Work/Common/IWorkMixScene.h"
#include "Base/Scripts/Work/Common/IWorkMixSceneExtensionMethods.h"
#include "Base/Scripts/Work/Common/WorkMixConst.h"
#include "Base/Scripts/Work/Common/WorkMixPatternSetupData.h"
#include "Base/Scripts/Work/Rows/WorkRowTables.h"
#include "Base/Scripts/Work/Rows/WorkRowTitleFormat.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Diagnostics/Exceptions.h"
#include "Work/Scripts/Common/Common/ExtensionMethods/CommonLayoutExtensionMethods.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerJump/CharTweenerJump.h"
#include "Work/Scripts/Common/Common/Tween/CharTweenerScale/CharTweenerScale.h"
#include "Work/Scripts/Common/Common/Tween/SetColorComponent/SetColorComponent.h"
#include "Work/Scripts/Common/Common/Tween/SetSpriteComponent/SetSpriteComponent.h"
#include "Work/Scripts/Common/Common/Tween/TweenFadeOutOneShot/TweenFadeOutOneShot.h"
#include "Work/Scripts/Common/Common/Tween/TweenSequenceIn/TweenSequenceIn.h"
#include "Work/Scripts/Common/Common/Tween/TweenSpriteCorrect/TweenSpriteCorrect.h"
#include "Work/Scripts/Common/Common/UsedValues/UsedPatternIds.h"
#include "Work/Scripts/Common/Common/Utils/SentenceLevel5Utils.h"
#include "Work/Scripts/Common/Core/WordGrid/WordGrid.h"
#include "Work/Scripts/Common/Rows/KanaTaskTable/KanaTaskTable.h"

namespace MyProject::KanjiWordFind::KanjiWordFind1 {

PLATFORM_REGISTER_COMPONENT(KanjiWordFind1Controller, KanjiWordFind1Controller);

namespace {

constexpr float kMoveSeconds = 0.5f;

// Lengths and grid sizes are counted on this list and not on the string, whose size is in bytes: a
// word of two kanji gives 2 here but takes 6 bytes in UTF-8.
std::vector<std::string> Characters(const std::string& word) { return Sorvel::StringExtensionMethods::SplitByOneCharacter(word); }

// Makes sure that each task names at least one pattern and that every id it names exists, since
// setup may draw any of them. The first bad row ends the check with its task id in the message.
void CheckTaskRows(const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name, const KanjiWordFind1Controller::Patterns& patterns) {
    for (const WorkTaskPatternMaster& task : table) {
        const std::string where = name + ": task " + std::to_string(task.TaskId()) + ": ";
        if (task.PatternIds().empty()) throw MasterDataException(where + "names no pattern");
        for (int id : task.PatternIds())
            if (!IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), id)) throw MasterDataException(where + "no pattern " + std::to_string(id));
    }
}

}  // namespace

// Characters are collected from the whole table, not just from the asked word, so one filler list
// serves every pattern. If one word of the table contains べ, that kana is left out of the grids of
// all the others too.
std::vector<std::string> KanjiWordFind1Controller::Fillers(const Patterns& patterns) {
    std::set<std::string> used;
    for (const WorkKanjiWordFind1PatternMaster& pattern : patterns)
        for (const std::string& character : Characters(pattern.KanjiWord())) used.insert(character);
    std::vector<std::string> fillers;
    for (const auto* kana : {&HiraganaUtils::Hiraganas(), &DakutenHandakutenUtils::Get(false)})
        for (const std::string& character : *kana)
            if (!used.contains(character)) fillers.push_back(character);
    return fillers;
}

void KanjiWordFind1Controller::CheckPatternRows(const Patterns& patterns, const std::string& name, size_t scales) {
    // Counted once before the loop, because the fillers depend on the table and not on the single
    // pattern.
    const size_t fillers = Fillers(patterns).size();
    for (const WorkKanjiWordFind1PatternMaster& pattern : patterns) {
        const std::string where = name + ": pattern " + std::to_string(pattern.PatternId()) + ": ";
        if (!KanjiWordMasterTable::FindByKanjiWord(pattern.KanjiWord())) throw MasterDataException(where + pattern.KanjiWord() + " has no kanji_word row");
        const size_t length = Characters(pattern.KanjiWord()).size();
        // Scales are indexed by length minus one, so with three scales a word of three characters
        // uses the last one and a word of four is refused.
        if (length > scales) throw MasterDataException(where + "no grid scale for " + std::to_string(length) + " characters");
        // The fillers are measured against all cells, the word's own included: a word of three
        // characters makes a grid of 9, so 9 fillers pass and 8 fail, though the word itself
        // covers 3 of the cells.
        if (length * length > fillers)
            throw MasterDataException(where + std::to_string(fillers) + " fillers for a grid of " + std::to_string(length * length) + " cells");
    }
}

std::string KanjiWordFind1Controller::ProgressText(const std::vector<std::string>& characters, size_t found) {
    return WordGrid::Progress(characters, found);
}

Platform::Task<> KanjiWordFind1Controller::SetupAsync(const WorkMixPatternSetupData& setupData) {
    // Read again once the screen stands: a copy outlives the caller's record.
    const WorkMixPatternSetupData data = setupData;
    m_scene = setupData.WorkMixScene();
    if (!m_scene) throw Platform::ArgumentNullException("setupData.WorkMixScene");
    m_workVoicePlayer = WorkVoicePlayer::Create(this, m_scene);
    const Patterns& patterns = setupData.Tables().Get<WorkKanjiWordFind1PatternMaster>("patterns");
    const std::string patternsName = setupData.Row().TablePath("patterns");
    const size_t scales = m_scales.size();
    const WorkTaskPatternMaster& task = KanaTaskTable::FindTaskRow<WorkTaskPatternMaster>(
        setupData, [&](const MasterTableObject<WorkTaskPatternMaster>& table, const std::string& name) {
            // The patterns are checked before the tasks that refer to them, so a fault in a
            // pattern row is reported first.
            CheckPatternRows(patterns, patternsName, scales);
            CheckTaskRows(table, name, patterns);
        });
    // Chosen from the task's ids through UsedPatternIds, so the pick depends on what was used
    // before and is not a plain random draw.
    const WorkKanjiWordFind1PatternMaster* pattern =
        IHasPatternIdMasterExtensionMethods::FindByPatternId(patterns.All(), UsedPatternIds::GetUnusedPatternId(task));
    if (!pattern) throw Platform::InvalidOperationException(patternsName + ": task " + std::to_string(task.TaskId()) + " names a missing pattern");
    m_word = KanjiWordMasterTable::FindByKanjiWord(pattern->KanjiWord());
    if (!m_word) throw Platform::InvalidOperationException(patternsName + ": " + pattern->KanjiWord() + " has no kanji_word row");
    m_characters = Characters(m_word->KanjiWord());
    const int size = static_cast<int>(m_characters.size());
    // Reset before SetupWordText and before any tap can be judged, so the progress line starts
    // with nothing found.
    m_found = 0;

    WordGrid::Placement placement = WordGrid::Place(m_characters, size, Fillers(patterns));
    m_isVertical = placement.isVertical;
    // Targets are cell numbers in word order. In a grid of 3 by 3 counted by rows from 0, a word
    // in the middle row has 3, 4, 5 and one in the middle column 1, 4, 7. Moving this list out
    // leaves placement.cells intact for the button setup below.
    m_targets = std::move(placement.targets);
    // One button per cell with the word's length as the row width: two characters give 4 buttons
    // in rows of 2.
    m_buttons = CommonLayoutExtensionMethods::InstantiatesFromSceneObject(m_characterButtonSource.Get(), size * size,
                                                                         LayoutPositionCalculator::GetPositions(size * size, size, m_layoutSpacing));
    ISetupWithButtonExtensionMethods::Setup(m_buttons, placement.cells, [this](int index, ClickableCharacterText* button) { return AnswerAsync(index, button); });
    // The scales start at length 1, hence the minus one: a word of three characters takes
    // m_scales[2].
    const float scale = m_scales.at(static_cast<size_t>(size - 1));
    // Only x and y are scaled; z keeps the value it has in the scene.
    m_scaleBase->SetLocalScale({scale, scale, m_scaleBase->LocalScale().z});
    SetupWordText();

    const std::shared_ptr<Platform::Sprite> sprite = co_await ILoadableSpriteExtensionMethods::LoadSpriteAsync(*m_word, this);
    SetSpriteComponentExtensionMethods::SetSpriteAndScale2(m_spriteRenderer.Get(), sprite);
    // The click handler holds its own share of the player and a pointer to the word row, so it
    // does not go through this controller's members.
    std::shared_ptr<WorkVoicePlayer> player = m_workVoicePlayer;
    const KanjiWordMaster* word = m_word;
    m_spriteButton->SetOnClick([player, word] { player->Play(*word, true); });
    // The texts are animated rather than the buttons that carry them.
    std::vector<const Platform::Component*> texts;
    for (ClickableCharacterText* button : m_buttons) texts.push_back(button->Text());
    TweenSequenceInExtensionMethods::TweenSequenceIn(texts, true);
    // The question is asked once its screen stands.
    data.SetRowTitle({});
}

// Redraws the whole line from m_found, so it must be called after each change of the count; setup
// calls it for zero and AnswerAsync after each accepted tap.
void KanjiWordFind1Controller::SetupWordText() { m_kanjiWordText->SetText(ProgressText(m_characters, m_found)); }

// Handles one tap from judging to, on the last character, the answer. The index is the tapped
// cell's number, comparable with m_targets. The blocker is a local of the routine, so it stays
// held across the closing animation and the scene's answer, and no second tap can start another
// closing meanwhile.
Platform::Task<> KanjiWordFind1Controller::AnswerAsync(int index, ClickableCharacterText* button) {
    // Released when the routine ends in any way, failure and cancellation included.
    std::shared_ptr<TapBlocker> blocker = TapBlocker::Block();
    // Comes before the judging, so a wrong tap silences the spoken title as well.
    IWorkMixSceneExtensionMethods::StopSpeechTitleText(*m_scene);
    // The count is not raised in this class: TakeTap receives m_found and has to advance it for a
    // right tap, which the redraw and the comparison below rely on. A refused tap ends here with
    // the progress line unchanged.
    if (!WordGrid::TakeTap(m_scene, button, m_targets, m_found, index, m_kanjiWordText.Get())) co_return;
    SetupWordText();
    // For a word of three characters, the first two right taps leave 1 and 2 found and end here;
    // the third makes it 3 and goes on to the closing.
    if (m_found < m_targets.size()) co_return;

    co_await WordGrid::CloseFoundAsync(this, m_buttons, m_targets, m_isVertical, m_rate, kMoveSeconds, m_kanjiWordText.Get(), m_workVoicePlayer.get(), *m_word);
    // Awaited after the closing, so the scene does not move on while the word is still being
    // gathered.
    co_await m_scene->Answer();
}

}  // namespace MyProject::KanjiWordFind::KanjiWordFind1
