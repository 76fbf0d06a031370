#pragma once
#include <functional>
#include <utility>

// A control of a part of a window that is built the first time it is needed
// (the page of a tab not shown yet). Reading it builds that part first, so
// the window's handlers, other code and tests use it as the plain pointer it
// stands for:
//
//     OnDemand<QLineEdit> edno{[this] { buildPage(RegistrationPage); }};
//     edno->setText("PMB-001");     // builds the page first when it is not built yet
//     QWidget* box = edno;          // the same
//     if (edno.isBuilt()) ...       // asks without building
//
// The part's builder assigns the pointer: edno = new QLineEdit(page).
template <class T> class OnDemand {
public:
    explicit OnDemand(std::function<void()> build) : m_build(std::move(build)) {}
    OnDemand(const OnDemand&) = delete;
    OnDemand& operator=(const OnDemand&) = delete;

    OnDemand& operator=(T* control)
    {
        m_control = control;
        return *this;
    }

    T* get() const
    {
        if (!m_control && m_build)
            m_build();
        return m_control;
    }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

    bool isBuilt() const { return m_control != nullptr; }

private:
    std::function<void()> m_build;
    T* m_control = nullptr;
};
