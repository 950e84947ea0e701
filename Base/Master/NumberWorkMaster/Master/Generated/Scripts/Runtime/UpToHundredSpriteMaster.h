#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/Master/Framework/MasterRowAccess.h"
#include "Base/Scripts/Master/Partial/Interface/IHasColor.h"
#include "Base/Scripts/Master/Partial/Interface/IHasVoiceFileName.h"
#include "Platform/Core/Color.h"
#include "Platform/Tasks/Task.h"

namespace Platform {
class Component;
class Sprite;
}  // namespace Platform

namespace MyProject {

// One kind of object of the works up to one hundred: a picture of ten of them and a picture of one.
class UpToHundredSpriteMaster final : public IHasVoiceFileName, public IHasColor {
public:
    using SpritePair = std::pair<std::shared_ptr<Platform::Sprite>, std::shared_ptr<Platform::Sprite>>;

    UpToHundredSpriteMaster(std::string upToHundredSpriteId, std::string name, std::string tenSpriteName, std::string oneSpriteName,
                            std::string voiceFileName, Platform::Color color);

    const std::string& UpToHundredSpriteId() const { return a; }
    const std::string& Name() const { return b; }
    const std::string& TenSpriteName() const { return c; }
    const std::string& OneSpriteName() const { return d; }
    const std::string& VoiceFileName() const override { return e; }
    Platform::Color Color() const override { return f; }
    const std::string& TenSpritePath() const { return a1; }
    const std::string& OneSpritePath() const { return b1; }

    // Loads from the asset bundles, held for and cancelled with the owner.
    Platform::Task<std::shared_ptr<Platform::Sprite>> LoadTenSpriteAsync(const Platform::Component* owner) const;
    Platform::Task<std::shared_ptr<Platform::Sprite>> LoadOneSpriteAsync(const Platform::Component* owner) const;
    // Both loads started together; (ten, one) once both are done, failing when either fails.
    Platform::Task<SpritePair> LoadSpritesAsync(const Platform::Component* owner) const;

    std::string ToString() const;
    static std::vector<UpToHundredSpriteMaster> ParseTable(const std::string& text, const std::string& tableName);

private:
    friend struct MasterRowAccess;
    UpToHundredSpriteMaster() = default;
    void Import();
    template <class Self, class V>
    static void Fields(Self& s, V&& v) {
        v("a", s.a), v("b", s.b), v("c", s.c), v("d", s.d), v("e", s.e), v("f", s.f), v("a1", s.a1), v("b1", s.b1);
    }

    std::string a, b, c, d, e;
    Platform::Color f;
    std::string a1, b1;
};

// "Master/up_to_hundred_sprite": read through All only.
class UpToHundredSpriteMasterTable final {
public:
    UpToHundredSpriteMasterTable() = delete;
    static const std::vector<UpToHundredSpriteMaster>& All();
};

namespace UpToHundredSpriteMasterExtensionMethods {
Platform::Task<std::vector<std::shared_ptr<Platform::Sprite>>> LoadTenSpritesAsync(std::vector<const UpToHundredSpriteMaster*> rows,
                                                                                 const Platform::Component* owner);
Platform::Task<std::vector<UpToHundredSpriteMaster::SpritePair>> LoadSpritesAllAsync(std::vector<const UpToHundredSpriteMaster*> rows,
                                                                                   const Platform::Component* owner);
}  // namespace UpToHundredSpriteMasterExtensionMethods

}  // namespace MyProject
