// Intrusive reference counting for every platform object, with the autorelease pool that the
// director drains after each frame.
#pragma once

#include <cassert>
#include <utility>

namespace platform {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    // Inline: every retaining pointer and array copies through these, many times a frame.
    void retain()
    {
        assert(referenceCount_ > 0 && "retain of a freed object");
        ++referenceCount_;
    }
    // Drops one reference; the object deletes itself when none is left.
    void release()
    {
        assert(referenceCount_ > 0 && "release of a freed object");
        if (--referenceCount_ == 0) delete this;
    }
    // Hands one reference to the current autorelease pool, which releases it at the end of the frame.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

protected:
    Ref() = default;

private:
    unsigned referenceCount_ = 1;
};

// Builds the object the way every `create()` factory does: construct, run `init(args...)`, and hand
// back an autoreleased object, or null (and nothing leaked) when `init` refuses.
template <typename T, typename... Args>
T* makeAutoreleased(Args&&... args)
{
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

// A member that keeps its object alive: retains what it is given, releases on reset or destruction.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object)
    {
        if (object_) object_->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr()
    {
        if (object_) object_->release();
    }

    RefPtr& operator=(const RefPtr& other)
    {
        reset(other.object_);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        if (this != &other) {
            if (object_) object_->release();
            object_ = std::exchange(other.object_, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object)
    {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr)
    {
        if (object) object->retain();  // first, so that resetting to the same object is safe
        if (object_) object_->release();
        object_ = object;
    }

    T* get() const { return object_; }
    T* operator->() const
    {
        assert(object_);
        return object_;
    }
    T& operator*() const
    {
        assert(object_);
        return *object_;
    }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const { return object_; }

private:
    T* object_ = nullptr;
};

}  // namespace platform
