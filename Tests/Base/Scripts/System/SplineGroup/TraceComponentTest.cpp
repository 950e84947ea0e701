/*
 * Follows a character from its key to a finished trace: the key table gives a template path, the
 * component loads that template into its renderer, and simulated touches on the engine's frame
 * clock move the tracer along the strokes until the completion callback runs. The fixture builds
 * its node tree inactive, fills the fields by hand and then activates it, so a test starts from a
 * running field. The asynchronous setup has to be stepped to its end before its result is read,
 * while the synchronous form can be checked at once. A separate test covers the object that makes
 * a new instance from an inactive source for each character.
 */
#include <algorithm>
#include <filesystem>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include "Base/Scripts/System/Data/IColorMarker.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupRenderer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/SplineGroupTracer.h"
#include "Base/Scripts/System/SplineGroup/SplineGroup/TraceLineTaskController.h"
#include "Base/Scripts/System/SplineGroup/Trace/PaintDrawArea.h"
#include "Base/Scripts/System/SplineGroup/Trace/SplineGroupTemplateUtils.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceComponent.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceObject.h"
#include "Base/Scripts/System/SplineGroup/Trace/TraceTemplate.h"
#include "Platform/Core/Engine.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/AssetRef.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/Texture2D.h"
#include "Platform/Resources/Resources.h"
#include "Platform/Resources/TemplateAsset.h"
#include "Tests/Base/Scripts/System/SplineGroup/SplineFigure.h"

using MyProject::SplineGroupTemplateUtils;
using MyProject::TraceComponent;

TEST(SplineGroupTemplateUtils, MapsEveryTraceableKeyToItsTemplateFile) {
    // The size is pinned, so adding or removing a key means changing this number too.
    EXPECT_EQ(SplineGroupTemplateUtils::TEMPLATE_FILE_NAMES().size(), 252u);
    struct Case { const char* key; const char* path; };
    // The cases pick names that are easy to get wrong: 10 is a key of its own beside the single
    // digits, small kana take an x (っ is xtu, ョ is xyo), and kanji carry a three-digit number
    // before the reading.
    for (const Case c : {Case{"10", "Number/number_10"}, Case{"0", "Number/number_0"}, Case{"ー", "Symbol/symbol_prolonged_sound"},
                         Case{"あ", "Hiragana/hiragana_a"}, Case{"シ", "Katakana/katakana_si"}, Case{"っ", "Hiragana/hiragana_xtu"},
                         Case{"ョ", "Katakana/katakana_xyo"}, Case{"ヅ", "Katakana/katakana_du"}, Case{"九", "Kanji/kanji_009_kyu"},
                         Case{"一", "Kanji/kanji_001_ichi"}, Case{"村", "Kanji/kanji_080_mura"}}) {
        EXPECT_EQ(SplineGroupTemplateUtils::GetTemplatePath(c.key), std::string("Templates/spline_group/") + c.path + ".template.json") << c.key;
    }
    // The integer overload has to build the same form of path as the string key.
    EXPECT_EQ(SplineGroupTemplateUtils::GetTemplatePath(7), "Templates/spline_group/Number/number_7.template.json");
    // Lookup is by the whole key: 10 is in the table, but 11 is not put together from two 1s. An
    // unknown key throws, so a caller gets no empty path to load.
    EXPECT_THROW(SplineGroupTemplateUtils::GetTemplatePath("11"), Platform::KeyNotFoundException);
    EXPECT_THROW(SplineGroupTemplateUtils::GetTemplatePath("ゐ"), Platform::KeyNotFoundException);
}

TEST(SplineGroupTemplateUtils, EveryKeyHasAShippedTemplate) {
    for (const auto& entry : SplineGroupTemplateUtils::TEMPLATE_FILE_NAMES()) {
        const std::string path = SplineGroupTemplateUtils::GetTemplatePath(entry.first);
        // Table paths are relative to the resource root. A lookup alone would still succeed for an
        // entry whose file is absent, so the disk is checked as well.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(Platform::Resources::DefaultRoot()) / path)) << entry.first << " " << path;
    }
}

