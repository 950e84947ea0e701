/*
 * Exercises the small shared helpers of the works: text styling, index and shuffle arithmetic,
 * asset lookup, typed paths, sprite cutting, row layout, tween sequences, colouring and drop
 * slots. The tests share no state; what they have in common is a few local helpers that turn
 * results into values gtest can compare. Those that build nodes create a Platform::Engine first
 * and let it go at the end of the test. Expected numbers are picked so that a neighbouring rule
 * would give a different result, and refused input is pinned by the exact exception type.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <numeric>
#include <string>
#include <vector>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Tasks/CancellationToken.h"
#include "Base/Scripts/System/Utils/SpritesHandle.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Text/Text.h"
#include "Base/Scripts/Master/CommonSpriteColorMaster/CommonSpriteColorTypeExtensionMethods.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Tests/Base/Scripts/Master/MasterTestSupport.h"
#include "Work/Scripts/Common/Common/Utils/CommonSpriteColorTypeSetColor.h"
#include "Work/Scripts/Common/Common/Utils/IndexPoint.h"
#include "Work/Scripts/Common/Common/Utils/RowAligner.h"
#include "Work/Scripts/Common/Common/Component/SpriteButton/SpriteButtonWithNumberSimple.h"
#include "Work/Scripts/Common/Common/Utils/SentenceDropComponent.h"
#include "Work/Scripts/Common/Common/Utils/SequenceExtensionMethods.h"
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/TextExtensionMethods.h"
#include "Platform/Physics/BoxCollider2D.h"
#include "Platform/Tween/Tweens.h"
#include "Work/Scripts/Common/Common/Utils/SpriteCreator.h"
#include "Work/Scripts/Common/Common/Utils/SortPuzzleUtils.h"
#include "Work/Scripts/Common/Common/Utils/SpritePath.h"
#include "Work/Scripts/Common/Common/Utils/SquareSpriteSetting.h"
#include "Work/Scripts/Common/Common/Utils/StringExtensionMethods.h"
#include "Work/Scripts/Common/Common/Utils/TemplatePath.h"
#include "Work/Scripts/Common/Common/Utils/TextAssetsSetting.h"
#include "Work/Scripts/Common/Common/Utils/TouchNumbers.h"

namespace MyProject {
namespace {

// Offers its text through ToString() alone, so Em has to call that method to get anything to wrap.
struct Named {
    std::string ToString() const { return "りんご"; }
};

// The list form puts each item through the same style tag and adds the corner quotes outside it,
// with no separator between items, so {1, 2} gives two quoted pieces side by side.
TEST(StringExtensionMethods, EmWrapsTextNumbersAndRecordsAndQuotesEachItem) {
    using namespace MyProject::StringExtensionMethods;
    EXPECT_EQ(Em("ねこ"), "<style=em>ねこ</style>");
    // Empty text keeps its pair of tags, whereas the empty list below gives no text at all.
    EXPECT_EQ(Em(std::string()), "<style=em></style>");
    EXPECT_EQ(Em(12), "<style=em>12</style>");
    EXPECT_EQ(Em(Named{}), "<style=em>りんご</style>");
    EXPECT_EQ(ToRedQuotedString(std::vector<int>{1, 2}), "「<style=em>1</style>」「<style=em>2</style>」");
    EXPECT_EQ(ToRedQuotedString(std::vector<std::string>{"あ"}), "「<style=em>あ</style>」");
    EXPECT_EQ(ToRedQuotedString(std::vector<int>{}), "");
}

// A number is handed out the first time an index is asked for and is kept from then on, so Get
// changes state and the order of calls matters.
TEST(TouchNumbers, NumbersObjectsInTheOrderOfTheirFirstTouch) {
    TouchNumbers numbers(3);
    std::vector<int> got;
    // Index 2 comes first and gets 1, index 0 gets 2, index 2 repeats its 1, index 1 gets 3 and
    // index 0 repeats its 2.
    for (int index : {2, 0, 2, 1, 0}) got.push_back(numbers.Get(index));
    EXPECT_EQ(got, (std::vector<int>{1, 2, 1, 3, 2}));
    // Three objects allow the indexes 0 to 2, so both neighbours of that range are refused.
    EXPECT_THROW(numbers.Get(3), Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(numbers.Get(-1), Platform::ArgumentOutOfRangeException);
}

// The 4 is the number of columns: x is the remainder and y the quotient, so 9 lies at (1, 2) and 2
// * 4 + 1 leads back to 9.
TEST(IndexPoint, IndexAndPointAreInverse) {
    const IndexPoint grid{4};
    EXPECT_EQ(grid.GetPoint(9), glm::ivec2(1, 2));
    EXPECT_EQ(grid.GetIndex(1, 2), 9);
    // Twelve indexes fill three rows of four, which takes the round trip over two row ends.
    for (int i = 0; i < 12; ++i) EXPECT_EQ(grid.GetIndex(grid.GetPoint(i).x, grid.GetPoint(i).y), i);
}

// Lists the items in the sequence an index order describes: {"a", "b"} read by {1, 0} gives {"b",
// "a"}. The indexes are not checked, so they must lie inside the list.
template <class T>
std::vector<T> Read(const std::vector<T>& items, const std::vector<int>& order) {
    std::vector<T> out;
    for (int i : order) out.push_back(items[static_cast<size_t>(i)]);
    return out;
}

// Takes the order by value because it sorts it: after sorting, a permutation of n indexes holds i
// at place i, and a duplicate, a gap or a negative index breaks that. An empty order counts as a
// permutation.
bool IsPermutation(std::vector<int> order) {
    std::sort(order.begin(), order.end());
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != static_cast<int>(i)) return false;
    return true;
}

// The shuffles are random, so one pass proves little; a hundred runs make a solved order that
// slips through now and then likely to show up.
TEST(SortPuzzleUtils, ShufflesNeverGiveTheSolvedOrder) {
    const std::vector<std::string> two{"a", "b"};
    const std::vector<std::string> repeated{"a", "a", "b"};
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    for (int run = 0; run < 100; ++run) {
        // Two different items have a single other order, which makes the result of a random
        // shuffle exact here.
        EXPECT_EQ(SortPuzzleUtils::ShuffleOneDistinctSafe(two), (std::vector<int>{1, 0}));
        EXPECT_EQ(SortPuzzleUtils::ShuffleAllDistinctSafe(two), (std::vector<int>{1, 0}));
        for (const auto& items : {repeated, five}) {
            for (const std::vector<int>& order : {SortPuzzleUtils::ShuffleOneDistinctSafe(items), SortPuzzleUtils::ShuffleAllDistinctSafe(items)}) {
                ASSERT_EQ(order.size(), items.size());
                EXPECT_TRUE(IsPermutation(order));
                // Compares the items read out, not the indexes: for {"a", "a", "b"} the order {1,
                // 0, 2} differs from the identity but still reads as the solved list.
                EXPECT_NE(Read(items, order), items);
            }
        }
    }
}

// With no items, one item or equal items, every order reads like the solved one, so a shuffle that
// retried until the reading changed would never return. The identity order is the agreed answer
// for these lists.
TEST(SortPuzzleUtils, ListsWithNoOtherOrderComeBackAsGivenInsteadOfLooping) {
    for (const std::vector<int>& items : {std::vector<int>{}, std::vector<int>{4}, std::vector<int>{7, 7, 7}}) {
        std::vector<int> identity(items.size());
        std::iota(identity.begin(), identity.end(), 0);
        EXPECT_EQ(SortPuzzleUtils::ShuffleAllDistinctSafe(items), identity);
        EXPECT_EQ(SortPuzzleUtils::ShuffleOneDistinctSafe(items), identity);
    }
}

// Only x can tell these positions apart, as y and z are 0 throughout. At 1.0 the first two are
// both 1 away, and the lower index wins.
TEST(SortPuzzleUtils, NearestIndexTakesTheFirstOfEqualDistances) {
    const std::vector<glm::vec3> positions{{0, 0, 0}, {2, 0, 0}, {-2, 0, 0}};
    EXPECT_EQ(SortPuzzleUtils::NearestIndex(positions, 1.0f), 0);
    // Just short of 2 the distances are 1.9995 and 0.0005, so the second position wins clearly.
    EXPECT_EQ(SortPuzzleUtils::NearestIndex(positions, 1.9995f), 1);
    // Beyond the end of the row the nearest is still found: the distances are 5, 7 and 3.
    EXPECT_EQ(SortPuzzleUtils::NearestIndex(positions, -5.0f), 2);
    // There is no index to give for an empty list, so it throws rather than returning 0 or -1.
    EXPECT_THROW(SortPuzzleUtils::NearestIndex(std::vector<glm::vec3>{}, 0.0f), Platform::InvalidOperationException);
}

// Two ways of lookup are kept apart: numbers count from 1 in list order, while pattern ids are
// turned into a zero-padded file name and searched for.
TEST(TextAssetsSetting, FindsFilesByNumberAndPatternId) {
    TextAssetsSetting setting;
    // The names are chosen to collide: 12 exists with three and with four digits, and "7" has no
    // padding, so a lookup that compared numeric values would pick the wrong file.
    for (const char* name : {"001", "012", "0012", "7"}) {
        Platform::AssetRef<Platform::TextAsset> ref;
        ref.Set(std::string("Stage/") + name, Platform::TextAsset::FromText(name, name));
        setting.m_settings.push_back(ref);
    }
    EXPECT_EQ(setting.Count(), 4);
    // Number 2 is the second entry, index 1, whatever its file is called.
    EXPECT_EQ(setting.GetByNumber(2)->Name(), "012");
    EXPECT_EQ(setting.GetByPatternId(12)->Name(), "012");
    EXPECT_EQ(setting.GetByPatternId4Digit(12)->Name(), "0012");
    EXPECT_EQ(setting.GetByPatternId(1)->Name(), "001");
    EXPECT_EQ(setting.GetByPatternId(7), nullptr) << "7 is looked for as 007";
    // The result follows the order asked for, not the order of the list: 4 gives index 3, then 1
    // gives index 0.
    EXPECT_EQ(setting.GetByNumbers({4, 1}), (std::vector<Platform::TextAsset*>{setting.GetByIndex(3), setting.GetByIndex(0)}));
    // Counting from 1 makes 0 the first number outside the range; for GetByIndex, which counts
    // from 0, it is 4 in a list of four.
    EXPECT_THROW(setting.GetByNumber(0), Platform::IndexOutOfRangeException);
    EXPECT_THROW(setting.GetByIndex(4), Platform::IndexOutOfRangeException);
    EXPECT_NE(setting.ElementAtRandom(), nullptr);
    // An empty setting has nothing to draw from and answers with null, so callers of the random
    // pick have to allow for null.
    EXPECT_EQ(TextAssetsSetting{}.ElementAtRandom(), nullptr);
}

// The setting is left without sprites, so a refusal here comes from the colour itself and not from
// a missing picture.
TEST(SquareSpriteSetting, ColoursWithoutASquareAreRefusedByName) {
    const SquareSpriteSetting setting;
    for (CommonSpriteColorType type : {CommonSpriteColorType::NONE, CommonSpriteColorType::BLACK, CommonSpriteColorType::BROWN,
                                       CommonSpriteColorType::GRAY}) {
        // Caught by hand because EXPECT_THROW checks the type but not the message, which has to
        // name the argument. ADD_FAILURE covers the case where nothing is thrown.
        try {
            setting.GetSprite(type);
            ADD_FAILURE() << static_cast<int>(type);
        } catch (const Platform::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find("colorType"), std::string::npos);
        }
    }
    // A colour that does have a square passes even though no sprite is assigned; the face setting
    // below goes by index and throws when its list is empty.
    EXPECT_NO_THROW(setting.GetSprite(CommonSpriteColorType::PINK));
    EXPECT_THROW(SphereFaceSpriteSetting{}.GetSprite(0), Platform::IndexOutOfRangeException);
}

// The paths are types of their own that still turn into strings, by copy or by reference. The null
// owner given to the loads stands for one that is gone.
TEST(TypedPaths, ConvertLikeTheirTextAndAGoneOwnerCancelsTheLoad) {
    const TemplatePath templatePath = std::string("Work/Kazu/Task.template.json");
    const SpritePath spritePath = "Sprites/apple.png";
    const std::string text = templatePath;
    EXPECT_EQ(text, "Work/Kazu/Task.template.json");
    EXPECT_EQ(static_cast<const std::string&>(spritePath), "Sprites/apple.png");
    EXPECT_EQ(templatePath, TemplatePath("Work/Kazu/Task.template.json"));
    Platform::Engine engine;
    // All three loads are started before any is looked at, and the engine is never stepped, so
    // they must already be completed when the calls return.
    auto t = templatePath.LoadTemplateAsync(nullptr);
    auto s = spritePath.LoadSpriteAsync(nullptr);
    auto all = SpritePathExtensionMethods::LoadSpritesAsync({spritePath}, nullptr);
    for (bool done : {t.IsCompleted(), s.IsCompleted(), all.IsCompleted()}) EXPECT_TRUE(done);
    // Completed does not mean loaded: the cancellation comes out only when the result is asked
    // for, as an exception.
    EXPECT_THROW(t.GetResult(), Platform::OperationCanceledException);
    EXPECT_THROW(s.GetResult(), Platform::OperationCanceledException);
    EXPECT_THROW(all.GetResult(), Platform::OperationCanceledException);
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

// Pixels per unit come from the texture's width and the wanted width: 300 / 300 * 100 = 100 by
// default, and 300 / 600 * 100 = 50 when 600 is given.
TEST(SpriteCreator, CutsTheWholeTextureIntoAGridAtTheScaleOfTheDefaultSize) {
    // The source has 50 pixels per unit, unlike the 100 expected of its pieces, so a scale simply
    // carried over would be noticed. The off-centre pivot does have to carry over to each piece.
    auto sprite = Platform::Sprite::Create(Platform::Texture2D::Create(300, 200), Platform::Rect{0, 0, 300, 200}, {0.5f, 0.25f}, 50);
    const auto handle = SpriteCreator::Create(*sprite, 3, 2);
    const auto& pieces = handle->Sprites();
    ASSERT_EQ(pieces.size(), 6u);
    for (const auto& p : pieces) {
        EXPECT_EQ(p->rect().width, 100);
        EXPECT_EQ(p->rect().height, 100);
        EXPECT_EQ(p->pivot(), glm::vec2(0.5f, 0.25f));
        EXPECT_EQ(p->pixelsPerUnit(), 100) << "the texture's own width drawn at 100 pixels per unit";
    }
    // Rects count y from the bottom while the pieces run from the top row down: piece 0 is top
    // left at (0, 100) and piece 5 is bottom right at (200, 0).
    EXPECT_EQ(glm::vec2(pieces[0]->rect().x, pieces[0]->rect().y), glm::vec2(0, 100));
    EXPECT_EQ(glm::vec2(pieces[5]->rect().x, pieces[5]->rect().y), glm::vec2(200, 0));
    EXPECT_EQ(SpriteCreator::Create(*sprite, 1, 1, 600.0f)->Sprites()[0]->pixelsPerUnit(), 50);
    // Disposing the handle clears its entries but leaves the list its length, so index 0 can still
    // be read and is null.
    handle->Dispose();
    EXPECT_EQ(handle->Sprites()[0], nullptr);
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

// For widths 2 and 4 with a gap of 1 the row is 7 long and starts at -3.5: the first centre is
// -3.5 + 1 = -2.5, the second -0.5 + 2 = 1.5.
TEST(RowAligner, LaysARowOutByWidthsAndCentresItWhereverItStarted) {
    Platform::Engine engine;
    // A row of n items takes n - 1 spacings, so the single item comes with none. The first two
    // cases differ only in startX and expect the same centres.
    struct Case { float startX; std::vector<float> widths, spacings, centres; };
    const Case cases[] = {
        {0, {2, 4}, {1}, {-2.5f, 1.5f}},
        {7, {2, 4}, {1}, {-2.5f, 1.5f}},
        {-3, {1, 1, 2}, {0.5f, 1.5f}, {-2.5f, -1, 2}},
        {4, {3}, {}, {0}},
    };
    for (const Case& c : cases) {
        std::vector<Platform::Node*> nodes;
        for (size_t i = 0; i < c.widths.size(); ++i) {
            nodes.push_back(Platform::Node::Create("item"));
            // The later items start far off at 99, so a centre that depended on their old x would
            // be plainly wrong; y and z are set to values the alignment must leave alone.
            nodes.back()->SetLocalPosition({i == 0 ? c.startX : 99.0f, 2.0f, 5.0f});
        }
        RowAligner::Align(nodes, c.widths, c.spacings);
        for (size_t i = 0; i < nodes.size(); ++i) {
            EXPECT_FLOAT_EQ(nodes[i]->LocalPosition().x, c.centres[i]) << c.startX << " item " << i;
            EXPECT_EQ(nodes[i]->LocalPosition().y, 2.0f);
            EXPECT_EQ(nodes[i]->LocalPosition().z, 5.0f);
        }
    }
    std::vector<Platform::Node*> none;
    EXPECT_THROW(RowAligner::Align(none, {}, {}), Platform::ArgumentException);
    std::vector<Platform::Node*> two{Platform::Node::Create("a"), Platform::Node::Create("b")};
    // Two nodes need one spacing, so an empty list of spacings is refused, as is a row without
    // nodes above.
    EXPECT_THROW(RowAligner::Align(two, std::vector<float>{1, 1}, {}), Platform::ArgumentException);
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

// The layout and scale helpers join the step appended last instead of queueing behind it, and so
// run alongside the lead's move.
TEST(SequenceExtensionMethods, PiecesMoveTogetherIntoTheirPlacesWithTheLastStep) {
    Platform::Engine engine;
    std::vector<Platform::Node*> pieces;
    for (int i = 0; i < 3; ++i) {
        pieces.push_back(Platform::Node::Create("piece"));
        // A z of 4 shows that the layout also brings z to 0, as the final positions expect.
        pieces.back()->SetLocalPosition({0, 0, 4});
    }
    Platform::Node* lead = Platform::Node::Create("lead");
    Platform::Node* label = Platform::Node::Create("label");
    auto sequence = Platform::Sequence::Create();
    sequence.Append(Platform::DOLocalMoveX(lead, 1.0f, 0.75f));
    SequenceExtensionMethods::DOLayoutPositions(sequence, pieces, {{1, 2}, {3, 4}, {5, 6}});
    SequenceExtensionMethods::DOScales(sequence, {pieces[0]}, 2.0f);
    SequenceExtensionMethods::DOLayoutPositionY(sequence, {label}, 9.0f);
    // Stops part way through the lead's 0.75 seconds: had the moves been queued after it, this
    // piece would still be at x 0.
    engine.Step(20);
    EXPECT_GT(pieces[1]->LocalPosition().x, 0.5f) << "moving while the last step runs";
    EXPECT_LT(pieces[1]->LocalPosition().x, 3.0f);
    engine.Step(30);
    EXPECT_EQ(pieces[0]->LocalPosition(), glm::vec3(1, 2, 0));
    EXPECT_EQ(pieces[1]->LocalPosition(), glm::vec3(3, 4, 0));
    EXPECT_EQ(pieces[2]->LocalPosition(), glm::vec3(5, 6, 0));
    EXPECT_FLOAT_EQ(label->LocalPosition().y, 9.0f);
    EXPECT_FLOAT_EQ(pieces[0]->LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(pieces[0]->LocalScale().y, 2.0f);
    // Three pieces with one position: every piece needs its own, and a short list throws.
    EXPECT_THROW(SequenceExtensionMethods::DOLayoutPositions(Platform::Sequence::Create(), pieces, {{1, 2}}),
                 Platform::IndexOutOfRangeException);
}

// Numbered buttons scale their picture base, not the whole button with its number.
TEST(SequenceExtensionMethods, NumberedButtonsScaleTheirPictureBase) {
    Platform::Engine engine;
    // The scale base is wired by node name inside the template, so each copy has to find its own
    // "Base" child.
    const auto button = Platform::Template::Parse(R"({"name": "Button", "components": [{"type": "SpriteButtonWithNumberSimple",
        "m_scaleBase": {"node": "Base"}}], "children": [{"name": "Base"}]})", "button");
    std::vector<SpriteButtonWithNumberSimple*> buttons;
    for (int i = 0; i < 2; ++i) buttons.push_back(Platform::Instantiate(*button)->GetComponent<SpriteButtonWithNumberSimple>());
    auto sequence = Platform::Sequence::Create();
    // Gives the sequence a last step for the scaling to join.
    sequence.Append(Platform::DOLocalMoveX(Platform::Node::Create("lead"), 1.0f, 0.75f));
    SequenceExtensionMethods::DOScales(sequence, buttons, 0.5f);
    engine.Step(50);
    for (SpriteButtonWithNumberSimple* b : buttons) {
        EXPECT_FLOAT_EQ(b->ScaleBase()->LocalScale().x, 0.5f);
        EXPECT_FLOAT_EQ(b->GetNode()->LocalScale().x, 1.0f) << "the button itself keeps its size";
    }
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

// Turns a colour into a vector so that one EXPECT_EQ compares all four channels.
glm::vec4 V(const Platform::Color& c) { return {c.r, c.g, c.b, c.a}; }

TEST(CommonSpriteColorTypeSetColor, ColoursLinesListsAndKeepsAlphaWhereAsked) {
    // Declared before the engine, so the master root outlives it when the test ends.
    MasterTest::RootScope root{MasterTest::ShippedRoot()};
    Platform::Engine engine;
    using namespace CommonSpriteColorTypeExtensionMethods;
    // Expected colours are read through GetColor and not written out, so the test holds when the
    // palette changes.
    const Platform::Color red = GetColor(CommonSpriteColorType::RED);
    const Platform::Color blue = GetColor(CommonSpriteColorType::BLUE);
    auto* line = Platform::Node::Create("line")->AddComponent<Platform::LineRenderer>();
    SetColor(*line, CommonSpriteColorType::RED);
    EXPECT_EQ(V(line->startColor()), V(red));
    EXPECT_EQ(V(line->endColor()), V(red));

    auto* a = Platform::Node::Create("a")->AddComponent<Platform::SpriteRenderer>();
    auto* b = Platform::Node::Create("b")->AddComponent<Platform::SpriteRenderer>();
    // An alpha of 0.25 marks the renderer, so it shows whether a later call keeps or replaces it.
    a->SetColor(Platform::Color(0, 0, 0, 0.25f));
    SetColorWithoutAlpha(*a, CommonSpriteColorType::BLUE);
    EXPECT_EQ(V(a->color()), glm::vec4(blue.r, blue.g, blue.b, 0.25f));
    SetColor(*a, std::optional<Platform::Color>());
    EXPECT_FLOAT_EQ(a->color().a, 0.25f) << "no colour given, nothing changes";

    // Colours pair with targets by position, and alpha is replaced along with the rest this time.
    SetColor(std::vector<Platform::IColorTarget*>{a, b}, std::vector<CommonSpriteColorType>{CommonSpriteColorType::RED, CommonSpriteColorType::BLUE});
    EXPECT_EQ(V(a->color()), V(red));
    EXPECT_EQ(V(b->color()), V(blue));
    // With one colour, the nested lists are walked through and every target in them gets it.
    SetColor(std::vector<std::vector<Platform::IColorTarget*>>{{a}, {b}}, CommonSpriteColorType::BLUE);
    EXPECT_EQ(V(a->color()), V(blue));
    // Two targets with one colour throw: a short list is not stretched over the rest.
    EXPECT_THROW(SetColor(std::vector<Platform::IColorTarget*>{a, b}, std::vector<Platform::Color>{red}), Platform::IndexOutOfRangeException);
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

TEST(RowAligner, TheOlderRuleWidensEachGapByOneSpacingAndCentresOnTheRectangles) {
    Platform::Engine engine;
    std::vector<Platform::TextBase*> texts;
    // The texts are given no words, so the widths can come only from the rectangles.
    for (float width : {2.0f, 4.0f, 2.0f}) {
        Platform::Node* n = Platform::Node::Create("word");
        n->AddComponent<Platform::RectTransform>()->SetSizeDelta({width, 1});
        n->SetLocalPosition({5, 1, 0});
        texts.push_back(n->AddComponent<Platform::Text>());
    }
    // Rectangles 2, 4, 2 wide from x 5, gaps of 1 and then 2 spacings: centres 5, 9, 14, shifted by
    // -(4 + 15 + 3) / 2 = -11.
    Text_TextAlignner::AlignOld(texts, 1.0f);
    std::vector<float> xs;
    // TextBase does not lead to the node by itself here, so the pointer is cast across to
    // Component first.
    for (Platform::TextBase* t : texts) xs.push_back(dynamic_cast<Platform::Component*>(t)->GetNode()->LocalPosition().x);
    // Exact comparison works because these values are whole numbers. The row ends up spanning -7
    // to 4, which plain centring on 0 would not give.
    EXPECT_EQ(xs, (std::vector<float>{-6, -2, 3}));
    EXPECT_THROW(Text_TextAlignner::AlignOld({}, 1.0f), Platform::ArgumentException);
}

}  // namespace
}  // namespace MyProject

namespace MyProject {
namespace {

// Each slot sits over its blank and is as wide as the blank's word plus the margin, so a long word
// gets a wide slot; the slot's height and y stay its own.
TEST(SentenceDropComponent, EachSlotTakesTheXAndWidthOfItsBlank) {
    Platform::Engine engine;
    // The collider sits on the child "Target", at y -2 and 1.5 high; both values must survive the
    // setup.
    const char* json = R"({"name": "Slot", "components": [{"type": "SentenceDropComponent",
        "m_dropComponent": {"node": "Target", "component": "DropComponent"}}],
        "children": [{"name": "Target", "position": [0, -2, 0],
                      "components": [{"type": "BoxCollider2D", "m_size": [1, 1.5]}, {"type": "DropComponent"}]}]})";
    const auto slotTemplate = Platform::Template::Parse(json, "slot");
    const std::vector<std::string> words{"を", "おおきな"};
    std::vector<SentenceDropComponent*> slots;
    std::vector<Platform::Text*> texts;
    for (size_t i = 0; i < words.size(); ++i) {
        auto* text = Platform::Node::Create("blank")->AddComponent<Platform::Text>();
        text->SetText(words[i]);
        // The blanks stand at x -3 and 3. Their y of 1 differs from the slot's -2, so a y copied
        // along with x would be caught.
        text->GetNode()->SetLocalPosition({-3.0f + 6.0f * static_cast<float>(i), 1.0f, 0.0f});
        texts.push_back(text);
        slots.push_back(Platform::Instantiate(*slotTemplate)->GetComponent<SentenceDropComponent>());
    }
    SentenceDropComponentExtensionMethods::Setup(slots, texts);
    std::vector<float> widths;
    for (size_t i = 0; i < slots.size(); ++i) {
        Platform::Node* target = slots[i]->Drop()->GetNode();
        const glm::vec2 size = target->GetComponent<Platform::BoxCollider2D>()->size();
        EXPECT_FLOAT_EQ(target->LocalPosition().x, texts[i]->GetNode()->LocalPosition().x) << words[i];
        EXPECT_EQ(target->LocalPosition().y, -2.0f) << words[i];
        // The 0.75 is the whole margin added to the word's preferred width, not an amount for each
        // side.
        EXPECT_FLOAT_EQ(size.x, Sorvel::TextExtensionMethods::GetPreferredSize(texts[i]).x + 0.75f) << words[i];
        EXPECT_EQ(size.y, 1.5f) << words[i];
        widths.push_back(size.x);
    }
    EXPECT_GT(widths[1], widths[0] + 1.0f) << "the four-letter word gets the wider slot";
    // Slots and texts pair by position, so two slots with one text are refused.
    EXPECT_THROW(SentenceDropComponentExtensionMethods::Setup(slots, {texts[0]}), Platform::ArgumentException);
}

}  // namespace
}  // namespace MyProject
