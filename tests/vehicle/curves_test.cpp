/*
 * Checks the tyre and engine formulas on plain objects, with no application running. A tyre takes
 * its coefficients from LoadTiresData and then gives a force for a load and a slip. An engine goes
 * through CalcValues after its settings are made and before it is asked for torque or peaks.
 */
#include <gtest/gtest.h>

#include "vehicle/drivetrain/engine_curve.h"
#include "vehicle/wheel/tire.h"

namespace quib {
namespace {

TEST(TireCurves, MatchValuesWorkedOutByHand) {
    Tire tire;
    tire.LoadTiresData(Tires::dizezev_front);
    EXPECT_NEAR(tire.CalcLongitudinalForce(4, 0.1f), 6476, 2);
    // The sign of the slip carries over to the force, with the same size both ways.
    EXPECT_NEAR(tire.CalcLongitudinalForce(4, -0.1f), -6476, 2);
    EXPECT_NEAR(tire.CalcLateralForce(4, 3, 0), 4821, 2);
    // Without load there must be no force, and no NaN from a division by the load.
    EXPECT_EQ(tire.CalcLongitudinalForce(0, 0.1f), 0);
}

// The coefficients as the tyre maker's tables give them, and what a tyre keeps of each set: the
// aligning curve only comes with a competition set, and otherwise stays the tyre's own.
TEST(TireCurves, EverySetHasTheMakersCoefficientsAndATyreTakesThemAsItsOwn) {
    using A = TireParameters::Lateral;
    using B = TireParameters::Longitudinal;
    using C = TireParameters::Aligning;
    // clang-format off
    const A aCompetitionFront{1.5, 0, 1600, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.15, -8.5, -0.29, 17.8, -2.4};
    const A aCompetitionRear{1.5, 0, 1800, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.06, -8.5, -0.29, 17.8, -2.4};
    const A aSuperSportFront{1.5, -20, 1600, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.15, -8.5, -0.29, 17.8, -2.4};
    const A aSuperSportRear{1.5, -27, 1800, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.06, -8.5, -0.29, 17.8, -2.4};
    const A aSport{1.4, 0, 1800, 2600, 8.726, 0, -0.359, 1, 0, -0.00611, -0.0322, 0, 0, 0, 0};
    const A aTouring{1.55, -27, 1750, 1900, 7.2, 0.014, -0.24, 1, -0.03, -0.0013, -0.15, -8.5, -0.29, 17.8, -2.4};
    const A aDizEzev{1.4, 0, 1800, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.06, -8.5, -0.29, 17.8, -2.4};
    const A aTruck{1.4, 0, 2000, 2600, 8.7, 0.014, -0.24, 1, -0.03, -0.0013, -0.06, -8.5, -0.29, 17.8, -2.4};
    const B bCompetitionFront{1.5, -10, 1950, 23.3, 390, 0.05, 0, 0.055, -0.024, 0.014, 0.26};
    const B bCompetitionRear{1.5, -12, 1700, 23.3, 370, 0.1, 0, 0.055, -0.024, 0.014, 0.26};
    const B bSuperSportFront{1.5, -40, 1950, 23.3, 390, 0.05, 0, 0.055, -0.024, 0.014, 0.26};
    const B bSuperSportRear{1.5, -55, 1700, 23.3, 370, 0.1, 0, 0.055, -0.024, 0.014, 0.26};
    const B bSport{1.65, 0, 1690, 0, 229, 0, 0, 0, -1, 0, 0};
    const B bTouring{1.65, -55, 1800, 23.3, 410, 0.075, 0, 0.055, -0.024, 0.014, 0.26};
    const B bDizEzev{1.5, 0, 1700, 23.3, 370, 0.1, 0, 0.055, -0.024, 0.014, 0.26};
    const B bTruck{1.5, 0, 2300, 23.3, 370, 0.1, 0, 0.055, -0.024, 0.014, 0.26};
    const C cCompetitionFront{2.2, -3.9, -3.9, -1.26, -8.2, 0.025, 0, 0.044, -0.58, 0.18, 0.043, 0.048, -0.0035, -0.18, 0.14, -1.029, 0.27, -1.1};
    const C cCompetitionRear{2.2, -4.1, -3.9, -1.36, -8.1, 0.025, 0, 0.044, -0.58, 0.18, 0.043, 0.048, -0.0035, -0.18, 0.14, -1.029, 0.27, -1.1};
    // clang-format on
    const struct {
        const char* name;
        const A& a;
        const B& b;
        // Null for a set without an aligning curve.
        const C* c;
    } sets[] = {
        {"competition_front", aCompetitionFront, bCompetitionFront, &cCompetitionFront},
        {"competition_rear", aCompetitionRear, bCompetitionRear, &cCompetitionRear},
        {"supersport_front", aSuperSportFront, bSuperSportFront, nullptr},
        {"supersport_rear", aSuperSportRear, bSuperSportRear, nullptr},
        {"sport_front", aSport, bSport, nullptr},
        {"sport_rear", aSport, bSport, nullptr},
        {"touring_front", aTouring, bTouring, nullptr},
        {"touring_rear", aTouring, bTouring, nullptr},
        {"dizezev_front", aDizEzev, bDizEzev, nullptr},
        {"dizezev_rear", aDizEzev, bDizEzev, nullptr},
        {"truck_front", aTruck, bTruck, nullptr},
        {"truck_rear", aTruck, bTruck, nullptr},
    };
    // Stops here on a mismatch, as the loop takes a row's place in the table for its value in
    // Tires.
    ASSERT_EQ(TireParameters::All().size(), std::size(sets));
    Tire tire;
    // Not the set of the first row, so that row has to replace the aligning curve.
    tire.LoadTiresData(Tires::competition_rear);
    for (size_t i = 0; i < std::size(sets); ++i) {
        const auto& set = sets[i];
        SCOPED_TRACE(set.name);
        ASSERT_EQ(TireParameters::FromName(set.name), static_cast<Tires>(i));
        // Copied before the load, which may overwrite it. Rows 0 and 1 bring their own curve; the
        // ten after them leave the one from competition_rear, which is why it is still there after
        // the loop.
        const C keptAligning = tire.c;
        tire.LoadTiresData(static_cast<Tires>(i));
        EXPECT_EQ(tire.a, set.a);
        EXPECT_EQ(tire.b, set.b);
        EXPECT_EQ(tire.c, set.c ? *set.c : keptAligning);
    }
    EXPECT_EQ(tire.c, cCompetitionRear);
}

TEST(TireCurves, PeakAtTheIdealSlipOfEverySet) {
    for (const TireParameters& set : TireParameters::All()) {
        SCOPED_TRACE(set.name);
        Tire tire;
        // Not 1, so that a peak which ignores the grip factor fails.
        tire.forwardGripFactor = tire.sidewaysGripFactor = 0.7f;
        tire.LoadTiresData(TireParameters::FromName(set.name).value());
        for (const float load : {1.25f, 6.4f}) {
            const auto [ratio, angle] = tire.LookupIdealSlipRatioIdealSlipAngle(load);
            // For dizezev_front at a load of 6.4 this is 0.7 * (0 * 6.4 + 1700) * 6.4 = 7616, and
            // the force may differ from it by 0.2 percent, about 15.
            const float peak = 0.7f * (set.b[1] * load + set.b[2]) * load;
            EXPECT_NEAR(tire.CalcLongitudinalForce(load, ratio), peak, 0.002f * peak);
            // No peak is worked out for the sideways force; the ideal angle only has to beat 0.7
            // of itself.
            EXPECT_GT(tire.CalcLateralForce(load, angle, 0),
                      tire.CalcLateralForce(load, 0.7f * angle, 0));
        }
    }
}

TEST(EngineCurve, MatchesValuesWorkedOutByHand) {
    EngineCurve engine;
    engine.CalcValues();
    // The first and last speeds lie outside the curve and must give 0, not a negative torque.
    for (const auto& [rpm, torque] : {std::pair{-100.0f, 0.0f},
                                      {1250, 270},
                                      {2500, 360},
                                      {3750, 343.8f},
                                      {5000, 295.1f},
                                      {9000, 0}}) {
        EXPECT_NEAR(engine.CalcEngineTorque(1, rpm), torque, 0.1f) << rpm;
    }
    EXPECT_NEAR(engine.CalcEngineFrictionTorque(1, 3000), 40.58f, 0.02f);
    // Friction is greater at 500 than at 3000, so it does not simply grow with speed.
    EXPECT_NEAR(engine.CalcEngineFrictionTorque(1, 500), 43.34f, 0.02f);
    EXPECT_NEAR(engine.CalcEnginePower(5000, false, 1), 210, 0.1f);
    // The net peak lies a little under 2500, the speed with the highest torque of those above.
    EXPECT_NEAR(engine.maxNetTorqueRPM, 2404, 10);
}

TEST(EngineCurve, ATableIsInterpolatedAndGivesThePeaks) {
    EngineCurve engine;
    engine.engineTorqueFromFile = true;
    engine.torqueRPMValues = {{500, 100}, {3000, 400}, {7000, 200}};
    engine.CalcValues();
    // 1750 lies halfway between 500 and 3000, so the table gives 250, and the factor 2 doubles it.
    EXPECT_FLOAT_EQ(engine.CalcEngineTorque(2, 1750), 500);
    EXPECT_EQ(engine.CalcEngineTorque(1, 499), 0);
    // The last row ends the range: at 7000 itself the torque is 0, not the 200 listed.
    EXPECT_EQ(engine.CalcEngineTorque(1, 7000), 0);
    EXPECT_EQ(engine.maxTorqueRPM, 3000);
    EXPECT_FLOAT_EQ(engine.maxTorque, 400);
}

}  // namespace
}  // namespace quib
