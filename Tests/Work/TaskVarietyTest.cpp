#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>
#include "Base/Master/WorkMissionMaster/Master/Generated/Scripts/Runtime/WorkMissionMasterExtras.h"
#include "Base/Scripts/Master/Framework/ResourceMasterTable.h"
#include "Base/Scripts/System/Const/MyProjectConst.h"
#include "Base/Scripts/UI/ButtonEvent/ButtonEvent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/SequenceRandomExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/Random/EngineRandom.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroup.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Node.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Physics/Collider2D.h"
#include "Platform/Render/Bounds.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Text/Text.h"
#include "Platform/Text/TextBase.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RawImage.h"
#include "Platform/UI/Selectable.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/UITestInput.h"
#include "Tests/Support/WorkPlayer/TextTapFinder.h"
#include "Tests/Support/WorkPlayer/WorkPlayer.h"
#include "Tests/Work/PlayableWorks.h"
#include "Tests/Work/TestWork/TestChoiceWork.h"
#include "Work/Scripts/Common/Common/Component/ListenButton/ListenButton.h"
#include "Work/Scripts/Pattern/2.Kazu/Number/NumberSolid/Scripts/Common/SolidNode.h"

namespace MyProject {
namespace {

// What a child sees of a task as it starts, and where its right answer stands when it is a tap.
struct SeenTask {
    // The title, the texts and the pictures shown, each kind sorted: the same question with its choices
    // shuffled reads the same.
    std::string shown;
    // The right target's place on screen, for a work answered by tapping one of several choices.
    bool isChoice = false;
    // One place per node the right answer touches, in order.
    std::vector<glm::ivec2> rightPlace;
    // Nothing on screen is wrong to touch: the right answer taps buttons, and the wrong one is no miss
    // and taps only those buttons or none (a screen explored by touching every colour or hand).
    bool nothingWrong = false;
    // The header's title as set, with its markup.
    std::string title;
    // The cards the right answer drags come two of each (d1 d1 d2 d2): every split of the pairs is right.
    bool splitsPairs = false;
    // What each node of the right answer reads, its texts joined in node order (a word set one
    // character to a text reads as the word), for a choice.
    std::vector<std::string> rightTexts;
};

// Positions closer than this are one place: a choice's bounce or a sub-pixel layout is no move.
constexpr float kSamePlacePixels = 12.0f;

std::string PictureName(const Platform::Sprite* sprite) {
    if (!sprite) return {};
    if (!sprite->Name().empty()) return sprite->Name();
    // A sprite cut at run time from a loaded texture: its texture and its cut.
    const Platform::Texture2D* texture = sprite->texture();
    char cut[96];
    std::snprintf(cut, sizeof cut, "%p:%g,%g,%g,%g", static_cast<const void*>(texture), sprite->rect().x, sprite->rect().y, sprite->rect().width,
                  sprite->rect().height);
    return cut;
}

std::string ColourName(const Platform::Color& c) {
    char text[48];
    std::snprintf(text, sizeof text, "#%.2f,%.2f,%.2f", c.r, c.g, c.b);
    return text;
}

// A picture seen through a window of itself (a crop material's offset and scale: two pairs showing the
// same part of their pictures) is that window too, to a hundredth; "" for a picture shown whole.
std::string WindowOf(const Platform::Renderer* renderer) {
    const Platform::Material* material = renderer->material();
    if (!material || !material->HasProperty("_UVOffset") || !material->HasProperty("_UVScale")) return {};
    const glm::vec4 offset = material->GetVector("_UVOffset"), scale = material->GetVector("_UVScale");
    std::string window = "[window";
    for (const float value : {offset.x, offset.y, scale.x, scale.y}) window += " " + std::to_string(std::lround(value * 100));
    return window + "]";
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += part + "|";
    return out;
}

// The texts and pictures (with their tint: a coloured cell of a grid is what it shows) shown under a
// node, and what its listen buttons say, in node order.
// Nodes kept out are ones a part scaled to nothing hides for the whole task (a blank's number).
using Hidden = std::set<const Platform::Node*>;

Platform::Node* NodeOf(Platform::TextBase* text) {
    const auto* component = dynamic_cast<const Platform::Component*>(text);
    return component ? component->GetNode() : nullptr;
}

// How far a picture is turned, to a degree, when it is a layer turned over another at its place (a
// clock's hand over its dial); "" otherwise, so a piece turned at random on its own reads as unturned.
std::string LayerTurn(Platform::Node* node) {
    const long turn = (std::lround(node->LocalEulerAngles().z) % 360 + 360) % 360;
    Platform::Node* parent = node->Parent();
    if (turn == 0 || !parent) return {};
    const glm::vec3 at = node->LocalPosition();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Platform::Node* sibling = parent->GetChild(i);
        const glm::vec3 there = sibling->LocalPosition();
        if (sibling != node && std::lround(there.x * 100) == std::lround(at.x * 100) && std::lround(there.y * 100) == std::lround(at.y * 100))
            return "~" + std::to_string(turn);
    }
    return {};
}

std::vector<std::string> ShownUnder(Platform::Node* node, const Hidden& hidden = {}) {
    std::vector<std::string> shown;
    for (Platform::TextBase* text : node->GetComponentsInChildren<Platform::TextBase>(false))
        if (hidden.contains(NodeOf(text))) continue;
        else if (std::string label = WorkPlayerSupport::ShownText(text->text()); !label.empty()) shown.push_back(std::move(label));
    for (Platform::UI::Image* image : node->GetComponentsInChildren<Platform::UI::Image>(false))
        if (image->Enabled() && image->color().a > 0.0f && image->sprite()) shown.push_back(PictureName(image->sprite().get()) + ColourName(image->color()));
    // A slider shows its value as the length of its fill (a sample ribbon's length), to a tenth.
    for (Platform::Slider* slider : node->GetComponentsInChildren<Platform::Slider>(false))
        if (slider->Enabled()) shown.push_back("slider:" + std::to_string(std::lround(slider->value() * 10)));
    // A picture drawn at a size set from code (a vessel's water) shows that size too, to a tenth.
    for (Platform::SpriteRenderer* renderer : node->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        if (renderer->Enabled() && renderer->color().a > 0.0f && renderer->sprite()) {
            std::string picture =
                PictureName(renderer->sprite().get()) + ColourName(renderer->color()) + WindowOf(renderer) + LayerTurn(renderer->GetNode());
            if (renderer->drawMode() != Platform::SpriteDrawMode::Simple)
                picture += "@" + std::to_string(std::lround(renderer->size().x * 10)) + "x" + std::to_string(std::lround(renderer->size().y * 10));
            shown.push_back(std::move(picture));
        }
    // A character to trace or copy is drawn from its strokes, not a text: where each stroke starts and ends
    // names it. Only the ends, to a tenth: the points between move by a hundredth from one build to the next.
    for (SplineGroup::SplineGroupRenderer* field : node->GetComponentsInChildren<SplineGroup::SplineGroupRenderer>(false))
        if (const SplineGroup::SplineGroup* group = field->GetSplineGroup()) {
            std::string strokes = "strokes:";
            for (const std::vector<glm::vec3>& stroke : group->PointsList()) {
                if (stroke.empty()) continue;
                for (const glm::vec3* p : {&stroke.front(), &stroke.back()})
                    strokes += std::to_string(std::lround(p->x * 10)) + "," + std::to_string(std::lround(p->y * 10)) + " ";
            }
            shown.push_back(std::move(strokes));
        }
    // A picture drawn only as its outline (a closed line) is where the line starts and where it is
    // halfway, to a tenth.
    for (Platform::LineRenderer* line : node->GetComponentsInChildren<Platform::LineRenderer>(false))
        if (line->Enabled() && line->loop() && line->positionCount() > 1) {
            std::string outline = "outline:";
            for (const int i : {0, line->positionCount() / 2})
                outline += std::to_string(std::lround(line->GetPosition(i).x * 10)) + "," + std::to_string(std::lround(line->GetPosition(i).y * 10)) + " ";
            shown.push_back(std::move(outline));
        } else if (line->Enabled() && line->positionCount() == 2) {
            // A straight line of a drawing (a model figure of dots) is its two ends, either way round.
            std::string ends[2];
            for (const int i : {0, 1})
                ends[i] = std::to_string(std::lround(line->GetPosition(i).x * 10)) + "," + std::to_string(std::lround(line->GetPosition(i).y * 10));
            if (ends[1] < ends[0]) std::swap(ends[0], ends[1]);
            shown.push_back("line:" + ends[0] + " " + ends[1]);
        }
    // A solid is the template it was copied from, seen at its view angle, through a picture of its tint.
    for (NumberSolid::SolidNode* solid : node->GetComponentsInChildren<NumberSolid::SolidNode>(false)) {
        const glm::vec3 view = solid->GetNode()->LocalEulerAngles();
        shown.push_back("solid:" + solid->GetNode()->Name() + "@" + std::to_string(std::lround(view.x)) + "," + std::to_string(std::lround(view.y)));
    }
    // A picture cut into meshes at run time (a jigsaw's pieces) is the texture they draw, by its name: an
    // address would tell apart plays of one task, and a texture made at run time (a paint area's) by its size.
    // A solid built of plain meshes (a stack of cubes a camera looks at) is each mesh's colour at its place
    // in the world, to a tenth: a mesh sits at the origin of the cube or tile that holds it.
    for (Platform::MeshRenderer* mesh : node->GetComponentsInChildren<Platform::MeshRenderer>(false))
        if (const Platform::Texture* texture = mesh->Enabled() ? mesh->DrawnTexture() : nullptr)
            shown.push_back("mesh:" + (texture->Name().empty() ? std::to_string(texture->width()) + "x" + std::to_string(texture->height())
                                                               : texture->Name()));
        else if (mesh->Enabled() && mesh->GetColor().a > 0.0f) {
            const glm::vec3 at = mesh->GetNode()->Position();
            shown.push_back("solid" + ColourName(mesh->GetColor()) + "@" + std::to_string(std::lround(at.x * 10)) + "," + std::to_string(std::lround(at.y * 10)) +
                            "," + std::to_string(std::lround(at.z * 10)));
        }
    for (Platform::RawImage* image : node->GetComponentsInChildren<Platform::RawImage>(false))
        if (image->Enabled() && image->texture()) shown.push_back("rendered" + ColourName(image->color()));
    // A question asked aloud is what its listen button says, in the order it says it.
    for (ListenButton* listen : node->GetComponentsInChildren<ListenButton>(false)) shown.push_back("heard:" + Joined(listen->VoiceFileNames()));
    return shown;
}

// Whether a node takes touches: a button, or a collider something is dropped on or dragged by. A button
// whose colliders are all switched off takes none: a table's numbers that read themselves aloud when
// tapped are switched off on a screen answered by dragging, and stand in the table's lines.
bool TakesTouches(Platform::Node* node) {
    if (node->GetComponent<Platform::Selectable>()) return true;
    const std::vector<Platform::Collider2D*> colliders = node->GetComponents<Platform::Collider2D>();
    if (colliders.empty()) return node->GetComponent<ButtonEvent>() != nullptr;
    return std::any_of(colliders.begin(), colliders.end(), [](const Platform::Collider2D* collider) { return collider->Enabled(); });
}

// The parts of a task that stand in line with their siblings (a formula's terms in a row, a sample's
// squares on a grid, a clock's numerals about its dial), read in their places, one entry a parent: 5 + 7
// is not 7 + 5, nor one painted pattern another of the same colours. The layers of one place (a square's
// fill and frame) are one part at their parent's place, and so are the parts of one figure (a ball with
// its face and shadow beside it) at the figure's place among its siblings. What takes touches (a choice,
// a card) has no place of its own, since choices are shuffled: only its parts' places within it are read.
// Pictures strewn at random stand in no line, so they still read as a set; pictures that overlap one
// another are one figure built of them (a heap of blocks), read in their places.
std::vector<std::string> PlacedUnder(Platform::Node* task, const Hidden& hidden) {
    struct Box {
        glm::vec2 lo, hi;
    };
    struct Part {
        long y, x;
        std::string shown;
        // The parts of one figure at several places, read as one.
        bool figure = false;
        // Where the part's pictures are drawn on the screen; none for a text.
        std::optional<Box> box;
    };
    const auto depth = [](const Platform::Node* node) {
        int d = 0;
        for (; node; node = node->Parent()) ++d;
        return d;
    };
    const auto around = [](const std::vector<Part>& parts) {
        std::optional<Box> box;
        for (const Part& part : parts)
            if (part.box) box = box ? Box{glm::min(box->lo, part.box->lo), glm::max(box->hi, part.box->hi)} : *part.box;
        return box;
    };
    // Every part covers a quarter of itself or of another part: pictures strewn apart never do.
    const auto overlapping = [](const std::vector<Part>& parts) {
        const auto area = [](const Box& b) { return (b.hi.x - b.lo.x) * (b.hi.y - b.lo.y); };
        return std::all_of(parts.begin(), parts.end(), [&](const Part& part) {
            return part.box && std::any_of(parts.begin(), parts.end(), [&](const Part& other) {
                       if (&other == &part || !other.box) return false;
                       const Box common{glm::max(part.box->lo, other.box->lo), glm::min(part.box->hi, other.box->hi)};
                       return common.hi.x > common.lo.x && common.hi.y > common.lo.y &&
                              area(common) >= 0.25f * std::min(area(*part.box), area(*other.box));
                   });
        });
    };
    // Deepest parents first, so a place of layers joins its parent's parts before those are read.
    std::map<std::pair<int, Platform::Node*>, std::vector<Part>> byParent;
    const auto add = [&](Platform::Node* node, std::string shown, bool figure, std::optional<Box> box) {
        const glm::vec3 at = node->LocalPosition();
        byParent[{-depth(node->Parent()), node->Parent()}].push_back({-std::lround(at.y * 100), std::lround(at.x * 100), std::move(shown), figure, box});
    };
    const auto addShown = [&](Platform::Node* node, std::string shown, std::optional<Box> box) {
        if (node && node != task && !shown.empty() && !hidden.contains(node) && !TakesTouches(node)) add(node, std::move(shown), false, box);
    };
    for (Platform::TextBase* text : task->GetComponentsInChildren<Platform::TextBase>(false))
        addShown(NodeOf(text), WorkPlayerSupport::ShownText(text->text()), std::nullopt);
    for (Platform::SpriteRenderer* renderer : task->GetComponentsInChildren<Platform::SpriteRenderer>(false))
        if (renderer->Enabled() && renderer->color().a > 0.0f && renderer->sprite()) {
            const Platform::Bounds drawn = renderer->bounds();
            addShown(renderer->GetNode(), PictureName(renderer->sprite().get()) + ColourName(renderer->color()) + WindowOf(renderer),
                     Box{glm::vec2(drawn.min()), glm::vec2(drawn.max())});
        }
    std::vector<std::string> placed;
    // Touch targets that all look alike and stand in line (the cells of a block, the squares of a grid to
    // paint) are read in their places too: no shuffle moves one look to another place, so where they
    // stand is what they show.
    std::map<Platform::Node*, std::vector<std::pair<glm::ivec2, std::string>>> touchedUnder;
    std::set<Platform::Node*> touched;
    const auto addTouched = [&](const Platform::Component* component) {
        Platform::Node* node = component->GetNode();
        if (!node || node == task || hidden.contains(node) || !touched.insert(node).second) return;
        std::vector<std::string> looks = ShownUnder(node, hidden);
        if (looks.empty()) return;
        std::sort(looks.begin(), looks.end());
        const glm::vec3 at = node->LocalPosition();
        touchedUnder[node->Parent()].push_back({{static_cast<int>(std::lround(at.x * 100)), static_cast<int>(std::lround(at.y * 100))}, Joined(looks)});
    };
    for (const Platform::Collider2D* collider : task->GetComponentsInChildren<Platform::Collider2D>(false)) addTouched(collider);
    for (const ButtonEvent* button : task->GetComponentsInChildren<ButtonEvent>(false)) addTouched(button);
    for (const Platform::Selectable* selectable : task->GetComponentsInChildren<Platform::Selectable>(false)) addTouched(selectable);
    for (auto& [parent, targets] : touchedUnder) {
        std::set<int> xs, ys;
        for (const auto& [at, looks] : targets) xs.insert(at.x), ys.insert(at.y);
        const bool alike = std::all_of(targets.begin(), targets.end(), [&](const auto& target) { return target.second == targets.front().second; });
        if (targets.size() < 2 || !alike || (xs.size() == targets.size() && ys.size() == targets.size())) continue;
        std::sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return std::tie(a.first.y, a.first.x) > std::tie(b.first.y, b.first.x); });
        std::string line = "alike:" + targets.front().second;
        for (const auto& [at, looks] : targets) line += "@" + std::to_string(at.x) + "," + std::to_string(at.y) + " ";
        placed.push_back(std::move(line));
    }
    while (!byParent.empty()) {
        auto group = byParent.begin();
        Platform::Node* parent = group->first.second;
        std::vector<Part> parts = std::move(group->second);
        byParent.erase(group);
        std::set<long> ys, xs;
        for (const Part& part : parts) {
            ys.insert(part.y);
            xs.insert(part.x);
        }
        std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return std::tie(a.y, a.x, a.shown) < std::tie(b.y, b.x, b.shown); });
        const bool joinsParent = parent && parent != task && !TakesTouches(parent);
        if (ys.size() == 1 && xs.size() == 1 && joinsParent) {
            std::string layers;
            for (const Part& part : parts) layers += (layers.empty() ? "" : "+") + part.shown;
            add(parent, std::move(layers), std::any_of(parts.begin(), parts.end(), [](const Part& part) { return part.figure; }), around(parts));
            continue;
        }
        if (parts.size() < 2 || (ys.size() == parts.size() && xs.size() == parts.size() && !overlapping(parts))) {
            // Strewn: each figure among them is still read as it stands.
            for (Part& part : parts)
                if (part.figure) placed.push_back(std::move(part.shown));
            continue;
        }
        std::string line = "placed:";
        for (const Part& part : parts) line += part.shown + "@" + std::to_string(part.x) + "," + std::to_string(-part.y) + " ";
        if (joinsParent) add(parent, "{" + line + "}", true, around(parts));
        else placed.push_back(std::move(line));
    }
    return placed;
}

