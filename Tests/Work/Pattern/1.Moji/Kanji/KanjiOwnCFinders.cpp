/*
 * Gives the work player its answers for the kanji theme works that have their own screens: taps,
 * drags, lines and handwriting. Most finders ask the task's controller for the word, but the
 * reading choice goes by named nodes and their texts, so it fits more than one controller. For the
 * word fill, two host controllers lead to the same core, and a card is matched to a gap through
 * the gap's place in the core's list. Each finder takes isRight and uses the same search for both
 * outcomes, and the table at the end links controller names to finders.
 */
#include "Tests/Work/Pattern/1.Moji/Kanji/KanjiOwnCFinders.h"
#include <algorithm>
#include <vector>
#include "Base/Master/KanjiMaster/Master/Generated/Scripts/Runtime/KanjiWordMaster.h"
#include "Platform/Core/Node.h"
#include "Base/Scripts/System/Kana/KatakanaUtils.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/HoleFinder.h"
#include "Tests/Work/Pattern/1.Moji/DrawCharacter/DrawCharacterWorkFinder.h"
#include "Platform/Text/TextMesh.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAny/KanjiAny1/KanjiAny1Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAny/KanjiAny11/KanjiAny11Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiAny/KanjiAny2/KanjiAny2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiColor/KanjiColor2/KanjiColor2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiHuman/KanjiHuman2/KanjiHuman2Controller.h"
#include "Work/Scripts/Pattern/1.Moji/Kanji/Scripts/KanjiSchool/KanjiSchool2/KanjiSchool2Controller.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::KanjiOwnCFinders {

namespace {

// The shown buttons under the task's "Choices" (the clones, not their hidden source).
std::vector<ClickableCharacterText*> ChoiceButtons(Platform::Node* task) {
    // Child order is kept, so the first differing button in ReadingButton is the first one on
    // screen order of the node tree. A missing task or "Choices" node gives an empty list.
    std::vector<ClickableCharacterText*> buttons;
    Platform::Node* choices = task ? task->Find("Choices") : nullptr;
    for (int i = 0; choices && i < choices->ChildCount(); ++i)
        if (Platform::Node* child = choices->GetChild(i); child->ActiveSelf())
            if (auto* button = child->GetComponent<ClickableCharacterText>()) buttons.push_back(button);
    return buttons;
}

// Takes the answer from the text of the "Ruby" node, then looks for the button with exactly that
// text. For wrong it returns the first button whose text differs.
Platform::Node* ReadingButton(Platform::Node* task, bool isRight) {
    Platform::Node* ruby = task ? task->Find("Ruby") : nullptr;
    const auto* reading = ruby ? ruby->GetComponent<Platform::TextMesh>() : nullptr;
    if (!reading) return nullptr;
    for (ClickableCharacterText* button : ChoiceButtons(task))
        if ((button->Text()->text() == reading->text()) == isRight) return button->GetNode();
    return nullptr;
}

// Both word-fill controllers keep their own reference to the core, so this is the one place that
// knows where to get it. The nullptr for other nodes is what TaskOf uses to keep climbing.
Kanji::KanjiCore::KanjiCore8::KanjiCore8Controller* FillCore(Platform::Node* task) {
    if (!task) return nullptr;
    if (auto* school = task->GetComponent<Kanji::KanjiSchool::KanjiSchool2::KanjiSchool2Controller>()) return school->m_coreController.Get();
    if (auto* color = task->GetComponent<Kanji::KanjiColor::KanjiColor2::KanjiColor2Controller>()) return color->m_coreController.Get();
    return nullptr;
}

// The fit check receives a card and a gap but no task, so the task is found by walking up from the
// gap. The result is nullptr when no ancestor has a fill core.
Platform::Node* TaskOf(Platform::Node* node) {
    while (node && !FillCore(node)) node = node->Parent();
    return node;
}

WorkPlayerSupport::Holes GapHoles() {
    WorkPlayerSupport::Holes holes;
    holes.pieces = [](Platform::Node* task) {
        std::vector<Platform::Node*> cards;
        if (auto* core = FillCore(task))
            for (auto* card : core->Cards()) cards.push_back(card->GetNode());
        return cards;
    };
    // Hidden drops belong to pieces that are not asked, so they are left out here. They still
    // count in Drops(), where a gap's index names its piece.
    holes.holes = [](Platform::Node* task) {
        std::vector<Platform::Node*> gaps;
        if (auto* core = FillCore(task))
            for (auto* drop : core->Drops())
                if (drop->GetNode()->ActiveSelf()) gaps.push_back(drop->GetNode());
        return gaps;
    };
    holes.fits = [](Platform::Node* card, Platform::Node* gap) {
        Platform::Node* task = TaskOf(gap);
        // This check also covers a gap with no task above it, because FillWord(nullptr) is
        // nullptr. It has to stay ahead of the FillCore(task) dereference below.
        const KanjiWordMaster* word = FillWord(task);
        if (!word) return false;
        const auto& drops = FillCore(task)->Drops();
        const auto at = std::find_if(drops.begin(), drops.end(), [gap](const auto* drop) { return drop->GetNode() == gap; });
        const std::vector<Platform::TextMesh*> texts = card->GetComponentsInChildren<Platform::TextMesh>();
        // The search result is tested before it becomes an index. A gap found at drops[1] is
        // compared with piece 1 of the word. A card with no text, or with several, fits nothing.
        return at != drops.end() && texts.size() == 1 &&
               CarriesPiece(*texts[0], word->KanjiRubyDatas().at(static_cast<size_t>(at - drops.begin())));
    };
    return holes;
}

}  // namespace

