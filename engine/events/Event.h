#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/events/EventArg.h"
#include "engine/events/EventLog.h"

namespace engine {

// A multicast list of handlers with the event's name. Handlers are added and removed by
// identity (object and member function, or an explicit key); the same handler added twice is two
// entries and one removal takes the last of them. Invoking runs over a snapshot, so a handler may
// add or remove handlers while it runs; a handler whose object no longer lives is skipped.
template <class... Args>
class Event {
  public:
    using Function = std::function<void(Args...)>;

    explicit Event(std::string name, std::array<std::string_view, sizeof...(Args)> argNames = {})
        : name_(std::move(name)), argNames_(argNames) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class C>
    void Add(C* target, void (C::*method)(Args...)) {
        Entry entry{target, MethodId(method),
                    [target, method](Args... a) { (target->*method)(a...); }, LifeOf(target)};
        Mutate([&](std::vector<Entry>& v) { v.push_back(std::move(entry)); });
    }
    template <class C>
    void Remove(C* target, void (C::*method)(Args...)) {
        RemoveMatching(target, MethodId(method));
    }
    // A handler identified by an explicit key (a lambda). The key is usually the subscriber.
    void Add(const void* key, Function fn, std::shared_ptr<LifeBlock> life = nullptr) {
        Entry entry{key, {}, std::move(fn), std::move(life)};
        Mutate([&](std::vector<Entry>& v) { v.push_back(std::move(entry)); });
    }
    void Remove(const void* key) { RemoveMatching(key, {}); }

    bool HasSubscribers() const {
        if (!entries_)
            return false;
        for (auto& e : *entries_)
            if (Lives(e))
                return true;
        return false;
    }
    std::size_t Count() const { return entries_ ? entries_->size() : 0; }

    void Invoke(Args... args) {
        if (logged_ && !name_.empty() && EventLog::Active())
            Report(args...);
        auto snapshot = entries_;
        if (!snapshot)
            return;
        for (auto& e : *snapshot)
            if (Lives(e))
                e.fn(args...);
    }

    const std::string& Name() const { return name_; }
    // Extra fields for the event line, computed when the event is raised.
    void SetLogExtra(std::function<void(nlohmann::ordered_json&)> extra) {
        extra_ = std::move(extra);
    }
    // Leaves the event out of the event log (for events raised on every frame).
    void SetLogged(bool logged) { logged_ = logged; }

  private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* target;
        MethodBytes method;
        Function fn;
        std::shared_ptr<LifeBlock> life;
    };

    template <class M>
    static MethodBytes MethodId(M method) {
        static_assert(sizeof(M) <= sizeof(MethodBytes));
        MethodBytes bytes{};
        std::memcpy(bytes.data(), &method, sizeof(M));
        return bytes;
    }
    template <class C>
    static std::shared_ptr<LifeBlock> LifeOf(C* target) {
        if constexpr (std::is_base_of_v<Object, C>)
            return target ? target->Life() : nullptr;
        else
            return nullptr;
    }
    static bool Lives(const Entry& e) { return !e.life || e.life->alive; }

    template <class F>
    void Mutate(F&& change) {
        auto copy = entries_ ? std::make_shared<std::vector<Entry>>(*entries_)
                             : std::make_shared<std::vector<Entry>>();
        change(*copy);
        entries_ = std::move(copy);
    }
    void RemoveMatching(const void* target, const MethodBytes& method) {
        if (!entries_)
            return;
        for (std::size_t i = entries_->size(); i-- > 0;) {
            const Entry& e = (*entries_)[i];
            if (e.target == target && e.method == method) {
                Mutate([i](std::vector<Entry>& v) { v.erase(v.begin() + static_cast<long>(i)); });
                return;
            }
        }
    }
    void Report(const Args&... args) {
        nlohmann::ordered_json line = nlohmann::ordered_json::object();
        std::size_t index = 0;
        (EventArg<std::decay_t<Args>>::Write(line, argNames_[index++], args), ...);
        (void)index;
        if (extra_)
            extra_(line);
        EventLog::Emit(name_, line);
    }

    std::string name_;
    std::array<std::string_view, sizeof...(Args)> argNames_;
    std::shared_ptr<const std::vector<Entry>> entries_;
    std::function<void(nlohmann::ordered_json&)> extra_;
    bool logged_ = true;
};

}  // namespace engine