// What the task shows at its start with the header title, sorted: the same question with its choices
// shuffled reads the same. The right answer is read in its own order, since which of two rows of the
// same numbers is in order is the question.
std::string ShownOf(Platform::Node* task, const std::string& title, const std::vector<Platform::Node*>& right, const Hidden& hidden = {}) {
    std::vector<std::string> shown = ShownUnder(task, hidden);
    for (std::string& line : PlacedUnder(task, hidden)) shown.push_back(std::move(line));
    std::sort(shown.begin(), shown.end());
    std::string out = "title:" + WorkPlayerSupport::ShownText(title) + "\nshown:" + Joined(shown);
    if (!right.empty()) out += "\nright answer:";
    for (Platform::Node* node : right) out += Joined(ShownUnder(node, hidden)) + ";";
    return out;
}

// Screen places, in units of kSamePlacePixels.
std::vector<glm::ivec2> PlacesOf(const std::vector<Platform::Node*>& nodes) {
    std::vector<glm::ivec2> places;
    for (Platform::Node* node : nodes) {
        const glm::vec2 at = Platform::UITestInput::ScreenPosition(node);
        places.emplace_back(static_cast<int>(std::lround(at.x / kSamePlacePixels)), static_cast<int>(std::lround(at.y / kSamePlacePixels)));
    }
    return places;
}

