/*
 * Picks, from the choices a word choice screen shows, the first one that is right or wrong, as the
 * caller asks.
 */
#include "Tests/ComprehensionTest/WordVerb/WordVerbFinder.h"
#include "ComprehensionTest/Common/WordChoice/WordChoiceControllers.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/ChoiceControllerFinder.h"

namespace MyProject::WordVerbFinders {

Platform::Node* Choice(Platform::Node* task, bool isRight) {
    const ChoiceControllerFinder::Shown shown = ChoiceControllerFinder::ShownOf<PictureForWordController, WordForPictureController, CaptionedPictureController>(task);
    // With correctIndex 0, asking for a wrong one passes over 0 and returns choice 1.
    for (size_t i = 0; i < shown.choices.size(); ++i)
        if ((static_cast<int>(i) == shown.correctIndex) == isRight) return shown.choices[i];
    return nullptr;
}

}  // namespace MyProject::WordVerbFinders
