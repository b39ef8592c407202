// Tests of Event: a multicast list of handlers with the event's name.

#include <gtest/gtest.h>

#include "engine/events/Event.h"
#include "engine/events/EventLog.h"
#include "support/TestWorld.h"

using testing_support::TestWorld;

namespace {

// Records the values it receives, in order. The event pointer is needed by RemovesItself alone and
// must be set before that handler is invoked.
struct Listener : engine::Component {
    std::vector<int> got;
    engine::Event<int>* event = nullptr;
    void On(int v) { got.push_back(v); }
    void RemovesItself(int v) {
        got.push_back(v);
        event->Remove(this, &Listener::RemovesItself);
    }
};

TEST(Events, AddedTwiceIsTwoEntriesAndOneRemovalTakesOne) {
    TestWorld t;
    auto& l = t.Create("l").AddComponent<Listener>();
    engine::Event<int> e{"E"};
    e.Add(&l, &Listener::On);
    e.Add(&l, &Listener::On);
    e.Invoke(1);
    // Takes one of the two equal entries, so value 1 arrives twice and value 2 once. The second
    // removal below empties the list.
    e.Remove(&l, &Listener::On);
    e.Invoke(2);
    EXPECT_EQ(l.got, (std::vector<int>{1, 1, 2}));
    e.Remove(&l, &Listener::On);
    EXPECT_FALSE(e.HasSubscribers());
}

TEST(Events, AHandlerRemovingItselfDuringInvokeStillLetsTheOthersRun) {
    TestWorld t;
    auto& a = t.Create("a").AddComponent<Listener>();
    auto& b = t.Create("b").AddComponent<Listener>();
    engine::Event<int> e{"E"};
    a.event = &e;
    // The handler that removes itself stands before b in the list. If its removal shifted the
    // entries under the running Invoke, b could miss the 7.
    e.Add(&a, &Listener::RemovesItself);
    e.Add(&b, &Listener::On);
    e.Invoke(7);
    e.Invoke(8);
    EXPECT_EQ(a.got, (std::vector<int>{7}));
    EXPECT_EQ(b.got, (std::vector<int>{7, 8}));
}

TEST(Events, ASubscriberThatNoLongerLivesIsSkipped) {
    TestWorld t;
    auto& o = t.Create("gone");
    auto& l = o.AddComponent<Listener>();
    engine::Event<int> e{"E"};
    e.Add(&l, &Listener::On);
    EXPECT_TRUE(e.HasSubscribers());
    // The listener is destroyed without calling Remove, so the event itself has to notice that its
    // subscriber is gone.
    t.world.DestroyImmediate(&o);
    EXPECT_FALSE(e.HasSubscribers());
    e.Invoke(1);  // must not touch the destroyed listener
}

TEST(Events, TheLogObservesRaisedEventsWithoutSubscribing) {
    TestWorld t;
    std::vector<std::string> lines;
    engine::EventLog::SetObserver([&](std::string_view name, const nlohmann::ordered_json& fields) {
        lines.push_back(std::string(name) + fields.dump());
    });
    // Field names go with the arguments by position: 10 is "max" and 9 is "count". The ordered
    // JSON keeps that order, so the line can be compared as text.
    engine::Event<int, int> e{"StepTickEvent", {"max", "count"}};
    EXPECT_FALSE(e.HasSubscribers());
    e.Invoke(10, 9);
    // The observer is static and its lambda refers to the local lines. It is taken off before the
    // test ends, or a later event would write to a dead vector.
    engine::EventLog::SetObserver(nullptr);
    EXPECT_FALSE(e.HasSubscribers());
    EXPECT_EQ(lines, (std::vector<std::string>{R"(StepTickEvent{"max":10,"count":9})"}));
}

}  // namespace