// Whether the answers touch nothing a child could get wrong: every node the right answer taps is a
// button, and the wrong answer, which costs no miss, taps one of those or no button at all.
bool NothingWrongIn(const std::vector<Platform::Node*>& right, const std::vector<Platform::Node*>& wrong, bool wrongIsNoMiss) {
    if (!wrongIsNoMiss || right.empty()) return false;
    for (Platform::Node* node : right)
        if (!node->GetComponent<ButtonEvent>()) return false;
    for (Platform::Node* node : wrong)
        if (std::find(right.begin(), right.end(), node) == right.end() && node->GetComponentInChildren<ButtonEvent>()) return false;
    return true;
}

// The right answer drags cards (its even nodes; each drag names a card, then where it goes) that show each
// picture or number exactly twice, at least two pairs: a task to split pairs. Every arrangement that
// splits them is right, so the one the player makes stands where the cards stand, not where a drawn
// answer was put.
bool SplitsPairs(const std::vector<Platform::Node*>& right) {
    if (right.size() < 8 || right.size() % 2 != 0) return false;
    std::map<std::string, int> cards;
    for (size_t i = 0; i < right.size(); i += 2) ++cards[Joined(ShownUnder(right[i]))];
    return std::all_of(cards.begin(), cards.end(), [](const auto& card) { return !card.first.empty() && card.second == 2; });
}

// The right answer goes in turn through every touch target of one parent, each of its own look
// (numbered squares painted in counting order): the way it goes is the question, so the places it
// visits, from its first, are read; "" for any other answer.
std::string PathOf(const std::vector<Platform::Node*>& right) {
    if (right.size() < 2 || !right.front()->Parent()) return {};
    Platform::Node* parent = right.front()->Parent();
    const std::set<Platform::Node*> visited(right.begin(), right.end());
    std::set<std::string> looks;
    for (Platform::Node* node : right)
        if (node->Parent() != parent || !looks.insert(Joined(ShownUnder(node))).second) return {};
    if (visited.size() != right.size()) return {};
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Platform::Node* child = parent->GetChild(i);
        const bool touchable = child->ActiveInHierarchy() && (TakesTouches(child) || child->GetComponentInChildren<Platform::Collider2D>(false) ||
                                                              child->GetComponentInChildren<ButtonEvent>(false));
        if (touchable && !visited.contains(child)) return {};
    }
    std::string path = "\npath:";
    const glm::vec3 from = right.front()->LocalPosition();
    for (Platform::Node* node : right) {
        const glm::vec3 at = node->LocalPosition() - from;
        path += std::to_string(std::lround(at.x * 100)) + "," + std::to_string(std::lround(at.y * 100)) + " ";
    }
    return path;
}

// An answer is a choice among places when a wrong answer touches other places than the right one (a
// tapped choice, a card dragged into a box). A drawing or a stepped value has no place to learn.
SeenTask See(Platform::Node* task, const std::string& title, const WorkPlayerSupport::AnswerFinder& finder, bool wrongIsNoMiss, const Hidden& hidden) {
    std::vector<Platform::Node*> right, wrong;
    if (finder.answer && finder.picks) {
        right = finder.picks(task, true);
        wrong = finder.picks(task, false);
    } else if (!finder.answer && finder.right && finder.wrong) {
        right = {finder.right(task)};
        wrong = {finder.wrong(task)};
    }
    const auto missing = [](const std::vector<Platform::Node*>& nodes) { return nodes.empty() || std::count(nodes.begin(), nodes.end(), nullptr) > 0; };
    SeenTask seen;
    seen.title = title;
    if (missing(right) || missing(wrong)) {
        seen.shown = ShownOf(task, title, {}, hidden);
        return seen;
    }
    seen.shown = ShownOf(task, title, right, hidden) + PathOf(right);
    seen.rightPlace = PlacesOf(right);
    for (Platform::Node* node : right) {
        std::string reads;
        for (Platform::TextBase* text : node->GetComponentsInChildren<Platform::TextBase>(false)) reads += WorkPlayerSupport::ShownText(text->text());
        seen.rightTexts.push_back(std::move(reads));
    }
    seen.isChoice = seen.rightPlace != PlacesOf(wrong);
    seen.splitsPairs = SplitsPairs(right);
    seen.nothingWrong = NothingWrongIn(right, wrong, wrongIsNoMiss);
    return seen;
}

// A mission's fault in where its right answers stand: every task a choice, and all five right at one place.
std::string SamePlaceFault(const std::vector<SeenTask>& tasks) {
    if (tasks.size() < 2) return {};
    for (const SeenTask& task : tasks)
        if (!task.isChoice || task.rightPlace != tasks.front().rightPlace) return {};
    std::string places;
    for (const glm::ivec2& place : tasks.front().rightPlace)
        places += " (" + std::to_string(place.x * static_cast<int>(kSamePlacePixels)) + ", " + std::to_string(place.y * static_cast<int>(kSamePlacePixels)) + ")";
    return "the right answer stands at the same place in every task:" + places;
}

// A mission's fault in what it asks: two tasks that show the same.
std::string AlikeFault(const std::vector<SeenTask>& tasks) {
    std::string fault;
    for (size_t a = 0; a < tasks.size(); ++a)
        for (size_t b = a + 1; b < tasks.size(); ++b)
            if (tasks[a].shown == tasks[b].shown) fault += "tasks " + std::to_string(a + 1) + " and " + std::to_string(b + 1) + " show the same:\n" + tasks[a].shown + "\n";
    return fault;
}

// The row every task of the mission plays, or nullptr when they play several.
const WorkRow* TheOneRow(const std::vector<const WorkRow*>& rows) {
    if (rows.empty() || std::count(rows.begin(), rows.end(), rows.front()) != static_cast<std::ptrdiff_t>(rows.size())) return nullptr;
    return rows.front();
}

// The row writes out the one problem every task asks: the mission plays one row, which reads no table
// and takes only numbers, and every emphasised part of each task's title is one of those numbers. Such
// a work shows its one problem on every task, its answer at one place, on purpose.
std::string ProblemWrittenInRow(const std::vector<const WorkRow*>& rows, const std::vector<SeenTask>& tasks) {
    const WorkRow* played = TheOneRow(rows);
    if (!played || tasks.empty()) return {};
    const WorkRow& row = *played;
    if (!row.Tables().empty() || row.Kind().params.empty()) return {};
    std::set<std::string> numbers;
    for (const WorkParamSpec& param : row.Kind().params) {
        if (param.type != WorkParamSpec::Type::Int) return {};
        numbers.insert(std::to_string(row.Int(param.name)));
    }
    const std::string close = "</style>";
    for (const SeenTask& task : tasks) {
        int asked = 0;
        for (std::string rest = task.title; !WorkPlayerSupport::EmphasisedText(rest).empty(); rest = rest.substr(rest.find(close, rest.find("<style=em>")) + close.size())) {
            if (!numbers.contains(WorkPlayerSupport::ShownText(WorkPlayerSupport::EmphasisedText(rest)))) return {};
            ++asked;
        }
        if (asked == 0) return {};
    }
    return "its row " + row.Id() + " writes out the one problem every task asks";
}

// Nothing on any screen of the mission is wrong to touch: there is no right answer to find.
std::string NothingToGetWrong(const std::vector<SeenTask>& tasks) {
    if (tasks.empty()) return {};
    for (const SeenTask& task : tasks)
        if (!task.nothingWrong) return {};
    return "no touch on its screens is wrong: the child touches everything shown";
}

