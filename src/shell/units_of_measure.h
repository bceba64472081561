#pragma once

namespace quib {

class UnitsOfMeasure {
public:
    enum class SystemOfUnits { Metric, Imperial };
};

}  // namespace quib
