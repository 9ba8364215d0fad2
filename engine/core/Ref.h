#pragma once

#include "engine/core/Component.h"

#include <atomic>
#include <cstdint>
#include <type_traits>
#include <unordered_map>

namespace engine
{

class GameObject;
class Component;

// The shared cell through which weak references reach an object. The object clears it when it is
// destroyed, so every reference to it reads as empty from that moment on. It counts its holders
// (the object and each reference) and goes with the last: a reference is one pointer, where a
// shared pointer would be two, and a big board holds several for every crate.
struct ObjectHandle
{
    GameObject* object = nullptr;
    // References may be copied on worker threads.
    std::atomic<std::uint32_t> holders{0};

    // A new handle of `owner`, held once for it.
    static ObjectHandle* Made(GameObject* owner);
    // Counts one holder more; returns `handle` (null stays null).
    static ObjectHandle* Hold(ObjectHandle* handle);
    // Counts one holder less, and frees the handle with the last.
    static void Release(ObjectHandle* handle);
};

// While a template is being copied, references into the template are redirected to the copy.
class CloneRemap
{
public:
    CloneRemap();
    ~CloneRemap();
    CloneRemap(const CloneRemap&) = delete;
    CloneRemap& operator=(const CloneRemap&) = delete;

    // The copy's object holds `copy` for as long as the remap lasts.
    void Add(const ObjectHandle* original, ObjectHandle* copy);
    static ObjectHandle* Map(ObjectHandle* handle);

private:
    std::unordered_map<const ObjectHandle*, ObjectHandle*> map;
    CloneRemap* outer;
};

// A weak reference to a scene object. Copies made while a template is cloned point into the clone.
class ObjectRef;
namespace detail
{
// Out of line, so that a reference can be used where only this header is included.
ObjectRef OwnerOf(const Component* component);
int PlaceOf(const Component* component);
Component* ComponentAt(const ObjectRef& object, int place);
} // namespace detail

class ObjectRef
{
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(const GameObject* object);
    ObjectRef(const ObjectRef& other) : handle(ObjectHandle::Hold(CloneRemap::Map(other.handle))) {}
    ObjectRef& operator=(const ObjectRef& other)
    {
        ObjectHandle* held = ObjectHandle::Hold(CloneRemap::Map(other.handle));
        ObjectHandle::Release(handle);
        handle = held;
        return *this;
    }
    ~ObjectRef() { ObjectHandle::Release(handle); }

    GameObject* Get() const { return handle ? handle->object : nullptr; }
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return Get() == other.Get(); }

private:
    ObjectHandle* handle = nullptr;
};

// A weak reference to a component of type T: empty once its object is destroyed.
// It names the object and the component's place on it, so that a copy of a template refers to
// the same place on the copy.
template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* component)
    {
        if (!component)
            return;
        const Component* base = component;
        object = detail::OwnerOf(base);
        index = detail::PlaceOf(base);
    }
    Ref(T& component) : Ref(&component) {}
    Ref(const Ref& other) : object(other.object), index(other.index) {}
    Ref& operator=(const Ref& other)
    {
        object = other.object;
        index = other.index;
        return *this;
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return dynamic_cast<T*>(detail::ComponentAt(object, index)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    GameObject* Object() const { return object.Get(); }

private:
    ObjectRef object;
    int index = -1;
};

} // namespace engine
