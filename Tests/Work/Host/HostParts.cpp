/*
 * Writes a copy of a host scene's JSON with an extra root named Parts, points the host's component
 * fields at it, and keeps what the parts record. PlayCore adds one Run per tween built, and Plays
 * turns those runs into counts by node name. The records are function-local statics shared by the
 * whole process, so a test calls Reset before it relies on counts.
 */
#include "Tests/Work/Host/HostParts.h"
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include "Platform/Core/Node.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/Tween/Tweens.h"

namespace MyProject::HostTest {

PLATFORM_REGISTER_COMPONENT(RecordingTween, RecordingTween);
PLATFORM_REGISTER_COMPONENT(RecordingTitle, RecordingTitle);

namespace {

struct Run {
    std::string node;
    // Shared with the tween's update callback, so a tween still running after Reset counts into
    // its own int and not into a removed Run.
    std::shared_ptr<int> updates;
};

std::vector<Run>& Runs() {
    static std::vector<Run> runs;
    return runs;
}

}  // namespace

std::map<std::string, int> RecordingTween::Plays() {
    // With Star runs of 0, 1 and 7 updates the result is Star 1; a node with no counted run has no
    // entry.
    std::map<std::string, int> plays;
    // A jump to the end updates once at most; a played tween of 0.1 s updates every frame.
    for (const Run& run : Runs())
        if (*run.updates >= 2) ++plays[run.node];
    return plays;
}

void RecordingTween::Reset() {
    Runs().clear();
    RecordingTitle::Calls().clear();
}

Platform::Tween RecordingTween::PlayCore() {
    auto updates = std::make_shared<int>(0);
    Runs().push_back({GetNode()->Name(), updates});
    // The target is the node's present x, so the tween takes time but moves nothing.
    return Platform::DOLocalMoveX(GetNode(), GetNode()->LocalPosition().x, 0.1f).OnUpdate([updates] { ++*updates; });
}

std::vector<std::string>& RecordingTitle::Calls() {
    static std::vector<std::string> calls;
    return calls;
}

HostWithParts::HostWithParts(const std::string& sceneName) : m_sceneName(sceneName) {
    const auto shipped = WorkPlayerSupport::WorkTestResources::RepoRoot() / "Resources" / "Scenes" / (sceneName + ".scene.json");
    std::ifstream in(shipped);
    if (!in) throw std::runtime_error("no scene file " + shipped.string());
    std::string text(std::istreambuf_iterator<char>(in), {});
    // The file opens with a comment line.
    if (text.rfind("//", 0) == 0) text.erase(0, text.find('\n'));
    // The erase leaves the newline itself, which JSON takes as whitespace. A first line without
    // any newline would empty the text, and the parse throws.
    nlohmann::json scene = nlohmann::json::parse(text);
    const bool isMix = sceneName == "WorkMixScene";
    std::vector<std::string> tweens{"Star", "HeaderSideIn", "HeaderCenterIn", "ClearEffect"};
    if (isMix) tweens.insert(tweens.end(), {"TaskOut1", "TaskOut2", "TaskIn", "WorkAreaOut", "WorkAreaIn"});
    nlohmann::json parts = {{"name", "Parts"}, {"children", nlohmann::json::array()}};
    // The innermost braces make the object and the next pair the array around it, since components
    // is a list.
    for (const std::string& name : tweens) parts["children"].push_back({{"name", name}, {"components", {{{"type", "RecordingTween"}}}}});
    parts["children"].push_back({{"name", "Title"}, {"components", {{{"type", "RecordingTitle"}}}}});
    scene["roots"].push_back(parts);
    for (auto& root : scene["roots"]) {
        if (root["name"] != sceneName) continue;
        auto& host = root["components"][0];
        // Star, for example, sets m_tweenStar to the RecordingTween on Parts/Star.
        for (const std::string& name : tweens) host["m_tween" + name] = {{"node", "Parts/" + name}, {"component", "RecordingTween"}};
        host["m_workHeaderTitleText"] = {{"node", "Parts/Title"}, {"component", "RecordingTitle"}};
    }
    std::filesystem::create_directories(m_folder->Path() / "Scenes");
    std::ofstream out(m_folder->Path() / "Scenes" / (sceneName + "WithParts.scene.json"));
    out << scene.dump(1);
}

WorkPlayerSupport::TestWorkContent HostWithParts::Content() const {
    WorkPlayerSupport::TestWorkContent content;
    content.folder = m_folder->Path();
    return content;
}

}  // namespace MyProject::HostTest
