// How a test waits for something to happen on another thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <utility>

namespace pcat::test {

template <class T>
class Channel {
public:
    void put(T value) {
        const std::scoped_lock lock(mutex_);
        values_.push_back(std::move(value));
        changed_.notify_all();
    }

    T take() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !values_.empty(); });
        T value = std::move(values_.front());
        values_.pop_front();
        return value;
    }

    size_t size() {
        const std::scoped_lock lock(mutex_);
        return values_.size();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<T> values_;
};

class Signal : private Channel<bool> {
public:
    void raise() { put(true); }
    void wait() { take(); }
};

} // namespace pcat::test
