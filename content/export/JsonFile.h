#pragma once

#include <string>

namespace Engine
{
class Data;
}

namespace Content
{

/// Writes "path.json" into the data folder on one line; false, after an error, when it cannot.
bool WriteJson(const std::string& path, const Engine::Data& data);

} // namespace Content
