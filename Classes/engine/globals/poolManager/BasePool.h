#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/utilities/Logger.h"

namespace engine {

class IPool {
public:
    virtual ~IPool() = default;
    virtual void clear() = 0;
};

/// Keeps finished items of one scene file for reuse, last in, first out. `Item` is an owning handle.
template <typename Item>
class BasePool : public IPool {
public:
    const std::string& getName() const { return mName; }
    std::size_t getSize() const { return mItems.size(); }
    bool isEmpty() const { return mItems.empty(); }

    /// A waiting item, else a new one; null if there is no such scene file.
    Item fetch() {
        if (mItems.empty()) return canInstantiatePoolObject() ? instantiatePoolObject() : nullptr;
        Item item = takeLast();
        onFetch(item);
        return item;
    }

    /// False when the pool is full. An item that is waiting already is not taken twice: it would be handed out twice.
    bool put(const Item& item) {
        if (mItems.size() >= mCapacity || std::ranges::find(mItems, item) != mItems.end()) return false;
        onPut(item);
        mItems.push_back(item);
        return true;
    }

    /// Builds one item straight into the pool, so that a later fetch need not build it. It is not reset on the way
    /// in. False when the pool is full or there is no such scene file.
    bool allocate() {
        if (mItems.size() >= mCapacity || !canInstantiatePoolObject()) return false;
        // The factory serves a name from its pool while the pool holds anything, so build while this one looks empty.
        std::vector<Item> waiting = std::exchange(mItems, {});
        Item item = instantiatePoolObject();
        std::ranges::move(mItems, std::back_inserter(waiting));
        mItems = std::move(waiting);
        if (!item) return false;
        onAllocate(item);
        mItems.push_back(std::move(item));
        return true;
    }

    void clear() override {
        const std::size_t infiniThreshold = mItems.size() + 1;
        std::size_t infiniCounter = 0;
        while (remove()) {
            ENGINE_ASSERT(++infiniCounter <= infiniThreshold,
                          "BasePool: Infinite Loop on clear, remove is not working correctly");
        }
    }

protected:
    BasePool(std::string name, std::uint16_t capacity) : mName(std::move(name)), mCapacity(capacity) {}

    virtual void onFetch(const Item&) {}
    virtual void onPut(const Item& item) = 0;
    /// The pool's handle is its hold on the item, so the base has nothing more to take.
    virtual void onAllocate(const Item&) {}
    virtual Item instantiatePoolObject() = 0;
    virtual bool canInstantiatePoolObject() const = 0;

private:
    bool remove() { return !mItems.empty() && takeLast(); }

    // The list is in order again before the item can die: its destructor may put others in.
    Item takeLast() {
        Item item = std::move(mItems.back());
        mItems.pop_back();
        return item;
    }

    std::string mName;
    std::uint16_t mCapacity;
    std::vector<Item> mItems;
};

}  // namespace engine
