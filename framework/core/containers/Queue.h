#pragma once

#include "engine/core/Failure.h"
#include "framework/core/log/Log.h"

#include <algorithm>
#include <concepts>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Maldrek::Utils
{

/// A list-backed container with an optional bound on how many elements it holds. Which element it gives back,
/// and which it drops to make room when it is full, is the form's own: see `Heap` and `Stack`. Taking from
/// an empty container is a checked failure; callers test `CurrentSize` first.
template <typename T>
class Queue
{
public:
    static constexpr int Unbounded = -1;

    /// `Unbounded` (-1) for no bound; any size from 0 up bounds it. A bound of 0 holds nothing.
    explicit Queue(int size) { SetBound(size); }
    virtual ~Queue() = default;

    virtual void Enqueue(T obj) = 0;
    virtual T Dequeue() = 0;
    virtual const T& GetHead() const = 0;

    /// The bound; for an unbounded container, the storage's current capacity.
    int Size() const { return infiniteSize ? static_cast<int>(queue.capacity()) : bound; }
    int CurrentSize() const { return static_cast<int>(queue.size()); }
    bool IsInfinite() const { return infiniteSize; }

    bool Contains(const T& obj) const { return std::ranges::find(queue, obj) != queue.end(); }

    template <typename Predicate>
        requires std::predicate<Predicate&, const T&> && (!std::convertible_to<Predicate, const T&>)
    bool Contains(Predicate predicate) const
    {
        return std::ranges::any_of(queue, predicate);
    }

    void Clear() { queue.clear(); }

    /// The element at a place in storage order.
    const T& ElementAt(int index) const
    {
        if (index < 0 || index >= CurrentSize())
            Engine::Fail("No element " + std::to_string(index) + " in a queue of " + std::to_string(CurrentSize()));
        return queue[static_cast<std::size_t>(index)];
    }

    /// Changes the bound, dropping elements by the form's own rule until they fit.
    void Resize(int size)
    {
        if (size == Size())
            return;
        SetBound(size);
        if (infiniteSize)
            return;
        while (CurrentSize() > bound)
            Drop();
    }

    /// Copies the elements in storage order into an array of exactly their number.
    void CopyToArray(std::span<T> array) const
    {
        if (array.size() != queue.size())
        {
            Log::LogMsg(Log::EMsgType::eError, "Queue", "Unable to copy the queue to the array");
            return;
        }
        std::ranges::copy(queue, array.begin());
    }

protected:
    /// Bounded and holding as many as the bound allows.
    bool IsFull() const { return !infiniteSize && CurrentSize() >= bound; }

    /// Drops one element by the form's rule to make room; false when there is still none (a bound of 0).
    bool MakeRoom()
    {
        if (IsFull() && !queue.empty())
            Drop();
        return !IsFull();
    }

    T TakeLast()
    {
        if (queue.empty())
            Engine::Fail(EmptyMessage);
        T last = std::move(queue.back());
        queue.pop_back();
        return last;
    }

    const T& Last() const
    {
        if (queue.empty())
            Engine::Fail(EmptyMessage);
        return queue.back();
    }

    std::vector<T> queue; ///< In storage order.
    bool infiniteSize = false;

private:
    /// Takes an element by the form's rule and lets it go.
    void Drop() { [[maybe_unused]] const T dropped = Dequeue(); }

    static constexpr const char* EmptyMessage = "Taking from an empty queue";

    void SetBound(int size)
    {
        if (size < Unbounded)
        {
            Engine::Fail("A queue's size is " + std::to_string(Unbounded) + " or at least 0, not " +
                         std::to_string(size));
        }
        infiniteSize = size == Unbounded;
        bound = infiniteSize ? 0 : size;
        if (!infiniteSize)
            queue.reserve(static_cast<std::size_t>(size));
    }

    int bound = 0;
};

/// Last in, first out: elements are added at the end and taken from the end. A full heap replaces its newest
/// element.
template <typename T>
class Heap final : public Queue<T>
{
public:
    explicit Heap(int size = Queue<T>::Unbounded) : Queue<T>(size) {}

    void Enqueue(T obj) override
    {
        if (this->MakeRoom())
            this->queue.push_back(std::move(obj));
    }

    T Dequeue() override { return this->TakeLast(); }
    const T& GetHead() const override { return this->Last(); }
};

/// First in, first out: elements are added at the front and taken from the end. A full stack drops its oldest
/// element.
template <typename T>
class Stack final : public Queue<T>
{
public:
    explicit Stack(int size = Queue<T>::Unbounded) : Queue<T>(size) {}

    void Enqueue(T obj) override
    {
        if (this->MakeRoom())
            this->queue.insert(this->queue.begin(), std::move(obj));
    }

    T Dequeue() override { return this->TakeLast(); }
    const T& GetHead() const override { return this->Last(); }
};

} // namespace Maldrek::Utils
