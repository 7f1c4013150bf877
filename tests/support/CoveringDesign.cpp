/*
 * Builds the rows greedily: while some pair of levels is uncovered, it makes 24 candidate rows
 * around the first such pair, keeps the one that covers the most new pairs and marks its pairs as
 * covered. Each pair has one index in a flat table, which pairIndex computes and the constructor
 * reverses. All random choices come from one seeded generator through pick, so the order of the
 * draws is part of the result: an added or moved draw changes the rows.
 */
#include "CoveringDesign.h"

#include <numeric>
#include <random>

namespace
{
// The generator's raw output reduced by modulo: std::uniform_int_distribution differs between libraries.
int pick(std::mt19937& rng, int n)
{
    // n is the divisor and must be positive, so a factor needs at least one level by the time its
    // level is picked.
    return (int) (rng() % (std::uint32_t) n);
}
} // namespace

CoveringDesign::CoveringDesign(std::vector<int> levelsPerFactor, std::uint32_t seed) : levels(std::move(levelsPerFactor))
{
    const int n = (int) levels.size();
    // Pairs of factors (a < b) laid out one block after another, each block levels[a] x levels[b].
    int total = 0;
    // For levels {2, 3, 2} the blocks (0,1), (0,2) and (1,2) start at 0, 6 and 10, and the total
    // is 16. Entries with a >= b stay 0 and are not used.
    pairOffsets.assign((size_t) (n * n), 0);
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
        {
            pairOffsets[(size_t) (a * n + b)] = total;
            total += levels[(size_t) a] * levels[(size_t) b];
        }

    std::vector<char> covered((size_t) total, 0);
    int uncovered = total;
    std::mt19937 rng(seed);

    // A single factor has no pairs, so the loop below would add nothing; each level gets its own
    // row here.
    if (n == 1)
        for (int l = 0; l < levels[0]; ++l)
            rows.push_back({ l });

    while (uncovered > 0)
    {
        // Seed each candidate with the first uncovered pair, so that every row makes progress.
        int first = 0;
        while (covered[(size_t) first])
            ++first;
        int fa = 0, fb = 1;
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
            {
                const int start = pairOffsets[(size_t) (a * n + b)];
                if (first >= start && first < start + levels[(size_t) a] * levels[(size_t) b])
                    fa = a, fb = b;
            }
        // Reverses pairIndex within the block. With levels {2, 3, 2}, index 8 lies in block (0,2)
        // at local 2, which gives level 2 / 2 = 1 of factor 0 and 2 % 2 = 0 of factor 2.
        const int local = first - pairOffsets[(size_t) (fa * n + fb)];

        std::vector<int> best;
        int bestGain = -1;
        for (int candidate = 0; candidate < 24; ++candidate)
        {
            // -1 marks a factor whose level is not chosen yet.
            std::vector<int> row((size_t) n, -1);
            row[(size_t) fa] = local / levels[(size_t) fb];
            row[(size_t) fb] = local % levels[(size_t) fb];

            std::vector<int> order((size_t) n);
            std::iota(order.begin(), order.end(), 0);
            // A hand-written shuffle, because the order std::shuffle produces is not fixed by the
            // standard either.
            for (int i = n - 1; i > 0; --i)
                std::swap(order[(size_t) i], order[(size_t) pick(rng, i + 1)]);

            for (int f : order)
            {
                if (row[(size_t) f] >= 0)
                    continue;
                // The level that meets the most uncovered pairs with the factors already set; ties at random.
                int bestLevel = 0, bestCount = -1;
                const int startLevel = pick(rng, levels[(size_t) f]);
                for (int k = 0; k < levels[(size_t) f]; ++k)
                {
                    const int l = (startLevel + k) % levels[(size_t) f];
                    int count = 0;
                    for (int g = 0; g < n; ++g)
                        if (g != f && row[(size_t) g] >= 0 && ! covered[(size_t) pairIndex(f, l, g, row[(size_t) g])])
                            ++count;
                    if (count > bestCount)
                        bestCount = count, bestLevel = l;
                }
                row[(size_t) f] = bestLevel;
            }

            // The gain is at least 1, because every candidate holds the uncovered pair it was
            // built around. That is what makes the outer loop end.
            const int gain = countNewPairs(row, covered);
            if (gain > bestGain)
                bestGain = gain, best = row;
        }

        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
            {
                auto& c = covered[(size_t) pairIndex(a, best[(size_t) a], b, best[(size_t) b])];
                if (! c)
                    c = 1, --uncovered;
            }
        rows.push_back(best);
    }
}

// The factors must differ and may come in either order. With levels {2, 3, 2}, factor 2 at level 1
// and factor 1 at level 2 are swapped and give 10 + 2 * 2 + 1 = 15.
int CoveringDesign::pairIndex(int factorA, int levelA, int factorB, int levelB) const
{
    if (factorA > factorB)
        std::swap(factorA, factorB), std::swap(levelA, levelB);
    const int n = (int) levels.size();
    return pairOffsets[(size_t) (factorA * n + factorB)] + levelA * levels[(size_t) factorB] + levelB;
}

int CoveringDesign::countNewPairs(const std::vector<int>& row, const std::vector<char>& covered) const
{
    int count = 0;
    const int n = (int) levels.size();
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (! covered[(size_t) pairIndex(a, row[(size_t) a], b, row[(size_t) b])])
                ++count;
    return count;
}

// Searches the rows directly, without the pair table, so it can check a design independently of
// how it was built. With fewer than two factors it answers true even for no rows.
bool CoveringDesign::coversAllPairs(const std::vector<int>& levelsPerFactor, const std::vector<std::vector<int>>& rows)
{
    const int n = (int) levelsPerFactor.size();
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int la = 0; la < levelsPerFactor[(size_t) a]; ++la)
                for (int lb = 0; lb < levelsPerFactor[(size_t) b]; ++lb)
                {
                    bool met = false;
                    for (const auto& row : rows)
                        if (row[(size_t) a] == la && row[(size_t) b] == lb)
                        {
                            met = true;
                            break;
                        }
                    if (! met)
                        return false;
                }
    return true;
}
