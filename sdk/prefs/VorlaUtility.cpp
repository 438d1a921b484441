/*
 * Maps a value linearly between ranges: 5 in 0..10 onto 100..200 gives 150.
 */
#include "sdk/prefs/VorlaUtility.h"

namespace VorlaInternal
{

float VorlaUtility::Remap(float value, float from1, float to1, float from2, float to2)
{
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

} // namespace VorlaInternal
