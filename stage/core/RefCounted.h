#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace stage {

/// An object that lives while anybody holds a reference to it. Create it with `make` or `makeRef`
/// and hold it with `Ref`. Game thread only.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() const { ++mReferenceCount; }
    void release() const {
        if (--mReferenceCount == 0) {
            destroy();
        }
    }

    /// Keeps the object alive until the frame ends, whoever lets go of it meanwhile.
    void keepUntilFrameEnd() const;

    int getReferenceCount() const { return mReferenceCount; }

    /// How many such objects exist in the process; for finding leaks.
    static std::size_t getLiveCount();

    /// Ends a frame: lets go of everything that was kept for it. The director calls this.
    static void releaseFrameReferences();

protected:
    RefCounted();
    virtual ~RefCounted();

private:
    void destroy() const;

    mutable int mReferenceCount = 1;  ///< The first reference is the creator's.
};

/// A handle that keeps its object alive. It converts to and from the plain, borrowing pointer.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : mObject(object), mCounted(object) { retain(); }
    Ref(const Ref& other) : mObject(other.mObject), mCounted(other.mCounted) { retain(); }
    Ref(Ref&& other) noexcept { swap(other); }

    template <typename Derived>
    requires std::is_convertible_v<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    ~Ref() {
        if (mCounted != nullptr) {
            mCounted->release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    void reset() { *this = nullptr; }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    operator T*() const { return mObject; }

private:
    void retain() const {
        if (mCounted != nullptr) {
            mCounted->retain();
        }
    }

    void swap(Ref& other) noexcept {
        std::swap(mObject, other.mObject);
        std::swap(mCounted, other.mCounted);
    }

    T* mObject = nullptr;
    const RefCounted* mCounted =
        nullptr;  ///< The same object, so that a forward declaration of T is enough to hold one.
};

/// A new object that lives exactly as long as its handles.
template <typename T, typename... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    Ref<T> object = new T(std::forward<Arguments>(arguments)...);
    object->release();
    return object;
}

/// A new object that goes at the end of the frame, unless a parent or a `Ref` has taken it by then.
template <typename T, typename... Arguments>
T* make(Arguments&&... arguments) {
    const Ref<T> object = makeRef<T>(std::forward<Arguments>(arguments)...);
    object->keepUntilFrameEnd();
    return object.get();
}

}  // namespace stage
