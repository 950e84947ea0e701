/*
 * Looks up a layer's index by name on construction, derives its mask and prints both with the name
 * as JSON.
 */
#include "Packages/Sorvel.Library/Runtime/Components/Layer.h"
#include <cstdint>
#include <nlohmann/json.hpp>
#include "Packages/Sorvel.Library/Runtime/ExtensionMethods/LayerNames.h"

namespace Sorvel {

Layer::Layer(std::string name) : m_name(std::move(name)) {
    m_index = LayerNames::NameToLayer(m_name);
    // Index 5 gives mask 32. A negative index is caught first because shifting by it is undefined.
    m_mask = m_index < 0 ? 0 : static_cast<int>(uint32_t{1} << m_index);
}

std::string Layer::ToString() const {
    nlohmann::ordered_json j{{"m_name", m_name}, {"m_index", m_index}, {"m_mask", m_mask}};
    return j.dump(4);
}

}  // namespace Sorvel
