/*
 * Works out from the screen itself which pictures answer a name-comparison task, so that a work
 * player can tap or join them. The header title gives the asked kana and place, and the labels
 * give the names. Comparing the character at that place then sorts pictures into right and wrong.
 * The pick screen gets a single button from this and the join screen gets pairs of dots. Both
 * finders are registered under their controller's name, and the title is read afresh for each
 * answer.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/WisdomCompareName/WisdomCompareNameFinder.h"

#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/StringExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::WisdomCompareNameFinder {

// For a title holding 「ん」 the character is ん. The sizes are in bytes, so the opening bracket's
// whole length is skipped, not one char. Without a closed pair of brackets the character stays
// empty, while the place is still read.
Asked AskedOf(const std::string& title) {
    const std::string open = "「", close = "」";
    const size_t from = title.find(open);
    const size_t to = from == std::string::npos ? std::string::npos : title.find(close, from);
    Asked asked;
    if (to != std::string::npos) asked.character = title.substr(from + open.size(), to - from - open.size());
    asked.place = WorkPlayerSupport::EmphasisedText(title);
    return asked;
}

std::string CharacterAt(const std::string& shownName, const std::string& place) {
    const std::vector<std::string> characters = Sorvel::StringExtensionMethods::SplitByOneCharacter(shownName);
    if (characters.empty()) return {};
    if (place == "さいしょ") return characters.front();
    // Five characters give index 2, the true centre. An even name has none, and four characters
    // also give index 2, just right of the middle.
    if (place == "まんなか") return characters[characters.size() / 2];
    if (place == "さいご") return characters.back();
    return {};
}

std::vector<Platform::Node*> Buttons(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    Platform::Node* row = task ? task->Find("Choices") : nullptr;
    for (int i = 0; row && i < row->ChildCount(); ++i)
        if (row->GetChild(i)->ActiveSelf() && row->GetChild(i)->Find("Label")) out.push_back(row->GetChild(i));
    return out;
}

std::string ShownName(Platform::Node* button) {
    Platform::Node* label = button ? button->Find("Label") : nullptr;
    const auto* text = label ? label->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? WorkPlayerSupport::ShownText(text->text()) : std::string();
}

// Looks up the row's name with 1 and then 2 added, such as Top1 and Top2. Missing or inactive
// panels are left out, so the result holds zero to two entries.
std::vector<std::pair<Platform::Node*, std::string>> ShownRow(Platform::Node* task, const std::string& row, const std::string& place) {
    std::vector<std::pair<Platform::Node*, std::string>> out;
    for (const char* n : {"1", "2"})
        if (Platform::Node* panel = task ? task->Find(row + n) : nullptr; panel && panel->ActiveSelf())
            out.emplace_back(panel, CharacterAt(ShownName(panel), place));
    return out;
}

// A top picture takes the first bottom one that fits and adds no line if none does, so a short
// result means that a partner was not found.
WorkPlayerSupport::Moves JoinMoves(Platform::Node* task, bool isRight) {
    const std::string place = AskedOf(WorkPlayerSupport::HeaderTitleText()).place;
    WorkPlayerSupport::Moves moves;
    for (const auto& [top, character] : ShownRow(task, "Top", place)) {
        for (const auto& [bottom, other] : ShownRow(task, "Bottom", place))
            if ((other == character) == isRight) {
                moves.emplace_back(top->Find("Dot"), bottom->Find("Dot"));
                break;
            }
        // One wrong line is enough for a miss, so only the first top picture is tried.
        if (!isRight) break;
    }
    return moves;
}

namespace {

Platform::Node* PickButton(Platform::Node* task, bool isRight) {
    const Asked asked = AskedOf(WorkPlayerSupport::HeaderTitleText());
    // Without this stop, an empty character would equal the empty result of an unreadable name or
    // unknown place, and such a button would pass as right.
    if (asked.character.empty()) return nullptr;
    for (Platform::Node* button : Buttons(task))
        if ((CharacterAt(ShownName(button), asked.place) == asked.character) == isRight) return button;
    return nullptr;
}

WorkPlayerSupport::AnswerFinder PickFinder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return PickButton(task, true); };
    finder.wrong = [](Platform::Node* task) { return PickButton(task, false); };
    return finder;
}

WorkPlayerSupport::AnswerFinder JoinFinder() { return WorkPlayerSupport::LineFinder(&JoinMoves); }

// Built during static initialisation, before any test runs. The strings must match the
// controllers' names exactly.
const AnswerRegistration registrations[]{{"WisdomCompareName1Controller", {&PickFinder}}, {"WisdomCompareName2Controller", {&JoinFinder}}};

}  // namespace

}  // namespace MyProject::WisdomCompareNameFinder
