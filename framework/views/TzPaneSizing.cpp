/*
 * Sizes one side of a splitter per call and leaves the rest to its neighbour, comparing what both
 * want; no state is kept between calls.
 */
#include "framework/views/TzPaneSizing.h"

#include <algorithm>
#include <cmath>

namespace TzPaneSizing {

int CommandsColumn(int width, int grids, int services)
{
    const int rest = width - services;
    if (rest > grids)
        return rest;
    // With width 400, grids 200 and services 300, the 100 left over is too little, so services
    // gives up half its need and the column gets 250.
    if (rest < 0)
        return width - services / 2 > 0 ? width - services / 2 : width / 2;
    return width / 2 > services ? rest : width - services / 2;
}

int TipsRow(int height, float share, int gridRows)
{
    const int shared = static_cast<int>(std::floor(share * static_cast<float>(height)));
    return std::max({height - 250, std::min(shared, gridRows), 0});
}

int StatusRow(int height, float share, int upperRows, int statusRows)
{
    const int shared = static_cast<int>(std::floor(share * static_cast<float>(height)));
    return std::max(std::min(shared, upperRows), height - statusRows);
}

std::optional<int> Share(int current, int change, int total, int ideal, int other)
{
    if (change == 0)
        return std::nullopt;
    // The second pane's size before the change, since total already includes it.
    const int previousOther = total - change - current;
    int result = current;
    if (change > 0 && current <= ideal) {
        if (change <= ideal - current) {
            result = current + change;
        } else {
            // Growth left once the first pane is ideal. From 100 and 200 pixels, growing by 100
            // with ideal 150 and other 250, it is 50, which the second pane takes.
            const int rest = change - (ideal - current);
            if (previousOther >= other)
                result = current + change;
            else if (rest <= other - previousOther)
                result = ideal;
            else
                result = total - other;
        }
    } else if (change > 0) {
        result = change <= other - previousOther ? current : total - other;
    } else {
        // A shrink first uses up what the second pane has beyond its wish; only the remainder,
        // still negative, reaches the first pane.
        const int excess = previousOther > other ? change + (previousOther - other) : change;
        if (excess >= 0)
            result = current;
        else if (current > ideal)
            result = -excess <= current - ideal ? current + excess : ideal;
        else
            result = current;
    }
    return std::max(result, 0);
}

} // namespace TzPaneSizing
