/*
 * Feeds broken template and scene JSON to the loader and checks that each fault surfaces as a
 * TemplateError naming the file, the JSON path and often the node. A table of small documents goes
 * through in-memory libraries, and every message is searched for expected fragments. Further tests
 * cover empty reference paths in scenes, builds that fail after parsing has succeeded, live nodes
 * that cannot be written, and scenes passed where templates belong. Every failure must also leave
 * the active scene as it was, so root counts and the probe log are compared around the failing
 * calls. Each test constructs an Engine first, since nodes and the active scene are reached
 * through it.
 */
#include <gtest/gtest.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Scene.h"
#include "Platform/Core/SceneManager.h"
#include "Platform/Core/Template.h"
#include "TemplateTestSupport.h"

using namespace Platform;
using namespace TemplateTest;

namespace {

// Files that any table row can nest. Keys carry the full extension, while "template" values and
// load paths leave it out. Button's Label has no components, which the row overriding a missing
// component relies on. Loop/A nests Loop/B, whose child Mid nests Loop/A again, and Self nests
// itself, so those three can only end in a cycle error.
const std::map<std::string, std::string> kShared = {
    {"Prefabs/Button.template.json",
     R"({"name": "Button", "components": [{"type": "TplProbe", "m_id": "button"}], "children": [{"name": "Label"}]})"},
    {"Prefabs/Broken.template.json", R"({"name": "Broken", "children": [{"name": "Inner", "components": [{"type": "Nope"}]}]})"},
    {"Loop/A.template.json", R"({"children": [{"template": "Loop/B"}]})"},
    {"Loop/B.template.json", R"({"children": [{"name": "Mid", "children": [{"template": "Loop/A"}]}]})"},
    {"Self.template.json", R"({"children": [{"template": "Self"}]})"},
};

// One row of the table. With a null json no file is added, so entry must then name a file from
// kShared. The scene flag picks both the extension of the added file and the loader that is
// called.
struct Case {
    const char* what;
    const char* json;                    // the file under test, Case.template.json (or Case.scene.json)
    // Each part is searched for separately, so neither their order nor the text between them is
    // checked.
    std::vector<std::string> expected;   // parts of the message
    bool scene = false;
    const char* entry = "Case";          // the path loaded
};

// Compared before and after a failing call to notice nodes left at the top of the active scene.
// Nodes left under an existing parent do not change this count and need their own check.
int RootsInScene() { return Engine::Current().Scenes().GetActiveScene()->RootCount(); }

}  // namespace

