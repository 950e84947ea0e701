/*
 * Checks what happens when valid templates are read, built, copied and written back. Most tests
 * turn JSON into a Template, instantiate it, and compare live fields, or write the tree out again
 * with ToTemplateJson and compare the text. Copies of live nodes are held to the same rules as
 * templates, with one difference: a copy may keep references to nodes outside itself, which a file
 * cannot express. The last group fixes the order in which components wake, using the log that the
 * probes share, so tests clear it before the step they want to observe.
 */
#include <fstream>
#include <sstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"
#include "TemplateTestSupport.h"

using namespace Platform;
using namespace TemplateTest;

namespace {

// Binary mode keeps the bytes as they are, without newline conversion. A file that cannot be
// opened gives an empty string, which the JSON parser then rejects.
std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The file name matters: a root without a name in its JSON is called "Inline" after it. The
// library can stay null as long as the document nests no other template.
std::shared_ptr<const Template> ParseInline(const std::string& json, TemplateLibrary* library = nullptr) {
    return Template::Parse(json, "Inline.template.json", library);
}

// With no parent given, the result is a root of the active scene. The pointer to the parsed
// template ends with this statement, so callers use the tree without it.
Node* Build(const std::string& json) { return Instantiate(*ParseInline(json)); }

// Gives null both when the path leads nowhere and when the node has no probe.
Probe* ProbeAt(Node* root, const std::string& path) {
    Node* n = root->Find(path);
    return n ? n->GetComponent<Probe>() : nullptr;
}

}  // namespace

// Fields ----------------------------------------------------------------------------------------

