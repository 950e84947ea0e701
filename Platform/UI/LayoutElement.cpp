/*
 * Keeps per-node layout overrides and queues a layout pass when one of them changes. The setters
 * come from one macro: each compares, stores, then calls SetDirty, which hands the node's rect to
 * LayoutRebuilder. Enabling and disabling take the same path. The pass itself does not run here.
 */
#include "Platform/UI/LayoutElement.h"

#include "Platform/Core/Serialization/Fields.h"
#include "Platform/Core/TypeRegistry.h"
#include "Platform/UI/LayoutRebuilder.h"

namespace Platform {

namespace {
struct Registration {
    Registration() { TypeRegistry::Register<LayoutElement>("LayoutElement", {"ILayoutElement", "ILayoutIgnorer"}); }
} s_registration;
}  // namespace

void LayoutElement::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

// Setting an equal value returns early, so repeating a setter with the same number queues nothing.
#define PLATFORM_UI_SETTER(Name, field, Type) \
    void LayoutElement::Name(Type value) {   \
        if (value == field) return;          \
        field = value;                       \
        SetDirty();                          \
    }
PLATFORM_UI_SETTER(SetIgnoreLayout, m_ignoreLayout, bool)
PLATFORM_UI_SETTER(SetMinWidth, m_minWidth, float)
PLATFORM_UI_SETTER(SetMinHeight, m_minHeight, float)
PLATFORM_UI_SETTER(SetPreferredWidth, m_preferredWidth, float)
PLATFORM_UI_SETTER(SetPreferredHeight, m_preferredHeight, float)
PLATFORM_UI_SETTER(SetFlexibleWidth, m_flexibleWidth, float)
PLATFORM_UI_SETTER(SetFlexibleHeight, m_flexibleHeight, float)
PLATFORM_UI_SETTER(SetLayoutPriority, m_layoutPriority, int)
#undef PLATFORM_UI_SETTER

void LayoutElement::OnEnable() { SetDirty(); }
// Groups above must lay out again without these overrides. With no enabled group above and no
// enabled controller on the node, the mark is dropped.
void LayoutElement::OnDisable() { SetDirty(); }

void LayoutElement::VisitFields(FieldVisitor& v) {
    v.Visit("m_ignoreLayout", ValueOf(m_ignoreLayout));
    v.Visit("m_minWidth", ValueOf(m_minWidth));
    v.Visit("m_minHeight", ValueOf(m_minHeight));
    v.Visit("m_preferredWidth", ValueOf(m_preferredWidth));
    v.Visit("m_preferredHeight", ValueOf(m_preferredHeight));
    v.Visit("m_flexibleWidth", ValueOf(m_flexibleWidth));
    v.Visit("m_flexibleHeight", ValueOf(m_flexibleHeight));
    v.Visit("m_layoutPriority", ValueOf(m_layoutPriority));
}

}  // namespace Platform
