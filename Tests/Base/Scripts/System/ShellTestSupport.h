/*
 * Stands in for the crash reporter, the analytics service and the error dialog, and keeps what the
 * app passes to them in public containers that a test reads afterwards. The crash reporter and
 * analytics recorders only store, while the dialog also keeps its caller suspended on a task until
 * the test ends the wait with Close or Fail. The crash reporter is put in place by a scope object,
 * which shares ownership of it so the records stay readable.
 */
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include "Base/Scripts/System/ErrorHandling/IErrorDialog.h"
#include "Platform/Core/Component.h"
#include "Platform/Device/Analytics.h"
#include "Platform/Device/CrashReporter.h"
#include "Platform/Tasks/TaskCompletionSource.h"

namespace MyProject::ShellTest {

// Keeps what the app told the crash reporter.
class RecordingCrashReporter final : public Platform::ICrashReporter {
public:
    void SetCustomKey(const std::string& key, const std::string& value) override {
        std::lock_guard lock(m_mutex);
        keys[key] = value;
        // A repeated key is overwritten in keys but kept here: setting "a" to 1 and then 2 leaves
        // one entry in keys and two in keyCalls, in call order.
        keyCalls.emplace_back(key, value);
    }
    void SetUserId(const std::string& id) override {
        std::lock_guard lock(m_mutex);
        userIds.push_back(id);
    }
    void Log(const std::string&) override {}
    void RecordException(const std::string& message) override {
        std::lock_guard lock(m_mutex);
        exceptions.push_back(message);
    }

    std::map<std::string, std::string> keys;
    std::vector<std::pair<std::string, std::string>> keyCalls;
    std::vector<std::string> userIds;
    std::vector<std::string> exceptions;

private:
    std::mutex m_mutex;
};

// Installs a recording crash reporter in the running engine; it goes with that engine.
class CrashReporterScope {
public:
    CrashReporterScope() : reporter(std::make_shared<RecordingCrashReporter>()) { Platform::CrashReporter::Set(reporter); }
    RecordingCrashReporter* operator->() const { return reporter.get(); }
    std::shared_ptr<RecordingCrashReporter> reporter;
};

struct LoggedEvent {
    std::string name;
    std::vector<Platform::AnalyticsParameter> parameters;
};

class RecordingAnalytics final : public Platform::IAnalytics {
public:
    using IAnalytics::LogEvent;
    // An override hides the base's other overloads of its name, so the using-declaration above
    // keeps them callable on this type.
    void LogEvent(const std::string& name, const std::vector<Platform::AnalyticsParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    std::vector<LoggedEvent> events;
};

// An error dialog whose close button the test taps.
class FakeErrorDialog final : public Platform::Component, public IErrorDialog {
public:
    Platform::Task<bool> OpenAsync(std::string message) override {
        messages.push_back(message);
        isOpen = true;
        // A completion source serves one wait, so each opening makes a new one, before the wait
        // that Close has to end.
        m_close = std::make_unique<Platform::TaskCompletionSource<bool>>();
        auto wait = m_close->GetTask();
        const bool result = co_await wait;
        isOpen = false;
        co_return result;
    }
    Platform::Task<void> OpenWithoutCloseAsync(std::string message) override {
        messages.push_back(message);
        isOpen = true;
        // Neither flag is cleared when the wait ends, so both still read true after Close.
        keptOpen = true;
        m_close = std::make_unique<Platform::TaskCompletionSource<bool>>();
        auto wait = m_close->GetTask();
        co_await wait;
    }
    // Taps the close button; false to play the engine's own failure while open.
    void Close(bool result = true) {
        // Before the first opening there is no source, and a tap is ignored.
        if (m_close) m_close->TrySetResult(result);
    }
    void Fail() {
        if (m_close) m_close->TrySetException(std::make_exception_ptr(std::runtime_error("dialog went away")));
    }

    std::vector<std::string> messages;
    bool isOpen = false;
    bool keptOpen = false;

private:
    std::unique_ptr<Platform::TaskCompletionSource<bool>> m_close;
};

}  // namespace MyProject::ShellTest
