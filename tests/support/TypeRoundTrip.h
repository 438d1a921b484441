#pragma once

#include <string>

/// Checks every registered type whose name begins with `prefix` (all when empty): a component on an object
/// saves, loads and copies to the same fields; a data asset saves and loads to the same fields. Reports
/// through GoogleTest; call from a test of an `EngineTest` fixture.
void ExpectRegisteredTypesRoundTrip(const std::string& prefix = {});
