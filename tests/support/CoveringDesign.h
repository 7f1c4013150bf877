#pragma once

#include <cstdint>
#include <vector>

// A pairwise covering design: rows of settings (one level index per factor) such that every pair of levels of
// every two factors meets in at least one row. Far fewer rows than the full cross product; built greedily,
// the same rows for the same levels and seed.
class CoveringDesign
{
public:
    CoveringDesign(std::vector<int> levelsPerFactor, std::uint32_t seed);

    const std::vector<std::vector<int>>& getRows() const { return rows; }
    int getNumFactors() const { return (int) levels.size(); }

    // Whether every pair of levels of every two factors meets in some row of the given rows.
    static bool coversAllPairs(const std::vector<int>& levelsPerFactor, const std::vector<std::vector<int>>& rows);

private:
    int pairIndex(int factorA, int levelA, int factorB, int levelB) const;
    int countNewPairs(const std::vector<int>& row, const std::vector<char>& covered) const;

    std::vector<int> levels;
    std::vector<int> pairOffsets;
    std::vector<std::vector<int>> rows;
};
