// Work done ahead on a worker thread: handed over when done, waited for while the worker is on
// it, done by the caller while still queued, and never done twice.
#include "platform/WorkAhead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Work that records where it ran and can be held at its start until let go.
class Recorder {
public:
    // Runs on whichever thread does the work, the worker or the caller of take. The run is
    // recorded before the wait, so waitUntilStarted returns even for work that is being held.
    std::string work(const std::string& input) {
        {
            std::unique_lock lock(mutex_);
            runs_.push_back({input, std::this_thread::get_id()});
            started_.notify_all();
            // Waiting gives up the mutex, which lets release, runs and whereRan in while the work
            // is held.
            released_.wait(lock, [&] { return held_.count(input) == 0; });
        }
        return "done:" + input;
    }
    // Has to come before the request: work that has already passed its wait is no longer stopped
    // by this.
    void hold(const std::string& input) {
        const std::lock_guard lock(mutex_);
        held_.insert(input);
    }
    void release(const std::string& input) {
        {
            const std::lock_guard lock(mutex_);
            held_.erase(input);
        }
        released_.notify_all();
    }
    void waitUntilStarted(const std::string& input) {
        std::unique_lock lock(mutex_);
        // Uses ran and not runs, because the mutex is already held here and cannot be locked a
        // second time by the same thread.
        started_.wait(lock, [&] { return ran(input) > 0; });
    }
    int runs(const std::string& input) {
        const std::lock_guard lock(mutex_);
        return ran(input);
    }
    // Gives the thread of the first run of this input, or an id that belongs to no thread when it
    // never ran.
    std::thread::id whereRan(const std::string& input) {
        const std::lock_guard lock(mutex_);
        for (const auto& run : runs_) {
            if (run.first == input) return run.second;
        }
        return {};
    }

private:
    // Expects the caller to hold mutex_.
    int ran(const std::string& input) const {
        int count = 0;
        for (const auto& run : runs_) count += run.first == input ? 1 : 0;
        return count;
    }
    std::mutex mutex_;
    std::condition_variable started_;
    std::condition_variable released_;
    std::set<std::string> held_;
    std::vector<std::pair<std::string, std::thread::id>> runs_;
};

using Ahead = eng::WorkAhead<std::string>;

TEST(WorkAhead, HandsOverWhatTheWorkerDidOnceAndNothingNeverAskedFor) {
    Recorder recorder;
    // The recorder is declared first and so destroyed last; the worker may use it until ahead has
    // gone.
    Ahead ahead([&](const std::string& input) { return recorder.work(input); });
    ahead.request("a", "A");
    ahead.request("a", "A");  // asked twice, done once
    // Once the worker has begun, take can only wait for it or collect the result. Without this
    // line the caller might find the work still queued and do it itself, and the thread check
    // below would fail.
    recorder.waitUntilStarted("A");
    EXPECT_EQ(ahead.take("a"), "done:A");
    EXPECT_EQ(ahead.take("a"), std::nullopt) << "taken already";
    EXPECT_EQ(ahead.take("b"), std::nullopt) << "never asked for";
    EXPECT_EQ(recorder.runs("A"), 1);
    EXPECT_NE(recorder.whereRan("A"), std::this_thread::get_id());

    ahead.request("c", "C");
    recorder.waitUntilStarted("C");
    // Having started is not having finished, and takeAnyDone answers empty instead of waiting, so
    // the loop asks until the result is there.
    std::optional<std::pair<std::string, std::string>> any;
    while (!(any = ahead.takeAnyDone())) std::this_thread::yield();
    EXPECT_EQ(any->first, "c");
    EXPECT_EQ(any->second, "done:C");
    EXPECT_EQ(ahead.takeAnyDone(), std::nullopt);
}

TEST(WorkAhead, TakingWorkInHandWaitsAndQueuedWorkIsDoneByTheCaller) {
    Recorder recorder;
    Ahead ahead([&](const std::string& input) { return recorder.work(input); });
    recorder.hold("slow");
    ahead.request("slow", "slow");
    recorder.waitUntilStarted("slow");
    ahead.request("next", "next");  // queued behind the held one
    EXPECT_EQ(ahead.take("next"), "done:next");
    EXPECT_EQ(recorder.whereRan("next"), std::this_thread::get_id()) << "not left waiting behind the worker";
    // Work in hand is not counted as queued: "slow" is still held by the worker at this point.
    EXPECT_EQ(ahead.queued(), 0U);

    auto waiting = std::async(std::launch::async, [&] { return ahead.take("slow"); });
    // A take that gave up or did the work itself would be ready within the 50 ms.
    EXPECT_EQ(waiting.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout) << "waits for the worker";
    recorder.release("slow");
    EXPECT_EQ(waiting.get(), "done:slow");
    EXPECT_EQ(recorder.runs("slow"), 1) << "not done again by the caller";
    ahead.request("next", "next");
    EXPECT_EQ(ahead.take("next"), "done:next") << "a key taken may be asked for again";
}

TEST(WorkAhead, CancellingWaitsForWorkInHandAndLeavesNothingOfItToRunOrTake) {
    Recorder recorder;
    Ahead ahead([&](const std::string& input) { return recorder.work(input); });
    recorder.hold("held");
    ahead.request("held", "held");
    recorder.waitUntilStarted("held");
    ahead.request("queued", "queued");
    ahead.cancel("queued");
    EXPECT_EQ(ahead.queued(), 0U);
    // With the worker held, the cancelled key was surely still in the queue; take neither finds a
    // result nor does the work itself.
    EXPECT_EQ(ahead.take("queued"), std::nullopt);

    auto cancelling = std::async(std::launch::async, [&] { ahead.cancel("held"); });
    EXPECT_EQ(cancelling.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout) << "waits for the worker";
    recorder.release("held");
    cancelling.get();
    EXPECT_EQ(ahead.take("held"), std::nullopt) << "its result is dropped";
    EXPECT_EQ(ahead.takeAnyDone(), std::nullopt);

    ahead.request("done", "done");
    // The work may be running or already finished when cancel comes; in both cases no result may
    // be left over.
    recorder.waitUntilStarted("done");
    ahead.cancel("done");
    EXPECT_EQ(ahead.takeAnyDone(), std::nullopt);
    ahead.cancel("never asked for");
    EXPECT_EQ(recorder.runs("queued"), 0);
}

TEST(WorkAhead, GoingAwayDropsTheQueueAndFinishesTheWorkInHand) {
    Recorder recorder;
    // Declared outside the block, so that it can be joined after ahead has been destroyed.
    std::thread releaser;
    {
        Ahead ahead([&](const std::string& input) { return recorder.work(input); });
        recorder.hold("first");
        ahead.request("first", "first");
        recorder.waitUntilStarted("first");
        for (const char* key : {"x", "y", "z"}) ahead.request(key, key);
        // Takes x, y and z out of the queue but leaves "first", which the worker already has.
        ahead.dropQueued();
        EXPECT_EQ(ahead.take("x"), std::nullopt);
        // Puts something back in the queue, so that the destructor meets both work in hand and
        // work still waiting.
        ahead.request("w", "w");
        // The destructor waits for "first", which nothing on this thread could release while it
        // does; the delay lets the destructor begin before the hold ends.
        releaser = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            recorder.release("first");
        });
    }
    releaser.join();
    EXPECT_EQ(recorder.runs("first"), 1);
    EXPECT_EQ(recorder.runs("w"), 0);
}

} // namespace
