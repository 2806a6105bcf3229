#pragma once

#include <atomic>

namespace tessimorand {

/// A double that several threads read and write: always whole, never waited for, and the last
/// writer wins. It orders nothing around it, so an access costs a plain move.
///
/// Each mention is a fresh read. Code that needs one value twice takes a copy.
class SharedValue {
public:
    SharedValue() = default;
    SharedValue(const SharedValue& other) noexcept : value(other) {}
    ~SharedValue() = default;

    SharedValue& operator=(double newValue) noexcept {
        value.store(newValue, std::memory_order_relaxed);
        return *this;
    }

    SharedValue& operator=(const SharedValue& other) noexcept {
        *this = static_cast<double>(other);
        return *this;
    }

    operator double() const noexcept { return value.load(std::memory_order_relaxed); }

private:
    static_assert(std::atomic<double>::is_always_lock_free);
    std::atomic<double> value{0};
};

}  // namespace tessimorand
