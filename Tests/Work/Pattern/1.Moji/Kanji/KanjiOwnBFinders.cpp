/*
 * Gives the work player its right and wrong answers for nine kanji controllers. Each finder reads
 * the expected answer from the controller on the task node, so nothing about a task's content is
 * stored here. The tapped works share one comparison, (is this the correct one) == isRight, which
 * turns a single search into both the right and the wrong pick. The dragged work returns card and
 * gap pairs, and the handwritten works take the drawing finder and replace its answer step. The
 * table at the end ties controller class names to these finders.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnBFinders.h"

#include <set>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMistake/KanjiMistake2/KanjiMistake2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMistake/KanjiMistake3/KanjiMistake3Controller.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMatchRead/KanjiMatchRead2/KanjiMatchRead2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiMulti/KanjiMulti1/KanjiMulti1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReverse/KanjiReverse1/KanjiReverse1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiReverse/KanjiReverse2/KanjiReverse2Controller.h"
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/WorkKanjiReverseMasters.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiOkurigana/KanjiOkurigana1/KanjiOkurigana1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiOkurigana/KanjiOkurigana2/KanjiOkurigana2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiSameRead/KanjiSameRead13/KanjiSameRead13Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiOwnBFinders {

namespace {

using Kanji::KanjiMulti::KanjiMulti1::KanjiMulti1Controller;
using Kanji::KanjiSameRead::KanjiSameRead13::KanjiSameRead13Controller;

// With isRight false the comparison picks the first button that is not the correct one: if
// CorrectIndex() is 0 that is button 1, otherwise button 0. A task without the controller gives
// nullptr, and so does a wrong answer when there is just one button.
Platform::Node* Reading(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<KanjiSameRead13Controller>() : nullptr;
    if (!work) return nullptr;
    for (size_t i = 0; i < work->m_hiraganaButtons.size(); ++i)
        if ((static_cast<int>(i) == work->CorrectIndex()) == isRight) return work->m_hiraganaButtons[i]->GetNode();
    return nullptr;
}

// Pairs cards with gaps. Say the pieces are A, B and the cards B, A: right gives card 0 to gap 1
// and card 1 to gap 0, while wrong gives card 0 to gap 0 and stops. A card that matches no open
// gap adds no move.
WorkPlayerSupport::Moves IntoWord(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves moves;
    auto* work = task ? task->GetComponent<KanjiMulti1Controller>() : nullptr;
    if (!work || !work->Word()) return moves;
    const auto& pieces = work->Word()->KanjiRubyDatas();
    const auto& drops = work->Drops();
    const auto& cards = work->Cards();
    // Gaps already used in this run. When a word holds the same piece twice, the second equal card
    // has to go to the second gap instead of landing on the first again.
    std::set<size_t> filled;
    for (size_t j = 0; j < cards.size() && j < work->Choices().size(); ++j) {
        for (size_t k = 0; k < drops.size(); ++k) {
            // Gap k stands for piece k of the word, so drops and pieces must keep the same order.
            // The active check comes first, which means a piece is compared only for a gap on
            // screen.
            if (!drops[k]->GetNode()->ActiveInHierarchy() || filled.count(k) || (pieces[k] == work->Choices()[j]) != isRight) continue;
            filled.insert(k);
            moves.emplace_back(cards[j]->GetNode(), drops[k]->GetNode());
            break;
        }
        // One misplaced card is enough for a wrong answer, so the remaining cards stay where they
        // are.
        if (!isRight && !moves.empty()) break;
    }
    return moves;
}

// Kana buttons are passed over, so a wrong answer is a kanji that belongs in the word. When the
// word's only kanji is the mistaken one there is no wrong answer, and the result is nullptr.
Platform::Node* WrongKanji(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Kanji::KanjiMistake::KanjiMistake2::KanjiMistake2Controller>() : nullptr;
    if (!work) return nullptr;
    const auto& shown = work->Problem().shown;
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        if ((static_cast<int>(i) == work->Problem().answerPlace) == isRight && KatakanaUtils::IsNotHiraganaOrKatakana(shown[i]))
            return work->Buttons()[i]->GetNode();
    return nullptr;
}

// Works for a controller that has Buttons() and a Problem() with a correctIndex, so the two
// okurigana controllers need no common base here.
template <class Work>
Platform::Node* FormOf(const Work& work, bool isRight) {
    for (size_t i = 0; i < work.Buttons().size(); ++i)
        if ((static_cast<int>(i) == work.Problem().correctIndex) == isRight) return work.Buttons()[i]->GetNode();
    return nullptr;
}

// Tries both controllers in turn, which lets one finder serve both okurigana works.
Platform::Node* Okurigana(Platform::Node* task, bool isRight) {
    if (!task) return nullptr;
    if (auto* work = task->GetComponent<Kanji::KanjiOkurigana::KanjiOkurigana1::KanjiOkurigana1Controller>()) return FormOf(*work, isRight);
    if (auto* work = task->GetComponent<Kanji::KanjiOkurigana::KanjiOkurigana2::KanjiOkurigana2Controller>()) return FormOf(*work, isRight);
    return nullptr;
}

// Compares the offered kanji themselves, not an index. Offered() and Buttons() are read at the
// same place, so their orders must agree.
Platform::Node* Mirrored(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Kanji::KanjiReverse::KanjiReverse1::KanjiReverse1Controller>() : nullptr;
    if (!work) return nullptr;
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        if ((work->Offered()[i] == work->Answer()) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder MirrorKanjiTapped() {
    return {[](Platform::Node* task) { return Mirrored(task, true); }, [](Platform::Node* task) { return Mirrored(task, false); }};
}

// Keeps the rest of the drawing finder and replaces how the answer is given. The pattern is
// checked before its kanji is read; without one the answer reports false and nothing is written.
WorkPlayerSupport::AnswerFinder MirrorKanjiWritten() {
    WorkPlayerSupport::AnswerFinder finder = DrawCharacterWorks::Finder();
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task ? task->GetComponent<Kanji::KanjiReverse::KanjiReverse2::KanjiReverse2Controller>() : nullptr;
        if (!work || !work->Mirror().pattern) return false;
        return DrawCharacterWorks::Write(player, task, isRight ? work->Mirror().pattern->Kanji() : std::string("0"));
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder RightOkurigana() {
    return {[](Platform::Node* task) { return Okurigana(task, true); }, [](Platform::Node* task) { return Okurigana(task, false); }};
}

WorkPlayerSupport::AnswerFinder WrongKanjiTapped() {
    return {[](Platform::Node* task) { return WrongKanji(task, true); }, [](Platform::Node* task) { return WrongKanji(task, false); }};
}

WorkPlayerSupport::AnswerFinder KanjiForReading() {
    WorkPlayerSupport::AnswerFinder finder = DrawCharacterWorks::Finder();
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task ? task->GetComponent<Kanji::KanjiMatchRead::KanjiMatchRead2::KanjiMatchRead2Controller>() : nullptr;
        if (!work) return false;
        if (isRight) return DrawCharacterWorks::Write(player, task, work->AskedKanji());
        // The first button kanji that differs from the asked one is written. If none differs, the
        // function ends in false without touching the canvas.
        for (const std::string& kanji : work->Kanjis())
            if (kanji != work->AskedKanji()) return DrawCharacterWorks::Write(player, task, kanji);
        return false;
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder RightKanjiWritten() {
    WorkPlayerSupport::AnswerFinder finder = DrawCharacterWorks::Finder();
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task ? task->GetComponent<Kanji::KanjiMistake::KanjiMistake3::KanjiMistake3Controller>() : nullptr;
        if (!work) return false;
        return DrawCharacterWorks::Write(player, task, isRight ? work->Problem().right : work->Problem().wrong);
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder KanjiIntoWord() { return WorkPlayerSupport::DragFinder(&IntoWord); }

WorkPlayerSupport::AnswerFinder SharedReading() {
    return {[](Platform::Node* task) { return Reading(task, true); }, [](Platform::Node* task) { return Reading(task, false); }};
}

}  // namespace MyProject::KanjiOwnBFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The three entries with WorkResult::AllCorrect are the handwritten works, where a wrong character
// counts as another try and not as a miss.
const AnswerRegistration registrations[]{
    {"KanjiMatchRead2Controller", {&KanjiOwnBFinders::KanjiForReading, WorkResult::AllCorrect}},
    {"KanjiMistake2Controller", {&KanjiOwnBFinders::WrongKanjiTapped}},
    {"KanjiMistake3Controller", {&KanjiOwnBFinders::RightKanjiWritten, WorkResult::AllCorrect}},
    {"KanjiMulti1Controller", {&KanjiOwnBFinders::KanjiIntoWord}},
    {"KanjiOkurigana1Controller", {&KanjiOwnBFinders::RightOkurigana}},
    {"KanjiOkurigana2Controller", {&KanjiOwnBFinders::RightOkurigana}},
    {"KanjiReverse1Controller", {&KanjiOwnBFinders::MirrorKanjiTapped}},
    {"KanjiReverse2Controller", {&KanjiOwnBFinders::MirrorKanjiWritten, WorkResult::AllCorrect}},
    {"KanjiSameRead13Controller", {&KanjiOwnBFinders::SharedReading}},
};
}  // namespace
}  // namespace MyProject
