// Watches that the main thread's event loop keeps answering. A view caught in an endless layout pass never
// gives control back to the test, so no assertion of its own can fail it: while the watch lives, a timer
// of the main thread beats, and a thread of the watch ends the test program with a failure once no beat
// has come for the bound, rather than leaving the run to its timeout.
#pragma once

#include <QTimer>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace vintari::test {

// Made and destroyed on the main thread.
class EventLoopWatch {
public:
    EventLoopWatch(std::string what, std::chrono::seconds bound) : what_(std::move(what)), bound_(bound)
    {
        beat();
        QObject::connect(&beats_, &QTimer::timeout, [this] { beat(); });
        beats_.start(std::chrono::milliseconds(50));
        watcher_ = std::thread([this] { watch(); });
    }
    ~EventLoopWatch()
    {
        {
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stop_.notify_one();
        watcher_.join();
    }
    EventLoopWatch(const EventLoopWatch &) = delete;
    EventLoopWatch &operator=(const EventLoopWatch &) = delete;

private:
    using Clock = std::chrono::steady_clock;

    void beat() { lastBeat_ = Clock::now().time_since_epoch().count(); }

    void watch()
    {
        std::unique_lock lock(mutex_);
        while (!stop_.wait_for(lock, std::chrono::milliseconds(100), [this] { return stopped_; })) {
            const Clock::time_point last{Clock::duration(lastBeat_.load())};
            if (Clock::now() - last > bound_) {
                std::fprintf(stderr,
                             "Failure: the event loop stopped answering (%s): no timer ran for %lld s\n",
                             what_.c_str(), static_cast<long long>(bound_.count()));
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    const std::string what_;
    const std::chrono::seconds bound_;
    QTimer beats_;
    std::atomic<Clock::rep> lastBeat_{0};
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopped_ = false;
    std::thread watcher_;
};

} // namespace vintari::test
