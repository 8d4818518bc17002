/*
 * Drives signals, message receivers, textual triggers and the logger through short scenarios and
 * compares what arrived with an exact expectation. In the signal and message tests, listeners
 * append their letter to one shared trail, so a string such as "aba" shows both who was called and
 * in what order. A listener can also run a one-off action in the middle of a call, which is how
 * the tests change connections, send again or destroy objects while a round is under way. The
 * trigger and logger tests use recorders, captured lines and child processes instead.
 */
#include <gmock/gmock.h>

#include "engine/messages/MessageReceiver.h"
#include "engine/messages/MessageTrigger.h"
#include "engine/messages/SignalDispatcher.h"
#include "engine/utilities/Logger.h"
#include "stage/core/Log.h"
#include "support/Recorder.h"

namespace engine {
namespace {

using support::Recorder;
using testing::ElementsAre;

/// Writes its letter into a shared trail when called, then does whatever the test has set.
struct Listener : MessageReceiver {
    // Subscribes to "Go" on itself, so the same handler serves messages and, once a test connects
    // it, the signal.
    Listener(std::string& trail, char letter) : trail(trail), letter(letter) { registerMessage<&Listener::hear>("Go"); }

    void hear() {
        trail += letter;
        // The action moves into a local before it runs. A nested round that reaches this listener
        // again finds next empty, so an action that fires or sends once more does not recurse
        // without end.
        if (const auto once = std::exchange(next, nullptr)) once();
    }

    std::string& trail;
    char letter;
    std::function<void()> next;
};

struct MessagingTest : testing::Test {
    // Returns the letters of this round and empties the trail, so consecutive calls don't add up.
    // The signal is not touched after the call, because a listener may have destroyed it by then.
    std::string fire() {
        (*signal)();
        return std::exchange(trail, "");
    }
    std::string send(const char* name = "Go") {
        a->sendMessage(name);
        return std::exchange(trail, "");
    }
    void connect(const std::unique_ptr<Listener>& listener) { signal->connect<&Listener::hear>(listener.get()); }
    void disconnect(const std::unique_ptr<Listener>& listener) { signal->disconnect<&Listener::hear>(listener.get()); }

