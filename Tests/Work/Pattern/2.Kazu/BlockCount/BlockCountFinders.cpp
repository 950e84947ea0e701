/*
 * Answers the two block works by counting what the task shows. One finder taps the number of
 * active blocks; the other taps the colour whose removal leaves the number asked for. The second
 * joins three sources, the sprite names on the grid, the number in the header title and the colour
 * names on the buttons, so it depends on how all three are written.
 */
#include "Tests/Work/Pattern/2.Kazu/BlockCount/BlockCountFinders.h"
#include <array>
#include <map>
#include <string>
#include <vector>
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Text/TextMesh.h"
#include "Tests/Support/WorkPlayer/GestureFinders.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Work/Scripts/Common/Common/Component/ClickableCharacterText/ClickableCharacterText.h"
#include "Work/Scripts/Common/Common/Tween/TweenScaleOneShot1To0/TweenScaleOneShot1To0.h"
#include "Work/Scripts/Common/Core/BlockCount/Blocks.h"
#include "Tests/Work/AnswerRegistration.h"

namespace MyProject::BlockCountFinders {

namespace {
// The square pictures are named after their colour ("block/yellow_green").
const std::map<CommonSpriteColorType, std::string>& PictureNames() {
    using C = CommonSpriteColorType;
    // A colour missing here is passed over by EraseColour, as the right answer and as the wrong
    // one.
    static const std::map<C, std::string> names{{C::RED, "red"},       {C::GREEN, "green"},   {C::BLUE, "blue"},
                                                {C::YELLOW, "yellow"}, {C::ORANGE, "orange"}, {C::YELLOW_GREEN, "yellow_green"},
                                                {C::AQUA, "aqua"},     {C::PURPLE, "purple"}, {C::PINK, "pink"}};
    return names;
}

// Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
std::string LastPart(const std::string& name) { return name.substr(name.rfind('/') + 1); }

// The number in the title's "<n> こ".
int AskedInTitle() {
    const std::string title = WorkPlayerSupport::HeaderTitleText();
    const size_t at = title.find(" こ");
    if (at == std::string::npos) return -1;
    // Walks back over the ASCII digits before the blank: in "12 こ" at is 2 and start ends at 0,
    // which gives 12. With no digit there start stays at at, and -1 is returned before stoi could
    // throw on an empty string.
    size_t start = at;
    while (start > 0 && title[start - 1] >= '0' && title[start - 1] <= '9') --start;
    return start == at ? -1 : std::stoi(title.substr(start, at - start));
}
}  // namespace

WorkPlayerSupport::AnswerFinder CountHeap() {
    return WorkPlayerSupport::TextTapFinder([](Platform::Node* task) {
        int blocks = 0;
        for (auto* block : task->GetComponentsInChildren<BlockCount1::Block>(false)) blocks += block->GetNode()->ActiveInHierarchy() ? 1 : 0;
        return std::to_string(blocks);
    });
}

WorkPlayerSupport::AnswerFinder EraseColour() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::map<std::string, int> counts;
        int total = 0;
        // The blocks are the coloured squares on the grid; its cell frames have one picture for all.
        for (auto* renderer : task->Find("Grid")->GetComponentsInChildren<Platform::SpriteRenderer>(false)) {
            // The tween component tells a block from a cell frame.
            if (!renderer->sprite() || !renderer->GetNode()->GetComponent<TweenScaleOneShot1To0>()) continue;
            ++counts[LastPart(renderer->sprite()->Name())];
            ++total;
        }
        const int asked = AskedInTitle();
        Platform::Node* answer = nullptr;
        Platform::Node* other = nullptr;
        for (auto* piece : task->GetComponentsInChildren<ClickableCharacterText>(false)) {
            Platform::Node* button = piece->GetNode();
            const std::string name = piece->Text()->text();
            for (const auto& [type, picture] : PictureNames()) {
                if (CommonSpriteColorTypeExtensionMethods::GetName(type) != name) continue;
                // With 10 blocks, 3 of them red, and 7 asked for, red is the answer. A colour not
                // on the grid counts 0, so it fits only if the whole total is asked for. The first
                // fitting button is kept, and likewise the first that does not fit. An unread
                // title gives -1, which no remainder equals.
                if (total - counts[picture] == asked) answer = answer ? answer : button;
                else if (!other) other = button;
            }
        }
        // The list has one entry in either case, and that entry is null when no button qualified.
        return std::vector<Platform::Node*>{right ? answer : other};
    });
}

}  // namespace MyProject::BlockCountFinders

// The controller classes these finders answer in the playable-works table.
namespace MyProject {
namespace {
const AnswerRegistration registrations[]{
    {"BlockCount1Controller", {&BlockCountFinders::CountHeap}},
    {"EraseColor1Controller", {&BlockCountFinders::EraseColour}},
};
}  // namespace
}  // namespace MyProject
