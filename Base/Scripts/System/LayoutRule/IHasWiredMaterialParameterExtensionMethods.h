#pragma once
#include <concepts>
#include "Base/Scripts/System/LayoutRule/IHasWiredMaterialParameter.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Shader.h"

namespace MyProject::IHasWiredMaterialParameterExtensionMethods {

// Shader property ids, looked up once on first use.
inline int TARGET_COLOR() {
    static const int id = Platform::Shader::PropertyToID("_TargetColor");
    return id;
}
inline int THRESHOLD() {
    static const int id = Platform::Shader::PropertyToID("_Threshold");
    return id;
}

// "_TargetColor" = the row's colour, then "_Threshold" = its threshold.
template <class T>
    requires std::derived_from<T, IHasWiredMaterialParameter>
void Apply(const T& self, Platform::Material* material) {
    if (!material) throw Platform::NullReferenceException();
    material->SetColor(TARGET_COLOR(), self.Color());
    material->SetFloat(THRESHOLD(), self.Threshold());
}

}  // namespace MyProject::IHasWiredMaterialParameterExtensionMethods