TEST(TemplateFields, FileValuesReachEveryFieldType) {
    Engine engine;
    AssetScope assets;
    auto lib = FixtureLibrary();
    Node* root = Instantiate(*lib->GetTemplate("AllFields"));
    Node* child = root->Find("Child");
    Node* deep = root->Find("Child/Deep");
    ASSERT_TRUE(child && deep);
    auto* f = root->GetComponent<AllFields>();
    ASSERT_NE(f, nullptr);

    EXPECT_TRUE(f->m_flag);
    EXPECT_EQ(f->m_count, -42);
    // This is 2^53 + 1, which a double cannot hold: it would round to 9007199254740992. The exact
    // match shows that large integers are not read through floating point.
    EXPECT_EQ(f->m_big, 9007199254740993LL);
    // Compared exactly, so the number read must be the very float that the literal 0.1f gives.
    EXPECT_EQ(f->m_ratio, 0.1f);
    EXPECT_EQ(f->m_precise, 0.123456789012345);
    EXPECT_EQ(f->m_text, "こんにちは \"quoted\"");
    EXPECT_EQ(f->m_mood, Mood::Sleepy);
    // Flags has no registered names, so files give its value as a plain integer.
    EXPECT_EQ(static_cast<int>(f->m_flags), 3);
    EXPECT_EQ(f->m_v2, glm::vec2(1.5f, -2.0f));
    EXPECT_EQ(f->m_v3, glm::vec3(1, 2, 3));
    EXPECT_EQ(f->m_v4, glm::vec4(0.25f, 0.5f, 0.75f, 1.0f));
    // Angles pass through a quaternion and back, which rounds, so they are compared with a
    // tolerance.
    glm::vec3 e = QuatToEuler(f->m_rot);
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
    EXPECT_EQ(f->m_color, Color(1, 0.5f, 0.25f, 0.75f));
    EXPECT_EQ(f->m_node.Get(), child);
    EXPECT_EQ(f->m_peer.Get(), child->GetComponent<AllFields>());
    ASSERT_TRUE(f->m_greeter);
    EXPECT_EQ(f->m_greeter->Greet(), "やあ");
    EXPECT_EQ(f->m_shelf.Label(), "top");
    ASSERT_EQ(f->m_shelf.Slots().size(), 2u);
    EXPECT_EQ(f->m_shelf.Slots()[0].position, glm::vec2(1, 2));
    EXPECT_EQ(f->m_shelf.Slots()[0].size, 3);
    // References inside records, and inside lists of records, are resolved like those directly on
    // a component.
    EXPECT_EQ(f->m_shelf.Slots()[0].anchor.Get(), root);
    EXPECT_FALSE(f->m_shelf.Slots()[1].anchor);
    EXPECT_EQ(f->m_numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(f->m_words, (std::vector<std::string>{"a", "b"}));
    // Stops the test before the indexing below if the size is wrong. The null entry in the middle
    // must keep its place, otherwise root would move to index 1.
    ASSERT_EQ(f->m_nodes.size(), 3u);
    EXPECT_EQ(f->m_nodes[0].Get(), deep);
    EXPECT_FALSE(f->m_nodes[1]);
    EXPECT_EQ(f->m_nodes[2].Get(), root);
    // The empty inner list has to survive as a row of its own.
    EXPECT_EQ(f->m_grid, (std::vector<std::vector<float>>{{1, 2}, {}, {3.5f}}));
    EXPECT_EQ(f->m_icon.Path(), "Icons/Star");
    EXPECT_NE(f->m_icon.Get(), nullptr);

    // Node properties and the untouched component keep what the file says or their defaults.
    EXPECT_EQ(child->Layer(), 5);
    EXPECT_EQ(child->Tag(), "Player");
    EXPECT_EQ(child->LocalPosition(), glm::vec3(10, 20, 0));
    EXPECT_NEAR(child->LocalEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(child->LocalScale(), glm::vec3(2, 2, 1));
    EXPECT_FALSE(deep->ActiveSelf());
    auto* plain = child->GetComponent<AllFields>();
    EXPECT_FALSE(plain->Enabled());
    EXPECT_EQ(plain->m_count, 7);
    EXPECT_EQ(plain->m_text, "default");
    EXPECT_EQ(plain->m_shelf.Label(), "shelf");
}

TEST(TemplateFields, WritingGivesBackTheFileAndIsStable) {
    Engine engine;
    AssetScope assets;
    auto lib = FixtureLibrary();
    Node* first = Instantiate(*lib->GetTemplate("AllFields"));
    std::string written = ToTemplateJson(first);
    // Comparing parsed JSON ignores whitespace and key order. Because writing leaves out fields at
    // their default, a default value spelled out in the fixture would make this fail.
    EXPECT_EQ(nlohmann::json::parse(written), nlohmann::json::parse(ReadText(FixtureDir() / "AllFields.template.json")));

    Node* second = Instantiate(*Template::Parse(written, "Written.template.json"));
    // Here the raw text is compared, so key order and number formatting must also repeat exactly.
    EXPECT_EQ(ToTemplateJson(second), written);
}

// Starts from values set in code instead of a file, so it tries numbers and references that the
// fixture does not contain.
TEST(TemplateFields, LiveValuesSurviveWriteAndRead) {
    Engine engine;
    AssetScope assets;
    Node* root = Node::Create("Root");
    Node* a = Node::Create("A", root);
    Node* b = Node::Create("B", a);
    b->AddComponent<Greeter>()->m_word = "hi";
    auto* f = root->AddComponent<AllFields>();
    auto* peer = a->AddComponent<AllFields>();
    f->m_flag = true;
    f->m_count = 123456;
    // Equals -1152921504606846976, far outside 32 bits. As a power of two it would also fit a
    // double exactly, so it tests range and sign, not precision.
    f->m_big = -(int64_t(1) << 60);
    // One third has no finite decimal form, so the writer has to print enough digits to bring back
    // the same float. The double on the next line needs more of them.
    f->m_ratio = 1.0f / 3.0f;
    f->m_precise = 1.0 / 7.0;
    f->m_text = "line\nbreak";
    f->m_mood = Mood::Busy;
    f->m_flags = Flags::B;
    f->m_v2 = {0.1f, 0.2f};
    // Mixes a tiny, a huge and an ordinary value, so a fixed number of decimals would lose at
    // least the first.
    f->m_v3 = {-1e-7f, 3e8f, 0.3f};
    f->m_v4 = {1, 2, 3, 4};
    f->m_rot = EulerToQuat({33.3f, 123.4f, 271.9f});
    f->m_color = Color(0.1f, 0.2f, 0.3f, 0.4f);
    f->m_node.Reset(b);
    f->m_peer.Reset(peer);
    f->m_greeter.Reset(b->GetComponent<Greeter>());
    f->m_shelf.Label() = "mid";
    f->m_shelf.Slots().push_back(Slot{{3, 4}, 9, Ref<Node>(a)});
    f->m_numbers = {-1, 0, 1};
    f->m_words = {"", "x"};
    f->m_nodes = {Ref<Node>(root), Ref<Node>(b)};
    f->m_grid = {{0.5f}};
    // Sets path and asset directly, without a lookup. Reading the written text does look the path
    // up, and a missing asset is an error, so Icons/Moon must also be known to the AssetScope.
    f->m_icon.Set("Icons/Moon", std::make_shared<TestAsset>());

    std::string written = ToTemplateJson(root);
    Node* copy = Instantiate(*Template::Parse(written, "Written.template.json"));
    // Writing the copy must give the same text, which also covers fields that have no check of
    // their own below.
    EXPECT_EQ(ToTemplateJson(copy), written);

    auto* g = copy->GetComponent<AllFields>();
    Node* ca = copy->Find("A");
    Node* cb = copy->Find("A/B");
    EXPECT_TRUE(g->m_flag);
    EXPECT_EQ(g->m_count, 123456);
    EXPECT_EQ(g->m_big, f->m_big);
    EXPECT_EQ(g->m_ratio, f->m_ratio);
    EXPECT_EQ(g->m_precise, f->m_precise);
    EXPECT_EQ(g->m_text, "line\nbreak");
    EXPECT_EQ(g->m_mood, Mood::Busy);
    EXPECT_EQ(g->m_flags, Flags::B);
    EXPECT_EQ(g->m_v2, f->m_v2);
    EXPECT_EQ(g->m_v3, f->m_v3);
    EXPECT_EQ(g->m_v4, f->m_v4);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped. A result near 1 means equal rotations.
    EXPECT_NEAR(std::abs(glm::dot(g->m_rot, f->m_rot)), 1.0f, 1e-6);
    EXPECT_EQ(g->m_color, f->m_color);
    EXPECT_EQ(g->m_node.Get(), cb);
    EXPECT_EQ(g->m_peer.Get(), ca->GetComponent<AllFields>());
    // Compared as IGreeter pointers, the type the reference holds, because the address of the
    // interface part may differ from that of the component.
    EXPECT_EQ(g->m_greeter.Get(), static_cast<IGreeter*>(cb->GetComponent<Greeter>()));
    EXPECT_EQ(g->m_greeter->Greet(), "hi");
    ASSERT_EQ(g->m_shelf.Slots().size(), 1u);
    EXPECT_EQ(g->m_shelf.Slots()[0].anchor.Get(), ca);
    EXPECT_EQ(g->m_shelf.Slots()[0].size, 9);
    EXPECT_EQ(g->m_words, f->m_words);
    ASSERT_EQ(g->m_nodes.size(), 2u);
    // The original listed its own root, so the copy must list itself and not the original.
    EXPECT_EQ(g->m_nodes[0].Get(), copy);
    EXPECT_EQ(g->m_nodes[1].Get(), cb);
    EXPECT_EQ(g->m_grid, f->m_grid);
    EXPECT_EQ(g->m_icon.Path(), "Icons/Moon");
}

TEST(TemplateFields, AlternativeSpellingsRead) {
    Engine engine;
    struct Case {
        const char* field;
        // Receives the component built from the row's document.
        std::function<void(const AllFields&)> check;
    };
    // Six hex digits give red, green and blue, and eight add alpha at the end: #10203040 is 16,
    // 32, 48 and alpha 64. Three numbers for a rotation are Euler angles in degrees, while four
    // are a quaternion with w first, so [0, 1, 0, 0] has x = 1. An enum that has names can still
    // be given by number.
    const Case cases[] = {
        {R"("m_color": "#FF8000")", [](const AllFields& f) { EXPECT_EQ(f.m_color, Color::FromBytes(255, 128, 0)); }},
        {R"("m_color": "#10203040")", [](const AllFields& f) { EXPECT_EQ(f.m_color, Color::FromBytes(16, 32, 48, 64)); }},
        {R"("m_color": "#ffffff")", [](const AllFields& f) { EXPECT_EQ(f.m_color, Color::White()); }},
        {R"("m_mood": 2)", [](const AllFields& f) { EXPECT_EQ(f.m_mood, Mood::Sleepy); }},
        {R"("m_flags": 1)", [](const AllFields& f) { EXPECT_EQ(f.m_flags, Flags::A); }},
        {R"("m_ratio": 2)", [](const AllFields& f) { EXPECT_EQ(f.m_ratio, 2.0f); }},
        {R"("m_rot": [0, 0, 90])", [](const AllFields& f) { EXPECT_NEAR(glm::dot(f.m_rot, EulerToQuat({0, 0, 90})), 1.0f, 1e-6); }},
        {R"("m_rot": [0, 1, 0, 0])", [](const AllFields& f) { EXPECT_EQ(f.m_rot, glm::quat(0, 1, 0, 0)); }},
        {R"("m_icon": null)", [](const AllFields& f) { EXPECT_TRUE(f.m_icon.Path().empty()); }},
        {R"("m_node": null)", [](const AllFields& f) { EXPECT_FALSE(f.m_node); }},
        {R"("m_greeter": {"node": "G"})", [](const AllFields& f) { EXPECT_EQ(f.m_greeter->Greet(), "second"); }},
        {R"("m_node": {"node": "./G"})", [](const AllFields& f) { EXPECT_EQ(f.m_node->Name(), "G"); }},
    };
    for (const Case& c : cases) {
        // The first component on G that is a greeter is the second one: an interface reference without
        // a component name takes the first that fits.
        std::string json = std::string(R"({"components": [{"type": "TplAllFields", )") + c.field +
                           R"(}], "children": [{"name": "G", "components": [{"type": "TplProbe"}, {"type": "TplGreeter", "m_word": "second"}]}]})";
        Node* n = Build(json);
        // Every document has a TplAllFields on its root, so the pointer is not null.
        c.check(*n->GetComponent<AllFields>());
        // Removes the tree at once, so nodes from earlier rows do not pile up in the scene.
        DestroyImmediate(n);
    }
}

TEST(TemplateFields, DefaultsAreLeftOutWhenWriting) {
    Engine engine;
    Node* n = Node::Create("Plain");
    n->AddComponent<AllFields>();
    // Only m_extra is changed, so the fields inherited from the base stay at their defaults and
    // must not be written.
    n->AddComponent<SubProbe>()->m_extra = 2;
    auto j = nlohmann::json::parse(ToTemplateJson(n));
    // nlohmann compares numbers by value across integer and float types, so 2 here matches a
    // written 2.0.
    EXPECT_EQ(j, nlohmann::json::parse(R"({"name": "Plain", "components": [{"type": "TplAllFields"}, {"type": "TplSubProbe", "m_extra": 2}]})"));
}

TEST(TemplateFields, DerivedTypesListBaseFieldsFirst) {
    Engine engine;
    const TypeInfo* info = TypeRegistry::Find("TplSubProbe");
    ASSERT_NE(info, nullptr);
    // The order is fixed because FieldNames feeds on it: inherited fields come first, then the
    // type's own.
    EXPECT_EQ(TypeRegistry::FieldNames(*info), (std::vector<std::string>{"m_id", "m_value", "m_other", "m_extra"}));
    Node* n = Build(R"({"components": [{"type": "TplSubProbe", "m_id": "s", "m_value": 4, "m_extra": 1.5, "m_other": {"node": ""}}]})");
    auto* p = n->GetComponent<SubProbe>();
    EXPECT_EQ(p->m_id, "s");
    EXPECT_EQ(p->m_value, 4);
    EXPECT_EQ(p->m_extra, 1.5f);
    // The empty path is the root, and no component is named, so the first one that fits a Probe is
    // taken. That is the TplSubProbe itself, since it derives from Probe.
    EXPECT_EQ(p->m_other.Get(), p);
}

TEST(TemplateFields, AfterDeserializeRunsOnceTheReadFieldsAreSet) {
    Engine engine;
    // The log is static and shared with other tests, so entries left by them have to go first.
    Normalised::Log().clear();
    // m_high is written before m_low, yet the log below shows 3-7, so the hook did not run between
    // the two fields.
    Node* n = Build(R"({"components": [{"type": "TplNormalised", "m_high": 7, "m_low": 3, "m_one": {"value": 42},
                                       "m_many": [{"value": -5}, {"value": 4}]}]})");
    auto* c = n->GetComponent<Normalised>();
    // The hook saw both fields, whatever their order in the file, and ran before the component woke.
    EXPECT_EQ(Normalised::Log(), (std::vector<std::string>{"base 3-7", "Awake"}));
    // The record has a hook of its own: 42 comes back as 10, and in the list -5 becomes 0 while 4
    // is kept.
    EXPECT_EQ(c->m_one.value, 10);
    // Exactly one run for each time the record is read. The two list entries further down add up
    // to 2 in the same way.
    EXPECT_EQ(c->m_one.afterReads, 1);
    ASSERT_EQ(c->m_many.size(), 2u);
    EXPECT_EQ(c->m_many[0].value, 0);
    EXPECT_EQ(c->m_many[1].value, 4);
    EXPECT_EQ(c->m_many[0].afterReads + c->m_many[1].afterReads, 2);

    // A copy is read through the same path.
    Normalised::Log().clear();
    Node* copy = Instantiate(n);
    EXPECT_EQ(Normalised::Log(), (std::vector<std::string>{"base 3-7", "Awake"}));
    // The value was already brought to 10 in the original, so a second pass leaves it there.
    EXPECT_EQ(copy->GetComponent<Normalised>()->m_one.value, 10);

    // A record the file does not mention keeps its default and is not told it was read.
    Node* plain = Build(R"({"components": [{"type": "TplNormalised", "m_low": 1}]})");
    EXPECT_EQ(plain->GetComponent<Normalised>()->m_one.afterReads, 0);
}

TEST(TemplateFields, DerivedAfterDeserializeReplacesTheBaseOne) {
    Engine engine;
    Normalised::Log().clear();
    Build(R"({"components": [{"type": "TplSubNormalised", "m_low": 1, "m_extra": 2}]})");
    // There is no "base" line: the derived hook runs in place of the inherited one, so a derived
    // type that wants the base behaviour must call it.
    EXPECT_EQ(Normalised::Log(), (std::vector<std::string>{"sub 2", "Awake"}));
}

TEST(TemplateFields, FilesMayCarryCommentsAndTakeTheirNameFromTheFile) {
    Engine engine;
    // Both comment styles are accepted. The root takes its name from Inline.template.json without
    // the extension, while a nameless child has no file to go by and becomes "Node".
    Node* n = Build("// a button\n{ /* no name: the file's */ \"children\": [{}] }");
    EXPECT_EQ(n->Name(), "Inline");
    EXPECT_EQ(n->GetChild(0)->Name(), "Node");
}

TEST(TemplateRect, RectFieldsPlaceTheNodeAndWriteBack) {
    Engine engine;
    // On a rect node, position may carry only the depth. A non-zero x there is an error that
    // points to m_anchoredPosition.
    const char* json = R"({
        "name": "Canvas",
        "components": [{"type": "RectTransform", "m_sizeDelta": [400, 300]}],
        "children": [{
            "name": "Corner", "position": [0, 0, 5],
            "components": [{"type": "RectTransform", "m_anchorMin": [0, 0], "m_anchorMax": [0, 0], "m_pivot": [0, 0],
                            "m_anchoredPosition": [10, 20], "m_sizeDelta": [50, 60]}]
        }]
    })";
    Node* canvas = Build(json);
    Node* corner = canvas->Find("Corner");
    ASSERT_NE(corner->Rect(), nullptr);
    // The canvas is 400 by 300 around a centred pivot, so its lower left corner is at (-200,
    // -150). The anchored position adds (10, 20), which gives (-190, -130), and with a pivot of
    // (0, 0) that point is the node's origin. The depth of 5 comes from position.
    EXPECT_EQ(corner->LocalPosition(), glm::vec3(-190, -130, 5));
    EXPECT_EQ(corner->Rect()->rect().size(), glm::vec2(50, 60));
    std::string written = ToTemplateJson(canvas);
    // The computed -190 and -130 must not end up in position: the written text has to give [0, 0,
    // 5] again.
    EXPECT_EQ(nlohmann::json::parse(written), nlohmann::json::parse(json));
}

