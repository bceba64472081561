/// The places at which the game could report to an analytics service. It uses none.
#pragma once

#include <string>

namespace quib {

class AnalyticsManager {
public:
    static void ReportNewsClicked(const std::string& /*url*/) {}
    static void ReportSponsorClicked(const std::string& /*sponsor*/) {}
};

}  // namespace quib
