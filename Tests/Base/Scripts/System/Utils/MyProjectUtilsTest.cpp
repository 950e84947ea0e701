#include "Base/Scripts/System/Utils/MyProjectUtils.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Base/Scripts/System/Utils/SpritesHandle.h"
#include "Platform/Core/Component.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Core/Node.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"

namespace MyProject {
namespace {

TEST(MyProjectUtils, CounterReadingsFollowTheLastDigit) {
    struct Case { int value; const char* minutes; const char* animals; };
    for (const Case& c : {Case{0, "ふん", "ひき"}, Case{1, "ぷん", "ぴき"}, Case{2, "ふん", "ひき"}, Case{3, "ぷん", "びき"},
                          Case{10, "ぷん", "ぴき"}, Case{15, "ふん", "ひき"}, Case{30, "ぷん", "ぴき"}, Case{100, "ぷん", "ぴき"},
                          Case{200, "ぷん", "ぴき"}, Case{1000, "ぷん", "びき"}, Case{10000, "ぷん", "びき"}, Case{-20, "ぷん", "ぴき"}}) {
        EXPECT_EQ(MyProjectUtils::GetMinutesUnitText(c.value), c.minutes) << c.value;
        EXPECT_EQ(MyProjectUtils::GetCounterForSmallAnimalsUnitText(c.value), c.animals) << c.value;
    }
    EXPECT_THROW(MyProjectUtils::GetMinutesUnitText(-3), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(MyProjectUtils::GetCounterForSmallAnimalsUnitText(-1), Platform::ArgumentOutOfRangeException);
}

TEST(MyProjectUtils, WorkLevelNames) {
    EXPECT_EQ(MyProjectUtils::GetWorkLevelText(1), "ひよこ");
    EXPECT_EQ(MyProjectUtils::GetWorkLevelText(3), "きつね");
    EXPECT_EQ(MyProjectUtils::GetWorkLevelText(5), "らいおん");
    EXPECT_EQ(MyProjectUtils::GetWorkLevelText(0), "");
    EXPECT_EQ(MyProjectUtils::GetWorkLevelText(6), "");
}

TEST(MyProjectUtils, RotatingATextGrid) {
    EXPECT_EQ(MyProjectUtils::RotateClockwise("ab\ncd"), "ca\ndb");
    EXPECT_EQ(MyProjectUtils::RotateClockwise("abc\ndef"), "da\neb\nfc") << "two rows become three";
    EXPECT_EQ(MyProjectUtils::RotateClockwise("あい\nうえ\n\n"), "うあ\nえい") << "empty rows dropped; characters, not bytes";
    EXPECT_EQ(MyProjectUtils::RotateClockwise("abcx\ndefy", 4), "abcx\ndefy");
    EXPECT_EQ(MyProjectUtils::RotateClockwise("ab\ncd", 0), "ab\ncd");
    EXPECT_EQ(MyProjectUtils::RotateClockwise("ab\ncd", -2), "ab\ncd");
    EXPECT_EQ(MyProjectUtils::RotateClockwise("ab\ncde"), "ca\ndb") << "characters past the first row's length are ignored";
    EXPECT_THROW(MyProjectUtils::RotateClockwise("\n\n"), Platform::IndexOutOfRangeException);
    EXPECT_THROW(MyProjectUtils::RotateClockwise("abc\nd"), Platform::IndexOutOfRangeException);
}

TEST(MyProjectUtils, GridArithmeticKeepsOutsideNeighbours) {
    EXPECT_EQ(MyProjectUtils::GetPoint(7, 3), glm::ivec2(1, 2));
    EXPECT_EQ(MyProjectUtils::GetIndex({1, 2}, 3), 7);
    EXPECT_EQ(MyProjectUtils::GetAdjoinIndexes({0, 0}, 3), (std::array<int, 4>{-1, 3, 1, -3}));
    EXPECT_EQ(MyProjectUtils::GetAdjoinIndexes({1, 1}, 3), (std::array<int, 4>{3, 7, 5, 1}));
    EXPECT_EQ(MyProjectUtils::GetAdjoinPoints({2, 2})[1], glm::ivec2(2, 3));
}

TEST(MyProjectUtils, FillToColumnCountCompletesTheLastRow) {
    const std::vector<int> five{1, 2, 3, 4, 5};
    EXPECT_EQ(MyProjectUtils::FillToColumnCount(five, 3, 0), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(MyProjectUtils::FillToColumnCount(std::vector<int>{1, 2, 3, 4, 5, 6}, 3, 0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(MyProjectUtils::FillToColumnCount(std::vector<int>{}, 3, 0).empty());
    EXPECT_EQ(MyProjectUtils::FillToColumnCount(std::vector<std::string>{"a"}, 4, std::string("-")),
              (std::vector<std::string>{"a", "-", "-", "-"}));
}

TEST(MyProjectUtils, SmallKanaAndAnglesAndSigns) {
    EXPECT_TRUE(MyProjectUtils::IsSmallCharacter("っ"));
    EXPECT_TRUE(MyProjectUtils::IsSmallCharacter("ヮ"));
    EXPECT_FALSE(MyProjectUtils::IsSmallCharacter("ゕ"));
    EXPECT_FALSE(MyProjectUtils::IsSmallCharacter(nullptr));
    EXPECT_TRUE(MyProjectUtils::IsProlongedSoundMark("ー"));
    EXPECT_FALSE(MyProjectUtils::IsProlongedSoundMark("〜"));
    EXPECT_NEAR(MyProjectUtils::GetAngle({0, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(MyProjectUtils::GetAngle({0, 0}, {-1, 0}), 180.0f, 1e-4f);
    EXPECT_NEAR(MyProjectUtils::GetAngle({1, 1}, {1, 0}), -90.0f, 1e-4f);
    EXPECT_EQ(MyProjectUtils::GetSymbolText(true), "-");
    EXPECT_EQ(MyProjectUtils::GetSymbolText(false), "+");
}

TEST(MyProjectUtils, SpriteScaleDependsOnDensityAndShape) {
    auto sprite = [](int w, int h, float ppu) { return Platform::Sprite::Create(Platform::Texture2D::Create(w, h), {0.5f, 0.5f}, ppu); };
    EXPECT_FLOAT_EQ(MyProjectUtils::GetScaleRateFromSprite(sprite(512, 512, 100).get()), 1.0f);
    EXPECT_FLOAT_EQ(MyProjectUtils::GetScaleRateFromSprite(sprite(256, 256, 100).get()), 0.5f);
    EXPECT_FLOAT_EQ(MyProjectUtils::GetScaleRateFromSprite(sprite(400, 200, 200).get(), 0.7f), 0.7f);
    EXPECT_FLOAT_EQ(MyProjectUtils::GetScaleRateFromSprite(sprite(400, 200, 200).get()), 1.0f);
    EXPECT_FLOAT_EQ(MyProjectUtils::GetScaleRateFromSprite(sprite(200, 400, 200).get(), 0.7f), 1.0f) << "portrait";
    EXPECT_THROW(MyProjectUtils::GetScaleRateFromSprite(nullptr), Platform::NullReferenceException);
}

class Marker final : public Platform::Component {};

TEST(MyProjectUtils, ReadingOrderIsTopRowFirstThenLeftToRight) {
    Platform::Engine engine;
    auto at = [](const char* name, float x, float y) {
        Platform::Node* n = Platform::Node::Create(name);
        n->SetLocalPosition({x, y, 0});
        return n->AddComponent<Marker>();
    };
    Marker* bottomLeft = at("bl", -1, -1);
    Marker* topRight = at("tr", 1, 1.004f);
    Marker* topLeft = at("tl", -1, 1.009f);  // same hundredths as tr: x decides
    Marker* bottomRight = at("br", 1, -1);
    Marker* twinA = at("a", 0, 0);
    Marker* twinB = at("b", 0, 0);
    const std::vector<Marker*> input{bottomLeft, twinA, topRight, bottomRight, topLeft, twinB};
    const std::vector<Marker*> sorted = MyProjectUtils::OrderByTopLeftToBottomRight(input);
    EXPECT_EQ(sorted, (std::vector<Marker*>{topLeft, topRight, twinA, twinB, bottomLeft, bottomRight}));
}

TEST(MyProjectUtils, InstantiateTemplateCopiesUnderTheParent) {
    Platform::Engine engine;
    Platform::Node* original = Platform::Node::Create("card");
    Platform::Node::Create("label", original);
    Platform::Node* parent = Platform::Node::Create("list");
    Marker* holder = parent->AddComponent<Marker>();
    Platform::Node* a = MyProjectUtils::InstantiateTemplate(original, parent);
    Platform::Node* b = MyProjectUtils::InstantiateTemplate(original, holder);
    EXPECT_EQ(a->Parent(), parent);
    EXPECT_EQ(b->Parent(), parent);
    EXPECT_NE(a, original);
    EXPECT_NE(a->Find("label"), nullptr);
}

TEST(SpritesHandle, DisposeEmptiesEverySlot) {
    auto texture = Platform::Texture2D::Create(4, 4);
    std::weak_ptr<Platform::Sprite> watch;
    SpritesHandle handle({Platform::Sprite::Create(texture), Platform::Sprite::Create(texture)});
    watch = handle.Sprites()[0];
    handle.Dispose();
    ASSERT_EQ(handle.Sprites().size(), 2u);
    EXPECT_EQ(handle.Sprites()[0], nullptr);
    EXPECT_EQ(handle.Sprites()[1], nullptr);
    EXPECT_TRUE(watch.expired()) << "the handle owned the sprite";
    handle.Dispose();
}

}  // namespace
}  // namespace MyProject
