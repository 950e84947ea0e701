/*
 * Gives the work player a right and a wrong node for the spot-the-change work. The right one is
 * the touch area of the change; the wrong one is the hint shade farthest from it, so that a miss
 * stays clear of the change wherever it lies.
 */
#include "Tests/Work/Pattern/3.Chie/Misc/Aha/AhaWorkFinder.h"

#include <glm/geometric.hpp>
#include "Platform/Core/Node.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::AhaWorkFinder {

WorkPlayerSupport::AnswerFinder Finder() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.right = [](Platform::Node* task) { return task->Find("Board/SpriteParent/Correct"); };
    finder.wrong = [](Platform::Node* task) -> Platform::Node* {
        Platform::Node* correct = task->Find("Board/SpriteParent/Correct");
        if (!correct) return nullptr;
        Platform::Node* farthest = nullptr;
        // Below any real distance, so the first shade found is taken even at distance 0.
        float distance = -1.0f;
        for (const char* part : {"Hint/Sprites/UP/Shade", "Hint/Sprites/DOWN/Shade", "Hint/Sprites/LEFT/Shade", "Hint/Sprites/RIGHT/Shade"}) {
            Platform::Node* shade = task->Find(part);
            if (!shade) continue;
            const float d = glm::distance(shade->Position(), correct->Position());
            // A tie keeps the earlier shade: distances 3, 5, 5, 2 choose DOWN. With no shade found
            // the result stays null.
            if (d > distance) farthest = shade, distance = d;
        }
        return farthest;
    };
    return finder;
}

}  // namespace MyProject::AhaWorkFinder

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"Aha1Controller", {&AhaWorkFinder::Finder}},
};
}  // namespace
}  // namespace MyProject
