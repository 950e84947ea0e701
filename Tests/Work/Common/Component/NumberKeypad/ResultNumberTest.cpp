/*
 * Checks a row of digit boxes built from inline JSON: Setup makes one box per digit of the answer,
 * Play writes the typed digits into the boxes and Clear empties them. The engine is created before
 * the widget and stepped by hand, so a test can read a box's scale in the middle of its pop. Shown
 * and ScaleOf both read the boxes through Units(), in order from the left.
 */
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
        "children": [{"name": "Unit", "components": [{"type": "TweenScaleOneShot0To1", "m_setting": {"m_duration": 0.5}},
                          {"type": "ResultNumberUnit", "m_numberText": {"node": "Unit/Digit", "component": "Text"},
                           "m_tweenScaleOneShot2": {"node": "Unit", "component": "TweenScaleOneShot0To1"}}],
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
    // Three boxes 2 apart and centred on 0 sit at -2, 0 and 2.
    EXPECT_EQ(result->Units()[0].Get()->GetNode()->LocalPosition().x, -2.0f) << "a centred row";
    EXPECT_EQ(result->Units()[2].Get()->GetNode()->LocalPosition().x, 2.0f);
    EXPECT_FALSE(result->GetNode()->Find("Unit")->ActiveSelf()) << "the source itself stays hidden";
    result->Play({3});
    // Play takes the whole typed sequence, not only the new digit: {3, 0} after {3} fills the
    // second box and keeps the first.
    result->Play({3, 0});
    EXPECT_EQ(Shown(result), (std::vector<std::string>{"3", "0", ""}));
    // The whole call is ignored, so even the third box, which the 5 would fit, stays empty.
    result->Play({3, 0, 5, 1});
    EXPECT_EQ(Shown(result), (std::vector<std::string>{"3", "0", ""})) << "more digits than boxes change nothing";
    result->Clear();
    EXPECT_EQ(Shown(result), (std::vector<std::string>{"", "", ""}));
    result->Setup(7);
    engine.Step();
    EXPECT_EQ(result->Units().size(), 1u) << "a new task replaces the boxes";
}

float ScaleOf(const ResultNumber* result, size_t unit) { return result->Units()[unit].Get()->GetNode()->LocalScale().x; }

TEST(ResultNumber, ATypedDigitPopsInFromNothingAndATypingOverARunningPopEndsItFirst) {
    Platform::Engine engine;
    ResultNumber* result = MakeResultNumber();
    result->Setup(35);
    result->Play({3});
    EXPECT_EQ(ScaleOf(result, 0), 0.0f) << "the pop starts from nothing";
    EXPECT_EQ(ScaleOf(result, 1), 1.0f) << "only the box of the typed place pops";
    // The pop lasts 0.5 seconds, 30 frames at 60 per second, so 10 frames leave it a third of the
    // way through.
    engine.Step(10);
    EXPECT_GT(ScaleOf(result, 0), 0.0f);
    EXPECT_NE(ScaleOf(result, 0), 1.0f) << "still popping after a sixth of a second";
    result->Clear();
    // The pop of the 3 is still running here. The box must end at 1, not at a scale left over from
    // the interrupted pop, and 40 frames outlast the 30 of the new one.
    result->Play({4});
    engine.Step(40);
    EXPECT_FLOAT_EQ(ScaleOf(result, 0), 1.0f) << "the box ends at full size";
    EXPECT_EQ(result->Units()[0].Get()->NumberText()->text(), "4");
}

}  // namespace
}  // namespace MyProject
