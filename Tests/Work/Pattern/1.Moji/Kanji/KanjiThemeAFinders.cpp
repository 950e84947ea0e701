/*
 * Works out which nodes the work player has to touch, drag or tap to answer a theme task rightly
 * or wrongly. The helpers read the live controllers and the texts on screen, then look up master
 * rows to tell right from wrong. They keep nothing between calls, so every call starts from the
 * task's present state. Lines and letters are handed to the shared line and tap finders, while the
 * squares are touched directly through the player's strokes. A helper that doesn't find its
 * controller returns an empty result or null, which means there is nothing to answer.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiThemeAFinders.h"

#include <set>
#include <string>
#include <vector>
#include "Base/Master/KanjiDrawSquareMaster/Master/Generated/Scripts/Runtime/WorkKanjiDrawSquare1PatternMaster.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Camera.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiDrawSquareController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeSpellController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiTheme/KanjiThemeWordsController.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiThemeAFinders {

namespace {

using namespace Kanji::KanjiTheme;

// For a right answer this gathers every matching pair; for a wrong one, a single pair that doesn't
// match. With lefts A, B and rights a, b, right gives A-a and B-b, and wrong gives A-b alone.
WorkPlayerSupport::Moves Lines(const Kanji::KanjiCore::KanjiConnectCoreController& core, bool isRight,
                               bool (*matches)(const std::string& left, const std::string& right)) {
    WorkPlayerSupport::Moves lines;
    for (Particle3::PanelBase* left : core.LeftPanels()) {
        for (const auto& right : core.m_rightPanels)
            if (matches(left->Text(), right->Text()) == isRight) lines.push_back({left->DragConnectDot()->GetNode(), right->DragConnectDot()->GetNode()});
        // A wrong answer moves on to the next left panel only when the present one has no mismatch
        // at all; the resize below then cuts several mismatches to one.
        if (!isRight && !lines.empty()) break;
    }
    if (!isRight && lines.size() > 1) lines.resize(1);
    return lines;
}

// A word without a master row matches no reading, so it never yields a right line.
bool WordAndReading(const std::string& word, const std::string& reading) {
    const KanjiWordMaster* row = KanjiWordMasterTable::FindByKanjiWord(word);
    return row && row->HiraganaWord() == reading;
}
bool SameWord(const std::string& a, const std::string& b) { return a == b; }

// The work holds two connect cores and shows one at a time. The reading core being active decides
// which is read; the picture core carries the same word on both sides, so plain text equality is
// enough there.
WorkPlayerSupport::Moves ConnectLines(Platform::Node* task, bool isRight) {
    const auto* work = task ? task->GetComponent<KanjiThemeWordsController>() : nullptr;
    if (!work) return {};
    if (work->m_readingCore->GetNode()->ActiveSelf()) return Lines(*work->m_readingCore, isRight, &WordAndReading);
    return Lines(*work->m_pictureCore, isRight, &SameWord);
}

// The reading comes from the master row of the word on the button, and the search starts at the
// core's current index: with やま and index 1, only ま is still tapped.
std::vector<Platform::Node*> Letters(Platform::Node* task, bool isRight) {
    const auto* work = task ? task->GetComponent<KanjiThemeSpellController>() : nullptr;
    if (!work) return {};
    const auto& core = *work->m_coreController;
    const KanjiWordMaster* word = KanjiWordMasterTable::FindByKanjiWord(core.m_kanjiButton->Text()->text());
    if (!word) return {};
    const std::vector<std::string> reading = Sorvel::StringExtensionMethods::SplitByOneCharacter(word->HiraganaWord());
    const std::vector<std::string>& letters = core.Hiraganas();
    std::vector<Platform::Node*> taps;
    // Remembers the buttons taken in this call, so a letter that occurs twice in the reading gets
    // two different buttons.
    std::set<size_t> used;
    for (size_t next = static_cast<size_t>(core.CurrentIndex()); next < reading.size(); ++next) {
        for (size_t i = 0; i < letters.size(); ++i) {
            if ((letters[i] == reading[next]) != isRight || used.count(i)) continue;
            used.insert(i);
            taps.push_back(core.CharacterButtons()[i]->GetNode());
            break;
        }
        // One wrong letter is enough, so only the next expected letter is compared.
        if (!isRight) break;
    }
    return taps;
}

// The pointer leads into the core's own list, so use it only while the task is alive.
const std::vector<NumberColorSquare*>* Squares(Platform::Node* task) {
    const auto* work = task ? task->GetComponent<KanjiDrawSquareController>() : nullptr;
    return work ? &work->m_coreController->Core()->Squares() : nullptr;
}

// Which squares the asked kanji's grid covers: the character whose squares are exactly its grid's 1s.
std::vector<bool> GridOnScreen(const std::vector<NumberColorSquare*>& squares) {
    // The asked kanji is found by elimination: each different character on screen is tried against
    // its own grid.
    std::set<std::string> shown;
    for (const NumberColorSquare* square : squares) shown.insert(square->Text()->text());
    for (const std::string& kanji : shown) {
        const WorkKanjiDrawSquare1PatternMaster* grid = WorkKanjiDrawSquare1PatternMasterTable::FindByKanji(kanji);
        if (!grid) continue;
        std::vector<bool> cells;
        // Only 0 and 1 count as cells and everything else in the stage text is skipped, so "01/10"
        // would give four cells.
        for (char c : grid->Stage())
            if (c == '0' || c == '1') cells.push_back(c == '1');
        // This has to come before the comparison, which indexes both lists with the same i.
        if (cells.size() != squares.size()) continue;
        bool matches = true;
        // The match has to hold both ways: the kanji on every 1 and on no 0.
        for (size_t i = 0; i < squares.size(); ++i) matches = matches && (squares[i]->Text()->text() == kanji) == cells[i];
        if (matches) return cells;
    }
    return {};
}

// The caller has to make sure there is a main camera, as it is used here without a check. The
// touch is a stroke two units long, starting at the square's position on screen.
void Touch(WorkPlayerSupport::WorkPlayer& player, const NumberColorSquare& square) {
    const glm::vec2 at(Platform::Camera::main()->WorldToScreenPoint(square.GetNode()->Position()));
    player.DrawStrokes({{at, at + glm::vec2(2.0f, 0.0f)}});
    player.Step(2);
}

}  // namespace

WorkPlayerSupport::AnswerFinder ColourKanjiSquares() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const std::vector<NumberColorSquare*>* squares = Squares(task);
        const std::vector<bool> grid = squares ? GridOnScreen(*squares) : std::vector<bool>{};
        if (grid.empty() || !Platform::Camera::main()) return false;
        for (size_t i = 0; i < grid.size(); ++i) {
            // A touch flips a square, so only those in the wrong state are touched. With grid 1,
            // 0, 1 and squares on, on, off, the second and third are touched.
            if (isRight && (*squares)[i]->IsOn() != grid[i]) Touch(player, *(*squares)[i]);
            if (!isRight && !grid[i]) {
                Touch(player, *(*squares)[i]);
                return true;
            }
        }
        // Reaching this point on a wrong answer means the grid has no empty cell, so nothing could
        // be touched.
        return isRight;
    };
    // The screen reports no miss for a square off the grid, so a wrong touch is recognised by such
    // a square being on.
    finder.wrongTaken = [](Platform::Node* task) {
        const std::vector<NumberColorSquare*>* squares = Squares(task);
        if (!squares) return false;
        const std::vector<bool> grid = GridOnScreen(*squares);
        for (size_t i = 0; i < grid.size(); ++i)
            if (!grid[i] && (*squares)[i]->IsOn()) return true;
        return false;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder ConnectWords() { return WorkPlayerSupport::LineFinder(ConnectLines); }

WorkPlayerSupport::AnswerFinder SpellReading() { return WorkPlayerSupport::TapsFinder(Letters); }

}  // namespace MyProject::KanjiThemeAFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"KanjiDrawSquareController", {&KanjiThemeAFinders::ColourKanjiSquares, WorkResult::AllCorrect}},
    {"KanjiThemeSpellController", {&KanjiThemeAFinders::SpellReading}},
};
}  // namespace
}  // namespace MyProject
