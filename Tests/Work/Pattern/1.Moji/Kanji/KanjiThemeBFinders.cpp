/*
 * Picks the buttons or lines that answer a kanji theme task rightly or wrongly, going by the state
 * of the core that runs it. The helpers look for the core below the task node, not for the theme's
 * own controller, so works built on the same core can share a finder. Right and wrong are one
 * search with the comparison turned round by isRight. A core that isn't there gives null or an
 * empty list. The public functions wrap the helpers for the work player, and the table at the end
 * ties them to controller classes by name.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiThemeBFinders.h"

#include <algorithm>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiCoreFinders.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore10/KanjiCore10Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore11/KanjiCore11Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore12/KanjiCore12Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore13/KanjiCore13Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore26/KanjiCore26Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore28/KanjiCore28Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiConnect/KanjiConnectCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiCore6/KanjiCore6Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPickCoreController.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiFind/KanjiFindRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordChoice/KanjiWordChoiceRound.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiCore/KanjiWordPick/KanjiWordPick.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiThemeBFinders {

namespace {

using Kanji::KanjiCore::KanjiCore13::KanjiCore13Controller;
using Kanji::KanjiCore::KanjiCore26::KanjiCore26Controller;

// Takes the first button whose being the correct index agrees with isRight. With correct index 0,
// the wrong answer is the next button that is shown.
Platform::Node* Reading(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponentInChildren<KanjiCore13Controller>() : nullptr;
    if (!core) return nullptr;
    for (size_t i = 0; i < core->m_rubyButtons.size(); ++i) {
        Platform::Node* button = core->m_rubyButtons[i]->GetNode();
        // Buttons that are switched off are passed over, since a tap could not reach them.
        if (button->ActiveInHierarchy() && (static_cast<int>(i) == core->CorrectIndex()) == isRight) return button;
    }
    return nullptr;
}

// The answer lies in one of two words, and a wrong answer is taken from the other.
Platform::Node* Swapped(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponentInChildren<KanjiCore26Controller>() : nullptr;
    if (!core) return nullptr;
    // Works for exactly two words: target 1 makes word 0 the wrong one, and target 0 makes it word
    // 1.
    const int word = isRight ? core->TargetIndex() : 1 - core->TargetIndex();
    const auto& buttons = core->Buttons(word);
    const int at = core->TargetKanjiIndex(word);
    // The index is checked at both ends before it is used, so a negative or too large one gives no
    // button.
    return at >= 0 && at < static_cast<int>(buttons.size()) ? buttons[static_cast<size_t>(at)]->GetNode() : nullptr;
}

// Compares the text of a button with the round's answer, not its position, so the order of the
// buttons doesn't matter.
Platform::Node* Circle(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponentInChildren<Kanji::KanjiCore::KanjiCore10::KanjiCore10Controller>() : nullptr;
    if (!core) return nullptr;
    for (ClickableCharacterText* button : core->Buttons())
        if ((button->Text()->text() == core->Round().Answer()) == isRight) return button->GetNode();
    return nullptr;
}

// Here the position decides: the pick knows the index of the right word, and the first button at
// another index serves as the wrong one.
Platform::Node* Written(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponentInChildren<Kanji::KanjiCore::KanjiWordPickCoreController>() : nullptr;
    if (!core) return nullptr;
    const auto& buttons = core->Pick().Buttons();
    for (size_t i = 0; i < buttons.size(); ++i)
        if ((static_cast<int>(i) == core->Pick().CorrectIndex()) == isRight) return buttons[i]->GetNode();
    return nullptr;
}

// A picture is right when its word contains the kanji shown, so 火山 fits 山 as well as 山 itself
// does. The first fitting picture is taken.
Platform::Node* Picture(Platform::Node* task, bool isRight) {
    auto* core = task ? task->GetComponentInChildren<Kanji::KanjiCore::KanjiCore6::KanjiCore6Controller>() : nullptr;
    if (!core) return nullptr;
    const std::string kanji = core->m_kanjiButton->Text()->text();
    // Button i belongs to word i, so the loop ends with the shorter of the two lists.
    for (size_t i = 0; i < core->SpriteButtons().size() && i < core->KanjiWordMasters().size(); ++i)
        if ((core->KanjiWordMasters()[i]->KanjiWord().find(kanji) != std::string::npos) == isRight) return core->SpriteButtons()[i]->GetNode();
    return nullptr;
}

// Serves any core that offers Round().Remaining() and Buttons(). The result says whether the core
// was found, not whether there were taps: a finished round returns true with no right taps.
template <class Core>
bool FindTaps(Platform::Node* task, bool isRight, std::vector<Platform::Node*>& taps) {
    auto* core = task ? task->GetComponentInChildren<Core>() : nullptr;
    if (!core) return false;
    const std::vector<int>& remaining = core->Round().Remaining();
    for (size_t i = 0; i < core->Buttons().size(); ++i) {
        // With four buttons and 0 and 2 remaining, right taps 0 and 2, and wrong taps 1. Once 0
        // has been found it is no longer in the remaining list and would count as wrong here.
        if ((std::find(remaining.begin(), remaining.end(), static_cast<int>(i)) != remaining.end()) != isRight) continue;
        taps.push_back(core->Buttons()[i]->GetNode());
        if (!isRight) break;
    }
    return true;
}

// The lines on the connect core's screen that is switched on.
WorkPlayerSupport::Moves ConnectLines(Platform::Node* task, bool isRight) {
    // The panels themselves decide what fits, through CanConnect, so this needs no lookup and
    // covers readings and pictures alike.
    WorkPlayerSupport::Moves lines;
    auto* core = task ? task->GetComponentInChildren<Kanji::KanjiCore::KanjiConnectCoreController>() : nullptr;
    if (!core) return lines;
    for (Particle3::PanelBase* left : core->LeftPanels()) {
        for (const auto& right : core->m_rightPanels)
            if (left->CanConnect(right.Get()) == isRight) {
                lines.push_back({left->DragConnectDot()->GetNode(), right->DragConnectDot()->GetNode()});
                // One line for each left panel is enough, even if several rights would fit.
                break;
            }
        // A wrong answer tries the first left panel only; if that has no misfit, the list stays
        // empty.
        if (!isRight) break;
    }
    return lines;
}

}  // namespace

// LineFinder calls the helper with the task, so the lines follow the panels shown at that moment.
WorkPlayerSupport::AnswerFinder Connect() {
    return WorkPlayerSupport::LineFinder(&ConnectLines);
}

WorkPlayerSupport::AnswerFinder ReadReview() {
    WorkPlayerSupport::AnswerFinder finder;
    // Only the task's screen is switched on, so the finder of the core found on it answers.
    finder.answer = [connect = KanjiCoreFinders::ConnectReadings(), drag = KanjiCoreFinders::DragIntoWords()](
                        WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        // The choice is made anew on each answer, because one review can move from a connect
        // screen to a drag screen. Both finders are built once and kept inside the lambda.
        const bool connecting = task && task->GetComponentInChildren<Kanji::KanjiCore::KanjiCore28::KanjiCore28Controller>();
        return (connecting ? connect : drag).answer(player, task, isRight);
    };
    return finder;
}

WorkPlayerSupport::AnswerFinder CircleKanji() {
    // The right search comes first and the wrong one second; exchanging them would turn the
    // answers round.
    return {[](Platform::Node* task) { return Circle(task, true); }, [](Platform::Node* task) { return Circle(task, false); }};
}

WorkPlayerSupport::AnswerFinder WrittenWord() {
    return {[](Platform::Node* task) { return Written(task, true); }, [](Platform::Node* task) { return Written(task, false); }};
}

WorkPlayerSupport::AnswerFinder KanjiPicture() {
    return {[](Platform::Node* task) { return Picture(task, true); }, [](Platform::Node* task) { return Picture(task, false); }};
}

// The wrong tap is taken before any right one, while every right button is still to be found.
WorkPlayerSupport::AnswerFinder FindAll() {
    // Core 12 is tried only when core 11 is absent. An empty list from core 11 must not lead on to
    // core 12, which is why FindTaps returns a flag beside its taps.
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        if (!FindTaps<Kanji::KanjiCore::KanjiCore11::KanjiCore11Controller>(task, isRight, taps))
            FindTaps<Kanji::KanjiCore::KanjiCore12::KanjiCore12Controller>(task, isRight, taps);
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder RedKanjiReading() {
    return {[](Platform::Node* task) { return Reading(task, true); }, [](Platform::Node* task) { return Reading(task, false); }};
}

WorkPlayerSupport::AnswerFinder SwappedKanji() {
    return {[](Platform::Node* task) { return Swapped(task, true); }, [](Platform::Node* task) { return Swapped(task, false); }};
}

}  // namespace MyProject::KanjiThemeBFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// Several controllers share a finder because they run the same core: WrittenWord serves both the
// exchanged and the swap pick. KanjiThemeAFinders.cpp has an array of the same name, and the
// unnamed namespaces keep the two apart. A new theme work on one of these cores needs only another
// entry here.
const AnswerRegistration registrations[]{
    {"KanjiCore13Controller", {&KanjiThemeBFinders::RedKanjiReading}},
    {"KanjiCore26Controller", {&KanjiThemeBFinders::SwappedKanji}},
    {"KanjiReadReview1Controller", {&KanjiThemeBFinders::ReadReview}},
    {"KanjiThemeExchangedPickController", {&KanjiThemeBFinders::WrittenWord}},
    {"KanjiThemeGapChoiceController", {&KanjiThemeBFinders::CircleKanji}},
    {"KanjiThemeOddKanjiController", {&KanjiThemeBFinders::FindAll}},
    {"KanjiThemePictureController", {&KanjiThemeBFinders::KanjiPicture}},
    {"KanjiThemeSampleController", {&KanjiThemeBFinders::FindAll}},
    {"KanjiThemeSwapPickController", {&KanjiThemeBFinders::WrittenWord}},
    {"KanjiThemeTwoWordsController", {&KanjiThemeBFinders::SwappedKanji}},
    {"KanjiThemeWordsController", {&KanjiThemeBFinders::Connect}},
};
}  // namespace
}  // namespace MyProject
