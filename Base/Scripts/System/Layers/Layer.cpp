/*
 * Resolves a layer name at construction and prints the result as JSON.
 */
#include "Base/Scripts/System/Layers/Layer.h"

#include <nlohmann/json.hpp>

namespace MyProject {

// The lookup reads m_name after the move into it, which relies on m_name being declared before
// m_index.
Layer::Layer(std::string name) : m_name(std::move(name)), m_index(NameToLayer(m_name)) {
    // Index 3 gives mask 8; shifting an unsigned 1 keeps index 31 well defined.
    m_mask = m_index < 0 ? 0 : static_cast<int32_t>(1u << static_cast<unsigned>(m_index));
}

std::string Layer::ToString() const {
    nlohmann::ordered_json json;
    json["m_name"] = m_name;
    json["m_index"] = m_index;
    json["m_mask"] = m_mask;
    return json.dump(4);
}

}  // namespace MyProject
