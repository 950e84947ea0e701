// Every scroll list the app ships, built from its scene or template file through the template library
// as the app builds it, takes the mouse: the pointer anywhere over the list reaches it (a graphic of
// its own that takes rays, a clear one will do), and one wheel notch moves it a visible step.
#include <filesystem>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "Base/Scripts/System/CellView/Scroller.h"
#include "Base/Scripts/System/CellView/ScrollerMouseWheel.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/TemplateBuild.h"
#include "Platform/Core/Template.h"
#include "Platform/Resources/Resources.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/ScrollRect.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"

namespace MyProject {
namespace {

using Platform::Node;

// Canvas units a notch moves a scroll rect at least: 24 units of the 1920 x 1080 reference are 16
// pixels of a 1280 x 720 window.
constexpr float kVisibleStep = 24.0f;

bool TakesRays(const Node* node) {
    if (!node) return false;
    for (const Platform::Graphic* g : node->GetComponents<Platform::Graphic>())
        if (g->raycastTarget()) return true;
    return false;
}

std::string PathOf(const Node* node) {
    std::string path = node->Name();
    for (const Node* n = node->Parent(); n && n->Parent(); n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

void ExpectListsTakeTheMouse(Node* root, int& lists) {
    std::vector<Node*> nodes{root};
    for (size_t i = 0; i < nodes.size(); ++i)
        for (int c = 0; c < nodes[i]->ChildCount(); ++c) nodes.push_back(nodes[i]->GetChild(c));
    for (Node* node : nodes) {
        // A virtualised list or grid: its wheel helper watches the pointer enter the list's own node.
        if (const auto* scroller = node->GetComponent<Scroller>()) {
            ++lists;
            const auto* wheel = node->GetComponent<ScrollerMouseWheel>();
            EXPECT_NE(wheel, nullptr) << PathOf(node) << ": no wheel moves this list";
            EXPECT_TRUE(TakesRays(node)) << PathOf(node) << ": the pointer between its cells reaches nothing of the list";
            // The scroller settles on whole positions, so a notch of less than one may settle back.
            if (wheel) {
                EXPECT_GE(wheel->ScrollSensitivity(), 1.0f) << PathOf(node);
            }
            (void)scroller;
        }
        for (const Platform::ScrollRect* scroll : node->GetComponents<Platform::ScrollRect>()) {
            ++lists;
            const Node* view = scroll->viewport() ? scroll->viewport()->GetNode() : nullptr;
            // A row scrolling across an enclosing list hands it what goes along that list instead.
            const bool row = scroll->forwardCrossDragToParent() && scroll->horizontal() != scroll->vertical();
            EXPECT_TRUE(row || TakesRays(node) || TakesRays(view)) << PathOf(node) << ": the pointer over the view reaches nothing of it";
            EXPECT_GE(scroll->scrollSensitivity(), kVisibleStep) << PathOf(node) << ": a wheel notch moves it " << scroll->scrollSensitivity() << " units";
        }
    }
}

TEST(ShippedScrollLists, EveryListTakesThePointerAndMovesAVisibleStepPerWheelNotch) {
    namespace fs = std::filesystem;
    const fs::path resources = fs::path(MasterTest::ShippedRoot());
    MasterTest::RootScope root{resources.string()};
    Platform::Resources::AddSearchRoot(Platform::Resources::DefaultGeneratedRoot());
    auto library = Platform::TemplateLibrary::FromFolder(resources.string());
    int lists = 0;
    for (auto& entry : fs::recursive_directory_iterator(resources)) {
        const std::string rel = fs::relative(entry.path(), resources).generic_string();
        const bool scene = rel.ends_with(Platform::kSceneExtension);
        if (!entry.is_regular_file() || !(scene || rel.ends_with(Platform::kTemplateExtension))) continue;
        const std::string path = rel.substr(0, rel.size() - (scene ? Platform::kSceneExtension : Platform::kTemplateExtension).size());
        SCOPED_TRACE(rel);
        Platform::Engine engine;
        // Built under an inactive holder, so no screen wakes without its entry record.
        Node* holder = Node::Create("Holder");
        holder->SetActive(false);
        const auto file = scene ? library->GetScene(path) : library->GetTemplate(path);
        ASSERT_NE(file, nullptr);
        Platform::detail::Build(file->Data(), holder, false);
        ExpectListsTakeTheMouse(holder, lists);
    }
    EXPECT_GT(lists, 10) << "the scroll lists were not found";
}

}  // namespace
}  // namespace MyProject