// The row itself lists the choices, in their order, and reads no table: the buttons are the same on every
// task (左, まん中, 右), so which of them is right is the row's design, not a place drawn per task.
std::string ChoicesWrittenInRow(const std::vector<const WorkRow*>& rows, const std::vector<SeenTask>& tasks) {
    const WorkRow* played = TheOneRow(rows);
    if (!played || tasks.empty() || !played->Tables().empty()) return {};
    for (const WorkParamSpec& param : played->Kind().params) {
        if (param.type != WorkParamSpec::Type::Strings) continue;
        const std::vector<std::string>& choices = played->Strings(param.name);
        const auto listed = [&](const SeenTask& task) {
            return task.rightTexts.size() == 1 && std::find(choices.begin(), choices.end(), task.rightTexts.front()) != choices.end();
        };
        if (choices.size() > 1 && std::all_of(tasks.begin(), tasks.end(), listed))
            return "its row " + played->Id() + " lists the choices every task shows, in their order";
    }
    return {};
}

// Why a work's own design fixes its task, so that neither check applies; empty for every other work.
std::string FixedByDesign(const std::vector<const WorkRow*>& rows, const std::vector<SeenTask>& tasks) {
    const std::string written = ProblemWrittenInRow(rows, tasks);
    return written.empty() ? NothingToGetWrong(tasks) : written;
}

// Whether the design fixes only where the right answer stands: a panel the row lists, or cards to split
// into pairs, whose every arrangement is right.
bool PlaceFixedByDesign(const std::vector<const WorkRow*>& rows, const std::vector<SeenTask>& tasks) {
    return !ChoicesWrittenInRow(rows, tasks).empty() || std::all_of(tasks.begin(), tasks.end(), [](const SeenTask& task) { return task.splitsPairs; });
}

// How many questions a mission can ask when they are the rows of the one table its row reads (no
// parameter, no other table) and that table holds fewer rows than the mission has tasks, as the three
// hands for five tasks do; 0 for every other work. rowsIn(path) counts a table's rows.
size_t SmallPoolOf(const std::vector<const WorkRow*>& rows, size_t taskCount, const std::function<size_t(const std::string&)>& rowsIn) {
    const WorkRow* played = TheOneRow(rows);
    if (!played) return 0;
    const WorkRow& row = *played;
    if (!row.Kind().params.empty() || row.Tables().size() != 1) return 0;
    const size_t pool = rowsIn(row.Tables().begin()->second);
    return pool > 0 && pool < taskCount ? pool : 0;
}

size_t ShippedTableRows(const std::string& path) {
    const std::shared_ptr<std::string> text = MasterTableDetail::LoadTableText(path);
    if (!text) return 0;
    const nlohmann::json table = nlohmann::json::parse(*text, nullptr, false, true);
    return table.is_object() && table.contains("m_all") ? table["m_all"].size() : 0;
}

// A mission asking from a pool smaller than itself: its first tasks ask each question of the pool once,
// and no later task asks what the one before it asked.
std::string PoolAlikeFault(const std::vector<SeenTask>& tasks, size_t pool) {
    std::string fault = AlikeFault(std::vector<SeenTask>(tasks.begin(), tasks.begin() + static_cast<std::ptrdiff_t>(std::min(pool, tasks.size()))));
    for (size_t k = pool; k < tasks.size(); ++k)
        if (k > 0 && tasks[k].shown == tasks[k - 1].shown)
            fault += "tasks " + std::to_string(k) + " and " + std::to_string(k + 1) + " show the same:\n" + tasks[k].shown + "\n";
    return fault;
}

// The draws a mission makes are replayed from these seeds, so a fault found here is found again. A fair
// draw between two places puts all five right answers at one of them once in sixteen missions, so a
// place is a fault only when every seed's mission does the same: one false alarm in 65,536 per work of
// two choices, where two seeds gave one in 256 and a few over the menu.
constexpr uint64_t kSeeds[] = {20240601, 7, 99, 12345};

// The texts under a task that a part scaled to nothing hides, and still hides after a second, when an
// entrance that scales choices in from nothing has ended.
Hidden ScaledAway(WorkPlayerSupport::WorkPlayer& player, Platform::Node* task) {
    const auto away = [](Platform::Node* node) {
        const glm::vec3 scale = node->LossyScale();
        return std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f;
    };
    std::vector<Platform::Node*> scaledAway;
    for (Platform::TextBase* text : task->GetComponentsInChildren<Platform::TextBase>(false))
        if (Platform::Node* node = NodeOf(text); node && away(node)) scaledAway.push_back(node);
    Hidden hidden;
    if (scaledAway.empty()) return hidden;
    player.Step(60);
    for (Platform::Node* node : scaledAway)
        if (away(node)) hidden.insert(node);
    return hidden;
}

// The resource copy every play of the case reads (each mission, seed and settled read): a copy of its own
// for each play was a good part of a case's time, and a player only reads it.
WorkPlayerSupport::WorkTestResources* caseResources = nullptr;

// Plays a mission of a work with no misses and records each task as it starts, and the row each task plays.
// Read settled, a task is read once its entrance has ended, without the texts still scaled away.
// With again, the mission is played on that player once its last mission has come back, as a child plays
// it again from mission select: the engine, the store and the pictures the run has shown carry over.
std::vector<SeenTask> SeenMission(const PlayableWork& work, int mission, uint64_t seed, std::string& failure, std::vector<const WorkRow*>& rows,
                                  bool settled = false, WorkPlayerSupport::WorkPlayer* again = nullptr, std::vector<SeenTask>* alsoSettled = nullptr) {
    Sorvel::EngineRandom::InitState(static_cast<int>(seed));
    Sorvel::EnumerableExtensionMethods::Random().SetSeed(seed);
    const std::unique_ptr<WorkPlayerSupport::WorkPlayer> made =
        again ? nullptr
              : caseResources ? std::make_unique<WorkPlayerSupport::WorkPlayer>(*caseResources) : std::make_unique<WorkPlayerSupport::WorkPlayer>(TestWork::AllContents());
    WorkPlayerSupport::WorkPlayer& player = again ? *again : *made;
    WorkPlayerSupport::PlayOptions options;
    options.sceneName = work.sceneName;
    const WorkPlayerSupport::AnswerFinder finder = work.finder();
    const bool wrongIsNoMiss = finder.wrongTaken && work.oneWrongResult == WorkResult::AllCorrect;
    std::vector<SeenTask> seen;
    rows.clear();
    if (player.Open(WorkId(work.workId), MissionNumber(mission), options)) {
        for (const WorkMissionMaster* task : WorkMissionMasterTable::FindAllByWorkIdAndMissionNumber(WorkId(work.workId), MissionNumber(mission)))
            rows.push_back(WorkRows::FindShipped(task->PatternId()));
        for (int task = 1; task <= 5; ++task) {
            const std::string title = WorkPlayerSupport::HeaderTitleText();
            const Hidden hidden = settled ? ScaledAway(player, player.TaskRoot()) : Hidden{};
            seen.push_back(See(player.TaskRoot(), title, finder, wrongIsNoMiss, hidden));
            if (alsoSettled) {
                const Hidden away = ScaledAway(player, player.TaskRoot());
                alsoSettled->push_back(away.empty() ? seen.back() : See(player.TaskRoot(), title, finder, wrongIsNoMiss, away));
            }
            if (!player.PlayTask(finder, 0)) break;
        }
    }
    failure = player.Finish().failure;
    return seen;
}

// How many different tasks all ten missions of a work ask, when that is fewer than a mission has tasks
// (a theme of three first-grade kanji to trace); 0 otherwise. Such a work cannot help asking one
// question twice, so it is held to the small pool's rule instead.
size_t WholeContentPool(const PlayableWork& work, size_t taskCount) {
    std::set<std::string> asked;
    for (int mission = 1; mission <= MyProjectConst::MISSION_COUNT; ++mission) {
        std::string failure;
        std::vector<const WorkRow*> rows;
        for (const SeenTask& task : SeenMission(work, mission, kSeeds[0], failure, rows)) asked.insert(task.shown);
        if (!failure.empty() || asked.size() >= taskCount) return 0;
    }
    return asked.size();
}

const std::vector<std::string>& MenuWorkIds() {
    static const std::vector<std::string> ids = ShippedWorkIds();
    return ids;
}

class TaskVarietyTest : public ::testing::TestWithParam<size_t> {};

// The run's seed: `make test` prints it and hands it in (the automatic play's, the commit's in CI); 1 when
// none is given.
uint64_t RunSeed() {
    static const uint64_t seed = [] {
        const char* text = std::getenv("MYPROJECT_RUN_SEED");
        return text && *text ? std::strtoull(text, nullptr, 10) : uint64_t{1};
    }();
    return seed;
}

// Besides the first, each run plays one mission of 2 to 10 of one work in three, drawn from the run's seed
// and the work, so the runs reach every mission over time and a fault found replays with the seed; 0 when
// this run plays none of the work's others. One in three: a second mission of every work doubled the
// check's time.
int DrawnMission(const std::string& workId) {
    uint64_t hash = 0xcbf29ce484222325ull ^ (RunSeed() * 0x9E3779B97F4A7C15ull);
    for (const char c : workId) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    const int others = MyProjectConst::MISSION_COUNT - 1;
    const int drawn = static_cast<int>((hash >> 17) % static_cast<uint64_t>(3 * others));
    return drawn < others ? 2 + drawn : 0;
}

