#include "framework/core/log/StackTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The functions below must keep frames of their own: no inlining, cloning or tail calls. They have external
// linkage, so that the test binary's exported symbols name them.
namespace StackTraceFixtures
{

volatile int depth = 0;

// It always throws: a throw behind a branch would be moved to a separate cold part, with a frame of its own.
[[gnu::noipa]] void ThrowingLeaf()
{
    throw Maldrek::TracedException("Unable to read [Broken]");
}

[[gnu::noipa]] void HiddenRelay()
{
    ThrowingLeaf();
    depth = depth + 1; // Work after the call, so that it is not a tail call.
}

[[gnu::noipa]] void VisibleCaller()
{
    HiddenRelay();
    depth = depth + 1; // Work after the call, so that it is not a tail call.
}

const Maldrek::HideFromStackTraceAttribute hideRelay{&HiddenRelay};

Maldrek::TracedException CatchFromVisibleCaller()
{
    try
    {
        VisibleCaller();
    }
    catch (const Maldrek::TracedException& caught)
    {
        return caught;
    }
    throw std::logic_error("VisibleCaller did not throw");
}

std::vector<const void*> Functions(const std::vector<Maldrek::StackFrame>& frames)
{
    std::vector<const void*> functions;
    functions.reserve(frames.size());
    for (const Maldrek::StackFrame& frame : frames)
        functions.push_back(frame.function);
    return functions;
}

std::ptrdiff_t IndexOf(const std::vector<const void*>& functions, void (*function)())
{
    const auto found = std::find(functions.begin(), functions.end(), reinterpret_cast<const void*>(function));
    return found == functions.end() ? -1 : found - functions.begin();
}

} // namespace StackTraceFixtures

using namespace StackTraceFixtures;

TEST(StackTraceTest, AMarkedFunctionsFrameIsLeftOutAndTheOthersKeepTheirOrder)
{
    const Maldrek::TracedException e = CatchFromVisibleCaller();
    EXPECT_TRUE(Maldrek::MethodBaseExtensions::ShouldHideFromStackTrace(&HiddenRelay));
    EXPECT_FALSE(Maldrek::MethodBaseExtensions::ShouldHideFromStackTrace(&VisibleCaller));

    const auto all = Functions(e.Frames());
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(IndexOf(all, &ThrowingLeaf), 0);
    EXPECT_EQ(IndexOf(all, &HiddenRelay), 1);
    EXPECT_EQ(IndexOf(all, &VisibleCaller), 2);

    const auto kept = Functions(Maldrek::ExceptionExtensions::FramesWithoutHiddenMethods(e));
    EXPECT_EQ(kept.size(), all.size() - 1);
    EXPECT_EQ(IndexOf(kept, &ThrowingLeaf), 0);
    EXPECT_EQ(IndexOf(kept, &HiddenRelay), -1);
    EXPECT_EQ(IndexOf(kept, &VisibleCaller), 1);
}

TEST(StackTraceTest, TheTextGivesOneLinePerKeptFrameNamingItsFunction)
{
    const Maldrek::TracedException e = CatchFromVisibleCaller();
    const std::string text = Maldrek::ExceptionExtensions::GetStackTraceWithoutHiddenMethods(e);

    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')),
              Maldrek::ExceptionExtensions::FramesWithoutHiddenMethods(e).size());
    EXPECT_TRUE(text.starts_with("  at StackTraceFixtures::ThrowingLeaf() (")) << text;
    const auto leaf = text.find("ThrowingLeaf");
    const auto caller = text.find("VisibleCaller");
    EXPECT_LT(leaf, caller);
    EXPECT_NE(caller, std::string::npos);
    EXPECT_EQ(text.find("HiddenRelay"), std::string::npos);
}
