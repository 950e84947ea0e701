/*
 * Plays the right and wrong answers of three number screens by reading the task's nodes and then
 * tapping or dragging as a player would. The two tapping finders only return the nodes to tap, in
 * order, and leave the taps to TapsFinder; an empty list means there is nothing to play. The
 * ribbon finder drives the player itself and returns false when the screen cannot be read. The
 * wrong answers stop short of the goal or move away from it, and wrongTaken accepts them without
 * looking at the task. The table at the end links the finders to their controllers.
 */
#include "Tests/Work/Pattern/2.Kazu/Number/BasicNumber/BasicNumberFinders.h"

#include <cstdlib>
#include <string>
#include <vector>
#include <glm/vec3.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Render/Camera.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Slider.h"
#include "Platform/Text/TextBase.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::BasicNumberFinders {

namespace {
std::vector<Platform::Node*> ShownPictures(Platform::Node* task) {
    std::vector<Platform::Node*> out;
    for (auto* button : task->GetComponentsInChildren<SpriteButtonWithNumberSimple>(false))
        if (button->GetNode()->ActiveInHierarchy()) out.push_back(button->GetNode());
    return out;
}

// Gives -1 when the node, its text component or the text itself is missing, which no count can be,
// so callers test for a negative value. Other text has to start with a number, or std::stoi
// throws.
int Shown(Platform::Node* task, const char* path) {
    Platform::Node* node = task->Find(path);
    auto* text = node ? node->GetComponent<Platform::TextBase>() : nullptr;
    return text && !text->text().empty() ? std::stoi(text->text()) : -1;
}

// Looks only at the direct children of the area's Ribbons node and skips hidden ones and those
// without a slider. A missing area gives an empty list, which the caller refuses.
std::vector<Platform::Slider*> Ribbons(Platform::Node* task, const char* area) {
    std::vector<Platform::Slider*> out;
    Platform::Node* ribbons = task->Find(std::string("Canvas/") + area + "/Ribbons");
    if (!ribbons) return out;
    for (int k = 0; k < ribbons->ChildCount(); ++k)
        if (Platform::Node* child = ribbons->GetChild(k); child->ActiveInHierarchy())
            if (auto* slider = child->GetComponent<Platform::Slider>()) out.push_back(slider);
    return out;
}

// The colour is what pairs a ribbon with its sample. The FillArea/Fill child with its Image has to
// exist, since it is not checked.
Platform::Color FillColor(Platform::Slider* ribbon) { return ribbon->GetNode()->Find("FillArea/Fill")->GetComponent<Platform::UI::Image>()->color(); }

}  // namespace

// Where the ribbon's end stands at that length, on the screen.
glm::vec2 ScreenAt(Platform::Slider* ribbon, float value, const Platform::Camera& camera) {
    const Platform::Rect r = ribbon->GetNode()->Rect()->rect();
    // Maps the value linearly onto the rect's width, starting at its left edge. With a range of 0
    // to 10, a left edge of -100 and a width of 200, the value 4 gives -100 + 200 * 4 / 10 = -20.
    // The range must not be empty.
    const float x = r.x + r.width * (value - ribbon->minValue()) / (ribbon->maxValue() - ribbon->minValue());
    return glm::vec2(camera.WorldToScreenPoint(ribbon->GetNode()->TransformPoint({x, 0.0f, 0.0f})));
}

void DragTo(WorkPlayerSupport::WorkPlayer& player, Platform::Slider* ribbon, float value, const Platform::Camera& camera) {
    // Both ends are worked out before the stroke, while the ribbon still has its old value, so the
    // drag starts where its end is now.
    const glm::vec2 from = ScreenAt(ribbon, ribbon->value(), camera), to = ScreenAt(ribbon, value, camera);
    std::vector<glm::vec2> stroke;
    // Eleven points, both ends included: a drag of 100 pixels moves 10 at a time.
    for (int k = 0; k <= 10; ++k) stroke.push_back(from + (to - from) * (static_cast<float>(k) / 10.0f));
    player.DrawStrokes({stroke});
    // The handle glides onto the whole length before the ribbon is checked.
    player.Step(60);
}

WorkPlayerSupport::AnswerFinder TouchEvery() {
    auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::vector<Platform::Node*> pictures = ShownPictures(task);
        if (right) return pictures;
        // With a single picture, touching one is already the whole right answer, so no wrong one
        // exists and nothing is tapped.
        if (pictures.size() < 2) return std::vector<Platform::Node*>{};
        pictures.resize(1);
        return pictures;
    });
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

WorkPlayerSupport::AnswerFinder AddOrRemoveToTarget() {
    auto finder = WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        const int count = Shown(task, "Count/Numeral"), target = Shown(task, "Target/Numeral");
        Platform::Node* add = task->Find("Add");
        Platform::Node* remove = task->Find("Remove");
        // An unreadable numeral shows as -1 and is refused here. Equal counts leave nothing to
        // tap.
        if (count < 0 || target < 0 || count == target) return std::vector<Platform::Node*>{};
        // One tap away from the target: at 3 with a target of 7 it removes, at 7 with a target of
        // 3 it adds.
        if (!right) return std::vector<Platform::Node*>{count < target ? remove : add};
        // Repeats the same button once for each step missing: from 3 to 7 Add four times, from 8
        // to 5 Remove three times. The absolute value keeps the size from wrapping around when the
        // count has to go down.
        return std::vector<Platform::Node*>(static_cast<size_t>(std::abs(target - count)), count < target ? add : remove);
    });
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

WorkPlayerSupport::AnswerFinder DragRibbonsToSamples() {
    WorkPlayerSupport::AnswerFinder finder;
    finder.answer = [](WorkPlayerSupport::WorkPlayer& player, Platform::Node* task, bool isRight) {
        const Platform::Camera* camera = Platform::Camera::main();
        if (!task || !camera) return false;
        const std::vector<Platform::Slider*> working = Ribbons(task, "MainArea"), samples = Ribbons(task, "SampleArea");
        if (working.empty() || working.size() != samples.size()) return false;
        for (Platform::Slider* ribbon : working) {
            // Stays at -1 when no sample has this ribbon's colour, and the check after the loop
            // then gives up. Ribbons are matched by colour because the two areas need not list
            // them in the same order.
            float length = -1.0f;
            for (Platform::Slider* sample : samples)
                if (FillColor(sample) == FillColor(ribbon)) length = sample->value();
            if (length < 1.0f) return false;
            if (!isRight) {
                // One unit too long, or one too short when the sample already fills the ribbon:
                // with a maximum of 10, a sample of 6 gives 7 and a sample of 10 gives 9. One
                // wrong ribbon is enough, so the others are left alone.
                DragTo(player, ribbon, length < ribbon->maxValue() ? length + 1.0f : length - 1.0f, *camera);
                return true;
            }
            DragTo(player, ribbon, length, *camera);
        }
        return true;
    };
    finder.wrongTaken = [](Platform::Node*) { return true; };
    return finder;
}

}  // namespace MyProject::BasicNumberFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
// The entries hold the addresses of the finder functions, not finished finders, and as objects at
// namespace scope they are built without a call from this code.
const AnswerRegistration registrations[]{
    {"BasicNumber3Controller", {&BasicNumberFinders::AddOrRemoveToTarget, WorkResult::AllCorrect}},
    {"BasicNumberCoreController", {&BasicNumberFinders::TouchEvery, WorkResult::AllCorrect}},
    {"CreateLength1Controller", {&BasicNumberFinders::DragRibbonsToSamples, WorkResult::AllCorrect}},
};
}  // namespace
}  // namespace MyProject
