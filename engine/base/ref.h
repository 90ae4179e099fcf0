// Intrusive reference counting for engine objects.
//
// An object starts with one reference. `autorelease()` hands that reference to
// the pool, which gives it up at the end of the current frame; whoever wants
// the object to live longer calls `retain()` (a parent does for its children,
// a running action for its target). Screens keep plain pointers to nodes that
// the scene graph owns. `RefPtr` is the owning smart pointer for C++ code
// that keeps an object past the frame.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    void retain();
    void release();
    Ref* autorelease();
    unsigned int getReferenceCount() const { return referenceCount_; }

protected:
    Ref();
    virtual ~Ref();

private:
    unsigned int referenceCount_ = 1;
};

// Objects whose first reference belongs to the current frame. The director
// drains the pool at the end of each frame; tests may drain it themselves.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object);
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

// Hands a new object's first reference to the frame: `return autoreleased(new Foo(...));`.
template <typename T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// Counts live engine objects, so tests can prove a scene was released.
std::size_t liveRefCount();

template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    explicit RefPtr(T* p) : ptr_(p) {
        if (ptr_) ptr_->retain();
    }
    RefPtr(const RefPtr& o) : ptr_(o.ptr_) {
        if (ptr_) ptr_->retain();
    }
    RefPtr(RefPtr&& o) noexcept : ptr_(std::exchange(o.ptr_, nullptr)) {}
    ~RefPtr() { reset(); }
    RefPtr& operator=(const RefPtr& o) {
        RefPtr(o).swap(*this);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr(std::move(o)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* p) {
        RefPtr(p).swap(*this);
        return *this;
    }
    void reset() {
        if (ptr_) std::exchange(ptr_, nullptr)->release();
    }
    void swap(RefPtr& o) noexcept { std::swap(ptr_, o.ptr_); }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const RefPtr& o) const { return ptr_ == o.ptr_; }
    bool operator!=(const RefPtr& o) const { return ptr_ != o.ptr_; }

private:
    T* ptr_ = nullptr;
};

}  // namespace engine
