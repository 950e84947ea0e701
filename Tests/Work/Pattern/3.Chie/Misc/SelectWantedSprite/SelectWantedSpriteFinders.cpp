// How the work player answers the wanted-picture works from the screen: the sentence screen by the
// picture whose row the shown sentence describes, the works on the odd-one, same-pair and spot boards
// by the pictures their buttons show (the pattern boards' finders stand with those works).
#include <map>
#include <string>
#include <vector>
#include "Base/Master/ThinkingPictureMaster/Master/Generated/Scripts/Runtime/ThinkingCatalogueMasters.h"
#include "Platform/Core/Node.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/ShownPicture.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Work/AnswerRegistration.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectDifferent/SelectDifferentFinder.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SelectWantedSprite/SelectWantedSpriteFinders.h"
#include "Tests/Work/Pattern/3.Chie/Misc/SpotTheDifferenceSprite/SpotTheDifferenceFinders.h"

namespace MyProject::SelectWantedSpriteFinders {

// A null parent gives an empty list. The path may be empty for a button that shows no picture yet,
// so callers have to allow for that.
std::vector<std::pair<Platform::Node*, std::string>> ShownChoices(Platform::Node* parent) {
    std::vector<std::pair<Platform::Node*, std::string>> out;
    for (int i = 0; parent && i < parent->ChildCount(); ++i)
        if (Platform::Node* child = parent->GetChild(i); child->ActiveSelf())
            out.emplace_back(child, WorkPlayerSupport::ShownPicturePath(child->Find("ScaleBase/Picture")));
    return out;
}

// A dot counts as the start of an ending only after the last slash: "p/cat.png" is cut to "p/cat",
// while "p.q/cat" stays whole.
bool ShowsPicture(const std::string& shown, const WantedSpriteMaster& picture) {
    // The bundle may keep the path with or without its ending.
    const std::string stem = shown.substr(0, shown.rfind('.') == std::string::npos || shown.rfind('.') < shown.rfind('/') ? shown.size() : shown.rfind('.'));
    // The slash in front makes the id match a whole file name: the id "cat" fits "p/cat" but not
    // "p/bobcat".
    return !shown.empty() && stem.ends_with("/" + picture.WantedSpriteId());
}

Platform::Node* SentenceChoice(Platform::Node* task, bool isRight) {
    Platform::Node* sentence = task ? task->Find("Sentence/Text") : nullptr;
    const auto* text = sentence ? sentence->GetComponent<Platform::TextMesh>() : nullptr;
    if (!text) return nullptr;
    const std::string said = WorkPlayerSupport::ShownText(text->text());
    for (auto [button, shown] : ShownChoices(task->Find("Choices"))) {
        // The result is gathered over the whole table before the button is judged, as several rows
        // may carry the same sentence. The button counts as described if one of them fits both the
        // sentence and its picture.
        bool described = false;
        for (const WantedSpriteMaster& picture : WantedSpriteMasterTable::All())
            described = described || (picture.Description() == said && ShowsPicture(shown, picture));
        // The first button on the wanted side is given. With a sentence that no row has, the right
        // side finds nothing and the wrong side gives the first button.
        if (described == isRight) return button;
    }
    return nullptr;
}

namespace {

WorkPlayerSupport::AnswerFinder Sentence() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return SentenceChoice(task, true); };
    finder.wrong = [](Platform::Node* task) { return SentenceChoice(task, false); };
    return finder;
}

WorkPlayerSupport::AnswerFinder Odd() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return SelectDifferentFinder::OddButton(task ? task->Find("Core") : nullptr); };
    finder.wrong = [](Platform::Node* task) -> Platform::Node* {
        Platform::Node* core = task ? task->Find("Core") : nullptr;
        // The odd button has to be known before another can be called wrong. When none is found,
        // the loop returns nothing, so the right button is not handed out as a miss.
        Platform::Node* odd = SelectDifferentFinder::OddButton(core);
        for (Platform::Node* button : SelectDifferentFinder::Buttons(core))
            if (odd && button != odd) return button;
        return nullptr;
    };
    return finder;
}

// Both buttons of the picture shown twice (right), or one shown once (wrong).
WorkPlayerSupport::AnswerFinder Pair() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool isRight) {
        std::map<std::string, std::vector<Platform::Node*>> byPicture;
        for (auto [button, shown] : ShownChoices(task ? task->Find("Core/Choices") : nullptr)) byPicture[shown].push_back(button);
        // For buttons showing A, C, A, B the map holds A twice and B and C once: right gives both
        // A buttons, wrong gives B, since the map goes by path and not by layout. Buttons with an
        // empty path gather under one key, which is skipped because two of them would look like a
        // pair.
        for (const auto& [shown, buttons] : byPicture)
            if (!shown.empty() && (buttons.size() == 2) == isRight) return isRight ? buttons : std::vector<Platform::Node*>{buttons.front()};
        return std::vector<Platform::Node*>{};
    });
}

WorkPlayerSupport::AnswerFinder Spot() {
    WorkPlayerSupport::AnswerFinder finder;
    // Both sides ask the same function and differ only in the flag. A task that is not there yet
    // is passed on as a null board.
    finder.right = [](Platform::Node* task) { return SpotTheDifferenceFinders::Difference(task ? task->Find("Core") : nullptr, true); };
    finder.wrong = [](Platform::Node* task) { return SpotTheDifferenceFinders::Difference(task ? task->Find("Core") : nullptr, false); };
    return finder;
}

// Each controller name is paired with the function that builds its finder, not with a finished
// finder.
const AnswerRegistration registrations[]{
    {"SelectWantedSprite1Controller", {&Sentence}},
    {"SelectWantedSprite4Controller", {&Odd}},
    {"SelectWantedSprite5Controller", {&Pair}},
    {"SelectWantedSprite6Controller", {&Spot}},
};

}  // namespace
}  // namespace MyProject::SelectWantedSpriteFinders
