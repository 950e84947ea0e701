/*
 * Covers the lookup of texts by key and the label component that shows such a text on its node.
 * The fixture points the table at an in-memory map and counts the searches by key, which tells a
 * remembered answer from a new search. Labels are made from a small JSON template, so the
 * component receives its id as a template field. The first Step lets the label start, and SetText
 * may come before or after that.
 */
#include "Base/Scripts/UI/TextId/TextIdComponent.h"
#include <gtest/gtest.h>
#include <map>
#include "Base/Scripts/UI/TextId/TextIdTable.h"
#include "Packages/Sorvel.Library/Runtime/TextId/TextId.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Text/Text.h"
#include "Tests/Base/Scripts/UI/Common/UITestCanvas.h"

namespace MyProject {
namespace {

// A small text table that counts how often it is searched.
class TextIdTest : public Testing::UITestCanvas {
protected:
    void SetUp() override {
        UITestCanvas::SetUp();
        TextIdTable::SetSource([this](std::string_view key) -> std::optional<std::string> {
            // Counted before the row is looked up, so a search that finds nothing counts too.
            ++searches[std::string(key)];
            auto it = rows.find(std::string(key));
            if (it == rows.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        // The source function holds a pointer to this fixture, so the table must let go of it
        // before the fixture is destroyed.
        TextIdTable::Reset();
        UITestCanvas::TearDown();
    }
    TextIdComponent* MakeLabel(const char* textId) {
        // The id is pasted into the JSON as it stands, so it must not contain quotes or
        // backslashes.
        auto t = Platform::Template::Parse(std::string(R"({"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"},
            {"type": "TextIdComponent", "m_textId": ")") + textId + "\"}]}", "label");
        return Platform::Instantiate(*t, canvas)->GetComponent<TextIdComponent>();
    }
    std::map<std::string, std::string> rows{{"COMMON.GREETING", "{0}さん  こんにちは"}, {"COMMON.OK", "はい"},
                                            {"COMMON.PAIR", "{0}/{1}"}};
    std::map<std::string, int> searches;
};

TEST_F(TextIdTest, MissingKeyIsEmptyAndSearchedOnce) {
    EXPECT_EQ(TextIdTable::Get("COMMON.NOPE"), "");
    EXPECT_EQ(TextIdTable::Get(Sorvel::TextId("COMMON.NOPE")), "");
    // The string form and the TextId form share one remembered miss, so two lookups make one
    // search.
    EXPECT_EQ(searches["COMMON.NOPE"], 1);
    EXPECT_EQ(TextIdTable::Get("COMMON.OK"), "はい");
    EXPECT_EQ(TextIdTable::Get("COMMON.OK"), "はい");
    EXPECT_EQ(searches["COMMON.OK"], 1);
}

TEST_F(TextIdTest, LabelShowsTheRawFormatUntilFilled) {
    TextIdComponent* label = MakeLabel("COMMON.GREETING");
    auto* text = label->GetNode()->GetComponent<Platform::Text>();
    Step();
    EXPECT_EQ(text->text(), "{0}さん  こんにちは");
    label->SetText("はな");
    EXPECT_EQ(text->text(), "はなさん  こんにちは");
    // Had the first call replaced the stored format, no {0} would be left and the label would
    // still show はな.
    label->SetText("ゆう");
    EXPECT_EQ(text->text(), "ゆうさん  こんにちは") << "formatted from the stored text each time";
}

TEST_F(TextIdTest, SetTextBeforeStartWinsOverTheStartAndAShortArgumentListKeepsTheText) {
    TextIdComponent* label = MakeLabel("COMMON.PAIR");
    auto* text = label->GetNode()->GetComponent<Platform::Text>();
    // The label has not started yet. Its start during the Step below must not put the raw {0}/{1}
    // back over 4/10.
    label->SetText(4, 10);
    Step();
    EXPECT_EQ(text->text(), "4/10");
    // {1} has no argument here, and the failure must come before the shown text is touched.
    EXPECT_ANY_THROW(label->SetText(7));
    EXPECT_EQ(text->text(), "4/10");
}

TEST_F(TextIdTest, ColourGoesToTheText) {
    TextIdComponent* label = MakeLabel("COMMON.OK");
    label->SetColor(Platform::Color(1, 0, 0, 1));
    EXPECT_EQ(label->GetNode()->GetComponent<Platform::Text>()->GetColor().g, 0.0f);
    EXPECT_EQ(label->Color().r, 1.0f);
}

}  // namespace
}  // namespace MyProject