namespace {

// The work widgets' colour marker stands above the base: this one paints the node's picture.
class TraceTestColorMarker final : public Platform::Component, public MyProject::IColorMarker {
public:
    // The node must also carry a SpriteRenderer, because the result of the lookup is used
    // directly.
    void Apply(const Platform::Color& color) override { GetNode()->GetComponent<Platform::SpriteRenderer>()->SetColor(color); }
};
// Registration lets the JSON template further down name this class as a component type.
PLATFORM_REGISTER_COMPONENT(TraceTestColorMarker, TraceTestColorMarker);

// A tracing field as a screen template holds it: the component, its renderer with the tracer and an
// ink layer, and the task controller the tracer reports to. The default camera shows 100 pixels per unit.
class TraceComponentTest : public ::testing::Test {
protected:
    TraceComponentTest() {
        camera = SplineFigureTest::MakeMainCamera();

        ink = SplineFigureTest::LineTemplate("Ink");
        Platform::Node* root = Platform::Node::Create("TraceField");
        // The tree stays inactive while it is wired, so the components become active with their
        // fields already filled. Activating first would start them with empty references.
        root->SetActive(false);
        component = root->AddComponent<TraceComponent>();
        Platform::Node* rendererNode = Platform::Node::Create("Renderer", root);
        renderer = rendererNode->AddComponent<SplineGroup::SplineGroupRenderer>();
        renderer->rendererTemplates.resize(1);
        renderer->rendererTemplates[0].Set("Ink", ink);
        Platform::Node* events = Platform::Node::Create("Events", root);
        task = events->AddComponent<MyProject::TraceLine::TraceLineTaskController>();
        tracer = rendererNode->AddComponent<SplineGroup::SplineGroupTracer>();
        tracer->rendererTemplate.Set("Ink", ink);
        // The tracer reaches the task controller through this list of nodes, not through a direct
        // pointer.
        tracer->eventListenerObjects.emplace_back(events);
        component->m_splineGroupRenderer = renderer;
        component->m_traceLineTaskController = task;
        root->SetActive(true);
        engine.Step();
    }

    // Runs a setup task to its end on the frame clock.
    void Run(Platform::Task<void> setup) {
        // The limit of ten frames turns a setup that never ends into a failed assertion instead of
        // a hung test. A failed ASSERT leaves only this function, so the calling test still goes
        // on to its next line.
        for (int i = 0; i < 10 && !setup.IsCompleted(); ++i) engine.Step();
        ASSERT_TRUE(setup.IsCompleted());
        // A setup that failed also counts as completed; reading the result is what brings its
        // exception out.
        setup.GetResult();
    }
    // GoogleTest does not call this one, since its own hook takes no parameters. Each test calls
    // it with the character it needs and may call it again to replace that character.
    void SetUp(const std::string& character, bool isDakutenHandakuten) {
        // The area of 19.2 by 10.8 units is 1920 by 1080 pixels at 100 pixels per unit. The
        // callback counts instead of setting a flag, so a second completion would show.
        Run(component->SetupAsync(character, isDakutenHandakuten, camera, [] { return Platform::Rect{0, 0, 19.2f, 10.8f}; },
                                  [this] { ++completed; }));
    }

    void TraceEveryStroke() { SplineFigureTest::TraceEveryStroke(engine, *renderer); }

    // Members are destroyed in reverse order, so the ink reference below is dropped while the
    // engine still exists.
    Platform::Engine engine;
    Platform::Camera* camera = nullptr;
    std::shared_ptr<Platform::TemplateAsset> ink;
    TraceComponent* component = nullptr;
    SplineGroup::SplineGroupRenderer* renderer = nullptr;
    MyProject::TraceLine::TraceLineTaskController* task = nullptr;
    SplineGroup::SplineGroupTracer* tracer = nullptr;
    int completed = 0;
};

}  // namespace

TEST_F(TraceComponentTest, AShippedTemplateTracedStrokeByStrokeCompletesOnce) {
    SetUp("あ", false);
    ASSERT_NE(renderer->GetSplineGroup(), nullptr);
    EXPECT_EQ(renderer->GetSplineGroup()->NumberOfSplines(), 3);
    EXPECT_EQ(tracer->State(), SplineGroup::SplineGroupTracer::TraceState::Idle);
    TraceEveryStroke();
    // Three strokes end but the callback has run once, so the ends of the first two do not count
    // as completion.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(tracer->State(), SplineGroup::SplineGroupTracer::TraceState::Complete);
}

