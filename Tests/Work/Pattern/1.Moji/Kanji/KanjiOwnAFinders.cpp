/*
 * Finds what a simulated player has to tap, write or join in a running kanji task in order to
 * answer it rightly or wrongly. The helpers read the asked item from the work's controller and
 * pick the matching control, so they follow whatever the work has drawn at that moment. Small
 * factory functions wrap them as answer finders, and the table at the end ties each controller
 * class name to its factory. A task that is null or lacks the expected controller yields no node,
 * no moves or false instead of a crash.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnAFinders.h"

#include <algorithm>
#include <vector>
#include "Platform/Core/Node.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory3/KanjiCategory3Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCategory/KanjiCategory4/KanjiCategory4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiSelect/KanjiSelect1/KanjiSelect1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiStudy/KanjiStudy2/KanjiStudy2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiVerb/KanjiVerb2/KanjiVerb2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiVerb/KanjiVerb4/KanjiVerb4Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiWordFind/KanjiWordFind1/KanjiWordFind1Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiOwnAFinders {

namespace {

// The button of the pictured word (right) or of another, on a work whose buttons show its drawn words.
template <class Work>
Platform::Node* PictureWordButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Work>() : nullptr;
    if (!work) return nullptr;
    const int asked = work->Drawn().AskedIndex();
    // The double comparison serves both answers: a button is taken when being the asked one agrees
    // with isRight. With index 0 asked, a right answer gives button 0 and a wrong one gives button
    // 1, the first that differs.
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        if ((static_cast<int>(i) == asked) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}

Platform::Node* CategoryNameButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Kanji::KanjiCategory::KanjiCategory3::KanjiCategory3Controller>() : nullptr;
    if (!work) return nullptr;
    // Categories and name buttons run in parallel, so the index of a category is also the index of
    // its button. For a wrong answer the first category that differs from the right one is used.
    for (size_t i = 0; i < work->NameButtons().size(); ++i)
        if ((work->Categories()[i] == work->Right()) == isRight) return work->NameButtons()[i]->GetNode();
    return nullptr;
}

Platform::Node* SelectButton(Platform::Node* task, bool isRight) {
    auto* work = task ? task->GetComponent<Kanji::KanjiSelect::KanjiSelect1::KanjiSelect1Controller>() : nullptr;
    if (!work) return nullptr;
    // Choices and buttons share their indexes in the same way. Null comes back when no choice
    // fits, for example when a wrong one is wanted and every choice equals the asked one.
    for (size_t i = 0; i < work->Buttons().size(); ++i)
        if ((work->Choices()[i] == work->Asked()) == isRight) return work->Buttons()[i]->GetNode();
    return nullptr;
}

}  // namespace

WorkPlayerSupport::AnswerFinder WordFindTaps() {
    // A right answer needs a tap on every target cell, in the order Targets lists them, while a
    // wrong one needs a single cell outside them. With targets 0 and 2, the right taps are 0 then
    // 2 and the wrong tap is 1.
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        auto* work = task ? task->GetComponent<KanjiWordFind::KanjiWordFind1::KanjiWordFind1Controller>() : nullptr;
        if (!work) return taps;
        const std::vector<int>& targets = work->Targets();
        for (size_t i = 0; i < work->Buttons().size(); ++i) {
            const bool isTarget = std::find(targets.begin(), targets.end(), static_cast<int>(i)) != targets.end();
            // Returns at the first cell that is no target, as one such tap makes the miss. If
            // every cell were a target, the list would stay empty.
            if (!isRight && !isTarget) return std::vector<Platform::Node*>{work->Buttons()[i]->GetNode()};
        }
        if (isRight)
            for (int cell : targets) taps.push_back(work->Buttons()[static_cast<size_t>(cell)]->GetNode());
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder SelectPicture() {
    return {[](Platform::Node* task) { return SelectButton(task, true); }, [](Platform::Node* task) { return SelectButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder CategoryName() {
    return {[](Platform::Node* task) { return CategoryNameButton(task, true); }, [](Platform::Node* task) { return CategoryNameButton(task, false); }};
}

WorkPlayerSupport::AnswerFinder CategoryWriting() {
    // Starts from the finder of the character drawing works and replaces just its answer step, so
    // whatever else that finder sets is kept.
    WorkPlayerSupport::AnswerFinder finder = DrawCharacterWorks::Finder();
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task ? task->GetComponent<Kanji::KanjiCategory::KanjiCategory4::KanjiCategory4Controller>() : nullptr;
        if (!work) return false;
        // Writes the first kanji that fits the wanted outcome and passes on the result of the
        // writing. False means that no kanji of the task fitted.
        for (const std::string& kanji : work->Kanjis())
            if ((kanji == work->RightKanji()) == isRight) return DrawCharacterWorks::Write(player, task, kanji);
        return false;
    };
    return finder;
}

// Turns the button search into a finder with a right and a wrong half. The controller type must
// offer Drawn and Buttons, so a work of the same shape needs no more than one line like those
// below.
template <class Work>
WorkPlayerSupport::AnswerFinder PictureWordChoice() {
    return {[](Platform::Node* task) { return PictureWordButton<Work>(task, true); },
            [](Platform::Node* task) { return PictureWordButton<Work>(task, false); }};
}

WorkPlayerSupport::AnswerFinder VerbWordChoice() { return PictureWordChoice<Kanji::KanjiVerb::KanjiVerb2::KanjiVerb2Controller>(); }

WorkPlayerSupport::AnswerFinder StudyWordChoice() { return PictureWordChoice<Kanji::KanjiStudy::KanjiStudy2::KanjiStudy2Controller>(); }

WorkPlayerSupport::Moves VerbReadingLines(Platform::Node* task, bool isRight) {
    WorkPlayerSupport::Moves lines;
    auto* work = task ? task->GetComponent<Kanji::KanjiVerb::KanjiVerb4::KanjiVerb4Controller>() : nullptr;
    if (!work) return lines;
    // Every line starts at the dot of the left panel. With three right panels and 1 asked, a right
    // answer gives the one line to panel 1, and a wrong answer gives two, to panels 0 and 2.
    for (size_t i = 0; i < work->m_rightPanels.size(); ++i)
        if ((static_cast<int>(i) == work->Drawn().AskedIndex()) == isRight)
            lines.emplace_back(work->m_leftPanel->GetNode()->Find("Dot"), work->m_rightPanels[i]->GetNode()->Find("Dot"));
    return lines;
}

WorkPlayerSupport::AnswerFinder VerbReadingLine() { return WorkPlayerSupport::LineFinder(VerbReadingLines); }

}  // namespace MyProject::KanjiOwnAFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The entries are built during static initialization, so nothing has to call into this code for
// them to exist. Each name must equal the controller's class name. The writing work is the one
// entry that also states a work result.
const AnswerRegistration registrations[]{
    {"KanjiCategory3Controller", {&KanjiOwnAFinders::CategoryName}},
    {"KanjiCategory4Controller", {&KanjiOwnAFinders::CategoryWriting, WorkResult::AllCorrect}},
    {"KanjiSelect1Controller", {&KanjiOwnAFinders::SelectPicture}},
    {"KanjiStudy2Controller", {&KanjiOwnAFinders::StudyWordChoice}},
    {"KanjiVerb2Controller", {&KanjiOwnAFinders::VerbWordChoice}},
    {"KanjiVerb4Controller", {&KanjiOwnAFinders::VerbReadingLine}},
    {"KanjiWordFind1Controller", {&KanjiOwnAFinders::WordFindTaps}},
};
}  // namespace
}  // namespace MyProject
