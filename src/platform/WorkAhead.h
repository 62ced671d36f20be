#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace eng {

// Work done ahead of need on one worker thread, by key: the frame thread asks for work it will
// want soon (pictures to decode) and later takes the result. Taking never loses time against
// doing the work there: a result that is done is handed over, one the worker is on is waited
// for, and one still queued is taken off the queue and done by the caller.
//
// The work function runs on the worker (and on the caller, for queued work it takes), so it must
// touch nothing shared with the frame thread. Everything else is under one lock: the queue, the
// key being worked on and the results.
template <class Result, class Input = std::string>
class WorkAhead {
public:
    using Work = std::function<Result(const Input& input)>;

#ifdef __EMSCRIPTEN__
    // The browser build has no threads: the frame thread does the queued work itself, one job
    // each time it asks for any finished result, and the rest when it takes them.
    explicit WorkAhead(Work work) : work_(std::move(work)) {}
    ~WorkAhead() = default;
#else
    explicit WorkAhead(Work work) : work_(std::move(work)), worker_([this] { serve(); }) {}
    // Queued work is dropped; the worker finishes what it is on.
    ~WorkAhead() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        worker_.join();
    }
#endif
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    // Queues the work unless that key is already queued, being worked on or done.
    void request(const std::string& key, Input input) {
        {
            const std::lock_guard lock(mutex_);
            if (key == running_ || done_.count(key) != 0) return;
            for (const Job& job : queue_) {
                if (job.key == key) return;
            }
            queue_.push_back({key, std::move(input)});
        }
        wake_.notify_all();
    }

    // The result for the key: done, waited for, or done here; nothing when it was never asked
    // for (or already taken).
    [[nodiscard]] std::optional<Result> take(const std::string& key) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return running_ != key; });
        if (auto it = done_.find(key); it != done_.end()) {
            Result result = std::move(it->second);
            done_.erase(it);
            return result;
        }
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            if (it->key != key) continue;
            const Input input = std::move(it->input);
            queue_.erase(it);
            lock.unlock();
            return work_(input);
        }
        return std::nullopt;
    }

    // Any one finished result with its key, so that the caller can put it in place before it
    // is needed; nothing when none is done.
    [[nodiscard]] std::optional<std::pair<std::string, Result>> takeAnyDone() {
        const std::lock_guard lock(mutex_);
#ifdef __EMSCRIPTEN__
        if (done_.empty() && !queue_.empty()) {
            Job job = std::move(queue_.front());
            queue_.pop_front();
            return std::pair<std::string, Result>{std::move(job.key), work_(job.input)};
        }
#endif
        if (done_.empty()) return std::nullopt;
        auto node = done_.extract(done_.begin());
        return std::pair<std::string, Result>{std::move(node.key()), std::move(node.mapped())};
    }

    // Forgets the work for the key: taken off the queue, waited for while the worker is on it,
    // its result dropped. Afterwards nothing of it runs, so what its input points to may go.
    void cancel(const std::string& key) {
        std::unique_lock lock(mutex_);
        finished_.wait(lock, [&] { return running_ != key; });
        done_.erase(key);
        for (auto it = queue_.begin(); it != queue_.end(); ++it) {
            if (it->key == key) {
                queue_.erase(it);
                return;
            }
        }
    }

    // Drops the queued work (the worker finishes what it is on); results stay to be taken.
    void dropQueued() {
        const std::lock_guard lock(mutex_);
        queue_.clear();
    }

    [[nodiscard]] std::size_t queued() const {
        const std::lock_guard lock(mutex_);
        return queue_.size();
    }

private:
    struct Job {
        std::string key;
        Input input;
    };

    void serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            Job job = std::move(queue_.front());
            queue_.pop_front();
            running_ = job.key;
            lock.unlock();
            Result result = work_(job.input);
            lock.lock();
            done_.insert_or_assign(job.key, std::move(result));
            running_.reset();
            finished_.notify_all();
        }
    }

    Work work_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;      // work queued, or stopping
    std::condition_variable finished_;  // the worker is done with its job
    std::deque<Job> queue_;
    std::optional<std::string> running_;
    std::map<std::string, Result> done_;
    bool stopping_ = false;
#ifndef __EMSCRIPTEN__
    std::thread worker_;  // last: it starts once everything it uses is made
#endif
};

} // namespace eng
