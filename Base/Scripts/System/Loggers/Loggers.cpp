/*
 * Keeps the loggers in one array owned by the engine and hands out references into it through
 * named accessors. Initialize walks the accessor table and the tag table side by side, and the
 * iterator walks the accessor table alone. The two tables must therefore list the areas in the
 * same order, or a logger gets another area's tag.
 */
#include "Base/Scripts/System/Loggers/Loggers.h"

#include "Packages/Sorvel.Library/Runtime/DebugLogger/TaggedDebugLogger.h"
#include "Platform/Core/Engine.h"

namespace MyProject {

namespace {

using Slot = Loggers::Logger& (*)();

// Table order: Initialize, Tags and All walk it.
constexpr std::array<Slot, Loggers::kCount> kSlots = {
    &Loggers::UserData,
    &Loggers::SaveData,
    &Loggers::TapBlocker,
    &Loggers::Asset,
    &Loggers::Resources,
    &Loggers::AssetBundleManager,
    &Loggers::AssetBundleInStreamingAssets,
    &Loggers::AssetBundleInPlayAssetDelivery,
    &Loggers::AssetDatabase,
    &Loggers::StoreReview,
    &Loggers::RequestNotificationPermission,
    &Loggers::Analytics,
};

// The parentheses of the two bundle tags are full-width.
constexpr std::array<std::string_view, Loggers::kCount> kTags = {
    "ユーザー",
    "セーブデータ",
    "タップブロック",
    "アセット",
    "Resources",
    "アセットバンドルマネージャー",
    "アセットバンドル（StreamingAssets）",
    "アセットバンドル（Play Asset Delivery）",
    "AssetDatabase",
    "レビュー依頼",
    "通知許可ダイアログ",
    "Analytics",
};

// The running engine's.
struct StorageSlot final : Platform::EngineSystem {
    // Starts as null pointers, so nothing is logged on a new engine until Initialize has run.
    std::array<Loggers::Logger, Loggers::kCount> value;
};
std::array<Loggers::Logger, Loggers::kCount>& Storage() {
    if (Platform::Engine* engine = Platform::Engine::CurrentOrNull()) return engine->GetSystem<StorageSlot>().value;
    // No engine: every logger reads as none, and one set here is gone at the next call.
    static std::array<Loggers::Logger, Loggers::kCount> none;
    // The array is static so the returned reference stays valid, but clearing it here also empties
    // what an earlier reference points to.
    none.fill(nullptr);
    return none;
}

}  // namespace

void Loggers::Initialize() {
    // Assigns through the accessor's reference: at i = 4, Resources() returns slot 4, which
    // receives the logger tagged "Resources". A second call replaces the loggers.
    for (size_t i = 0; i < kCount; ++i) kSlots[i]() = Sorvel::TaggedDebugLogger::Create(std::string(kTags[i]));
}

// Each accessor needs an index of its own below kCount; two sharing one would share a logger, and
// the tag assigned later would win.
Loggers::Logger& Loggers::UserData() { return Storage()[0]; }
Loggers::Logger& Loggers::SaveData() { return Storage()[1]; }
Loggers::Logger& Loggers::TapBlocker() { return Storage()[2]; }
Loggers::Logger& Loggers::Asset() { return Storage()[3]; }
Loggers::Logger& Loggers::Resources() { return Storage()[4]; }
Loggers::Logger& Loggers::AssetBundleManager() { return Storage()[5]; }
Loggers::Logger& Loggers::AssetBundleInStreamingAssets() { return Storage()[6]; }
Loggers::Logger& Loggers::AssetBundleInPlayAssetDelivery() { return Storage()[7]; }
Loggers::Logger& Loggers::AssetDatabase() { return Storage()[8]; }
Loggers::Logger& Loggers::StoreReview() { return Storage()[9]; }
Loggers::Logger& Loggers::RequestNotificationPermission() { return Storage()[10]; }
Loggers::Logger& Loggers::Analytics() { return Storage()[11]; }

const std::array<std::string_view, Loggers::kCount>& Loggers::Tags() { return kTags; }

// Goes through the accessor at each dereference, so a logger replaced during a walk is seen. The
// end iterator holds kCount, one past the table, and must not be dereferenced.
const Loggers::Logger& Loggers::Sequence::Iterator::operator*() const { return kSlots[m_index](); }

}  // namespace MyProject