// A dot or short dash (the first stroke of う and え, the dots of ふ and な) ends where it reaches
// farthest from its start. Had it hooked back, the hook would lie inside the ink the pen has just
// laid and draw as a wedge with a spike at its tip. The pen is the guide line laid under a traced
// stroke, the widest line a tracing field draws; a long stroke's flick is not a dot and may turn back.
TEST_F(TraceComponentTest, NoShortKanaStrokeTurnsBackIntoItsOwnInk) {
    const auto guide = Platform::Resources::Load<Platform::TemplateAsset>("Work/Common/TraceCharacterSampleCore/TraceGuideLine");
    ASSERT_NE(guide, nullptr);
    // The width is read from the shipped guide, so both limits below scale with it if the guide is
    // redrawn.
    const float pen = Platform::Instantiate(*guide)->GetComponent<Platform::LineRenderer>()->startWidth();
    // With a width of zero every stroke of any length would be skipped as too long, and nothing
    // would be measured.
    ASSERT_GT(pen, 0.0f);
    int shortStrokes = 0;
    for (const auto& [key, file] : SplineGroupTemplateUtils::TEMPLATE_FILE_NAMES()) {
        // The folder in the file name selects the kana; digits, symbols and kanji are passed over.
        if (!file.starts_with("Hiragana/") && !file.starts_with("Katakana/")) continue;
        SetUp(key, false);
        // The points belong to the group just set up, so the reference is taken anew after each
        // SetUp.
        const auto& strokes = renderer->GetSplineGroup()->PointsList();
        for (size_t n = 0; n < strokes.size(); ++n) {
            const std::vector<glm::vec3>& points = strokes[n];
            ASSERT_GE(points.size(), 2u) << key;
            // One value is the path length along the points, the other the greatest straight
            // distance from the first point. They differ as soon as a stroke bends.
            float length = 0.0f, farthest = 0.0f;
            for (size_t i = 1; i < points.size(); ++i) {
                length += glm::distance(points[i - 1], points[i]);
                farthest = std::max(farthest, glm::distance(points[i], points.front()));
            }
            // Length decides what counts as a dot or dash. With a pen of 0.5, for example, strokes
            // up to 3 units are checked and longer ones are left out.
            if (length > 6.0f * pen) continue;
            ++shortStrokes;
            // The difference is how far the end has fallen back from the farthest point. With a
            // pen of 0.5 the allowance is 0.075: a stroke that reaches 1.0 and ends at 0.9 fails,
            // and one that ends at its farthest point gives 0.
            EXPECT_LT(farthest - glm::distance(points.back(), points.front()), 0.15f * pen)
                << key << " stroke " << n + 1 << " comes back toward its start after reaching farthest";
        }
    }
    // Guards against a loop that passes because it skipped nearly everything.
    EXPECT_GT(shortStrokes, 20) << "the dots and dashes of the kana were measured";
}

TEST_F(TraceComponentTest, OnlyVoicedKanaAskedToShiftAreMoved) {
    struct Case { const char* character; bool shift; glm::vec3 expected; };
    // Both conditions are needed: が moves only when asked, and か stays although asked. パ shows
    // that the half-voiced mark counts too, and that katakana follow the same rule.
    for (const Case c : {Case{"が", true, {-0.5f, -0.5f, 0}}, Case{"が", false, {0, 0, 0}}, Case{"か", true, {0, 0, 0}},
                         Case{"パ", true, {-0.5f, -0.5f, 0}}}) {
        // One field serves all the cases, so the position is put back first; a shift left over
        // from the case before could otherwise pass for a result of this one.
        renderer->GetNode()->SetLocalPosition({0, 0, 0});
        SetUp(c.character, c.shift);
        EXPECT_EQ(renderer->GetNode()->LocalPosition(), c.expected) << c.character << " " << c.shift;
    }
    renderer->GetNode()->SetLocalPosition({0, 0, 0});
    // The numeric overload has no shift flag at all, and a null completion callback is accepted.
    Run(component->SetupAsync(10, camera, [] { return Platform::Rect{0, 0, 19.2f, 10.8f}; }, nullptr));
    EXPECT_EQ(renderer->GetNode()->LocalPosition(), glm::vec3(0, 0, 0)) << "numerals never shift";
    EXPECT_EQ(renderer->GetSplineGroup()->NumberOfSplines(), 2) << "10 is the strokes of 1 and 0";
}

