// Instantiating a 200-node canvas template: each node has a RectTransform and a small component
// with a few fields and a reference. The template is parsed once.
#include <string>
#include <benchmark/benchmark.h>
#include "Platform/Core/Engine.h"
#include "Platform/Core/Instantiate.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/Template.h"
#include "Platform/Core/TypeRegistry.h"

namespace {

// Times copying one 200-node tree from a parsed template, the same copy together with its removal,
// and a copy made from a live tree. MakeTemplate writes the tree as JSON, Template::Parse reads it
// before the timed loop, and Instantiate builds the copies. BenchItem lists its fields in
// PLATFORM_FIELDS under the names the JSON uses, so a field renamed in one place must be renamed
// in the other.
class BenchItem final : public Platform::Component {
public:
    int m_index = 0;
    float m_weight = 1.0f;
    std::string m_label;
    Platform::Ref<Platform::Node> m_target;
    PLATFORM_FIELDS(BenchItem, m_index, m_weight, m_label, m_target)
};

// A root with 9 groups (8 of 21 items, the last of 22): 200 nodes. Each item points at its group's first item.
std::string MakeTemplate() {
    // Returns a node object left open after its components, so the caller can add children or
    // close it with a brace.
    auto node = [](const std::string& name, int index, const std::string& target) {
        return "{\"name\": \"" + name + "\", \"components\": [{\"type\": \"RectTransform\", \"m_anchoredPosition\": [" + std::to_string(index) +
               ", 5], \"m_sizeDelta\": [40, 20]}, {\"type\": \"InstantiateBenchItem\", \"m_index\": " + std::to_string(index) +
               ", \"m_weight\": 0.5, \"m_label\": \"item " + std::to_string(index) + "\", \"m_target\": {\"node\": \"" + target + "\"}}]";
    };
    std::string json = node("Root", 0, "") + ", \"children\": [";
    // Numbers run depth first over the whole tree: the root has 0, G0 has 1 and its items 2 to 22,
    // G1 has 23, and the last item of G8 has 199.
    int index = 1;
    for (int g = 0; g < 9; ++g) {
        std::string group = "G" + std::to_string(g);
        json += (g ? ", " : "") + node(group, index++, group) + ", \"children\": [";
        int items = g == 8 ? 22 : 21;
        for (int i = 0; i < items; ++i) json += (i ? ", " : "") + node("I" + std::to_string(i), index++, group + "/I0") + "}";
        json += "]}";
    }
    return json + "]}";
}

void BM_InstantiateTemplate200(benchmark::State& state) {
    Platform::Engine engine;
    auto t = Platform::Template::Parse(MakeTemplate(), "Bench.template.json");
    size_t nodes = 0;
    for (auto _ : state) {
        Platform::Node* n = Platform::Instantiate(*t);
        state.PauseTiming();
        // Each node carries one BenchItem, so counting the component counts nodes.
        nodes = n->GetComponentsInChildren<BenchItem>(true).size();
        // Removed while the clock is stopped, so copies don't pile up from one iteration to the
        // next and the removal stays out of the figure.
        Platform::DestroyImmediate(n);
        state.ResumeTiming();
    }
    state.counters["nodes"] = static_cast<double>(nodes);
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

void BM_InstantiateAndDestroyTemplate200(benchmark::State& state) {
    Platform::Engine engine;
    auto t = Platform::Template::Parse(MakeTemplate(), "Bench.template.json");
    // Both steps are timed, so the loop needs no pause calls.
    for (auto _ : state) Platform::DestroyImmediate(Platform::Instantiate(*t));
}
BENCHMARK(BM_InstantiateAndDestroyTemplate200)->Unit(benchmark::kMicrosecond);

void BM_CopyLiveSubtree200(benchmark::State& state) {
    Platform::Engine engine;
    auto t = Platform::Template::Parse(MakeTemplate(), "Bench.template.json");
    // The source lives through the whole loop; only its copies are destroyed.
    Platform::Node* original = Platform::Instantiate(*t);
    for (auto _ : state) {
        Platform::Node* n = Platform::Instantiate(original);
        state.PauseTiming();
        Platform::DestroyImmediate(n);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyLiveSubtree200)->Unit(benchmark::kMicrosecond);

}  // namespace

// The second name is the type string MakeTemplate writes, not the class name, and the two must
// match.
PLATFORM_REGISTER_COMPONENT(BenchItem, InstantiateBenchItem);
