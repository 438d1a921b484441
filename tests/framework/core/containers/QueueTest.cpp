/*
 * Pins down the order and overflow rules of Stack and Heap through the Queue interface they share.
 * Going by results, Stack gives out its oldest element first and drops the oldest when full, while
 * Heap gives out its newest first and replaces the newest when full. Taking from an empty
 * container or setting a negative bound throws, but a copy into an array of the wrong length is
 * reported in the log.
 */
#include "framework/core/containers/Queue.h"

#include "engine/core/Failure.h"
#include "tests/framework/core/FrameworkTest.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

using Maldrek::Utils::Heap;
using Maldrek::Utils::Queue;
using Maldrek::Utils::Stack;

namespace
{
using Strings = std::vector<std::string>;

/// Takes everything out, in the order the container gives it.
Strings Drain(Queue<std::string>& queue)
{
    Strings taken;
    // The size is tested first because dequeuing from an empty container throws. The container is
    // left empty.
    while (queue.CurrentSize() > 0)
        taken.push_back(queue.Dequeue());
    return taken;
}

void Fill(Queue<std::string>& queue, const Strings& elements)
{
    for (const std::string& element : elements)
        queue.Enqueue(element);
}

// The copy test reads the logged errors, so it needs the framework started with its log on.
class QueueLogTest : public FrameworkTest
{
protected:
    QueueLogTest() { StartFrameworkWithLog(); }
};
} // namespace

TEST(QueueTest, FullContainersMakeRoomByTheirOwnRule)
{
    Stack<std::string> stack(2);
    // With room for two, C pushes out A, the oldest, which leaves B and C.
    Fill(stack, {"A", "B", "C"});
    EXPECT_EQ(stack.GetHead(), "B");
    EXPECT_EQ(Drain(stack), (Strings{"B", "C"}));

    Heap<std::string> heap(2);
    // Here C takes the place of B, the newest, so A stays at the bottom.
    Fill(heap, {"A", "B", "C"});
    EXPECT_EQ(heap.GetHead(), "C");
    EXPECT_EQ(Drain(heap), (Strings{"C", "A"}));
}

TEST(QueueTest, ShrinkingDropsByTheFormsRuleAndGrowingKeepsEverything)
{
    Stack<std::string> stack(Queue<std::string>::Unbounded);
    Fill(stack, {"A", "B", "C"});
    EXPECT_TRUE(stack.IsInfinite());
    // Shrinking follows the same rule as overflow: the stack loses A and B, the heap below loses C
    // and B.
    stack.Resize(1);
    EXPECT_FALSE(stack.IsInfinite());
    EXPECT_EQ(stack.Size(), 1);
    EXPECT_EQ(Drain(stack), (Strings{"C"}));

    Heap<std::string> heap(3);
    Fill(heap, {"A", "B", "C"});
    heap.Resize(1);
    EXPECT_EQ(Drain(heap), (Strings{"A"}));

    Heap<std::string> growing(2);
    Fill(growing, {"A", "B"});
    // Lifting the bound keeps A and B and lets C and D in without a drop.
    growing.Resize(Queue<std::string>::Unbounded);
    Fill(growing, {"C", "D"});
    EXPECT_EQ(Drain(growing), (Strings{"D", "C", "B", "A"}));
}

TEST(QueueTest, TakingFromAnEmptyContainerIsACheckedFailure)
{
    Stack<int> stack;
    Heap<int> heap;
    EXPECT_THROW(stack.Dequeue(), Engine::CheckedFailure);
    EXPECT_THROW(stack.GetHead(), Engine::CheckedFailure);
    EXPECT_THROW(heap.Dequeue(), Engine::CheckedFailure);
    EXPECT_THROW(heap.GetHead(), Engine::CheckedFailure);
    EXPECT_THROW(stack.ElementAt(0), Engine::CheckedFailure);

    // A container that has been used and emptied must fail in the same way as a new one.
    heap.Enqueue(1);
    EXPECT_EQ(heap.Dequeue(), 1);
    EXPECT_THROW(heap.Dequeue(), Engine::CheckedFailure);
}

TEST(QueueTest, ABoundOfZeroHoldsNothingAndANegativeBoundIsRefused)
{
    Stack<int> none(0);
    // With a bound of 0 the element is dropped without a failure.
    none.Enqueue(1);
    EXPECT_EQ(none.CurrentSize(), 0);
    EXPECT_THROW(Heap<int>(-2), Engine::CheckedFailure);
    EXPECT_THROW(none.Resize(-5), Engine::CheckedFailure);
}

TEST(QueueTest, ElementsAreFoundByValueOrByPredicateInStorageOrder)
{
    Stack<int> stack;
    for (const int value : {1, 2, 3})
        stack.Enqueue(value);

    EXPECT_TRUE(stack.Contains(2));
    EXPECT_FALSE(stack.Contains(4));
    EXPECT_TRUE(stack.Contains([](int value) { return value > 2; }));
    EXPECT_FALSE(stack.Contains([](int value) { return value > 3; }));
    EXPECT_EQ(stack.ElementAt(0), 3); // The newest sits at the front.
    stack.Clear();
    EXPECT_EQ(stack.CurrentSize(), 0);
}

TEST(QueueTest, ElementsThatCanOnlyBeMovedGoInAndOut)
{
    Stack<std::unique_ptr<int>> stack(2);
    stack.Enqueue(std::make_unique<int>(1));
    stack.Enqueue(std::make_unique<int>(2));
    // The bound is two, so the element holding 1 is dropped, 2 comes out next and 3 remains.
    stack.Enqueue(std::make_unique<int>(3));
    EXPECT_EQ(*stack.Dequeue(), 2);
    EXPECT_EQ(*stack.GetHead(), 3);
}

TEST_F(QueueLogTest, CopyingNeedsAnArrayOfExactlyTheElementCount)
{
    Stack<int> stack;
    for (const int value : {1, 2, 3})
        stack.Enqueue(value);

    std::array<int, 2> tooShort{0, 0};
    // Two cells cannot hold three elements: nothing is written, not even the part that would fit,
    // and one error is logged.
    stack.CopyToArray(tooShort);
    EXPECT_EQ(tooShort, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(Errors(), Strings{"<Queue>Unable to copy the queue to the array"});

    std::array<int, 3> exact{};
    stack.CopyToArray(exact);
    // The copy is in storage order, newest first, which is the reverse of the order in which a
    // stack is drained.
    EXPECT_EQ(exact, (std::array<int, 3>{3, 2, 1}));
}
