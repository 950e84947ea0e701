// The shared question screens take their question from the family's creator their template names; one wired to
// no creator of its sort fails its set-up naming the screen, not with a null dereference.
#include <functional>
#include <string>
#include <gtest/gtest.h>
#include "ComprehensionTest/Common/SentenceChoice/SentenceChoiceControllers.h"
#include "ComprehensionTest/Common/WordChoice/WordChoiceControllers.h"
#include "ComprehensionTest/Common/WriteWord/WriteWordController.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"

namespace MyProject {
namespace {

// Wraps the adding of one screen type in a std::function, so that screens of unrelated types fit
// one case table. The lambda names Component* as its return type to hand each of them back as the
// common base.
template <class Screen>
std::function<Platform::Component*(Platform::Node*)> Adds() {
    return [](Platform::Node* node) -> Platform::Component* { return node->AddComponent<Screen>(); };
}

TEST(SharedQuestionScreens, AScreenWithoutASourceOfItsSortFailsNamingTheScreen) {
    struct Case {
        const char* screen;
        std::function<Platform::Component*(Platform::Node*)> add;
        const char* fault;
    };
    const Case cases[] = {
        {"WriteWordController", Adds<WriteWordController>(), "has no written-word source"},
        {"SentenceGapController", Adds<SentenceGapController>(), "has no sentence choice source"},
        {"SentenceChoiceController", Adds<SentenceChoiceController>(), "has no sentence choice source"},
        {"WordForPictureController", Adds<WordForPictureController>(), "has no word choice source"},
        {"PictureForWordController", Adds<PictureForWordController>(), "has no word choice source"},
        {"CaptionedPictureController", Adds<CaptionedPictureController>(), "has no word choice source"},
    };
    // Each screen gets a new board and a bare node holding no other component, so there is no
    // creator for it to find.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        ComprehensionTestSupport::Board board;
        Platform::Node* node = Platform::Node::Create("Screen");
        // A Component pointer offers no SetupAsync, so the cast goes across to the interface; it
        // gives null for a screen that does not implement it.
        auto* screen = dynamic_cast<IComprehensionTestWorkPatternController*>(c.add(node));
        ASSERT_NE(screen, nullptr);
        auto setup = screen->SetupAsync(board.Question("word_verb_1", 1));
        // The set-up runs on the engine, so it has to be completed before its result is asked for.
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 1000));
        try {
            // The failure of the set-up comes out here as an exception; a normal return means the
            // screen accepted having no source.
            setup.GetResult();
            ADD_FAILURE() << "set up without a source";
        } catch (const std::exception& e) {
            // Screen and fault must stand side by side, as in "WriteWordController has no
            // written-word source"; other text may surround them.
            EXPECT_NE(std::string(e.what()).find(std::string(c.screen) + " " + c.fault), std::string::npos) << e.what();
        }
        // The node goes before the board, which lasts until the end of the round.
        Platform::DestroyImmediate(node);
    }
}

}  // namespace
}  // namespace MyProject
