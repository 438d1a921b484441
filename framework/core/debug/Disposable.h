#pragma once

#include <any>
#include <concepts>

namespace Maldrek
{

/// What a `Disposable` scope opens when it is made and closes when it ends.
class DisposableClass
{
public:
    virtual ~DisposableClass() = default;

    virtual void Setup(const std::any& param) = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

/// A scope: makes a T, sets it up with a parameter and opens it; closes it once, at `Dispose` or when the
/// scope ends, whichever comes first.
template <typename T>
    requires std::derived_from<T, DisposableClass> && std::default_initializable<T>
class Disposable
{
public:
    explicit Disposable(const std::any& param)
    {
        imp.Setup(param);
        imp.Open();
    }

    ~Disposable() { Dispose(); }

    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    /// Closes the T; later calls do nothing.
    void Dispose()
    {
        if (disposed)
            return;
        disposed = true;
        imp.Close();
    }

    const T& Get() const { return imp; }
    const T* operator->() const { return &imp; }

private:
    T imp;
    bool disposed = false;
};

} // namespace Maldrek
