#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace MyProject {

// A rendering layer known by name, with its layer number and one-bit mask looked up once.
class Layer final {
public:
    explicit Layer(std::string name);

    const std::string& Name() const { return m_name; }
    // -1 when the name is not a layer of the project.
    int32_t Index() const { return m_index; }
    // 0 when the name is not a layer of the project.
    int32_t Mask() const { return m_mask; }
    operator int32_t() const { return m_index; }
    // Indented JSON of the three fields.
    std::string ToString() const;

    // The project's layer settings: the number of a layer name, -1 for none.
    static int32_t NameToLayer(std::string_view name);

private:
    std::string m_name;
    int32_t m_index;
    int32_t m_mask;
};

}  // namespace MyProject
