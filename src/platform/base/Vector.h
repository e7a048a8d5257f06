// An array that retains its elements, as the game's unit lists and caches need.
#pragma once

#include "platform/base/Ref.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace platform {

// Holds one reference per slot, so an object that appears twice is retained twice and needs two
// removals. Adding retains before the pointer is stored. The removing methods take the pointer out
// of `items_` before they give the reference up, because a release can run a destructor that looks
// at this same array.
template <typename T>
class Vector {
public:
    using iterator = typename std::vector<T*>::const_iterator;

    Vector() = default;
    // Copying the raw pointers adds no references, so each one is retained afterwards to give this
    // array its own share.
    Vector(const Vector& other) : items_(other.items_) { retainAll(); }
    // The references move along with the pointers, so no count changes; the source is emptied so
    // that its destructor releases nothing.
    Vector(Vector&& other) noexcept : items_(std::move(other.items_)) { other.items_.clear(); }
    ~Vector() { clear(); }

    Vector& operator=(const Vector& other)
    {
        if (this != &other) {
            // The copy retains the new elements before the old ones are released as `copy` goes
            // out of scope, so an object held by both arrays never drops to zero in between.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept
    {
        if (this != &other) {
            // The old elements must be released here, since assigning over `items_` would only
            // forget their pointers.
            clear();
            items_ = std::move(other.items_);
            other.items_.clear();
        }
        return *this;
    }

    void pushBack(T* object)
    {
        assert(object);
        object->retain();
        items_.push_back(object);
    }
    void insert(std::size_t index, T* object)
    {
        // An index equal to the size is allowed and appends.
        assert(object && index <= items_.size());
        object->retain();
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), object);
    }
    // Removes the first occurrence; false when the object is not held.
    bool eraseObject(T* object)
    {
        auto found = std::find(items_.begin(), items_.end(), object);
        if (found == items_.end()) return false;
        items_.erase(found);
        object->release();
        return true;
    }
    // Removes every element `drop` picks, keeping the others in their order, in one pass; the
    // removed ones are released after the array is whole again. Returns how many went.
    template <typename Pick>
    std::size_t eraseIf(Pick drop)
    {
        // `remove_if` leaves unspecified pointers in the tail it cuts off, so the dropped ones are
        // collected while the predicate runs. An object held twice and dropped twice is listed,
        // and released, twice.
        std::vector<T*> removed;
        auto kept = std::remove_if(items_.begin(), items_.end(), [&](T* object) {
            if (!drop(object)) return false;
            removed.push_back(object);
            return true;
        });
        items_.erase(kept, items_.end());
        for (T* object : removed) object->release();
        return removed.size();
    }
    void erase(std::size_t index)
    {
        assert(index < items_.size());
        T* object = items_[index];
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    T* popBack()
    {
        assert(!items_.empty());
        T* object = items_.back();
        items_.pop_back();
        object->autorelease();  // stays alive until the caller has had a chance to retain it
        return object;
    }
    void clear()
    {
        // The elements are released from a local array, so a destructor that reaches back here
        // finds an empty one and not half-released pointers.
        std::vector<T*> old;
        old.swap(items_);
        for (T* object : old) object->release();
    }
    void swap(Vector& other) noexcept { items_.swap(other.items_); }

    T* at(std::size_t index) const
    {
        assert(index < items_.size());
        return items_[index];
    }
    T* operator[](std::size_t index) const { return at(index); }
    T* front() const { return items_.empty() ? nullptr : items_.front(); }
    T* back() const { return items_.empty() ? nullptr : items_.back(); }
    bool contains(const T* object) const { return std::find(items_.begin(), items_.end(), object) != items_.end(); }
    // Gives the first position, or -1 when the object is not held; the result is signed for that
    // reason, so test it before using it as an index.
    long indexOf(const T* object) const
    {
        auto found = std::find(items_.begin(), items_.end(), object);
        return found == items_.end() ? -1 : static_cast<long>(found - items_.begin());
    }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    iterator begin() const { return items_.begin(); }
    iterator end() const { return items_.end(); }
    // The pointers seen through this carry no reference of their own, and any change to the array
    // can invalidate iterators into it.
    const std::vector<T*>& raw() const { return items_; }

private:
    void retainAll()
    {
        for (T* object : items_) object->retain();
    }

    std::vector<T*> items_;
};

}  // namespace platform