    // Must stay ahead of the listeners: they bind a reference to it on construction, and members
    // are destroyed in reverse order.
    std::string trail;
    std::unique_ptr<SignalDispatcher<>> signal = std::make_unique<SignalDispatcher<>>();
    std::unique_ptr<Listener> a = std::make_unique<Listener>(trail, 'a');
    std::unique_ptr<Listener> b = std::make_unique<Listener>(trail, 'b');
    std::unique_ptr<Listener> c = std::make_unique<Listener>(trail, 'c');
};

using SignalTest = MessagingTest;
using MessageTest = MessagingTest;

TEST_F(SignalTest, OneDisconnectRemovesOnlyTheEarliestConnection) {
    connect(a);
    connect(b);
    connect(a);
    // b is already connected, so this adds nothing: the round gives "aba", not "abab".
    signal->connectOnce<&Listener::hear>(b.get());
    EXPECT_EQ(fire(), "aba");
    // Of the connections a, b, a the first goes, which leaves b, a. Disconnecting c, which was
    // never connected, changes nothing.
    disconnect(a);
    disconnect(c);
    EXPECT_EQ(fire(), "ba");
}

TEST_F(SignalTest, ChangesWaitForTheOutermostInvocation) {
    connect(a);
    connect(b);
    // Runs inside the outer round, after its first 'a'. The nested round still calls a and b, then
    // the outer one goes on to b: "a" + "ab" + "b". Only afterwards do the changes show. The last
    // disconnect takes back the connection of a queued just before it, not the original one, so
    // the next round is "ac" rather than "ca".
    a->next = [&] {
        disconnect(b);
        connect(c);
        connect(a);
        disconnect(a);
        EXPECT_EQ(signal->getSize(), 2u);
        (*signal)();
    };
    EXPECT_EQ(fire(), "aabb");
    EXPECT_EQ(fire(), "ac");
}

TEST_F(SignalTest, ADestroyedListenerIsNeverCalled) {
    connect(a);
    connect(b);
    connect(c);
    // b dies after a has been called and before its own turn, so the running round must skip it
    // and its connection must no longer count.
    a->next = [&] { b.reset(); };
    EXPECT_EQ(fire(), "ac");
    EXPECT_EQ(signal->getSize(), 2u);
}

TEST_F(SignalTest, AListenerMayDestroyTheSignal) {
    connect(a);
    connect(b);
    // Destroys the signal while its own call is still on the stack. The round has to stop there
    // without reaching b.
    a->next = [&] { signal.reset(); };
    EXPECT_EQ(fire(), "a");
}

// Covers two ways to guard a late callback. The weak pointer works as long as the test holds the
// delegate, and the wrapped lambda as long as b lives. Both run once, then their owners go and the
// second attempts add nothing, hence "ab".
TEST_F(SignalTest, LateAnswersReachOnlyThoseStillWaiting) {
    std::shared_ptr<Delegate<>> waiting = Delegate<>::create<&Listener::hear>(a.get());
    const std::weak_ptr<Delegate<>> handedOver = waiting;
    auto posted = b->whileAlive([&] { trail += 'b'; });
    invokeIfWanted(handedOver);
    posted();

    waiting.reset();
    b.reset();
    invokeIfWanted(handedOver);
    posted();
    EXPECT_EQ(trail, "ab");
}

TEST_F(MessageTest, OnlyExactTypesReachAHandler) {
    Recorder<int> ints(*a, "Set");
    Recorder<float> floats(*a, "Set");
    Recorder<std::string, bool> pairs(*a, "Set");
    a->sendMessage("Set", 1);
    a->sendMessage("Set", 2.5f);
    // A double is not narrowed to float, so this reaches none of the recorders. The literal "five"
    // below does arrive as a std::string.
    a->sendMessage("Set", 3.5);
    a->sendMessage("Set", 4, 4);
    a->sendMessage("Set", "five", true);
    a->sendMessage("Other", 6);
    EXPECT_THAT(ints.calls(), ElementsAre(1));
    EXPECT_THAT(floats.calls(), ElementsAre(2.5f));
    EXPECT_THAT(pairs.calls(), ElementsAre(std::tuple("five", true)));
}

TEST_F(MessageTest, ForwardingChangesWaitButNewHandlersDoNot) {
    a->startForwardingMessagesTo(b.get());
    // Linking b a second time has no effect, or the first send would give "abb".
    a->startForwardingMessagesTo(b.get());
    // The send under way keeps its old links and still reaches b. The next one uses the new order,
    // with b re-added behind c: "acb".
    a->next = [&] {
        a->stopForwardingMessagesTo(b.get());
        a->startForwardingMessagesTo(c.get());
        a->startForwardingMessagesTo(b.get());
    };
    EXPECT_EQ(send(), "ab");
    EXPECT_EQ(send(), "acb");

    Listener d(trail, 'd');
    // The nested send already knows d and gives "adcb". The outer send, which had begun before d
    // registered, goes on with the links only: "a" + "adcb" + "cb".
    a->next = [&] {
        a->registerMessage<&Listener::hear>("Go", &d);
        a->sendMessage("Go");
    };
    EXPECT_EQ(send(), "aadcbcb");
}

TEST_F(MessageTest, AFilterAlsoBlocksDirectSends) {
    a->startForwardingMessagesTo(b.get());
    // The filters are a list of what may pass, and an empty list passes everything. With only
    // "Stop" listed, "Go" does not even reach a's own handler.
    a->addForwardingFilter("Stop");
    EXPECT_EQ(send(), "");
    a->addForwardingFilter("Go");
    b->addForwardingFilter("Stop");
    EXPECT_EQ(send(), "a");
    b->clearForwardingFilters();
    EXPECT_EQ(send(), "ab");
}

TEST_F(MessageTest, EitherEndOfALinkMayGoDuringASend) {
    a->startForwardingMessagesTo(b.get());
    a->startForwardingMessagesTo(c.get());
    a->next = [&] { b.reset(); };
    EXPECT_EQ(send(), "ac");

    Listener d(trail, 'd');
    a->startForwardingMessagesTo(&d);
    // The sender itself dies while it forwards to c, so d, next in line, must not be reached.
    c->next = [&] { a.reset(); };
    EXPECT_EQ(send(), "ac");
}

TEST(MessageTriggerTest, ParametersAreTypedByTheirLook) {
    MessageReceiver receiver;
    Recorder<> bare(receiver, "Do");
    Recorder<int> ints(receiver, "Do");
    Recorder<std::string, bool, float, int> mixed(receiver, "Do");
    // Without a point a number is read as an int up to the first character that doesn't fit: "1e3"
    // gives 1 and "12abc" gives 12. The space in "Do (7)" keeps it from matching "Do". In the last
    // text spaces outside the quotes are dropped, while spaces and brackets inside them stay.
    for (const char* text : {"Do()", "Do(1e3)", "Do(12abc)", "Do (7)", R"x(Do( " a (b) " ,false, -0.5,3))x"}) {
        MessageTrigger(text).trigger(&receiver);
    }
    EXPECT_EQ(bare.count(), 1);
    EXPECT_THAT(ints.calls(), ElementsAre(1, 12));
    EXPECT_THAT(mixed.calls(), ElementsAre(std::tuple(" a (b) ", false, -0.5f, 3)));
}

TEST(MessageTriggerDeathTest, ABrokenTextIsFatal) {
    // The second strings are regular expressions, hence the escaped bracket. An empty parameter is
    // reported as empty text, which leaves two spaces in the last message.
    const std::pair<const char*, const char*> cases[] = {
        {"", "missing '\\('"},
        {"Do() ", "must end with"},
        {"Do(1,2,3,4,5)", "Cannot have more than 4 parameters"},
        {"Do(True)", "Cannot Parse Parameter into String: True in message Do"},
        {"Do(fast)", "Cannot Parse Parameter into String: fast"},
        {"Do(1,,2)", "Cannot Parse Parameter into String:  in message Do"},
    };
    for (const auto& [text, message] : cases) EXPECT_DEATH(MessageTrigger{text}, message) << text;
}

// Global because the sink lambda that fills it captures nothing.
std::vector<std::string> gBreadcrumbs;

TEST(LoggerTest, LevelsChooseTheSystemLogAndTheBreadcrumbs) {
    std::vector<std::string> lines;
    stage::log::setListener([&](auto, auto, std::string_view text) { lines.emplace_back(text); });
    logging::Logger::setBreadcrumbSink([](const std::string& text) {
        gBreadcrumbs.push_back(text);
        LOG(Notable) << "a sink's own line leaves no breadcrumb";
    });

    // The é occupies bytes 140 and 141 in UTF-8. The text arrives as two breadcrumbs, and the
    // second starts at the é rather than in the middle of it.
    const std::string straddling = std::string(139, 'x') + "é!";
    LOG(Trace) << 0;
    LOG(Warning) << 1;
    LOG(Info) << 2;
    LOG(Error) << 5;
    externalLog(straddling);
    LOG(Fatal) << 8;
    logging::Logger::setBreadcrumbSink(nullptr);
    // The listener holds a reference to the local lines, so it must be removed before the test
    // returns.
    stage::log::setListener(nullptr);

    EXPECT_THAT(lines, ElementsAre("1", "5", "8"));
    EXPECT_THAT(gBreadcrumbs, ElementsAre("5", straddling, "é!", "8"));
}

TEST(LoggerDeathTest, AnAssertionNamesTheContentFileAndAbortsEvenWhenSilenced) {
    const int lives = 0;
    const logging::ContentScope scope("items/energy");
    EXPECT_EXIT(ENGINE_ASSERT(lives > 0, "No lives"), testing::KilledBySignal(SIGABRT),
                "While reading items/energy.*Assert lives > 0 failed. File: .*, Line: [0-9]+, Message: No lives");
    // The level is changed only in the child process that dies, so other tests keep theirs. The
    // extra brackets keep the comma from splitting the macro's arguments.
    EXPECT_EXIT((logging::Logger::level = 9, ENGINE_ASSERT(lives > 0, "No lives")), testing::KilledBySignal(SIGABRT),
                "^$");
}

}  // namespace
}  // namespace engine
