#include "HeldBytes.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Off, the counting costs one load and a branch, so the timed figures of the same program do not feel it.
std::atomic<bool> isCounting{false};
std::atomic<long long> heldSinceStart{0};

/// A block's whole size, as the allocator gave it: taking and giving back then count the same.
void note(void* block, int sign) {
    if (block != nullptr && isCounting.load(std::memory_order_relaxed)) {
        heldSinceStart.fetch_add(sign * static_cast<long long>(malloc_usable_size(block)), std::memory_order_relaxed);
    }
}

void* take(std::size_t size, std::size_t alignment) noexcept {
    void* block = nullptr;
    if (alignment <= alignof(std::max_align_t)) {
        block = std::malloc(size == 0 ? 1 : size);
    } else if (posix_memalign(&block, alignment, size == 0 ? 1 : size) != 0) {
        block = nullptr;
    }
    note(block, 1);
    return block;
}

/// As the standard's own `operator new`: asks the new-handler for room until there is some, or there is no handler.
void* takeOrThrow(std::size_t size, std::size_t alignment) {
    for (;;) {
        if (void* block = take(size, alignment)) return block;
        const std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void* takeOrNull(std::size_t size, std::size_t alignment) noexcept {
    try {
        return takeOrThrow(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void giveBack(void* block) noexcept {
    note(block, -1);
    std::free(block);
}

constexpr std::size_t PLAIN = alignof(std::max_align_t);

std::size_t wide(std::align_val_t alignment) { return static_cast<std::size_t>(alignment); }

}  // namespace

namespace bench {

HeldBytes::HeldBytes() {
    heldSinceStart.store(0);
    isCounting.store(true);
}

HeldBytes::~HeldBytes() { isCounting.store(false); }

long long HeldBytes::growth() const { return heldSinceStart.load(); }

}  // namespace bench

// Every form of the replaceable global allocation and deallocation functions, so that no block is taken by one
// allocator and given back to another.
void* operator new(std::size_t size) { return takeOrThrow(size, PLAIN); }
void* operator new[](std::size_t size) { return takeOrThrow(size, PLAIN); }
void* operator new(std::size_t size, std::align_val_t alignment) { return takeOrThrow(size, wide(alignment)); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return takeOrThrow(size, wide(alignment)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return takeOrNull(size, PLAIN); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return takeOrNull(size, PLAIN); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return takeOrNull(size, wide(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return takeOrNull(size, wide(alignment));
}

void operator delete(void* block) noexcept { giveBack(block); }
void operator delete[](void* block) noexcept { giveBack(block); }
void operator delete(void* block, std::size_t) noexcept { giveBack(block); }
void operator delete[](void* block, std::size_t) noexcept { giveBack(block); }
void operator delete(void* block, std::align_val_t) noexcept { giveBack(block); }
void operator delete[](void* block, std::align_val_t) noexcept { giveBack(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { giveBack(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { giveBack(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { giveBack(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { giveBack(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { giveBack(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { giveBack(block); }
