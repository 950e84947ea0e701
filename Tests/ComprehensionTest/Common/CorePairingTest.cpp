// The level controllers that pair their template's core with its drawer refuse a pair that does not
// fit, naming the fault, rather than showing a question on the wrong screen.
#include <gtest/gtest.h>
#include <string>
#include <nlohmann/json.hpp>
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Tests/ComprehensionTest/Common/FamilyTestSupport.h"

namespace MyProject {
namespace {

// A shipped level template with its drawer, or its core, swapped for another component.
struct Case {
    const char* what;
    const char* levelId;
    const char* templateName;
    const char* field;        // the controller's ref that is changed
    const char* component;    // what it now names
    const char* creatorType;  // the root's drawer becomes this type (empty: kept)
    const char* fault;
};

TEST(CorePairing, ADrawerOfAnotherScreenOrACoreThatIsNoScreenIsRefused) {
    const Case cases[] = {
        {"kana: drawer of level 2 on core 1", "character_fill_1", "CharacterFillController1", "m_setupDataCreator", "CharacterFillSetupDataCreator2",
         "CharacterFillSetupDataCreator2", "does not draw for its core"},
        {"kana: the drawer as the core", "character_fill_1", "CharacterFillController1", "m_core", "CharacterFillSetupDataCreator1", "", "is no kana fill core"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nlohmann::json root =
            ComprehensionTestSupport::ReadJson(ComprehensionTestSupport::Shipped() / "ComprehensionTest/Controller" / (std::string(c.templateName) + ".template.json"));
        nlohmann::json& controller = root.at("components").at(0);
        // The drawer stands on the template's root.
        if (*c.creatorType)
            for (nlohmann::json& component : root.at("components"))
                if (component.at("type") == controller.at("m_setupDataCreator").at("component")) component["type"] = c.creatorType;
        controller[c.field] = {{"node", ""}, {"component", c.component}};
        const auto asset = Platform::Template::Parse(root.dump(), std::string(c.templateName) + ".template.json");
        ASSERT_NE(asset, nullptr);
        ComprehensionTestSupport::Board board;
        Platform::Node* level = Platform::Instantiate(*asset);
        auto* question = dynamic_cast<IComprehensionTestWorkPatternController*>(level->Components().front().get());
        ASSERT_NE(question, nullptr);
        auto setup = question->SetupAsync(board.Question(c.levelId, 1));
        ASSERT_TRUE(board.engine.RunUntil([&] { return setup.IsCompleted(); }, 100'000));
        try {
            setup.GetResult();
            ADD_FAILURE() << "the pair was taken";
        } catch (const Platform::InvalidOperationException& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
        EXPECT_TRUE(board.host.titleText.empty()) << "nothing was shown";
        Platform::DestroyImmediate(level);
    }
}

}  // namespace
}  // namespace MyProject
