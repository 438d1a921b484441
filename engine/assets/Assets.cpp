/*
 * Reads, writes, caches and finds assets by paths relative to one data folder. Reads and writes go
 * through Resolve, which refuses a path that would lead out of the folder. Data assets are JSON
 * files holding a type name and fields: SaveData writes them, and LoadDataAsset uses the type
 * registry to create the named type and fill it. Other types come from loaders registered by
 * AddLoader. The cache is separate from loading: the Detail functions that load neither look in it
 * nor fill it, so their caller has to do both.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/FileReading.h"
#include "engine/core/Console.h"
#include "engine/core/PerRun.h"
#include "engine/core/TypeName.h"
#include "engine/core/TypeRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

namespace Engine
{

namespace
{
namespace fs = std::filesystem;

struct AssetState
{
    fs::path dataFolder = Assets::DefaultDataFolder();
    // Keyed by path and type together, so one path can be held as several types at once.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
};

PerRun<AssetState> sAssets;

// A local static is built on the first call, so loaders can be added during static initialisation,
// whatever order the source files are initialised in.
std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>>& Loaders()
{
    static std::map<std::type_index, std::function<std::shared_ptr<void>(const std::string&)>> loaders;
    return loaders;
}

/// A path is safe when it is relative, has no "..", no empty or "." part and no NUL, and its file stays inside
/// the data folder once links are followed.
bool IsSafe(std::string_view path)
{
    // A leading slash has to go because joining an absolute path to a folder discards the folder.
    // Backslashes are refused as well.
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos ||
        path.find('\\') != std::string_view::npos)
        return false;
    std::size_t start = 0;
    // The bound is inclusive so that a trailing slash is caught: for "a/" the second round starts
    // at 2, equal to the size, and finds an empty part. For "a" the next start is 2, past the size
    // of 1, and the loop ends.
    while (start <= path.size())
    {
        const auto end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

// Resolves links in whatever part of the path exists, so a file still to be written can be checked
// too.
bool StaysInside(const fs::path& folder, const fs::path& file)
{
    std::error_code error;
    const fs::path root = fs::weakly_canonical(folder, error);
    const fs::path resolved = fs::weakly_canonical(file, error);
    if (error)
        return false;
    // Compares whole path parts, not characters: with the root /a/data, the file /a/data/x.png
    // uses up every part of the root and is inside, while /a/database/x.png differs at the third
    // name and is not.
    const auto [rootEnd, fileEnd] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
    return rootEnd == root.end();
}

/// Data assets name no scene objects; a reference in one is a mistake in the content.
class NoReferences : public SaveContext, public LoadContext
{
public:
    Data SaveRef(ObjectHandle target) override
    {
        // An empty reference is saved as null without a warning.
        if (target)
            Console::Warning("A data asset cannot keep a reference to a scene object");
        return Data();
    }

    ObjectHandle ResolveRef(const Data& saved) override
    {
        if (!saved.IsNull())
            Error("a data asset cannot refer to a scene object");
        return {};
    }
};
} // namespace

// On Linux this link names the running program; where it cannot be read, the folder is "data"
// under the working directory.
fs::path Assets::DefaultDataFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path("data") : DataFolderOf(program);
}

// For /opt/game/bin/app the first choice is /opt/game/bin/data, and the second lies under
// /opt/game/share. The second is taken only when it exists and the first does not, so with neither
// present the result is a folder that does not exist.
fs::path Assets::DataFolderOf(const fs::path& program)
{
    fs::path beside = program.parent_path() / "data";
    fs::path installed = program.parent_path().parent_path() / "share" / "kerbside" / "data";
    std::error_code error;
    if (!fs::is_directory(beside, error) && fs::is_directory(installed, error))
        return installed;
    return beside;
}

void Assets::SetDataFolder(const fs::path& folder)
{
    sAssets->dataFolder = folder;
    // Cached paths are relative to the old folder and could name other files in the new one.
    // Assets that are still held elsewhere live on.
    sAssets->cache.clear();
}

const fs::path& Assets::DataFolder()
{
    return sAssets->dataFolder;
}

// Logs an error for a refused path but does not ask whether the file exists, as WriteText also
// resolves files it is about to create.
std::optional<fs::path> Assets::Resolve(std::string_view path)
{
    fs::path file = sAssets->dataFolder / fs::path(std::string(path));
    if (!IsSafe(path) || !StaysInside(sAssets->dataFolder, file))
    {
        Console::Error(fmt::format("The asset path \"{}\" is refused: it must stay inside the data folder", path));
        return std::nullopt;
    }
    return file;
}

// Answers false for a malformed path without logging, unlike Resolve, so it suits probing.
bool Assets::Exists(std::string_view path)
{
    if (!IsSafe(path))
        return false;
    std::error_code error;
    return fs::is_regular_file(sAssets->dataFolder / fs::path(std::string(path)), error);
}

std::optional<std::vector<std::uint8_t>> Assets::ReadBytes(std::string_view path)
{
    const auto file = Resolve(path);
    if (!file)
        return std::nullopt;
    // Read whole, as a sound or an image is some megabytes: taking it a byte at a time cost more than decoding it.
    auto text = ReadWholeFile(*file);
    if (!text)
        return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> Assets::ReadText(std::string_view path)
{
    const auto file = Resolve(path);
    if (!file)
        return std::nullopt;
    return ReadWholeFile(*file);
}

bool Assets::WriteBytes(std::string_view path, const std::vector<std::uint8_t>& bytes)
{
    return WriteText(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Replaces the whole file and creates missing folders. The cache is left alone: an asset already
// cached from this file stays as it was until it is unloaded.
bool Assets::WriteText(std::string_view path, std::string_view text)
{
    const auto file = Resolve(path);
    if (!file)
        return false;
    std::error_code error;
    // A failure here is not tested by itself: the stream then fails to open, the write does
    // nothing, and the check below reports it.
    fs::create_directories(file->parent_path(), error);
    std::ofstream stream(*file, std::ios::binary | std::ios::trunc);
    stream.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!stream)
    {
        Console::Error(fmt::format("The data file {} cannot be written", file->string()));
        return false;
    }
    return true;
}

bool Assets::SaveData(const DataAsset& asset, std::string_view path)
{
    // Looks up the object's dynamic type, so an asset passed by its base is saved as what it
    // really is.
    const TypeInfo* type = TypeRegistry::Find(typeid(asset));
    if (!type || type->kind != TypeInfo::Kind::Data)
    {
        Console::Error(fmt::format("The asset {} cannot be saved: {} is not a registered data type", path,
                                   ShortTypeName(typeid(asset))));
        return false;
    }
    NoReferences context;
    Data file = Data::MakeObject();
    file.Set("type", type->name);
    file.Set("fields", type->save(asset, context));
    // The caller gives the path without its extension, as LoadDataAsset expects it: "items/lamp"
    // is stored in items/lamp.json.
    return WriteText(std::string(path) + ".json", ToJson(file, false) + "\n");
}

// Drops the path's entries for every type; whoever still holds the asset keeps it, but it is no
// longer found here.
void Assets::Unload(std::string_view path)
{
    std::erase_if(sAssets->cache, [path](const auto& entry) { return entry.first.first == path; });
}

void Assets::UnloadUnused()
{
    // A count of 1 means that only the cache owns the asset. One that another cached asset refers
    // to has at least 2 and stays, until a call made after its holder has gone.
    std::erase_if(sAssets->cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Assets::ReleaseAll()
{
    sAssets->cache.clear();
}

// A second loader for the same type replaces the first.
void Assets::AddLoader(const std::type_info& type, std::function<std::shared_ptr<void>(const std::string&)> loader)
{
    Loaders()[std::type_index(type)] = std::move(loader);
}

std::shared_ptr<void> Detail::FindCachedAsset(const std::string& path, const std::type_info& type)
{
    const auto found = sAssets->cache.find({path, std::type_index(type)});
    // A null result means no entry, or an entry that was stored as null.
    return found == sAssets->cache.end() ? nullptr : found->second;
}

void Detail::CacheAsset(const std::string& path, const std::type_info& type, std::shared_ptr<void> asset)
{
    sAssets->cache[{path, std::type_index(type)}] = std::move(asset);
}

std::shared_ptr<void> Detail::LoadWithLoader(const std::string& path, const std::type_info& type)
{
    const auto loader = Loaders().find(std::type_index(type));
    if (loader == Loaders().end())
    {
        Console::Error(fmt::format("The asset {} cannot be loaded: nothing loads a {}", path, ShortTypeName(type)));
        return nullptr;
    }
    return loader->second(path);
}

std::shared_ptr<DataAsset> Detail::LoadDataAsset(const std::string& path, const std::type_info& type,
                                                 AcceptsData accepts)
{
    const TypeInfo* expected = TypeRegistry::Find(type);
    // The type itself need not be creatable, as with an abstract base, provided that accepts can
    // judge the type named in the file.
    const bool expectedLoads = expected && expected->kind == TypeInfo::Kind::Data && expected->create;
    if (!expectedLoads && !accepts)
    {
        Console::Error(
            fmt::format("The asset {} cannot be loaded: {} is not a registered data type", path, ShortTypeName(type)));
        return nullptr;
    }
    const std::string file = path + ".json";
    // A missing file gives null without an error; a file that exists but cannot be read or parsed
    // is logged.
    if (!Assets::Exists(file))
        return nullptr;
    const auto text = Assets::ReadText(file);
    std::string error;
    const auto saved = text ? ParseJson(*text, &error) : std::nullopt;
    if (!saved)
    {
        Console::Error(fmt::format("{}: {}", file, text ? error : "cannot be read"));
        return nullptr;
    }

    const std::string& savedType = (*saved)["type"].AsString();
    const TypeInfo* info = expectedLoads && savedType == expected->name ? expected : TypeRegistry::Find(savedType);
    std::shared_ptr<DataAsset> asset;
    // The kind is tested first because the cast is unchecked: only a type registered as Data may
    // be treated as a DataAsset.
    if (info && info->kind == TypeInfo::Kind::Data && info->create)
        asset.reset(static_cast<DataAsset*>(info->create().release()));
    // The expected type passes by itself; any other needs accepts to agree. The fields are not
    // loaded yet, so accepts sees a newly created object and can judge only its type and defaults.
    // Asking for a controller when the file holds an avatar ends here, unless accepts allows it.
    if (!asset || (info != expected && !(accepts && accepts(*asset))))
    {
        Console::Error(fmt::format("{}: holds {} data, where {} data was expected", file,
                                   savedType.empty() ? std::string("untyped") : savedType,
                                   expected ? expected->name : ShortTypeName(type)));
        return nullptr;
    }

    // The path and context are set before the fields load, so they are in place for anything
    // reported meanwhile.
    asset->SetAssetPath(path);
    NoReferences context;
    context.file = file;
    context.typeName = info->name;
    info->load(*asset, (*saved)["fields"], context);
    return asset;
}

// Reads and parses every JSON file below the folder, so the cost grows with the content. It calls
// accepts without testing it, so one must be given, whereas LoadDataAsset can do without.
std::vector<std::string> Detail::FindDataAssets(const std::string& folder, AcceptsData accepts)
{
    std::vector<std::string> found;
    const fs::path root = sAssets->dataFolder;
    // An empty folder means the whole data folder and skips Resolve, which refuses empty paths.
    if (!folder.empty() && !Assets::Resolve(folder))
        return found;
    std::error_code error;
    const fs::path start = folder.empty() ? root : root / fs::path(folder);
    if (!fs::is_directory(start, error))
        return found;
    // Uses the calls that report through an error code instead of throwing; if the walk fails,
    // what was found so far is still returned.
    for (auto entry = fs::recursive_directory_iterator(start, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error))
    {
        if (!entry->is_regular_file(error) || entry->path().extension() != ".json")
            continue;
        const auto text = Assets::ReadText(fs::relative(entry->path(), root, error).generic_string());
        // Files that do not parse, or hold no registered data type, are passed over, since other
        // JSON may lie in the same folders.
        const auto saved = text ? ParseJson(*text, nullptr) : std::nullopt;
        if (!saved || !(*saved)["type"].IsString())
            continue;
        const TypeInfo* info = TypeRegistry::Find((*saved)["type"].AsString());
        if (!info || info->kind != TypeInfo::Kind::Data || !info->create)
            continue;
        const auto made = info->create();
        if (!accepts(static_cast<const DataAsset&>(*made)))
            continue;
        // Removes only the last extension, giving the form that LoadDataAsset takes:
        // items/lamp.json becomes "items/lamp".
        std::string path = fs::relative(entry->path(), root, error).replace_extension().generic_string();
        found.push_back(std::move(path));
    }
    // Directory order is unspecified, so sorting keeps the result the same from one run to the
    // next.
    std::sort(found.begin(), found.end());
    return found;
}

void Detail::ReportDataKind(const std::string& path, const DataAsset& asset, const std::type_info& type)
{
    // Names the asset's dynamic type as the one held, falling back to the bare type name when it
    // is not registered.
    const TypeInfo* held = TypeRegistry::Find(typeid(asset));
    const TypeInfo* expected = TypeRegistry::Find(type);
    Console::Error(fmt::format("{}.json: holds {} data, where {} data was expected", path,
                               held ? held->name : ShortTypeName(typeid(asset)),
                               expected ? expected->name : ShortTypeName(type)));
}

} // namespace Engine
