#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Template.h"
#include "Work/Scripts/Common/Common/Component/NumberKeypad/ResultNumber.h"

namespace MyProject {
namespace {

// The answer boxes of a problem: a hidden source unit copied once per digit.
ResultNumber* MakeResultNumber() {
    const char* json = R"({"name": "Result", "components": [{"type": "ResultNumber",
        "m_resultNumberUnitSource": {"node": "Unit", "component": "ResultNumberUnit"}, "m_layoutSpacing": 2}],
        "children": [{"name": "Unit", "components": [{"type": "ResultNumberUnit", "m_numberText": {"node": "Unit/Digit", "component": "Text"}}],
                      "children": [{"name": "Digit", "components": [{"type": "Text", "m_text": "?"}]}]}]})";
    return Platform::Instantiate(*Platform::Template::Parse(json, "result"))->GetComponent<ResultNumber>();
}

std::vector<std::string> Shown(const ResultNumber* result) {
    std::vector<std::string> out;
    for (const auto& unit : result->Units()) out.push_back(unit.Get()->NumberText()->text());
    return out;
}

TEST(ResultNumber, OneEmptyBoxPerDigitFilledInThePlaceOfEachTypedDigit) {
    Platform::Engine engine;
    ResultNumber* result = MakeResultNumber();
    result->Setup(305);
    ASSERT_EQ(result->Units().size(), 3u);
    EXPECT_EQ(Shown(result), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(result->Units()[0].Get()->GetNode()->LocalPosition().x, -2.0f) << "a centred row";
    EXPECT_EQ(result->Units()[2].Get()->GetNode()->LocalPosition().x, 2.0f);
    EXPECT_FALSE(result->GetNode()->Find("Unit")->ActiveSelf()) << "the source itself stays hidden";
    result->Play({3});
    result->Play({3, 0});
    EXPECT_EQ(Shown(result), (std::vector<std::string>{"3", "0", ""}));
    result->Play({3, 0, 5, 1});
    EXPECT_EQ(Shown(result), (std::vector<std::string>{"3", "0", ""})) << "more digits than boxes change nothing";
    result->Clear();
    EXPECT_EQ(Shown(result), (std::vector<std::string>{"", "", ""}));
    result->Setup(7);
    engine.Step();
    EXPECT_EQ(result->Units().size(), 1u) << "a new task replaces the boxes";
}

}  // namespace
}  // namespace MyProject
