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
#include "Work/Scripts/Pattern/2.Kazu/BlockCount/Scripts/Common/Blocks.h"

namespace MyProject::BlockCountFinders {

namespace {
std::vector<Platform::Node*> ActiveChildren(Platform::Node* parent, const std::string& prefix) {
    std::vector<Platform::Node*> out;
    if (!parent) return out;
    for (int k = 0; k < parent->ChildCount(); ++k) {
        Platform::Node* child = parent->GetChild(k);
        if (child->ActiveInHierarchy() && child->Name().rfind(prefix, 0) == 0) out.push_back(child);
    }
    return out;
}

std::string TextOf(Platform::Node* node) {
    auto* text = node ? node->GetComponent<Platform::TextMesh>() : nullptr;
    return text ? WorkPlayerSupport::ShownText(text->text()) : std::string();
}

// The square pictures are named after their colour ("block/yellow_green").
const std::map<CommonSpriteColorType, std::string>& PictureNames() {
    using C = CommonSpriteColorType;
    static const std::map<C, std::string> names{{C::RED, "red"},       {C::GREEN, "green"},   {C::BLUE, "blue"},
                                                {C::YELLOW, "yellow"}, {C::ORANGE, "orange"}, {C::YELLOW_GREEN, "yellow_green"},
                                                {C::AQUA, "aqua"},     {C::PURPLE, "purple"}, {C::PINK, "pink"}};
    return names;
}

std::string LastPart(const std::string& name) { return name.substr(name.rfind('/') + 1); }

// The number in the title's "<n> こ".
int AskedInTitle() {
    const std::string title = WorkPlayerSupport::HeaderTitleText();
    const size_t at = title.find(" こ");
    if (at == std::string::npos) return -1;
    size_t start = at;
    while (start > 0 && title[start - 1] >= '0' && title[start - 1] <= '9') --start;
    return start == at ? -1 : std::stoi(title.substr(start, at - start));
}
}  // namespace

WorkPlayerSupport::AnswerFinder CountHeap() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        int blocks = 0;
        for (auto* block : task->GetComponentsInChildren<BlockCount1::Block>(false)) blocks += block->GetNode()->ActiveInHierarchy() ? 1 : 0;
        Platform::Node* answer = nullptr;
        Platform::Node* other = nullptr;
        for (Platform::Node* button : ActiveChildren(task->Find("Buttons"), "Button")) {
            if (TextOf(button) == std::to_string(blocks)) answer = button;
            else if (!other) other = button;
        }
        return std::vector<Platform::Node*>{right ? answer : other};
    });
}

WorkPlayerSupport::AnswerFinder EraseColour() {
    return WorkPlayerSupport::TapsFinder([](Platform::Node* task, bool right) {
        std::map<std::string, int> counts;
        int total = 0;
        for (Platform::Node* block : ActiveChildren(task->Find("Grid"), "BlockSource")) {
            auto* renderer = block->GetComponent<Platform::SpriteRenderer>();
            if (!renderer || !renderer->sprite()) continue;
            ++counts[LastPart(renderer->sprite()->Name())];
            ++total;
        }
        const int asked = AskedInTitle();
        Platform::Node* answer = nullptr;
        Platform::Node* other = nullptr;
        for (Platform::Node* button : ActiveChildren(task->Find("Buttons"), "ButtonSource")) {
            const std::string name = TextOf(button);
            for (const auto& [type, picture] : PictureNames()) {
                if (CommonSpriteColorTypeExtensionMethods::GetName(type) != name) continue;
                if (total - counts[picture] == asked) answer = answer ? answer : button;
                else if (!other) other = button;
            }
        }
        return std::vector<Platform::Node*>{right ? answer : other};
    });
}

}  // namespace MyProject::BlockCountFinders