TEST(TemplateRect, TemplateRootPoseIsLocalOrWorld) {
    Engine engine;
    Node* parent = Node::Create("Parent");
    // The offset and the scale make local and world results differ in every check below.
    parent->SetLocalPosition({100, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    auto t = ParseInline(R"({"position": [10, 0, 0], "scale": [4, 4, 4]})");
    Node* local = Instantiate(*t, parent, false);
    EXPECT_EQ(local->LocalPosition(), glm::vec3(10, 0, 0));
    // The parent's scale applies before its offset: 100 + 2 * 10 = 120.
    EXPECT_EQ(local->Position(), glm::vec3(120, 0, 0));
    // With true, the file's pose counts as a world pose. To end up at x = 10 under this parent the
    // local x must be (10 - 100) / 2 = -45, and the local scale 4 / 2 = 2.
    Node* world = Instantiate(*t, parent, true);
    EXPECT_EQ(world->Position(), glm::vec3(10, 0, 0));
    EXPECT_EQ(world->LossyScale(), glm::vec3(4, 4, 4));
    EXPECT_EQ(world->Parent(), parent);
}

// Copies ----------------------------------------------------------------------------------------

TEST(TemplateCopy, InsideReferencesPointIntoTheCopyOutsideOnesStay) {
    Engine engine;
    Node* outside = Node::Create("Outside");
    auto* outsideProbe = outside->AddComponent<Probe>();
    Node* original = Node::Create("Original");
    Node* child = Node::Create("Child", original);
    auto* rootProbe = original->AddComponent<Probe>();
    auto* childProbe = child->AddComponent<Probe>();
    rootProbe->m_other.Reset(childProbe);
    // The child points out of the copied tree while the root points into it, so both cases are met
    // in one copy.
    childProbe->m_other.Reset(outsideProbe);
    auto* fields = original->AddComponent<AllFields>();
    fields->m_node.Reset(outside);
    fields->m_nodes = {Ref<Node>(child), Ref<Node>(outside), Ref<Node>(original)};
    fields->m_greeter.Reset(outside->AddComponent<Greeter>());

    Node* copy = Instantiate(original);
    ASSERT_NE(copy, original);
    Node* copyChild = copy->Find("Child");
    // Inside references are moved over to the matching component of the copy.
    EXPECT_EQ(copy->GetComponent<Probe>()->m_other.Get(), copyChild->GetComponent<Probe>());
    EXPECT_EQ(copyChild->GetComponent<Probe>()->m_other.Get(), outsideProbe);
    auto* f = copy->GetComponent<AllFields>();
    EXPECT_EQ(f->m_node.Get(), outside);
    EXPECT_EQ(f->m_greeter.Get(), static_cast<IGreeter*>(outside->GetComponent<Greeter>()));
    ASSERT_EQ(f->m_nodes.size(), 3u);
    EXPECT_EQ(f->m_nodes[0].Get(), copyChild);
    EXPECT_EQ(f->m_nodes[1].Get(), outside);
    // A reference to the copied root itself also counts as inside.
    EXPECT_EQ(f->m_nodes[2].Get(), copy);
    // The original is untouched.
    EXPECT_EQ(rootProbe->m_other.Get(), childProbe);
    // A file cannot point outside itself: such references are written as null.
    auto j = nlohmann::json::parse(ToTemplateJson(original));
    // The same reference survived in the live copy above, so copying must not rely on the written
    // file form alone.
    EXPECT_TRUE(j["children"][0]["components"][0]["m_other"].is_null());
}

TEST(TemplateCopy, SharedNamesAndComponentIndexesKeepTheirTargets) {
    Engine engine;
    Node* original = Node::Create("List");
    // Three siblings share one name, so a path made of names alone would find the first of them.
    for (int i = 0; i < 3; ++i) Node::Create("Item", original)->AddComponent<Probe>()->m_id = "item" + std::to_string(i);
    Node* third = original->GetChild(2);
    auto* second = third->AddComponent<Probe>();
    second->m_id = "second";
    auto* p = original->AddComponent<Probe>();
    p->m_other.Reset(second);
    auto* f = original->AddComponent<AllFields>();
    f->m_node.Reset(third);

    auto j = nlohmann::json::parse(ToTemplateJson(original));
    // "Item[2]" is the third child called Item, counted from 0. Index 1 picks the second TplProbe
    // on that node, the one with the id "second".
    EXPECT_EQ(j["components"][0]["m_other"], nlohmann::json::parse(R"({"node": "Item[2]", "component": "TplProbe", "index": 1})"));

    Node* copy = Instantiate(original);
    EXPECT_EQ(copy->GetComponent<AllFields>()->m_node.Get(), copy->GetChild(2));
    Probe* target = copy->GetComponent<Probe>()->m_other.Get();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->m_id, "second");
    // The id alone would also match the original's probe, so the owner is checked too.
    EXPECT_EQ(target->GetNode(), copy->GetChild(2));
}

TEST(TemplateCopy, KeepsRotationsExactly) {
    Engine engine;
    Node* n = Node::Create("N");
    glm::quat q = glm::normalize(glm::quat(0.3f, 0.1f, -0.7f, 0.2f));
    n->SetLocalRotation(q);
    n->AddComponent<AllFields>()->m_rot = q;
    Node* copy = Instantiate(n);
    // Compared without a tolerance: a detour through Euler angles would normally change the last
    // bits.
    EXPECT_EQ(copy->LocalRotation(), n->LocalRotation());
    EXPECT_EQ(copy->GetComponent<AllFields>()->m_rot, q);
}

TEST(TemplateCopy, ComponentCopyReturnsTheMatchingComponent) {
    Engine engine;
    Node* n = Node::Create("N");
    n->AddComponent<Probe>()->m_id = "first";
    auto* second = n->AddComponent<Probe>();
    second->m_id = "second";
    // Copying a component copies its whole node and returns the counterpart of the one passed in.
    // Two probes on the node make it visible if the first were returned instead.
    Probe* copy = Instantiate(second);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, second);
    EXPECT_EQ(copy->m_id, "second");
    EXPECT_NE(copy->GetNode(), n);
}

