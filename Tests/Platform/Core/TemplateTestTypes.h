#pragma once
// Components and records the template tests build; registered under "Tpl..." names.
#include <string>
#include <vector>
#include <glm/gtc/quaternion.hpp>
#include "Platform/Core/Component.h"
#include "Platform/Core/Node.h"
#include "Platform/Core/Serialization/Fields.h"

namespace TemplateTest {

enum class Mood { Calm, Busy, Sleepy };
PLATFORM_ENUM_NAMES(Mood, Calm, Busy, Sleepy)

// No names registered: stored as integers.
enum class Flags : int { None = 0, A = 1, B = 2 };

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

struct Slot {
    glm::vec2 position{0.0f};
    int size = 1;
    Platform::Ref<Platform::Node> anchor;
    PLATFORM_RECORD(Slot, position, size, anchor)
};

// Fields kept private on purpose: the macros must reach them anyway.
class Shelf {
public:
    std::string& Label() { return label; }
    std::vector<Slot>& Slots() { return slots; }

private:
    std::string label = "shelf";
    std::vector<Slot> slots;
    PLATFORM_RECORD(Shelf, label, slots)
};

class TestAsset : public Platform::Object {};
class OtherAsset : public Platform::Object {};

class AllFields final : public Platform::Component {
public:
    bool m_flag = false;
    int m_count = 7;
    int64_t m_big = 0;
    float m_ratio = 0.5f;
    double m_precise = 0.0;
    std::string m_text = "default";
    Mood m_mood = Mood::Calm;
    Flags m_flags = Flags::None;
    glm::vec2 m_v2{0.0f};
    glm::vec3 m_v3{0.0f};
    glm::vec4 m_v4{0.0f};
    glm::quat m_rot{1.0f, 0.0f, 0.0f, 0.0f};
    Platform::Color m_color = Platform::Color::White();
    Platform::Ref<Platform::Node> m_node;
    Platform::Ref<AllFields> m_peer;
    Platform::Ref<IGreeter> m_greeter;
    Shelf m_shelf;
    std::vector<int> m_numbers;
    std::vector<std::string> m_words;
    std::vector<Platform::Ref<Platform::Node>> m_nodes;
    std::vector<std::vector<float>> m_grid;
    Platform::AssetRef<TestAsset> m_icon;

private:
    PLATFORM_FIELDS(AllFields, m_flag, m_count, m_big, m_ratio, m_precise, m_text, m_mood, m_flags, m_v2, m_v3, m_v4, m_rot, m_color,
                    m_node, m_peer, m_greeter, m_shelf, m_numbers, m_words, m_nodes, m_grid, m_icon)
};

class Greeter final : public Platform::Component, public IGreeter {
public:
    std::string Greet() const override { return m_word; }
    std::string m_word = "hello";
    PLATFORM_FIELDS(Greeter, m_word)
};

// Records lifecycle calls, with what its reference showed when it woke.
class Probe : public Platform::Component {
public:
    static std::vector<std::string>& Log();

    void Awake() override;
    void OnEnable() override { Log().push_back("OnEnable " + m_id); }

    std::string m_id;
    int m_value = 0;
    Platform::Ref<Probe> m_other;

protected:
    PLATFORM_FIELDS(Probe, m_id, m_value, m_other)
};

class SubProbe final : public Probe {
public:
    float m_extra = 0.0f;
    PLATFORM_FIELDS_BASE(SubProbe, Probe, m_extra)
};

// Pulls read values into 0..10 and counts how often reading finished.
struct Bounded {
    int value = 0;
    int afterReads = 0;
    void OnAfterDeserialize() {
        ++afterReads;
        value = value < 0 ? 0 : (value > 10 ? 10 : value);
    }
    PLATFORM_RECORD(Bounded, value)
};

// Its hook records what the fields held when it ran (every field must already be read).
class Normalised : public Platform::Component {
public:
    static std::vector<std::string>& Log();
    void Awake() override { Log().push_back("Awake"); }

    int m_low = 0;
    int m_high = 0;
    Bounded m_one;
    std::vector<Bounded> m_many;

protected:
    void OnAfterDeserialize() { Log().push_back("base " + std::to_string(m_low) + "-" + std::to_string(m_high)); }
    PLATFORM_FIELDS(Normalised, m_low, m_high, m_one, m_many)
};

class SubNormalised final : public Normalised {
public:
    int m_extra = 0;

private:
    void OnAfterDeserialize() { Log().push_back("sub " + std::to_string(m_extra)); }
    PLATFORM_FIELDS_BASE(SubNormalised, Normalised, m_extra)
};

// Not registered: a live node carrying it cannot be written.
class Unregistered final : public Platform::Component {};

}  // namespace TemplateTest
