#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Maldrek::Data
{

/// The front of a CSV reader: the choice of field separator. It holds no parser yet, so it reads no line.
class CsvReader
{
public:
    enum class EFieldSeparator : std::int32_t
    {
        eComma = 0,       ///< ','
        ePoint = 1,       ///< '.'
        eDoublePoint = 2, ///< ':'
    };

    explicit CsvReader(EFieldSeparator separator) : fieldSeparator(separator) {}

    /// The lines read: none, without a parser.
    int LineCount() const { return 0; }

    /// Makes the list when the caller has none; no line is parsed into it.
    template <typename T>
    void ParseInto(std::optional<std::vector<T>>& listOfObjects, int startLine, int endLine) const
    {
        (void)startLine;
        (void)endLine;
        if (!listOfObjects)
            listOfObjects.emplace();
    }

    char GetSeparatorField() const;

    EFieldSeparator fieldSeparator;
};

} // namespace Maldrek::Data