TEST(TemplateCopy, WorldPositionStaysKeepsTheOriginalsPose) {
    Engine engine;
    Node* a = Node::Create("A");
    a->SetLocalPosition({100, 0, 0});
    a->SetLocalScale({2, 2, 2});
    Node* original = Node::Create("O", a);
    // In world space this is (100 + 2 * 5, 2 * 5, 0) = (110, 10, 0), with a scale of 2 from A.
    original->SetLocalPosition({5, 5, 0});
    original->SetLocalEulerAngles({0, 0, 30});
    Node* b = Node::Create("B");
    b->SetLocalPosition({0, 50, 0});

    // To stay at (110, 10, 0) under B, which sits at y = 50, the copy needs the local position
    // (110, -40, 0).
    Node* kept = Instantiate(original, b, true);
    glm::vec3 d = kept->Position() - original->Position();
    EXPECT_LT(glm::length(d), 1e-4f);
    EXPECT_NEAR(kept->EulerAngles().z, 30, 1e-3);
    EXPECT_EQ(kept->LossyScale(), glm::vec3(2, 2, 2));
    // With false, the local values are carried over unchanged, so the copy moves along with its
    // new parent.
    Node* local = Instantiate(original, b, false);
    EXPECT_EQ(local->LocalPosition(), glm::vec3(5, 5, 0));
    EXPECT_EQ(local->LocalScale(), glm::vec3(1, 1, 1));
    Node* root = Instantiate(original);
    EXPECT_EQ(root->Parent(), nullptr);
    EXPECT_LT(glm::length(root->Position() - original->Position()), 1e-4f);
    EXPECT_NEAR(root->EulerAngles().z, 30, 1e-3);
    // Without a parent argument the copy takes the original's world position and rotation but its
    // local scale, so this is 1 and not the 2 it shows under A.
    EXPECT_EQ(root->LocalScale(), glm::vec3(1, 1, 1));
}