// The missions besides the first that MYPROJECT_VARIETY_MISSIONS asks for in place of the drawn one: "all"
// for 2 to 10, or missions separated by commas ("7,9"); none when unset.
std::vector<int> AskedMissions() {
    std::vector<int> missions;
    const char* text = std::getenv("MYPROJECT_VARIETY_MISSIONS");
    if (!text || !*text) return missions;
    if (std::string(text) == "all") {
        for (int mission = 2; mission <= MyProjectConst::MISSION_COUNT; ++mission) missions.push_back(mission);
        return missions;
    }
    for (const char* at = text; *at;) {
        char* end = nullptr;
        const long mission = std::strtol(at, &end, 10);
        if (end == at) {
            ++at;
            continue;
        }
        if (mission >= 1 && mission <= MyProjectConst::MISSION_COUNT) missions.push_back(static_cast<int>(mission));
        at = end;
    }
    return missions;
}

// What a mission played under seed asks twice, "" when nothing; held to a small pool when pool is not 0. A
// number a scaled-away part hides (the blank of a row) reads as shown at the start, so a repeat is read
// again once the entrance is over, without what stays hidden, on a player of its own under the same seed.
std::string RepeatedIn(const PlayableWork& work, int mission, uint64_t seed, const std::vector<SeenTask>& tasks, size_t pool) {
    const auto alike = [&](const std::vector<SeenTask>& seen) { return pool ? PoolAlikeFault(seen, pool) : AlikeFault(seen); };
    std::string repeated = alike(tasks);
    if (!repeated.empty()) {
        Platform::Log::SetEcho(false);
        std::string again;
        std::vector<const WorkRow*> settledRows;
        const std::vector<SeenTask> settled = SeenMission(work, mission, seed, again, settledRows, true);
        Platform::Log::SetEcho(true);
        if (again.empty() && settled.size() == tasks.size()) repeated = alike(settled);
    }
    return repeated;
}

// One mission's faults in where its right answers stand and what it asks, "" when none. A mission whose
// design fixes its tasks is told in fixedByDesign and held to nothing else; pool is the small pool it was
// held to (0: none).
std::string VarietyFault(const PlayableWork& work, int mission, std::string& fixedByDesign, size_t* heldPool = nullptr) {
    Platform::Log::SetEcho(false);
    std::string failure;
    std::vector<const WorkRow*> rows;
    const std::vector<SeenTask> tasks = SeenMission(work, mission, kSeeds[0], failure, rows);
    fixedByDesign = FixedByDesign(rows, tasks);
    std::string samePlace = failure.empty() && tasks.size() == 5 && fixedByDesign.empty() && !PlaceFixedByDesign(rows, tasks) ? SamePlaceFault(tasks) : "";
    for (size_t seed = 1; seed < std::size(kSeeds) && !samePlace.empty(); ++seed) {
        std::string again;
        std::vector<const WorkRow*> replayRows;
        const std::vector<SeenTask> replay = SeenMission(work, mission, kSeeds[seed], again, replayRows);
        if (again.empty() && SamePlaceFault(replay).empty()) samePlace.clear();
    }
    Platform::Log::SetEcho(true);
    if (!failure.empty()) return "the play failed: " + failure;
    if (tasks.size() != 5) return "it played " + std::to_string(tasks.size()) + " tasks";
    if (!fixedByDesign.empty()) return "";
    if (!samePlace.empty()) return samePlace + ", with every seed";
    size_t pool = SmallPoolOf(rows, tasks.size(), ShippedTableRows);
    if (pool == 0 && !AlikeFault(tasks).empty()) {
        Platform::Log::SetEcho(false);
        pool = WholeContentPool(work, tasks.size());
        Platform::Log::SetEcho(true);
    }
    if (heldPool) *heldPool = pool;
    return RepeatedIn(work, mission, kSeeds[0], tasks, pool);
}

// Mission 1 is played again under this many seeds of its own, for a task asked twice only, on one player
// (a replay costs about 80 ms of CPU, most of it opening the work). The seeds are fixed, as kSeeds are, so
// a run fails on a new fault rather than on a seed that moved; MYPROJECT_VARIETY_SEEDS=60 sweeps the first 60
// of them, where a draw that repeats a task once in twenty missions shows in 95 sweeps of 100 (1 - 0.95^60),
// and MYPROJECT_RUN_SEED moves them for a sweep of other draws.
constexpr int kRepeatSeeds = 4;

int RepeatSeeds() {
    const char* text = std::getenv("MYPROJECT_VARIETY_SEEDS");
    return text && *text ? std::max(0, std::atoi(text)) : kRepeatSeeds;
}

uint64_t RepeatSeed(int k) {
    const uint64_t base = std::getenv("MYPROJECT_VARIETY_SEEDS") ? RunSeed() : 1;
    uint64_t x = base * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(k + 1) * 0xBF58476D1CE4E5B9ull;
    x ^= x >> 31;
    return x % 1000000007ull;
}

// The first of the seeds under which mission 1 asks a task twice, and what it asked, "" when none. The
// plays share one player, which plays the mission again as the child does; each task is read as it starts
// and, where a part scaled to nothing hides a text, once more when it has settled, and a repeat counts
// when both readings show it, as a mission's first play counts it. A play that fails is read no further
// (the first play's check reports a failing work).
std::string RepeatedUnderSeeds(const PlayableWork& work, size_t pool) {
    if (!caseResources) return {};
    const auto alike = [&](const std::vector<SeenTask>& seen) { return pool ? PoolAlikeFault(seen, pool) : AlikeFault(seen); };
    Platform::Log::SetEcho(false);
    WorkPlayerSupport::WorkPlayer player(*caseResources);
    std::string fault;
    const int seeds = RepeatSeeds();
    for (int k = 0; k < seeds && fault.empty(); ++k) {
        std::string failure;
        std::vector<const WorkRow*> rows;
        std::vector<SeenTask> settled;
        const uint64_t seed = RepeatSeed(k);
        const std::vector<SeenTask> tasks = SeenMission(work, 1, seed, failure, rows, false, &player, &settled);
        if (!failure.empty() || tasks.size() != 5) break;
        if (!alike(tasks).empty() && !alike(settled).empty())
            fault = "under seed " + std::to_string(seed) + " (play " + std::to_string(k + 1) + " of " + std::to_string(seeds) + "): " + alike(settled);
    }
    Platform::Log::SetEcho(true);
    return fault;
}

// Missions of 2 to 10 whose rows still ask a task twice or keep the right answer in one place, found by
// a sweep of every mission (MYPROJECT_VARIETY_MISSIONS=all) and still to be mended in their generators.
// Such a mission is held to its fault instead, so one mended here says to leave this list.
const std::set<std::pair<std::string, int>>& OpenContentFaults() {
    static const std::set<std::pair<std::string, int>> faults = {};
    return faults;
}

// Works whose mission 1 a sweep of 20 seeds (MYPROJECT_VARIETY_SEEDS=20, and MYPROJECT_RUN_SEED=20270103 with 4)
// finds asking a task twice, while they wait for their picker or generator to be mended; they are not played
// again under the seeds until then. None waits now.
const std::set<std::string>& OpenFirstMissionRepeats() {
    static const std::set<std::string> works = {};
    return works;
}

// One mission of 2 to 10 checked: free of faults, or, when listed above, still showing its fault.
void ExpectMissionVaried(const PlayableWork& work, int mission, std::string& fixedByDesign, const std::string& how) {
    const std::string fault = VarietyFault(work, mission, fixedByDesign);
    if (OpenContentFaults().contains({work.workId, mission}))
        EXPECT_NE(fault, "") << work.workId << " mission " << mission << " " << how << " no longer shows its fault: take it off OpenContentFaults";
    else
        EXPECT_EQ(fault, "") << work.workId << " mission " << mission << " " << how;
}

TEST_P(TaskVarietyTest, MissionOneAndAnyDrawnMissionMoveTheirRightAnswerAndAskNothingTwice) {
    WorkPlayerSupport::WorkTestResources resources(TestWork::AllContents());
    // Row 0 of the playable works is the tests' own work.
    const PlayableWork work = PlayableWorkAt(GetParam() + 1);
    ASSERT_EQ(work.workId, MenuWorkIds()[GetParam()]);
    ASSERT_NE(work.finder, nullptr) << work.unanswered;
    caseResources = &resources;
    struct Unshare {
        ~Unshare() { caseResources = nullptr; }
    } unshare;
    std::string fixedByDesign;
    size_t pool = 0;
    const std::string firstFault = VarietyFault(work, 1, fixedByDesign, &pool);
    EXPECT_EQ(firstFault, "") << work.workId << " mission 1";
    if (firstFault.empty() && fixedByDesign.empty() && !OpenFirstMissionRepeats().contains(work.workId)) {
        EXPECT_EQ(RepeatedUnderSeeds(work, pool), "") << work.workId << " mission 1, played again under the check's seeds";
    }
    std::string drawnFixedByDesign = "not drawn";
    if (const std::vector<int> asked = AskedMissions(); !asked.empty()) {
        for (const int mission : asked) {
            std::string missionFixedByDesign;
            ExpectMissionVaried(work, mission, missionFixedByDesign, "(MYPROJECT_VARIETY_MISSIONS)");
            if (missionFixedByDesign.empty()) drawnFixedByDesign.clear();
        }
    } else if (const int drawn = DrawnMission(work.workId)) {
        ExpectMissionVaried(work, drawn, drawnFixedByDesign,
                            ", drawn from the run's seed " + std::to_string(RunSeed()) + " (MYPROJECT_RUN_SEED=" + std::to_string(RunSeed()) + " replays it)");
    }
    if (!fixedByDesign.empty() && !drawnFixedByDesign.empty()) GTEST_SKIP() << work.workId << ": " << fixedByDesign;
}

