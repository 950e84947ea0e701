#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <string_view>

namespace Sorvel {
class TaggedDebugLogger;
}

namespace MyProject {

// The app's per-area developer loggers. Each slot is none unless this is a logging build, and a
// log call through a none logger does nothing. The slots are the running engine's; with no engine they
// read as none.
class Loggers final {
public:
    using Logger = std::shared_ptr<Sorvel::TaggedDebugLogger>;
    static constexpr size_t kCount = 12;

    Loggers() = delete;

    // Start-up: fills every slot from TaggedDebugLogger::Create with its tag, in table order.
    static void Initialize();

    // Get and set through the reference.
    static Logger& UserData();
    static Logger& SaveData();
    static Logger& TapBlocker();
    static Logger& Asset();
    static Logger& Resources();
    static Logger& AssetBundleManager();
    static Logger& AssetBundleInStreamingAssets();
    static Logger& AssetBundleInPlayAssetDelivery();
    static Logger& AssetDatabase();
    static Logger& StoreReview();
    static Logger& RequestNotificationPermission();
    static Logger& Analytics();

    // The display names of the slots, in table order.
    static const std::array<std::string_view, kCount>& Tags();

    // Lazy: each step reads the slot's current value, none included.
    class Sequence {
    public:
        class Iterator {
        public:
            explicit Iterator(size_t index) : m_index(index) {}
            const Logger& operator*() const;
            Iterator& operator++() {
                ++m_index;
                return *this;
            }
            bool operator==(const Iterator& other) const { return m_index == other.m_index; }

        private:
            size_t m_index;
        };
        Iterator begin() const { return Iterator(0); }
        Iterator end() const { return Iterator(kCount); }
    };
    static Sequence All() { return {}; }
};

}  // namespace MyProject