// Nested templates ------------------------------------------------------------------------------

TEST(TemplateNested, InstancesTakeOverridesAndKeepTheirOwnReferences) {
    Engine engine;
    auto lib = FixtureLibrary();
    Node* panel = Instantiate(*lib->GetTemplate("Panel"));
    Node* ok = panel->Find("Ok");
    Node* cancel = panel->Find("Cancel");
    ASSERT_TRUE(ok && cancel);

    // Each instance's inner reference points into that instance.
    EXPECT_EQ(ok->GetComponent<Probe>()->m_other.Get(), ProbeAt(ok, "Label"));
    // Ok keeps the value 1 while Cancel's label reads 2 below, so an override on one instance must
    // not reach the other.
    EXPECT_EQ(ProbeAt(ok, "Label")->m_value, 1);
    // An override's reference is relative to the file that writes it.
    EXPECT_EQ(cancel->GetComponent<Probe>()->m_other.Get(), ProbeAt(panel, "Title"));
    EXPECT_EQ(ProbeAt(cancel, "Label")->m_id, "cancel-label");
    EXPECT_EQ(ProbeAt(cancel, "Label")->m_value, 2);
    EXPECT_FALSE(cancel->Find("Icon")->ActiveSelf());
    EXPECT_TRUE(ok->Find("Icon")->ActiveSelf());
    // Badge exists under Cancel only, so nodes can be added to one instance without changing the
    // other.
    EXPECT_NE(cancel->Find("Badge"), nullptr);
    EXPECT_EQ(ok->Find("Badge"), nullptr);
    EXPECT_EQ(cancel->Rect()->m_anchoredPosition, glm::vec2(150, 0));
    EXPECT_EQ(ok->Rect()->m_anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(ok->Rect()->m_sizeDelta, glm::vec2(200, 80));
    // The outer file's reference into an instance.
    EXPECT_EQ(panel->GetComponent<Probe>()->m_other.Get(), ok->GetComponent<Probe>());
    // The nested file's own default name.
    EXPECT_EQ(Instantiate(*lib->GetTemplate("Prefabs/Button"))->Name(), "Button");
}

// Lifecycle -------------------------------------------------------------------------------------

namespace {
// a -> c (c is built after a: its fields must be set before a wakes); d is inactive.
const char* kLifecycle = R"({
    "name": "A", "components": [{"type": "TplProbe", "m_id": "a", "m_value": 1, "m_other": {"node": "B/C", "component": "TplProbe"}}],
    "children": [
        {"name": "B", "components": [{"type": "TplProbe", "m_id": "b", "m_other": {"node": "", "component": "TplProbe"}},
                                     {"type": "TplProbe", "m_id": "b2"}],
         "children": [{"name": "C", "components": [{"type": "TplProbe", "m_id": "c", "m_value": 5}]}]},
        {"name": "D", "active": false, "components": [{"type": "TplProbe", "m_id": "d"}]}
    ]
})";
// Parents wake before children and components in their listed order, each getting OnEnable
// directly after its own Awake. An entry shows the target's id and value as seen during Awake, so
// "c:5" proves that C's fields were set before A woke. The empty path on b means the root, hence
// "a:1". D is inactive and does not appear.
const std::vector<std::string> kAwakeOrder = {"Awake a other=c:5", "OnEnable a", "Awake b other=a:1", "OnEnable b",
                                              "Awake b2 other=none", "OnEnable b2", "Awake c other=none", "OnEnable c"};
}  // namespace

