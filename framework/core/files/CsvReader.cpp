/*
 * Turns the chosen separator into its character; a value outside the enum also gives the comma.
 */
#include "framework/core/files/CsvReader.h"

namespace Maldrek::Data
{

char CsvReader::GetSeparatorField() const
{
    switch (fieldSeparator)
    {
    case EFieldSeparator::ePoint:
        return '.';
    case EFieldSeparator::eDoublePoint:
        return ':';
    case EFieldSeparator::eComma:
        break;
    }
    return ',';
}

} // namespace Maldrek::Data