// No row calls Instantiate, so field values, references, assets and nested files must all be
// checked by the load itself.
TEST(TemplateErrors, NameTheFileAndThePlaceOfTheFault) {
    Engine engine;
    // Must outlive the loop: the rows about assets resolve their paths against what this scope
    // provides.
    AssetScope assets;
    ProbeLogScope log;
    // Expected paths are JSON pointers into the file at fault, with indexes counted from 0:
    // /children/0/components/0/m_nope is a field of the first component on the first child. The
    // node in brackets is given by names from the root, and a root without a name takes the
    // file's, hence 'Case'. For nested files the message names the innermost one: the cycle row
    // loads Case, goes through Loop/A to Loop/B and fails where B nests A, so B is reported and
    // the printed chain starts at Loop/A, without Case.
    const Case cases[] = {
        {"malformed JSON", "{\"name\": \"A\",\n  \"children\": [,]}", {"Case.template.json", "malformed JSON", "line 2"}},
        {"not a node", "[1, 2]", {"Case.template.json: /:", "a node is a JSON object"}},
        {"unknown node key", R"({"name": "Root", "colour": 1})", {"Case.template.json: /colour", "unknown key 'colour'"}},
        {"node key of the wrong type", R"({"children": [{"name": "C", "active": "yes"}]})", {"/children/0/active", "expected a boolean"}},
        {"position on a rect node", R"({"components": [{"type": "RectTransform"}], "position": [5, 0, 0]})",
         {"Case.template.json: /position", "m_anchoredPosition"}},
        {"component without a type", R"({"components": [{"m_id": "x"}]})", {"/components/0 (node 'Case')", "needs a \"type\""}},
        {"unknown component type", R"({"name": "Root", "components": [{"type": "Nope"}]})",
         {"Case.template.json: /components/0/type (node 'Root')", "unknown component type 'Nope'"}},
        {"unknown field", R"({"name": "Root", "children": [{"name": "Child", "components": [{"type": "TplProbe", "m_nope": 1}]}]})",
         {"Case.template.json: /children/0/components/0/m_nope (node 'Root/Child')", "unknown field 'm_nope' on TplProbe",
          "m_id, m_value, m_other"}},
        {"field of the wrong type", R"({"name": "Root", "components": [{"type": "TplAllFields", "m_count": "seven"}]})",
         {"/components/0/m_count (node 'Root')", "TplAllFields.m_count", "expected an integer, got a string"}},
        {"integer out of range", R"({"components": [{"type": "TplAllFields", "m_count": 3000000000}]})", {"/components/0/m_count", "out of range"}},
        {"number overflow", R"({"components": [{"type": "TplAllFields", "m_ratio": 9e999}]})", {"Case.template.json", "number overflow"}},
        {"number beyond a float", R"({"components": [{"type": "TplAllFields", "m_ratio": 1e300}]})", {"/components/0/m_ratio", "out of range"}},
        {"vector of the wrong size", R"({"components": [{"type": "TplAllFields", "m_v3": [1, 2]}]})", {"/components/0/m_v3", "[x, y, z]"}},
        {"wrong type deep in a record", R"({"components": [{"type": "TplAllFields", "m_shelf": {"slots": [{}, {"size": "big"}]}}]})",
         {"/components/0/m_shelf/slots/1/size", "expected an integer"}},
        {"unknown record field", R"({"components": [{"type": "TplAllFields", "m_shelf": {"lable": "x"}}]})",
         {"/components/0/m_shelf/lable", "unknown field 'lable' (fields: label, slots)"}},
        {"unknown enum name", R"({"components": [{"type": "TplAllFields", "m_mood": "Angry"}]})",
         {"/components/0/m_mood", "'Angry' is not a value of Mood (Calm, Busy, Sleepy)"}},
        {"unnamed enum given a name", R"({"components": [{"type": "TplAllFields", "m_flags": "A"}]})", {"/components/0/m_flags", "expected an integer"}},
        {"bad colour", R"({"components": [{"type": "TplAllFields", "m_color": "#12345"}]})", {"/components/0/m_color", "colour"}},
        {"dangling node path", R"({"name": "Root", "components": [{"type": "TplProbe", "m_other": {"node": "Missing", "component": "TplProbe"}}]})",
         {"Case.template.json: /components/0/m_other/node (node 'Root')", "no node 'Missing' under 'Root'"}},
        {"path leaving the tree", R"({"children": [{"name": "C", "components": [{"type": "TplAllFields", "m_node": {"node": "../.."}}]}]})",
         {"/children/0/components/0/m_node/node", "no node '../..'"}},
        {"component not on the node",
         R"({"name": "Root", "components": [{"type": "TplProbe", "m_other": {"node": "Child", "component": "TplProbe"}}], "children": [{"name": "Child"}]})",
         {"/components/0/m_other/component", "node 'Root/Child' has no component 'TplProbe'"}},
        {"component index past the end",
         R"({"components": [{"type": "TplProbe", "m_other": {"node": "", "component": "TplProbe", "index": 1}}]})",
         {"/components/0/m_other/component", "has no component 'TplProbe' #1"}},
        {"component of another type", R"({"components": [{"type": "TplProbe"}, {"type": "TplAllFields", "m_peer": {"node": "", "component": "TplProbe"}}]})",
         {"/components/1/m_peer/component", "is not a TplAllFields"}},
        {"no component fits an interface", R"({"components": [{"type": "TplAllFields", "m_greeter": {"node": ""}}]})",
         {"/components/0/m_greeter/node", "has no component that is a IGreeter"}},
        {"node reference with a component", R"({"components": [{"type": "TplAllFields", "m_node": {"node": "", "component": "TplAllFields"}}]})",
         {"/components/0/m_node", "a node reference takes no component"}},
        {"reference with an unknown key", R"({"components": [{"type": "TplAllFields", "m_node": {"path": ""}}]})",
         {"/components/0/m_node/path", "unknown key 'path' in a reference"}},
        {"missing asset", R"({"components": [{"type": "TplAllFields", "m_icon": "Icons/Nope"}]})",
         {"/components/0/m_icon", "missing asset 'Icons/Nope' (TestAsset)"}},
        {"asset of another type", R"({"components": [{"type": "TplAllFields", "m_icon": "Sounds/Beep"}]})",
         {"/components/0/m_icon", "asset 'Sounds/Beep' is not a TestAsset"}},
        {"missing nested template", R"({"name": "Root", "children": [{"template": "Prefabs/Nope"}]})",
         {"Case.template.json: /children/0/template (node 'Root')", "template 'Prefabs/Nope' not found"}},
        {"cyclic nested template", R"({"children": [{"template": "Loop/A"}]})",
         {"Loop/B.template.json: /children/0/children/0/template (node 'B/Mid')", "cyclic nested template: Loop/A -> Loop/B -> Loop/A"}},
        {"template nesting itself", nullptr, {"Self.template.json: /children/0/template", "cyclic nested template: Self -> Self"}, false, "Self"},
        {"fault inside a nested file", R"({"children": [{"template": "Prefabs/Broken"}]})",
         {"Prefabs/Broken.template.json: /children/0/components/0/type (node 'Broken/Inner')", "unknown component type 'Nope'",
          "used at Case.template.json: /children/0/template"}},
        {"override path not found", R"({"children": [{"template": "Prefabs/Button", "overrides": [{"path": "Nope", "active": false}]}]})",
         {"Case.template.json: /children/0/overrides/0/path", "no node 'Nope' in template 'Prefabs/Button'"}},
        {"override of a missing component",
         R"({"children": [{"template": "Prefabs/Button", "overrides": [{"path": "Label", "component": "TplProbe", "fields": {"m_id": "x"}}]}]})",
         {"/children/0/overrides/0/component", "node 'Label' in template 'Prefabs/Button' has no component 'TplProbe'"}},
        {"override field of the wrong type",
         R"({"children": [{"template": "Prefabs/Button", "overrides": [{"component": "TplProbe", "fields": {"m_value": true}}]}]})",
         {"Case.template.json: /children/0/overrides/0/fields/m_value (node 'Case/Button')", "expected an integer, got a boolean"}},
        {"override reference resolved from the outer root",
         R"({"name": "Outer", "children": [{"template": "Prefabs/Button", "overrides": [{"component": "TplProbe", "fields": {"m_other": {"node": "Label", "component": "TplProbe"}}}]}]})",
         {"/children/0/overrides/0/fields/m_other/node", "no node 'Label' under 'Outer'"}},
        {"scene with an unknown key", R"({"roots": [], "name": "x"})", {"Case.scene.json: /name", "unknown key 'name'"}, true},
        {"scene root fault", R"({"roots": [{"name": "A"}, {"name": "B", "components": [{"type": "TplProbe", "m_other": {"node": "A", "component": "TplProbe"}}]}]})",
         {"Case.scene.json: /roots/1/components/0/m_other/component (node 'B')", "node 'A' has no component 'TplProbe'"}, true},
    };
    for (const Case& c : cases) {
        // All rows share the same check lines, so this text is what tells a reader which row
        // failed.
        SCOPED_TRACE(c.what);
        // A copy for each row keeps one row's Case file out of the next row's library.
        auto files = kShared;
        if (c.json) files[std::string("Case") + std::string(c.scene ? kSceneExtension : kTemplateExtension)] = c.json;
        auto lib = MemoryLibrary(files);
        int before = RootsInScene();
        try {
            if (c.scene) lib->GetScene(c.entry);
            else lib->GetTemplate(c.entry);
            // Records the failure and carries on, so the remaining rows still run. An exception of
            // another type is not caught below and would end the whole test.
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            std::string message = e.what();
            // EXPECT instead of ASSERT reports every missing part of a message in one run, and the
            // full message is printed with each.
            for (const std::string& part : c.expected) EXPECT_NE(message.find(part), std::string::npos) << "missing \"" << part << "\" in: " << message;
        }
        // Holds for each row on its own, so a leaked root is reported under the row that leaked
        // it.
        EXPECT_EQ(RootsInScene(), before);
    }
    // Nothing in the loop clears the log, so one check at the end covers all rows: no probe in a
    // rejected file, or in a file it nests, was woken.
    EXPECT_TRUE(Probe::Log().empty());
}

// In a template the empty path means the file's root node. A scene can have several roots, so
// there it names nothing, and a path has to begin with a root's name.
TEST(TemplateErrors, ScenePathsStartAtARootName) {
    Engine engine;
    // Both roots carry a TplProbe, so resolving the empty path to either of them would succeed.
    // The error therefore shows that it stands for neither.
    auto lib = MemoryLibrary({{"S.scene.json", R"({"roots": [{"name": "A", "components": [{"type": "TplProbe"}]},
        {"name": "B", "components": [{"type": "TplProbe", "m_other": {"node": "", "component": "TplProbe"}}]}]})"}});
    try {
        lib->GetScene("S");
        ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("no node '' under the scene"), std::string::npos) << e.what();
    }
}

