#include <gtest/gtest.h>

#include "vehicle/drivetrain/engine_curve.h"
#include "vehicle/wheel/tire.h"

namespace quib {
namespace {

TEST(TireCurves, MatchValuesWorkedOutByHand) {
    Tire tire;
    tire.LoadTiresData(Tires::dizezev_front);
    EXPECT_NEAR(tire.CalcLongitudinalForce(4, 0.1f), 6476, 2);
    EXPECT_NEAR(tire.CalcLongitudinalForce(4, -0.1f), -6476, 2);
    EXPECT_NEAR(tire.CalcLateralForce(4, 3, 0), 4821, 2);
    EXPECT_EQ(tire.CalcLongitudinalForce(0, 0.1f), 0);
}

TEST(TireCurves, PeakAtTheIdealSlipOfEverySet) {
    for (const TireParameters& set : TireParameters::All()) {
        SCOPED_TRACE(set.name);
        Tire tire;
        tire.forwardGripFactor = tire.sidewaysGripFactor = 0.7f;
        tire.LoadTiresData(TireParameters::FromName(set.name).value());
        for (const float load : {1.25f, 6.4f}) {
            const auto [ratio, angle] = tire.LookupIdealSlipRatioIdealSlipAngle(load);
            const float peak = 0.7f * (set.b[1] * load + set.b[2]) * load;
            EXPECT_NEAR(tire.CalcLongitudinalForce(load, ratio), peak, 0.002f * peak);
            EXPECT_GT(tire.CalcLateralForce(load, angle, 0),
                      tire.CalcLateralForce(load, 0.7f * angle, 0));
        }
    }
}

TEST(EngineCurve, MatchesValuesWorkedOutByHand) {
    EngineCurve engine;
    engine.CalcValues();
    for (const auto& [rpm, torque] : {std::pair{-100.0f, 0.0f},
                                      {1250, 270},
                                      {2500, 360},
                                      {3750, 343.8f},
                                      {5000, 295.1f},
                                      {9000, 0}}) {
        EXPECT_NEAR(engine.CalcEngineTorque(1, rpm), torque, 0.1f) << rpm;
    }
    EXPECT_NEAR(engine.CalcEngineFrictionTorque(1, 3000), 40.58f, 0.02f);
    EXPECT_NEAR(engine.CalcEngineFrictionTorque(1, 500), 43.34f, 0.02f);
    EXPECT_NEAR(engine.CalcEnginePower(5000, false, 1), 210, 0.1f);
    EXPECT_NEAR(engine.maxNetTorqueRPM, 2404, 10);
}

TEST(EngineCurve, ATableIsInterpolatedAndGivesThePeaks) {
    EngineCurve engine;
    engine.engineTorqueFromFile = true;
    engine.torqueRPMValues = {{500, 100}, {3000, 400}, {7000, 200}};
    engine.CalcValues();
    EXPECT_FLOAT_EQ(engine.CalcEngineTorque(2, 1750), 500);
    EXPECT_EQ(engine.CalcEngineTorque(1, 499), 0);
    EXPECT_EQ(engine.CalcEngineTorque(1, 7000), 0);
    EXPECT_EQ(engine.maxTorqueRPM, 3000);
    EXPECT_FLOAT_EQ(engine.maxTorque, 400);
}

}  // namespace
}  // namespace quib
