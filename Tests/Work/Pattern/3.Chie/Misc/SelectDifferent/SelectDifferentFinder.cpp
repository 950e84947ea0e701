#include "Tests/Work/Pattern/3.Chie/Misc/SelectDifferent/SelectDifferentFinder.h"

#include <algorithm>
#include <functional>
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::SelectDifferentFinder {

const Platform::Sprite* ShownSprite(Platform::Node* button) {
    Platform::Node* picture = button ? button->Find("ScaleBase/Picture") : nullptr;
    const auto* renderer = picture ? picture->GetComponent<Platform::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite().get() : nullptr;
}

namespace {
template <class Key>
Platform::Node* Lone(const std::vector<Platform::Node*>& buttons, std::function<Key(Platform::Node*)> key) {
    Platform::Node* lone = nullptr;
    for (Platform::Node* button : buttons) {
        const Key mine = key(button);
        if (std::count_if(buttons.begin(), buttons.end(), [&](Platform::Node* other) { return key(other) == mine; }) != 1) continue;
        if (lone) return nullptr;
        lone = button;
    }
    return lone;
}
}  // namespace

Platform::Node* OddButton(Platform::Node* task) {
    const std::vector<Platform::Node*> buttons = Buttons(task);
    if (buttons.size() == 1) return buttons.front();
    if (Platform::Node* byName = Lone<std::string>(buttons, &ShownName)) return byName;
    return Lone<const Platform::Sprite*>(buttons, &ShownSprite);
}

namespace {

WorkPlayerSupport::AnswerFinder OddFinder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return OddButton(task); };
    finder.wrong = [](Platform::Node* task) -> Platform::Node* {
        Platform::Node* odd = OddButton(task);
        for (Platform::Node* button : Buttons(task))
            if (odd && button != odd) return button;
        return nullptr;
    };
    return finder;
}

// The outline and shadow screens set their pictures too, hidden or black until the answer.
const AnswerRegistration registrations[]{{"SelectDifferentController", {&OddFinder}}, {"SelectDifferentOutlineController", {&OddFinder}}};

}  // namespace

}  // namespace MyProject::SelectDifferentFinder