// Covers faults that only appear while building, when part of the tree may already exist.
TEST(TemplateErrors, FailedBuildsLeaveNothingBehind) {
    Engine engine;
    ProbeLogScope log;
    // Declared outside the block so that the parsed template outlives the AssetScope.
    std::shared_ptr<const Template> t;
    {
        AssetScope assets;
        // Parse checks asset paths, so Icons/Star has to exist at this point. The icon sits on the
        // last component of the child, after two nodes and two probes, so the later build has
        // something to clean up when it reaches the fault.
        t = Template::Parse(R"({"name": "Root", "components": [{"type": "TplProbe", "m_id": "root"}],
            "children": [{"name": "Child", "components": [{"type": "TplProbe", "m_id": "child"}, {"type": "TplAllFields", "m_icon": "Icons/Star"}]}]})",
                            "Icon.template.json");
    }
    // The asset went away between parsing and building.
    Node* parent = Node::Create("Parent");
    // Counted after Parent is created, because Parent is a root itself.
    int roots = RootsInScene();
    try {
        Instantiate(*t, parent);
        ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
        std::string m = e.what();
        // The message from the build gives the same file, path and node as one from parsing would,
        // so the template has to keep its source positions.
        EXPECT_NE(m.find("Icon.template.json: /children/0/components/1/m_icon (node 'Root/Child')"), std::string::npos) << m;
        EXPECT_NE(m.find("missing asset 'Icons/Star'"), std::string::npos) << m;
    }
    EXPECT_EQ(RootsInScene(), roots);
    // A partly built copy attached to Parent would not show in the root count.
    EXPECT_EQ(parent->ChildCount(), 0);
    try {
        // The variant that keeps the world pose has to clean up just as the first call does.
        Instantiate(*t, parent, true);
        ADD_FAILURE() << "no error";
    } catch (const TemplateError&) {
    }
    EXPECT_EQ(RootsInScene(), roots);
    // Root's probe comes before the failing component and still has not woken, because waking
    // waits until the whole tree is built.
    EXPECT_TRUE(Probe::Log().empty());

    // A live node whose component cannot be written is not copied at all.
    Node* original = Node::Create("Original", parent);
    Node::Create("Inner", original)->AddComponent<Unregistered>();
    try {
        Instantiate(original);
        ADD_FAILURE() << "no error";
    } catch (const TemplateError& e) {
        // The path in the message starts at the node being copied, so Parent does not appear in
        // it.
        EXPECT_NE(std::string(e.what()).find("cannot write node 'Original/Inner': component type Unregistered is not registered"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(RootsInScene(), roots);
    // The one child is Original. Its copy was requested without a parent, so a leftover would have
    // shown in the root count above.
    EXPECT_EQ(parent->ChildCount(), 1);
}

TEST(TemplateErrors, TemplatesAndScenesAreNotInterchangeable) {
    Engine engine;
    auto lib = MemoryLibrary({{"T.template.json", R"({"name": "T"})"}, {"S.scene.json", R"({"roots": [{"name": "R"}]})"}});
    // GetScene itself succeeds here, so the exception comes from Instantiate refusing a scene. The
    // next line is the reverse case.
    EXPECT_THROW(Instantiate(*lib->GetScene("S")), TemplateError);
    EXPECT_THROW(InstantiateScene(*lib->GetTemplate("T")), TemplateError);
    // The library holds S only under the scene extension, and GetTemplate does not fall back to
    // it.
    EXPECT_THROW(lib->GetTemplate("S"), TemplateError);
}
