// The word choice screens over the families' level rows.
#include <string>
#include <gtest/gtest.h>
#include "Base/Scripts/Master/Partial/Interface/IHasBackground.h"
#include "Base/Scripts/UI/Setter/SetAlphaComponent.h"
#include "Base/Scripts/Work/Rows/WorkRow.h"
#include "Base/Scripts/Work/Rows/WorkRows.h"
#include "ComprehensionTest/Common/WordChoice/WordChoiceControllers.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"

namespace MyProject {
namespace {

// The picture screen sets its frames (hidden where a picture brings its own background) before or after the
// buttons' colours as the row says; the colours show every frame again, so only frames set after them stay
// as their pictures want. The verb level's row sets them first, the onomatopoeia level's after.
TEST(WordChoiceScreens, ThePictureScreenSetsItsFramesBeforeOrAfterTheColoursAsItsRowSays) {
    struct Case {
        const char* level;
        const char* templateName;
        bool framesFirst;  // the row's param, given in place of the shipped row's
    };
    const Case cases[] = {{"word_verb_1", "WordVerbController1", true}, {"word_verb_1", "WordVerbController1", false},
                          {"word_onomatopoeia_2", "WordOnomatopoeiaController2", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + (c.framesFirst ? " frames first" : " frames after the colours"));
        const WorkRow* shipped = WorkRows::Shipped(WorkRows::Set::Levels).Find(c.level);
        ASSERT_NE(shipped, nullptr);
        std::map<std::string, WorkRowTitle, std::less<>> titles;
        for (const std::string& titleCase : shipped->Kind().titleVariants) titles.emplace(titleCase, shipped->Title(titleCase));
        const WorkRow row(shipped->Id(), shipped->Name(), &shipped->Kind(), {{"frames_before_colours", c.framesFirst}}, {}, titles, "test");
        ComprehensionTestSupport::Board board;
        auto asset = Platform::Resources::Load<Platform::TemplateAsset>(std::string("ComprehensionTest/Controller/") + c.templateName);
        ASSERT_NE(asset, nullptr);
        Platform::Node* root = Platform::Instantiate(asset->Get());
        auto* screen = root->GetComponent<PictureForWordController>();
        ASSERT_NE(screen, nullptr) << "the level plays on the shared picture screen";
        ComprehensionTestWorkPatternSetupData question = board.Question(c.level, 1);
        question.SetRow(&row, nullptr);
        auto setup = screen->SetupAsync(question);
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        setup.GetResult();
        ASSERT_TRUE(screen->Question());
        const auto& choices = screen->Question()->choices;
        ASSERT_EQ(screen->Buttons().size(), choices.size());
        bool anyOwnBackground = false;
        for (size_t i = 0; i < choices.size(); ++i) {
            const auto* frame = screen->Buttons()[i]->GetNode()->GetComponentInChildren<SetAlphaComponent>(true);
            ASSERT_NE(frame, nullptr);
            const bool own = choices[i].backing->HasBackground();
            anyOwnBackground = anyOwnBackground || own;
            const float alpha = frame->GetNode()->GetComponent<Platform::SpriteRenderer>()->color().a;
            EXPECT_EQ(alpha > 0.0f, c.framesFirst || !own) << "choice " << i << ": alpha " << alpha;
        }
        if (std::string(c.level) == "word_verb_1") {
            EXPECT_TRUE(anyOwnBackground) << "the fixture needs a picture with its own background to tell the orders apart";
        }
        Platform::DestroyImmediate(root);
    }
}

}  // namespace
}  // namespace MyProject
