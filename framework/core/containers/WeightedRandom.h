#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Maldrek::Utils
{

/// Picks an item at random, each as often as its integer weight says. Items of weight 0 are never picked.
template <typename T>
class WeightedRandom
{
public:
    struct WeightedItem
    {
        T item;
        int weight = 0;
    };

    WeightedRandom() = default;
    /// Takes the records in order, their weights as they are.
    explicit WeightedRandom(std::span<const WeightedItem> records) : items(records.begin(), records.end()) {}

    /// Appends the item; a negative weight counts as 0.
    void AddItem(T item, int weigth) { items.push_back({std::move(item), std::max(0, weigth)}); }

    /// The first record of the item gets the weight, raised to at least 0; nothing when there is none.
    void SetWeight(const T& item, int newWeight)
    {
        if (WeightedItem* record = Find(item))
            record->weight = std::max(0, newWeight);
    }

    /// The weight of the item's first record, or -1.
    int GetWeight(const T& item) const
    {
        for (const WeightedItem& record : items)
        {
            if (record.item == item)
                return record.weight;
        }
        return -1;
    }

    /// Sets the weight at a place in the list as it is given; nothing outside the list.
    void SetWeightIndex(int index, int newWeight)
    {
        if (HasIndex(index))
            items[static_cast<std::size_t>(index)].weight = newWeight;
    }

    /// The weight at a place in the list, or -1 outside it.
    int GetWeightIndex(int index) const { return HasIndex(index) ? items[static_cast<std::size_t>(index)].weight : -1; }

    /// The item whose share of the total weight holds `rand` (clamped to 0 .. 1) in list order; none when the
    /// list is empty or `rand` reaches the very end of the total.
    std::optional<T> RetrieveWithRand(float rand) const
    {
        if (!(rand > 0)) // Also takes a NaN as 0.
            rand = 0;
        if (rand > 1)
            rand = 1;

        long long total = 0;
        for (const WeightedItem& record : items)
            total += record.weight;
        const double target = static_cast<double>(rand) * static_cast<double>(total);

        long long sum = 0;
        for (const WeightedItem& record : items)
        {
            sum += record.weight;
            if (target < static_cast<double>(sum))
                return record.item;
        }
        return std::nullopt;
    }

    /// As above, with a value from the engine's generator.
    std::optional<T> RetrieveWithRand() const { return RetrieveWithRand(Engine::Random::Value()); }

private:
    WeightedItem* Find(const T& item)
    {
        for (WeightedItem& record : items)
        {
            if (record.item == item)
                return &record;
        }
        return nullptr;
    }

    bool HasIndex(int index) const { return index >= 0 && static_cast<std::size_t>(index) < items.size(); }

    std::vector<WeightedItem> items; ///< In insertion order.
};

} // namespace Maldrek::Utils
