/*
 * Works out from a screen's node tree which choice button to tap, and hands the answer to the work
 * player through the registrations at the end. For odd-one-out screens a button is compared with
 * its siblings, first by shown name and then by shown sprite. For the what-differs screen the two
 * displayed pictures are matched against the shipped pair table, and the kind found there is
 * matched against the button names. Nothing is kept between calls, so an answer reflects the tree
 * as it stands when the finder runs.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/SelectDifferent/SelectDifferentFinder.h"

#include <algorithm>
#include <functional>
#include <optional>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingPatternMasters.h"
#include "Base/Scripts/Master/ChieMaster/ChieTypes.h"
#include "Base/Scripts/Master/Framework/MasterTableObject.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectDifferentFinder {

// A missing button, picture node, renderer or sprite gives nullptr. The result serves as an
// identity to compare, so two buttons count as alike only when they show the same sprite object.
const Platform::Sprite* ShownSprite(Platform::Node* button) {
    Platform::Node* picture = button ? button->Find("ScaleBase/Picture") : nullptr;
    const auto* renderer = picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}

namespace {
// Counts, for each button, how many buttons share its key, itself included; a count of 1 marks it
// as unique. Keys A, A, B, A give the third button, while A, A, B, B give nullptr because nothing
// is unique. An empty list also gives nullptr.
template <class Key>
Platform::Node* Lone(const std::vector<Platform::Node*>& buttons, std::function<Key(Platform::Node*)> key) {
    Platform::Node* lone = nullptr;
    for (Platform::Node* button : buttons) {
        const Key mine = key(button);
        if (std::count_if(buttons.begin(), buttons.end(), [&](Platform::Node* other) { return key(other) == mine; }) != 1) continue;
        // A second unique key means that no single button stands out: A, B, C stops here at B.
        if (lone) return nullptr;
        lone = button;
    }
    return lone;
}
}  // namespace

Platform::Node* OddButton(Platform::Node* task) {
    const std::vector<Platform::Node*> buttons = Buttons(task);
    if (buttons.size() == 1) return buttons.front();
    // Names come first and sprites decide only when they fail: three buttons all named alike have
    // no lone name, so the one with a different sprite is returned.
    if (Platform::Node* byName = Lone<std::string>(buttons, &ShownName)) return byName;
    return Lone<const Platform::Sprite*>(buttons, &ShownSprite);
}

namespace {

WorkPlayerSupport::AnswerFinder OddFinder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return OddButton(task); };
    // The wrong answer is the first button that is not the odd one. It is nullptr when no odd one
    // can be told, since any button might then be the right one, and when the odd one is the only
    // button.
    finder.wrong = [](Platform::Node* task) -> Platform::Node* {
        Platform::Node* odd = OddButton(task);
        for (Platform::Node* button : Buttons(task))
            if (odd && button != odd) return button;
        return nullptr;
    };
    return finder;
}

// A picture path a pair's row names, as a loaded bundle holds it: under a folder of its own, with or
// without the ending.
bool Shows(const std::string& shown, const std::string& path) {
    // Cuts from the last dot, or keeps the whole text when there is none. Shown
    // "pack/animals/12.png" thus matches path "animals/12", and the added slash keeps "12" from
    // matching a picture called "112".
    auto stem = [](const std::string& p) { return p.substr(0, p.rfind('.')); };
    return !shown.empty() && stem(shown).ends_with("/" + stem(path));
}

}  // namespace

std::optional<DifferentType> ShownDifference(Platform::Node* task) {
    Platform::Node* pictures = task ? task->Find("Pictures") : nullptr;
    std::vector<std::string> shown;
    for (int i = 0; pictures && i < pictures->ChildCount(); ++i) {
        Platform::Node* picture = pictures->GetChild(i);
        // Inactive children and those with other names are skipped, so only the pictures on
        // display count towards the two needed below.
        if (picture->ActiveSelf() && picture->Name().starts_with("Picture")) shown.push_back(WorkPlayerSupport::ShownPicturePath(picture));
    }
    if (shown.size() != 2) return std::nullopt;
    const WorkRow* row = WorkRows::FindShipped("select_different_type_1");
    if (!row) return std::nullopt;
    const auto pairs = WorkSamplePictureMaze1PatternMaster::LoadTableObject(row->TablePath("patterns"));
    for (const WorkSamplePictureMaze1PatternMaster& pair : *pairs) {
        const std::vector<std::string>& paths = pair.SpritePaths();
        // The screen may show the pair either way round, so both orders are tried. The first
        // matching row decides the kind, and a row must name at least two paths.
        if ((Shows(shown[0], paths[0]) && Shows(shown[1], paths[1])) || (Shows(shown[0], paths[1]) && Shows(shown[1], paths[0])))
            return pair.GetDifferentType();
    }
    return std::nullopt;
}

namespace {

// The kind button that names the difference of the two pictures shown, or the other one.
WorkPlayerSupport::AnswerFinder KindFinder() {
    // One search serves both answers: with isRight true it returns the first button whose name
    // equals the kind's name, with false the first whose name does not. Without a known kind both
    // give nullptr.
    auto button = [](Platform::Node* task, bool isRight) -> Platform::Node* {
        const std::optional<DifferentType> kind = ShownDifference(task);
        if (!kind) return nullptr;
        for (Platform::Node* b : Buttons(task))
            if ((ShownName(b) == DifferentTypeExtensionMethods::GetName(*kind)) == isRight) return b;
        return nullptr;
    };
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [button](Platform::Node* task) { return button(task, true); };
    finder.wrong = [button](Platform::Node* task) { return button(task, false); };
    return finder;
}

// The outline and shadow screens set their pictures too, hidden or black until the answer; the window
// screen names none, so its odd button is the one picture no other shows.
const AnswerRegistration registrations[]{{"SelectDifferentController", {&OddFinder}},
                                         {"SelectDifferentOutlineController", {&OddFinder}},
                                         {"SelectDifferentPicture1Controller", {&OddFinder}},
                                         {"SelectDifferentType1Controller", {&KindFinder}}};

}  // namespace

}  // namespace MyProject::SelectDifferentFinder
