#pragma once

#include <utility>

namespace QPX {

/// A static whose destructor never runs, because Java threads may still call in while the process exits.
template <typename T>
class NeverDestroyed {
public:
    template <typename... Args>
    explicit NeverDestroyed(Args&&... args) : mValue(*new T(std::forward<Args>(args)...)) {}
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;

    T& operator*() const { return mValue; }
    T* operator->() const { return &mValue; }

private:
    T& mValue;
};

}  // namespace QPX