TEST_F(TraceComponentTest, AKeyWithoutATemplateFailsTheSetup) {
    // The call itself does not throw for a bad key. The exception waits in the task until
    // GetResult, which is why only that line stands inside EXPECT_THROW.
    auto setup = component->SetupAsync("ゐ", false, camera, [] { return Platform::Rect{0, 0, 19.2f, 10.8f}; }, nullptr);
    engine.Step();
    ASSERT_TRUE(setup.IsCompleted());
    EXPECT_THROW(setup.GetResult(), Platform::KeyNotFoundException);
}

TEST_F(TraceComponentTest, WithADrawingAreaTouchesOutsideItAreIgnored) {
    Platform::Node* areaNode = Platform::Node::Create("DrawArea", component->GetNode());
    areaNode->SetLocalPosition({6, 0, 0});
    auto* picture = areaNode->AddComponent<Platform::SpriteRenderer>();
    // 200 pixels at 100 pixels per unit make the picture 2 units wide.
    picture->SetSprite(Platform::Sprite::Create(Platform::Texture2D::Create(200, 200), {0, 0, 200, 200}, {0.5f, 0.5f}, 100));
    auto* area = areaNode->AddComponent<MyProject::PaintDrawArea>();
    area->m_spriteRenderer = picture;
    // Assigned before SetUp, so the setup below already finds the area in place.
    component->m_paintDrawArea = area;
    const Platform::Rect rect = area->GetArea();
    // 3.125 is the 2 units of the picture and 1.125 of margin in all.
    EXPECT_FLOAT_EQ(rect.width, 3.125f) << "the picture's 2 units plus the margin";

    SetUp("い", false);
    TraceEveryStroke();  // the character sits at the origin, far left of the drawing area
    EXPECT_EQ(completed, 0);
    // The position has not moved either, so the touches were refused as input and not merely kept
    // from the callback.
    EXPECT_EQ(tracer->CurrentPosition(), 0);
}

TEST_F(TraceComponentTest, PartsOfATraceShareAColourAndSuccessiveTracesDiffer) {
    // A template with two colourable parts, each drawn by a line renderer with a colour marker.
    const std::string json = R"({"name": "Coloured", "components": [{"type": "SplineGroup", "splineContainers": [{"node": "Stroke"}]}],
        "children": [{"name": "Stroke", "components": [{"type": "SplineContainer", "m_Splines": [{"m_Knots": [{"Position": [0, 0, 0]}, {"Position": [1, 0, 0]}]}]}]},
                     {"name": "PartA", "components": [{"type": "TraceTemplate"}], "children": [{"name": "Line", "components": [{"type": "SpriteRenderer"}, {"type": "TraceTestColorMarker"}]}]},
                     {"name": "PartB", "components": [{"type": "TraceTemplate"}, {"type": "SpriteRenderer"}, {"type": "TraceTestColorMarker"}]}]})";
    const auto coloured = std::make_shared<Platform::TemplateAsset>("Coloured", Platform::Template::Parse(json, "Coloured"));
    std::set<int> seen;
    Platform::Color last{};
    for (int trace = 0; trace < 6; ++trace) {
        // This form finishes within the call, so the colours can be read with no engine step
        // between. The same asset is used for each trace, which leaves the choice of colour as the
        // only difference.
        component->Setup(*coloured, false, camera, [] { return Platform::Rect{0, 0, 19.2f, 10.8f}; }, nullptr);
        Platform::Node* copy = renderer->GetSplineGroup()->GetNode();
        // The marker of PartA sits on a child and that of PartB on the part's own node, so both
        // depths have to be reached.
        const Platform::Color a = copy->Find("PartA/Line")->GetComponent<Platform::SpriteRenderer>()->color();
        const Platform::Color b = copy->Find("PartB")->GetComponent<Platform::SpriteRenderer>()->color();
        EXPECT_EQ(a, b) << "one colour per trace";
        EXPECT_NE(a, last) << "trace " << trace;
        last = a;
        // The channels are packed into one integer as red, green, blue, because a set needs an
        // ordered key. Rounding removes float noise: (1, 0.5, 0) becomes 255, 128, 0, which is
        // 0xFF8000.
        seen.insert(static_cast<int>(std::lround(a.r * 255)) << 16 | static_cast<int>(std::lround(a.g * 255)) << 8 | static_cast<int>(std::lround(a.b * 255)));
    }
    // Stricter than the comparison with the last colour: switching between two colours would pass
    // that check and leave only two entries here.
    EXPECT_EQ(seen.size(), 6u) << "six traces use all six colours";
}

