/// The player's lifetime figures, for each truck and overall.
#pragma once

#include <string>
#include <vector>

namespace quib {

struct Statistics {
    std::string name;            ///< The truck's, or "overall".
    float distanceTraveled = 0;  ///< m.
    float timePlayed = 0;        ///< s.
    int moneySpent = 0;
    int moneyEarned = 0;

    /// The four figures joined by commas, as they are saved.
    std::string GetString() const;
};

class StatisticsManager {
public:
    static inline Statistics overallStatistics;

    /// Starts an empty record for each truck of the catalogue.
    static void SetupStatisticsList();
    static Statistics& GetTruckStatistics(const std::string& name);
    static void SetTruckStatistics(const std::string& name, const Statistics& stats);
    /// For every frame. They save once a minute, and once every tenth of a mile.
    static void AddToTruckTimePlayed(const std::string& name, float seconds);
    static void AddToTruckDistanceTraveled(const std::string& name, float meters);
    /// These add to the truck's figures and the overall ones, and save them.
    static void AddToTruckMoneySpent(const std::string& name, int amount);
    static void AddToTruckMoneyEarned(const std::string& name, int amount);
    /// In miles or kilometres, by the player's system of units.
    static float GetTruckDistanceTraveled(const std::string& name);
    static float GetOverallDistanceTraveled();

private:
    static inline std::vector<Statistics> truckStatistics;  ///< In the catalogue's order.
    // The figures at the last milestone of each kind.
    static inline float previousOverallDistance = 0;
    static inline float previousTruckDistance = 0;
    static inline float previousTimePlayed = 0;
};

}  // namespace quib
