#pragma once
#include <string>

namespace Sorvel {

// A rendering layer known by name, with its index and one-layer mask looked up once.
class Layer {
public:
    Layer() = default;
    explicit Layer(std::string name);

    const std::string& Name() const { return m_name; }
    // -1 for a name that is not a defined layer.
    int Index() const { return m_index; }
    // Only the layer's bit; 0 for an undefined name.
    int Mask() const { return m_mask; }
    operator int() const { return m_index; }  // NOLINT: layers pass where an index is wanted
    // Indented JSON of the three fields.
    std::string ToString() const;

private:
    std::string m_name;
    int m_index = -1;
    int m_mask = 0;
};

}  // namespace Sorvel
