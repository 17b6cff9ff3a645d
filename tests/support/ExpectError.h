#pragma once

#include "RuntimeError.h"

#include <gtest/gtest.h>

// Runs f and checks that it raises the run-time error of the given number;
// returns the error's description for further checks.
template <typename F>
QString expectError(long number, F&& f)
{
    try {
        f();
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), number) << error.description().toStdString();
        return error.description();
    }
    ADD_FAILURE() << "expected run-time error " << number << ", none was raised";
    return {};
}