TEST(TemplateLifecycle, WakesInTreeOrderOnlyAfterEverythingIsSet) {
    Engine engine;
    ProbeLogScope log;
    auto t = ParseInline(kLifecycle);
    Node* a = Instantiate(*t);
    EXPECT_EQ(Probe::Log(), kAwakeOrder);
    // The inactive node wakes when it is activated, not before.
    Probe::Log().clear();
    a->Find("D")->SetActive(true);
    EXPECT_EQ(Probe::Log(), (std::vector<std::string>{"Awake d other=none", "OnEnable d"}));
}

TEST(TemplateLifecycle, CopiesWakeTheSameWay) {
    Engine engine;
    ProbeLogScope log;
    Node* a = Instantiate(*ParseInline(kLifecycle));
    // The first build logged the same lines, so without this the comparison would see them twice.
    Probe::Log().clear();
    Instantiate(a);
    EXPECT_EQ(Probe::Log(), kAwakeOrder);
}

TEST(TemplateLifecycle, NothingWakesUnderAnInactiveRootOrParent) {
    Engine engine;
    ProbeLogScope log;
    auto t = ParseInline(kLifecycle);
    Node* parent = Node::Create("Parent");
    // Switched off before the build, so the new nodes are never active in the scene while they are
    // set up.
    parent->SetActive(false);
    Node* a = Instantiate(*t, parent);
    EXPECT_TRUE(Probe::Log().empty());
    // ActiveSelf is the node's own flag, which stays true although the parent keeps the node from
    // waking.
    EXPECT_TRUE(a->ActiveSelf());
    parent->SetActive(true);
    // Activating the parent wakes the tree in the same order as a direct build, and D still stays
    // asleep.
    EXPECT_EQ(Probe::Log(), kAwakeOrder);

    // Clears the entries from the parent's activation, so that an empty log below speaks for the
    // next build alone.
    Probe::Log().clear();
    Node* off = Instantiate(*ParseInline(R"({"active": false, "components": [{"type": "TplProbe", "m_id": "off"}]})"));
    EXPECT_TRUE(Probe::Log().empty());
    EXPECT_FALSE(off->ActiveSelf());
}

TEST(TemplateLifecycle, DisabledComponentsAwakeWithoutEnabling) {
    Engine engine;
    ProbeLogScope log;
    Instantiate(*ParseInline(R"({"components": [{"type": "TplProbe", "m_id": "x", "enabled": false}]})"));
    // A disabled component still gets Awake on an active node. Only OnEnable is held back, so
    // set-up done in Awake also happens for it.
    EXPECT_EQ(Probe::Log(), (std::vector<std::string>{"Awake x other=none"}));
}
