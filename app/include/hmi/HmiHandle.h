#pragma once
// A service object of the HMI component (the interaction controller, the
// context manager) as a caller reaches it through the HMI proxy, from any
// thread. While a handle holds its object, the component's shutdown waits
// before it deletes the object; an empty handle holds nothing.
//
// Hold a handle only for calls that never wait for the GUI thread (a signal
// emitted, a model started, an event posted), then let it go: the GUI
// thread's shutdown waits for it. Do not keep the raw pointer past the
// handle, except in the GUI thread, which is the thread that deletes.

#include <cstddef>
#include <shared_mutex>
#include <utility>

namespace hmi::component {

template <typename T> class HmiHandle
{
public:
    HmiHandle() = default;
    HmiHandle(std::nullptr_t) {}
    HmiHandle(T* object, std::shared_lock<std::shared_mutex> hold) : m_object(object)
    {
        if (m_object != nullptr)
            m_hold = std::move(hold);
    }
    HmiHandle(HmiHandle&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_hold(std::move(other.m_hold))
    {
    }
    HmiHandle& operator=(HmiHandle&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_object = std::exchange(other.m_object, nullptr);
            m_hold = std::move(other.m_hold);
        }
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    // Lets the object go before the handle ends.
    void reset()
    {
        m_object = nullptr;
        if (m_hold.owns_lock())
            m_hold.unlock();
    }

private:
    T* m_object = nullptr;
    std::shared_lock<std::shared_mutex> m_hold;
};

} // namespace hmi::component
