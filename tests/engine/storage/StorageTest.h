/*
 * Base for the storage tests: it resets the per-run state around each test, captures the console
 * and filters the captured lines by level for counting.
 */
#pragma once

#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

/// Starts every test from a clean run with the console captured, and gives it a fresh folder.
class StorageTest : public testing::Test
{
protected:
    void SetUp() override { StartNewRun(); }
    void TearDown() override { Engine::ResetPerRunState(); }

    // Tests also call this halfway through, to act as a restart of the program.
    static void StartNewRun()
    {
        // The capture is switched on after the reset, so it belongs to the new run.
        Engine::ResetPerRunState();
        Engine::Console::Capture(true);
    }

    static std::vector<std::string> Lines(Engine::LogLevel level)
    {
        std::vector<std::string> lines;
        for (const auto& entry : Engine::Console::Captured())
        {
            if (entry.level == level)
                lines.push_back(entry.text);
        }
        return lines;
    }

    static std::vector<std::string> Errors() { return Lines(Engine::LogLevel::Error); }
    static std::vector<std::string> Warnings() { return Lines(Engine::LogLevel::Warning); }

    TemporaryFolder folder;
};
