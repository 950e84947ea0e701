// Registers the engine's own component types with their serialised fields.
#include "Platform/Core/RectTransform.h"
#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"

namespace Platform {

namespace {

// Members are passed by address, so a reader writes them directly and no RectTransform setter
// runs. The strings are the names that stored fields are looked up by, so renaming one breaks the
// files that use it.
void VisitRectTransform(Component& c, FieldVisitor& v) {
    auto& r = static_cast<RectTransform&>(c);
    v.Visit("m_anchorMin", ValueOf(r.m_anchorMin));
    v.Visit("m_anchorMax", ValueOf(r.m_anchorMax));
    v.Visit("m_anchoredPosition", ValueOf(r.m_anchoredPosition));
    v.Visit("m_sizeDelta", ValueOf(r.m_sizeDelta));
    v.Visit("m_pivot", ValueOf(r.m_pivot));
}

struct EngineTypes {
    EngineTypes() {
        TypeInfo rect{"RectTransform", typeid(RectTransform), [] { return std::unique_ptr<Component>(std::make_unique<RectTransform>()); }, {}};
        rect.visitFields = &VisitRectTransform;
        TypeRegistry::Add(std::move(rect));
    }
};
// Its construction during static initialisation does the registration; nothing here refers to it
// afterwards.
const EngineTypes s_engineTypes;

}  // namespace

}  // namespace Platform
