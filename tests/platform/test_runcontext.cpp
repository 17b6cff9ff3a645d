/*
 * Checks that a TestRunContext is the current RunContext while it lives, that an inner one shadows
 * the outer and hands back to it, and that current() throws InvalidCall when none is installed.
 */
#include "RuntimeError.h"
#include "TestRunContext.h"

#include <gtest/gtest.h>

TEST(RunContext, TestContextInstallsForItsLifetimeAndRestoresThePrevious)
{
    EXPECT_FALSE(RunContext::installed());
    try {
        RunContext::current();
        FAIL() << "a context without one installed";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), RuntimeError::InvalidCall);
    }
    {
        TestRunContext outer;
        outer.projekt = QStringLiteral("WAND");
        {
            TestRunContext inner;
            EXPECT_EQ(&RunContext::current(), &inner);
        }
        EXPECT_EQ(RunContext::current().PROJEKT(), QStringLiteral("WAND"));
    }
    EXPECT_FALSE(RunContext::installed());
}
