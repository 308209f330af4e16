#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace quib {

/// The base of everything that `Ref` owns. Make such objects with `make`, never on the stack.
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

protected:
    RefCounted() = default;
    virtual ~RefCounted() = default;

private:
    template <class>
    friend class Ref;

    void retain() const { ++m_references; }
    void release() const;

    // Starts at the reference that `make` adopts, so a constructor may hand out `this` freely.
    mutable int m_references = 1;
};

/// The engine's one smart pointer. The count lies in the object, so any plain pointer converts.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_object(object) {
        if (m_object)
            static_cast<const RefCounted*>(m_object)->retain();
    }
    Ref(const Ref& other) : Ref(other.m_object) {}
    Ref(Ref&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (m_object)
            static_cast<const RefCounted*>(m_object)->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    bool operator==(const T* object) const { return m_object == object; }

private:
    template <class U, class... Arguments>
    friend Ref<U> make(Arguments&&...);

    T* m_object = nullptr;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> adopter;
    adopter.m_object = new T(std::forward<Arguments>(arguments)...);
    return adopter;
}

} // namespace quib
