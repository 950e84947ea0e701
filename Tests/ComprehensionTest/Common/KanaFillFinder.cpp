// Answers every level on KanaFillController with its family's finder, the family told by the drawer the
// template pairs with the core.
#include <array>
#include <memory>
#include "ComprehensionTest/Common/Controller/CharacterFillControllerCores.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterFill/Scripts/SetupDataCreator/CharacterFillSetupDataCreators.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterIncorrect/CharacterIncorrectSetupData.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterLongVowel/Scripts/SetupDataCreator/CharacterLongVowelSetupDataCreators.h"
#include "ComprehensionTest/Pattern/1.Moji/CharacterSmall/Scripts/SetupDataCreator/CharacterSmallSetupDataCreators.h"
#include "Platform/Core/Node.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/ComprehensionTest/CharacterIncorrect/CharacterIncorrectFinder.h"
#include "Tests/ComprehensionTest/Common/KanaFillFinders.h"
#include "Tests/Work/PlayableLevels.h"

namespace MyProject {
namespace {

using Finders = std::array<WorkPlayerSupport::AnswerFinder, 4>;

// The task's family's finder; nullptr for a task without the controller or with another drawer.
const WorkPlayerSupport::AnswerFinder* FinderOf(const Finders& finders, Platform::Node* task) {
    // A null task gives a null controller, so callers may pass the task on without testing it.
    const auto* controller = task ? task->GetComponentInChildren<KanaFillController>(true) : nullptr;
    if (!controller) return nullptr;
    // The indexes follow the order in which AnswerKanaFill fills the array: fill, small, long
    // vowel, incorrect. A new family needs its entry there, its test here and a larger array size,
    // all together.
    if (controller->DrawerAs<CharacterFill::SetupDataCreatorBase>()) return &finders[0];
    if (controller->DrawerAs<CharacterSmall::SetupDataCreatorBase>()) return &finders[1];
    if (controller->DrawerAs<CharacterLongVowel::SetupDataCreatorBase>()) return &finders[2];
    if (controller->DrawerAs<CharacterIncorrect::SetupDataCreator1>()) return &finders[3];
    return nullptr;
}

WorkPlayerSupport::AnswerFinder AnswerKanaFill() {
    // The three functions below outlive this call, so they share ownership of one table that is
    // built once and not changed afterwards.
    auto finders = std::make_shared<const Finders>(Finders{KanaFillFinders::CharacterFill(), KanaFillFinders::CharacterSmall(), KanaFillFinders::CharacterLongVowel(),
                                                                     CharacterIncorrectFinders::TapMirrored()});
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [finders](Platform::Node* task) -> Platform::Node* {
        const auto* family = FinderOf(*finders, task);
        // A family may leave right or wrong unset, for instance when it brings its own answer;
        // that gives nullptr here, the same as an unknown family.
        return family && family->right ? family->right(task) : nullptr;
    };
    finder.wrong = [finders](Platform::Node* task) -> Platform::Node* {
        const auto* family = FinderOf(*finders, task);
        return family && family->wrong ? family->wrong(task) : nullptr;
    };
    finder.answer = [finders](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const auto* family = FinderOf(*finders, task);
        if (!family) return false;
        // A family's own way of answering goes first, as one tap may not be enough for it. Without
        // it, the family must have both right and wrong set, since they are called below without a
        // test.
        if (family->answer) return family->answer(player, task, isRight);
        Platform::Node* target = isRight ? family->right(task) : family->wrong(task);
        if (target) Platform::UITestInput::Tap(target);
        // False tells the player that there was nothing to tap.
        return target != nullptr;
    };
    return finder;
}

// The function's address is handed over, not its result, so the finders are not built at
// registration. The key is the controller's type name, which all four families share.
const LevelAnswerRegistration registrations[]{{"KanaFillController", &AnswerKanaFill}};

}  // namespace
}  // namespace MyProject
