/*
 * Holds one row of the colour table: its type, its names and a set of shades, all read-only once
 * built. Name and voice file name are also reachable through interfaces, so code that needs only
 * those can take a row without knowing this class. NameWithColor is assembled from the name and
 * main colour on each call.
 */
#pragma once
#include <string>
#include "Base/Master/Generated/Scripts/Enum/CommonSpriteColorType/CommonSpriteColorType.h"
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasName.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Platform/Core/Color.h"

namespace MyProject {

// One named colour with its names, spoken name and shades.
class CommonSpriteColorMaster final : public IHasVoiceFileName, public IHasName {
public:
    // Many neighbouring parameters share the type Platform::Color, so swapped arguments still
    // compile; keep to this order.
    CommonSpriteColorMaster(CommonSpriteColorType colorType, std::string name, CommonSpriteColorType similarColorType, Platform::Color color,
                            Platform::Color outlineColor, Platform::Color strongColor, Platform::Color strongColor2,
                            Platform::Color sealBackgroundColor, Platform::Color puzzleColor, Platform::Color lightPuzzleColor,
                            std::string voiceFileName, Platform::Color lightColor, Platform::Color mostLightColor, std::string shortName);

    CommonSpriteColorType ColorType() const { return a; }
    const std::string& Name() const override { return b; }
    CommonSpriteColorType SimilarColorType() const { return c; }
    Platform::Color Color() const { return d; }
    Platform::Color OutlineColor() const { return e; }
    Platform::Color StrongColor() const { return f; }
    Platform::Color StrongColor2() const { return g; }
    Platform::Color SealBackgroundColor() const { return h; }
    Platform::Color PuzzleColor() const { return i; }
    Platform::Color LightPuzzleColor() const { return j; }
    const std::string& VoiceFileName() const override { return k; }
    Platform::Color LightColor() const { return l; }
    Platform::Color MostLightColor() const { return m; }
    const std::string& ShortName() const { return n; }
    // The name inside a colour tag of its own colour.
    std::string NameWithColor() const;

    std::string ToString() const;

private:
    friend struct MasterRowAccess;
    // Private, so that an empty row can be made only by the class itself and its friend
    // MasterRowAccess.
    CommonSpriteColorMaster() = default;
    // No field of this row is derived from others, so there is nothing to compute here.
    void Import() {}
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        // Pairs each field with its key. Self is deduced, so one list serves both const and
        // mutable rows; a new field has to be added here to be visited.
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("g", s.g), v("h", s.h), v("i", s.i), v("j", s.j),
            v("k", s.k), v("l", s.l), v("m", s.m), v("n", s.n);
    }

    CommonSpriteColorType a = CommonSpriteColorType::NONE;
    std::string b;
    CommonSpriteColorType c = CommonSpriteColorType::NONE;
    Platform::Color d, e, f, g, h, i, j;
    std::string k;
    Platform::Color l, m;
    std::string n;
};

}  // namespace MyProject
