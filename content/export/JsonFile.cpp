/*
 * Serialises a data value to compact JSON and ends the text with a newline before storing it.
 */
#include "content/export/JsonFile.h"

#include "engine/assets/Assets.h"
#include "engine/core/Data.h"

namespace Content
{

bool WriteJson(const std::string& path, const Engine::Data& data)
{
    return Engine::Assets::WriteText(path + ".json", Engine::ToJson(data, false) + "\n");
}

} // namespace Content