INSTANTIATE_TEST_SUITE_P(EveryMenuWork, TaskVarietyTest, ::testing::Range<size_t>(0, MenuWorkIds().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return MenuWorkIds()[info.param]; });

// The checks on made-up missions: each fault is found, and a mission without it passes.
TEST(TaskVariety, TheChecksFindARightAnswerThatNeverMovesAndATaskAskedTwice) {
    auto task = [](const char* shown, bool isChoice, std::vector<glm::ivec2> place) {
        SeenTask seen;
        seen.shown = shown;
        seen.isChoice = isChoice;
        seen.rightPlace = std::move(place);
        return seen;
    };
    const std::vector<glm::ivec2> left{{20, 40}}, right{{80, 40}}, leftThenRight{{20, 40}, {80, 40}}, rightThenLeft{{80, 40}, {20, 40}};
    const struct {
        const char* what;
        std::vector<SeenTask> tasks;
        bool samePlace;
        std::string alike;
    } cases[] = {
        {"right always on the left",
         {task("1", true, left), task("2", true, left), task("3", true, left), task("4", true, left), task("5", true, left)},
         true, ""},
        {"right once on the right",
         {task("1", true, left), task("2", true, left), task("3", true, right), task("4", true, left), task("5", true, left)},
         false, ""},
        {"a gesture among the taps has no place",
         {task("1", true, left), task("2", false, left), task("3", true, left), task("4", true, left), task("5", true, left)},
         false, ""},
        {"the same question twice",
         {task("1", true, left), task("2", true, right), task("3", true, left), task("2", true, left), task("5", true, right)},
         false, "tasks 2 and 4"},
        {"two cards always dragged the same way",
         {task("1", true, leftThenRight), task("2", true, leftThenRight), task("3", true, leftThenRight), task("4", true, leftThenRight),
          task("5", true, leftThenRight)},
         true, ""},
        {"two cards dragged the other way once",
         {task("1", true, leftThenRight), task("2", true, leftThenRight), task("3", true, rightThenLeft), task("4", true, leftThenRight),
          task("5", true, leftThenRight)},
         false, ""},
        {"a drawing asked five times",
         {task("d", false, {}), task("d", false, {}), task("d", false, {}), task("d", false, {}), task("d", false, {})},
         false, "tasks 4 and 5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SamePlaceFault(c.tasks).empty(), !c.samePlace) << c.what;
        const std::string alike = AlikeFault(c.tasks);
        if (c.alike.empty()) EXPECT_EQ(alike, "") << c.what;
        else EXPECT_NE(alike.find(c.alike), std::string::npos) << c.what << ": " << alike;
    }
}

// What a task shows is read off its nodes: the same texts and pictures in another order are the same
// question; another number, another tint, one picture more, the right answer's labels in another order
// or a stack of cubes built otherwise are not.
TEST(TaskVariety, ATaskIsReadFromWhatItsNodesShow) {
    Platform::Engine engine;
    const std::shared_ptr<Platform::Sprite> apple = Platform::Sprite::Create(Platform::Texture2D::Create(2, 2));
    apple->SetName("apple");
    struct Shown {
        std::vector<std::string> texts;
        std::vector<Platform::Color> apples;
        bool hiddenSeven = false;
        // The labels of the right answer, left to right.
        std::vector<std::string> right = {"1", "2", "3"};
        // A sample ribbon's length, as its slider's value; none when negative.
        float ribbon = -1;
        // The apples seen through a window of half their size from this corner; whole when negative.
        float window = -1;
    };
    auto read = [&](const Shown& shown) {
        Platform::Node* root = Platform::Node::Create("Task");
        for (const std::string& text : shown.texts) Platform::Node::Create("Label", root)->AddComponent<Platform::Text>()->SetText(text);
        std::shared_ptr<Platform::Material> window;
        if (shown.window >= 0) {
            window = Platform::Material::Create();
            window->SetVector("_UVOffset", {shown.window, shown.window, 0, 0});
            window->SetVector("_UVScale", {0.5f, 0.5f, 0, 0});
        }
        for (const Platform::Color& tint : shown.apples) {
            auto* renderer = Platform::Node::Create("Apple", root)->AddComponent<Platform::SpriteRenderer>();
            renderer->SetSprite(apple);
            renderer->SetColor(tint);
            if (window) renderer->SetMaterial(window);
        }
        if (shown.ribbon >= 0) Platform::Node::Create("Ribbon", root)->AddComponent<Platform::Slider>()->SetValueWithoutNotify(shown.ribbon);
        if (shown.hiddenSeven) {
            Platform::Node* hidden = Platform::Node::Create("Hidden", root);
            hidden->AddComponent<Platform::Text>()->SetText("7");
            hidden->SetActive(false);
        }
        Platform::Node* right = Platform::Node::Create("Right", root);
        for (const std::string& text : shown.right) Platform::Node::Create("Label", right)->AddComponent<Platform::Text>()->SetText(text);
        const std::string out = ShownOf(root, "<style=em>いくつ</style>かな", {right});
        Platform::DestroyImmediate(root);
        return out;
    };
    const Platform::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1};
    const Shown asked{{"3", "+", "4"}, {red, blue}};
    const struct {
        const char* what;
        Shown other;
        bool alike;
    } cases[] = {
        {"the same, shuffled", {{"4", "3", "+"}, {blue, red}}, true},
        {"a hidden label is not shown", {{"3", "+", "4"}, {red, blue}, true}, true},
        {"the right row in another order", {{"3", "+", "4"}, {red, blue}, false, {"2", "1", "3"}}, false},
        {"another number", {{"3", "+", "5"}, {red, blue}}, false},
        {"another tint", {{"3", "+", "4"}, {red, red}}, false},
        {"one apple more", {{"3", "+", "4"}, {red, blue, blue}}, false},
    };
    // Two ribbons of one colour to match: the sample's length is the question.
    const Shown ribbon{{"3", "+", "4"}, {red, blue}, false, {"1", "2", "3"}, 0.4f};
    EXPECT_EQ(read(ribbon), read(Shown{{"3", "+", "4"}, {red, blue}, false, {"1", "2", "3"}, 0.4f})) << "the same length";
    EXPECT_NE(read(ribbon), read(Shown{{"3", "+", "4"}, {red, blue}, false, {"1", "2", "3"}, 0.7f})) << "a sample of another length";
    // Two pictures compared through one window of both: the part of them shown is the question.
    const Shown centre{{"3", "+", "4"}, {red, red}, false, {"1", "2", "3"}, -1, 0.25f};
    EXPECT_EQ(read(centre), read(Shown{{"3", "+", "4"}, {red, red}, false, {"1", "2", "3"}, -1, 0.25f})) << "the same window";
    EXPECT_NE(read(centre), read(Shown{{"3", "+", "4"}, {red, red}, false, {"1", "2", "3"}, -1, 0.0f})) << "the pictures through another window";
    EXPECT_NE(read(centre), read(Shown{{"3", "+", "4"}, {red, red}})) << "the same pictures shown whole";
    const std::string first = read(asked);
    EXPECT_NE(first.find("いくつかな"), std::string::npos) << "the title is read without its markup: " << first;
    for (const auto& c : cases) EXPECT_EQ(read(c.other) == first, c.alike) << c.what;

    // A stack of plain cubes reads where each cube stands.
    auto cubes = [&](std::vector<glm::vec3> places) {
        Platform::Node* root = Platform::Node::Create("Task");
        for (const glm::vec3& at : places) {
            Platform::Node* cube = Platform::Node::Create("Cube", root);
            cube->SetLocalPosition(at);
            Platform::Node::Create("Mesh", cube)->AddComponent<Platform::MeshRenderer>();
        }
        const std::string out = ShownOf(root, "", {});
        Platform::DestroyImmediate(root);
        return out;
    };
    EXPECT_NE(cubes({{0, 0, 0}, {1, 0, 0}}), cubes({{0, 0, 0}, {0, 1, 0}})) << "two cubes side by side and two stacked";
    EXPECT_EQ(cubes({{0, 0, 0}, {1, 0, 0}}), cubes({{1, 0, 0}, {0, 0, 0}})) << "the same stack built in another order";
}