// Searches inside the shown text, so extra text around the kanji and reading does no harm. For 山
// read やま both strings must occur; with no reading, 山 alone is enough. A piece without a kanji
// matches only a text that contains "?".
bool CarriesPiece(const Platform::TextMesh& text, const KanjiRubyData& piece) {
    const std::string& shown = text.text();
    const std::string reading = piece.Ruby().value_or("");
    return shown.find(piece.Kanji().value_or("?")) != std::string::npos && (reading.empty() || shown.find(reading) != std::string::npos);
}

const KanjiWordMaster* FillWord(Platform::Node* task) {
    if (!task) return nullptr;
    if (auto* school = task->GetComponent<Kanji::KanjiSchool::KanjiSchool2::KanjiSchool2Controller>()) return school->Word();
    if (auto* color = task->GetComponent<Kanji::KanjiColor::KanjiColor2::KanjiColor2Controller>()) return color->Word();
    return nullptr;
}

WorkPlayerSupport::AnswerFinder FillGaps() { return WorkPlayerSupport::HoleFinder(GapHoles()); }

WorkPlayerSupport::AnswerFinder EveryKanji() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::vector<Platform::Node*> taps;
        auto* work = task ? task->GetComponent<Kanji::KanjiAny::KanjiAny2::KanjiAny2Controller>() : nullptr;
        if (!work) return taps;
        for (const auto& row : work->Buttons())
            for (ClickableCharacterText* button : row) {
                // For the buttons 山 and の, right keeps 山 and skips の, while wrong skips 山 and
                // takes の.
                if (KatakanaUtils::IsNotHiraganaOrKatakana(button->Text()->text()) != isRight) continue;
                taps.push_back(button->GetNode());
                // A single kana makes the answer wrong, so the search ends at the first one. If
                // there is no kana, the list comes back empty.
                if (!isRight) return taps;
            }
        return taps;
    });
}

WorkPlayerSupport::AnswerFinder WrittenWithKanji() {
    // The return type is spelled out because the lambda returns both nullptr and a node pointer.
    // The two finder callbacks hold copies of it, since they outlive this function's locals.
    const auto pick = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        auto* work = task ? task->GetComponent<Kanji::KanjiAny::KanjiAny1::KanjiAny1Controller>() : nullptr;
        if (!work || !work->Word()) return nullptr;
        for (ClickableCharacterText* button : work->Buttons())
            if ((button->Text()->text() == work->Word()->KanjiWord()) == isRight) return button->GetNode();
        return nullptr;
    };
    return {[pick](Platform::Node* task) { return pick(task, true); }, [pick](Platform::Node* task) { return pick(task, false); }};
}

// The right character comes from the drawing canvas, because a word may have several kanji and
// only one is being asked. The wrong one is the first kana of the word, ど for 子ども. A word without
// kana gives false and nothing is written.
WorkPlayerSupport::AnswerFinder WriteWordKanji() {
    WorkPlayerSupport::AnswerFinder finder = DrawCharacterWorks::Finder();
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        auto* work = task ? task->GetComponent<Kanji::KanjiAny::KanjiAny11::KanjiAny11Controller>() : nullptr;
        if (!work || !work->Word()) return false;
        const std::string asked = DrawCharacterWorks::AskedCharacter(task);
        if (isRight) return DrawCharacterWorks::Write(player, task, asked);
        for (const std::string& character : Sorvel::StringExtensionMethods::SplitByOneCharacter(work->Word()->KanjiWord()))
            if (!KatakanaUtils::IsNotHiraganaOrKatakana(character)) return DrawCharacterWorks::Write(player, task, character);
        return false;
    };
    return finder;
}

// Right joins pictures and words with equal text, by their "Dot" nodes. Wrong joins the first
// picture to each word with another text, which is one line when there are two words.
WorkPlayerSupport::AnswerFinder PictureToWord() {
    return WorkPlayerSupport::LineFinder([](Platform::Node* task, bool isRight) {
        WorkPlayerSupport::Moves lines;
        auto* work = task ? task->GetComponent<Kanji::KanjiHuman::KanjiHuman2::KanjiHuman2Controller>() : nullptr;
        if (!work) return lines;
        for (const auto& picture : work->m_leftPanels) {
            for (const auto& word : work->m_rightPanels)
                if ((picture->Text() == word->Text()) == isRight) lines.emplace_back(picture->GetNode()->Find("Dot"), word->GetNode()->Find("Dot"));
            if (!isRight) break;
        }
        return lines;
    });
}

WorkPlayerSupport::AnswerFinder ReadingChoice() {
    return {[](Platform::Node* task) { return ReadingButton(task, true); }, [](Platform::Node* task) { return ReadingButton(task, false); }};
}

}  // namespace MyProject::KanjiOwnCFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// KanjiAny11Controller is the handwritten work, where a wrong character is only a retry, hence its
// AllCorrect result.
const AnswerRegistration registrations[]{
    {"KanjiAny11Controller", {&KanjiOwnCFinders::WriteWordKanji, WorkResult::AllCorrect}},
    {"KanjiAny1Controller", {&KanjiOwnCFinders::WrittenWithKanji}},
    {"KanjiAny2Controller", {&KanjiOwnCFinders::EveryKanji}},
    {"KanjiBody4Controller", {&KanjiOwnCFinders::ReadingChoice}},
    {"KanjiColor2Controller", {&KanjiOwnCFinders::FillGaps}},
    {"KanjiHuman2Controller", {&KanjiOwnCFinders::PictureToWord}},
    {"KanjiSchool2Controller", {&KanjiOwnCFinders::FillGaps}},
};
}  // namespace
}  // namespace MyProject