TEST(TraceObject, EachCharacterGetsAFreshInstanceAndTheOldOneGoes) {
    Platform::Engine engine;
    const auto ink = SplineFigureTest::LineTemplate("Ink");
    // Copying the source reloads its assets by path: "Ink" must be findable while the test runs.
    struct ResolverScope {
        Platform::AssetResolver previous;
        // The resolver is global, so the destructor restores it even when a failed ASSERT leaves
        // the test early.
        ~ResolverScope() { Platform::SetAssetResolver(previous); }
    } resolver;
    // The lambda holds the scope by reference and reads the previous resolver when it is called,
    // by which time this assignment has filled it in. Paths other than "Ink" go on to that
    // resolver, so shipped assets still load.
    resolver.previous = Platform::SetAssetResolver([ink, &resolver](std::string_view path, std::string_view type) -> std::shared_ptr<Platform::Object> {
        if (path == "Ink") return ink;
        return resolver.previous ? resolver.previous(path, type) : nullptr;
    });
    Platform::Node* word = Platform::Node::Create("Word");
    auto* traceObject = word->AddComponent<MyProject::TraceObject>();
    Platform::Node* source = Platform::Node::Create("InstanceSource", word);
    source->SetActive(false);
    auto* instance = source->AddComponent<MyProject::TraceObjectInstance>();
    Platform::Node* rendererNode = Platform::Node::Create("Renderer", source);
    instance->m_splineGroupRenderer = rendererNode->AddComponent<SplineGroup::SplineGroupRenderer>();
    instance->m_splineGroupRenderer->rendererTemplates.resize(1);
    instance->m_splineGroupRenderer->rendererTemplates[0].Set("Ink", ink);
    instance->m_splineGroupTracer = rendererNode->AddComponent<SplineGroup::SplineGroupTracer>();
    instance->m_splineGroupTracer->rendererTemplate.Set("Ink", ink);
    instance->m_traceLineTaskController = Platform::Node::Create("Events", source)->AddComponent<MyProject::TraceLine::TraceLineTaskController>();
    traceObject->m_traceObjectInstanceSource = instance;

    const auto templateOf = [](const std::string& key) {
        // The table path ends in the template extension, but Load is given a path without it, so
        // the suffix is cut off.
        const std::string path = SplineGroupTemplateUtils::GetTemplatePath(key);
        return Platform::Resources::Load<Platform::TemplateAsset>(path.substr(0, path.size() - Platform::kTemplateExtension.size()));
    };
    int completed = 0;
    traceObject->Setup({"か", templateOf("か"), nullptr, [&completed] { ++completed; }});
    // A Ref can be tested after its object is destroyed, as happens below; a raw pointer could
    // not.
    Platform::Ref<MyProject::TraceObjectInstance> first = traceObject->Instance();
    ASSERT_TRUE(first);
    EXPECT_NE(first.Get(), instance);
    EXPECT_FALSE(source->ActiveSelf()) << "the source stays inactive";
    EXPECT_EQ(first->m_splineGroupRenderer->GetSplineGroup()->NumberOfSplines(), 3);
    EXPECT_EQ(first->m_splineGroupRenderer->GetNode()->LocalPosition(), glm::vec3(0, 0, 0));

    traceObject->Setup({"が", templateOf("が"), nullptr, [&completed] { ++completed; }});
    engine.Step();
    EXPECT_FALSE(first) << "the first instance is destroyed";
    MyProject::TraceObjectInstance* second = traceObject->Instance();
    // The two extra strokes against か are the voicing marks.
    EXPECT_EQ(second->m_splineGroupRenderer->GetSplineGroup()->NumberOfSplines(), 5);
    // No shift flag is passed here: the object derives the shift from the character, unlike the
    // component, which has to be asked.
    EXPECT_EQ(second->m_splineGroupRenderer->GetNode()->LocalPosition(), glm::vec3(-0.5f, -0.5f, 0)) << "voiced kana shift";
    EXPECT_EQ(second->m_splineGroupTracer->State(), SplineGroup::SplineGroupTracer::TraceState::Idle);
    EXPECT_EQ(second->m_splineGroupTracer->CurrentPosition(), 0);
    // The completion callback is required here, although the component's own setup accepts null.
    EXPECT_THROW(traceObject->Setup({"か", templateOf("か"), nullptr, nullptr}), Platform::ArgumentNullException);
}