// Parts that take no touch read in their places where they stand in line: a formula's terms in a row,
// a sample's squares (a fill and a frame each) or balls with their shadows on a grid, and the blocks of a
// heap, which overlap; so do touch targets that all look alike (a block's cells). Choices that take
// touches, and pictures strewn at random, read as a set: the same question with its choices shuffled or
// its apples thrown again is still the same.
TEST(TaskVariety, PartsThatTakeNoTouchReadInTheirPlacesWhereTheyStandInLine) {
    Platform::Engine engine;
    const auto sprite = [](const char* name) {
        const std::shared_ptr<Platform::Sprite> picture = Platform::Sprite::Create(Platform::Texture2D::Create(2, 2));
        picture->SetName(name);
        return picture;
    };
    const std::shared_ptr<Platform::Sprite> fill = sprite("fill"), frame = sprite("frame"), apple = sprite("apple"), ball = sprite("ball"),
                                            face = sprite("face"), shadow = sprite("shadow");
    // A block as large as a heap's (1.75 by 2), so neighbours overlap.
    const std::shared_ptr<Platform::Sprite> block = Platform::Sprite::Create(Platform::Texture2D::Create(175, 200));
    block->SetName("block");
    const Platform::Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, grey{0.6f, 0.6f, 0.6f, 1};
    // One part: a text, or a square of painted colour, at a place; touched: a choice button; switchedOff: a
    // button whose collider is off.
    struct Part {
        std::string text;
        float x = 0, y = 0;
        bool touched = false;
        bool square = false;
        Platform::Color colour{1, 1, 1, 1};
        bool switchedOff = false;
    };
    auto read = [&](const std::vector<Part>& parts) {
        Platform::Node* root = Platform::Node::Create("Task");
        Platform::Node* row = Platform::Node::Create("Row", root);
        for (const Part& part : parts) {
            Platform::Node* node = Platform::Node::Create("Part", row);
            node->SetLocalPosition({part.x, part.y, 0});
            if (part.touched || part.switchedOff) {
                node->AddComponent<ButtonEvent>();
                node->AddComponent<Platform::BoxCollider2D>()->SetEnabled(!part.switchedOff);
            }
            if (part.square) {
                for (const auto& [picture, tint] : {std::pair{fill, part.colour}, std::pair{frame, grey}}) {
                    auto* layer = Platform::Node::Create("Layer", node)->AddComponent<Platform::SpriteRenderer>();
                    layer->SetSprite(picture);
                    layer->SetColor(tint);
                }
            } else if (part.text == "apple" || part.text == "block") {
                auto* renderer = node->AddComponent<Platform::SpriteRenderer>();
                renderer->SetSprite(part.text == "apple" ? apple : block);
            } else if (part.text == "ball") {
                // A ball with its face, and its shadow beside it.
                for (const auto& [picture, offset] : {std::pair{ball, 0.0f}, std::pair{face, 0.0f}, std::pair{shadow, 0.03f}}) {
                    Platform::Node* layer = Platform::Node::Create("Layer", node);
                    layer->SetLocalPosition({offset, -offset, 0});
                    layer->AddComponent<Platform::SpriteRenderer>()->SetSprite(picture);
                }
            } else {
                node->AddComponent<Platform::Text>()->SetText(part.text);
            }
        }
        const std::string out = ShownOf(root, "たしざんを  してね", {});
        Platform::DestroyImmediate(root);
        return out;
    };
    const auto switchedOff = [](const char* text, float x, float y) { return Part{.text = text, .x = x, .y = y, .switchedOff = true}; };
    const auto square = [](float x, float y, Platform::Color colour) {
        Part part;
        part.x = x;
        part.y = y;
        part.square = true;
        part.colour = colour;
        return part;
    };
    const struct {
        const char* what;
        std::vector<Part> one, other;
        bool alike;
    } cases[] = {
        {"a formula and its terms swapped", {{"5", -2}, {"+", -1}, {"7", 0}, {"=", 1}}, {{"7", -2}, {"+", -1}, {"5", 0}, {"=", 1}}, false},
        {"the same formula", {{"5", -2}, {"+", -1}, {"7", 0}}, {{"5", -2}, {"+", -1}, {"7", 0}}, true},
        {"choice buttons shuffled", {{"3", -2, 0, true}, {"4", 0, 0, true}, {"5", 2, 0, true}}, {{"5", -2, 0, true}, {"3", 0, 0, true}, {"4", 2, 0, true}}, true},
        // 1 and 2 on top, 1 on the left and its sum 2 is not 2 and 1 on top and the sum 2 in the other cell.
        {"a table's switched-off numbers with the same numbers in other cells",
         {switchedOff("1", 0, 1), switchedOff("2", 1, 1), switchedOff("1", -1, 0), switchedOff("2", 0, 0)},
         {switchedOff("2", 0, 1), switchedOff("1", 1, 1), switchedOff("1", -1, 0), switchedOff("2", 1, 0)}, false},
        {"the same table", {switchedOff("1", 0, 1), switchedOff("2", 1, 1), switchedOff("1", -1, 0)},
         {switchedOff("1", 0, 1), switchedOff("2", 1, 1), switchedOff("1", -1, 0)}, true},
        {"a block of cells to drag in another shape", {{"■", 0, 0, true}, {"■", 1, 0, true}, {"■", 0, 1, true}},
         {{"■", 0, 0, true}, {"■", 1, 0, true}, {"■", 1, 1, true}}, false},
        {"a pattern of the same colours painted elsewhere",
         {square(0, 0, red), square(1, 0, blue), square(0, 1, blue), square(1, 1, red)},
         {square(0, 0, blue), square(1, 0, red), square(0, 1, blue), square(1, 1, red)}, false},
        {"the same pattern", {square(0, 0, red), square(1, 0, blue)}, {square(0, 0, red), square(1, 0, blue)}, true},
        {"apples thrown again", {{"apple", 0.13f, 1.7f}, {"apple", 2.41f, -0.6f}, {"apple", -1.9f, 0.35f}},
         {{"apple", -0.7f, 2.2f}, {"apple", 1.05f, -1.3f}, {"apple", 2.9f, 0.8f}}, true},
        {"balls with their shadows thrown again", {{"ball", 0.13f, 1.7f}, {"ball", 2.41f, -0.6f}}, {{"ball", -0.7f, 2.2f}, {"ball", 1.05f, -1.3f}}, true},
        {"balls with their shadows stacked elsewhere on a grid", {{"ball", 0, 0}, {"ball", 1, 0}, {"ball", 1, 1}},
         {{"ball", 0, 0}, {"ball", 1, 0}, {"ball", 0, 1}}, false},
        {"a heap of two blocks side by side, and one behind the other", {{"block", 0, 0}, {"block", 1.0625f, -0.3125f}},
         {{"block", 0, 0}, {"block", -0.625f, -0.5625f}}, false},
        {"the same heap", {{"block", 0, 0}, {"block", 1.0625f, -0.3125f}}, {{"block", 0, 0}, {"block", 1.0625f, -0.3125f}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(read(c.one) == read(c.other), c.alike) << c.what << "\n" << read(c.one) << "\n" << read(c.other);
}

// An answer that paints every numbered square in counting order reads the way it goes: the same squares
// laid out in another order are another task. Two of three choices, cards that look alike or one
// square have no way of their own.
TEST(TaskVariety, AnAnswerThroughEveryNumberedSquareReadsItsWay) {
    Platform::Engine engine;
    Platform::Node* root = Platform::Node::Create("Task");
    auto grid = [&](std::vector<std::pair<const char*, glm::vec2>> squares) {
        Platform::Node* parent = Platform::Node::Create("Grid", root);
        std::vector<Platform::Node*> nodes;
        for (const auto& [label, at] : squares) {
            Platform::Node* node = Platform::Node::Create("Square", parent);
            node->SetLocalPosition({at.x, at.y, 0});
            node->AddComponent<ButtonEvent>();
            Platform::Node::Create("Label", node)->AddComponent<Platform::Text>()->SetText(label);
            nodes.push_back(node);
        }
        return nodes;
    };
    const std::vector<Platform::Node*> clockwise = grid({{"1", {0, 1}}, {"2", {1, 1}}, {"3", {1, 0}}, {"4", {0, 0}}});
    const std::vector<Platform::Node*> back = grid({{"1", {0, 1}}, {"2", {0, 0}}, {"3", {1, 0}}, {"4", {1, 1}}});
    EXPECT_NE(PathOf(clockwise), "");
    EXPECT_NE(PathOf(clockwise), PathOf(back)) << "the same four squares painted the other way round";
    EXPECT_EQ(PathOf(clockwise), PathOf(grid({{"1", {0, 1}}, {"2", {1, 1}}, {"3", {1, 0}}, {"4", {0, 0}}}))) << "the same way";
    const std::vector<Platform::Node*> choices = grid({{"3", {0, 0}}, {"4", {1, 0}}, {"5", {2, 0}}});
    EXPECT_EQ(PathOf({choices[0], choices[2]}), "") << "two of three choices";
    EXPECT_EQ(PathOf(grid({{"?", {0, 0}}, {"?", {1, 0}}})), "") << "cards that look alike";
    EXPECT_EQ(PathOf({clockwise[0]}), "") << "one square";
    Platform::DestroyImmediate(root);
}

// The exemption holds only where the design fixes the task: a row that writes out its one problem, or a
// screen with nothing wrong to touch. A work that draws its problem, reads a table, asks about something
// else than its numbers or has a wrong button to tap is checked, so its repeated question is found.
TEST(TaskVariety, OnlyAWorkWhoseDesignFixesItsTaskIsExempt) {
    Platform::Engine engine;
    auto param = [](const char* name, WorkParamSpec::Type type) {
        WorkParamSpec spec;
        spec.name = name;
        spec.type = type;
        return spec;
    };
    WorkKind numbers, named;
    numbers.params = {param("left", WorkParamSpec::Type::Int), param("right", WorkParamSpec::Type::Int)};
    named.params = {param("left", WorkParamSpec::Type::Int), param("hand", WorkParamSpec::Type::String)};
    const WorkRow written("written_1", "Written", &numbers, {{"left", 11}, {"right", 8}}, {}, {}, "fixture");
    const WorkRow withTable("table_1", "Table", &numbers, {{"left", 11}, {"right", 8}}, {{"tasks", "Master/tasks"}}, {}, "fixture");
    const WorkRow withText("text_1", "Text", &named, {{"left", 11}, {"hand", std::string("gu")}}, {}, {}, "fixture");
    const WorkRow other("other_1", "Other", &numbers, {{"left", 3}, {"right", 4}}, {}, {}, "fixture");
    auto asking = [](const char* title) {
        SeenTask task;
        task.shown = "the same question";
        task.title = title;
        return std::vector<SeenTask>(5, task);
    };
    const struct {
        const char* what;
        std::vector<const WorkRow*> rows;
        std::vector<SeenTask> tasks;
        bool exempt;
    } problems[] = {
        {"the row's two numbers are the question", {5, &written}, asking("<style=em>11</style> より  <style=em>8</style> おおきい"), true},
        {"a number the core drew", {5, &written}, asking("<style=em>11</style> より  <style=em>9</style> おおきい"), false},
        {"a title that emphasises no number", {5, &written}, asking("すうじを  えらんでね"), false},
        {"a row that reads a task table", {5, &withTable}, asking("<style=em>11</style> より  <style=em>8</style> おおきい"), false},
        {"a row that also takes a text", {5, &withText}, asking("<style=em>11</style> のあと"), false},
        {"a mission of two rows", {&written, &written, &other, &written, &written}, asking("<style=em>11</style> より  <style=em>8</style> おおきい"), false},
    };
    for (const auto& c : problems) {
        EXPECT_EQ(FixedByDesign(c.rows, c.tasks).empty(), !c.exempt) << c.what;
        if (!c.exempt) {
            EXPECT_NE(AlikeFault(c.tasks), "") << c.what << ": the repeated question is still found";
        }
    }

    Platform::Node* root = Platform::Node::Create("Task");
    auto button = [&](const char* name) {
        Platform::Node* node = Platform::Node::Create(name, root);
        node->AddComponent<ButtonEvent>();
        return node;
    };
    Platform::Node* gu = button("Gu");
    Platform::Node* choki = button("Choki");
    Platform::Node* guide = Platform::Node::Create("Guide", root);
    guide->AddComponent<Platform::Text>()->SetText("さわってね");
    Platform::Node* piece = Platform::Node::Create("Piece", root);
    const struct {
        const char* what;
        std::vector<Platform::Node*> right, wrong;
        bool wrongIsNoMiss;
        bool nothingWrong;
    } screens[] = {
        {"every hand touched; one of them is no miss", {gu, choki}, {gu}, true, true},
        {"one patch; a touch on its guide does nothing", {gu}, {guide}, true, true},
        {"a hand to find: the other hand is a miss", {gu}, {choki}, false, false},
        {"a wrong button that costs no miss is still a wrong choice", {gu}, {choki}, true, false},
        {"a piece dragged, not a button tapped", {piece}, {guide}, true, false},
    };
    for (const auto& c : screens) EXPECT_EQ(NothingWrongIn(c.right, c.wrong, c.wrongIsNoMiss), c.nothingWrong) << c.what;

    // Three hands asked in five tasks: each once first, and never the one just asked.
    auto asked = [](std::vector<const char*> shown) {
        std::vector<SeenTask> tasks;
        for (const char* question : shown) {
            SeenTask task;
            task.shown = question;
            tasks.push_back(task);
        }
        return tasks;
    };
    WorkKind hands;
    hands.tables = {{"hands", "the hands"}};
    const WorkRow handRow("hands_1", "Hands", &hands, {}, {{"hands", "Master/hands"}}, {}, "fixture");
    const WorkRow taskRow("tasks_1", "Tasks", &hands, {}, {{"tasks", "Master/tasks"}}, {}, "fixture");
    const WorkRow bothRow("both_1", "Both", &hands, {}, {{"hands", "Master/hands"}, {"tasks", "Master/tasks"}}, {}, "fixture");
    const auto rowsIn = [](const std::string& path) { return path == "Master/hands" ? size_t{3} : size_t{50}; };
    EXPECT_EQ(SmallPoolOf({5, &handRow}, 5, rowsIn), 3u) << "a table of three hands for five tasks";
    EXPECT_EQ(SmallPoolOf({5, &taskRow}, 5, rowsIn), 0u) << "a task table as large as the missions";
    EXPECT_EQ(SmallPoolOf({5, &bothRow}, 5, rowsIn), 0u) << "a row that reads a second table";
    EXPECT_EQ(SmallPoolOf({5, &written}, 5, rowsIn), 0u) << "a row of parameters";
    EXPECT_EQ(PoolAlikeFault(asked({"gu", "choki", "pa", "gu", "choki"}), 3), "");
    EXPECT_NE(PoolAlikeFault(asked({"gu", "choki", "gu", "pa", "choki"}), 3), "") << "a hand asked again before the third";
    EXPECT_NE(PoolAlikeFault(asked({"gu", "choki", "pa", "pa", "gu"}), 3), "") << "the hand just asked";

    SeenTask explored;
    explored.shown = "every hand";
    explored.isChoice = true;
    explored.rightPlace = {{20, 40}, {40, 40}};
    explored.nothingWrong = true;
    std::vector<SeenTask> mission(5, explored);
    EXPECT_NE(FixedByDesign({}, mission), "") << "a mission of screens to explore";
    mission[2].nothingWrong = false;
    EXPECT_EQ(FixedByDesign({}, mission), "") << "one screen with a wrong choice makes the mission a normal one";
    EXPECT_NE(AlikeFault(mission), "");
    EXPECT_NE(SamePlaceFault(mission), "");

    // Buttons the row lists (左, まん中, 右) keep their place by design; a listed answer among drawn
    // choices, or a row that also reads a table, is a place to check.
    WorkKind panel, panelWithTable;
    panel.params = {param("places", WorkParamSpec::Type::Strings)};
    panelWithTable.params = panel.params;
    panelWithTable.tables = {{"tasks", "the tasks"}};
    const std::vector<std::string> places{"ひだり", "まんなか", "みぎ"};
    const WorkRow listed("panel_1", "Panel", &panel, {{"places", places}}, {}, {}, "fixture");
    const WorkRow listedWithTable("panel_2", "Panel", &panelWithTable, {{"places", places}}, {{"tasks", "Master/tasks"}}, {}, "fixture");
    auto answered = [](std::vector<const char*> labels) {
        std::vector<SeenTask> tasks;
        for (const char* label : labels) {
            SeenTask task;
            task.rightTexts = {label};
            tasks.push_back(task);
        }
        return tasks;
    };
    const std::vector<SeenTask> middle = answered({"まんなか", "まんなか", "まんなか", "まんなか", "まんなか"});
    EXPECT_NE(ChoicesWrittenInRow({5, &listed}, middle), "") << "the row's own panel";
    EXPECT_EQ(ChoicesWrittenInRow({5, &listedWithTable}, middle), "") << "a panel beside a task table";
    EXPECT_EQ(ChoicesWrittenInRow({5, &listed}, answered({"まんなか", "いぬ", "まんなか", "まんなか", "まんなか"})), "") << "an answer the row does not list";
    EXPECT_EQ(ChoicesWrittenInRow({5, &written}, middle), "") << "a row without a list";

    // Cards of two pairs split over two panels: any split is right. A card of its own among them, or a
    // single pair, is an answer to place.
    auto card = [&](const char* label) {
        Platform::Node* node = Platform::Node::Create("Card", root);
        Platform::Node::Create("Label", node)->AddComponent<Platform::Text>()->SetText(label);
        return node;
    };
    Platform::Node* slot = Platform::Node::Create("Slot", root);
    auto drags = [&](std::vector<const char*> labels) {
        std::vector<Platform::Node*> moves;
        for (const char* label : labels) moves.insert(moves.end(), {card(label), slot});
        return moves;
    };
    EXPECT_TRUE(SplitsPairs(drags({"3", "3", "5", "5"})));
    EXPECT_TRUE(SplitsPairs(drags({"いぬ", "いぬ", "ねこ", "ねこ", "うし", "うし"})));
    EXPECT_FALSE(SplitsPairs(drags({"3", "3", "5", "6"}))) << "a card of its own";
    EXPECT_FALSE(SplitsPairs(drags({"3", "3"}))) << "one pair";
    EXPECT_FALSE(SplitsPairs(drags({"3", "5", "7", "9"}))) << "four cards to place";
    Platform::DestroyImmediate(root);
}

}  // namespace
}  // namespace MyProject
