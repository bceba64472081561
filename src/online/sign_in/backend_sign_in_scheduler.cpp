#include "online/sign_in/backend_sign_in_scheduler.h"

#include "online/backend_authentication.h"
#include "platform/backend.h"

namespace quib {
namespace {

constexpr float kInterval = 30;  ///< s.

}  // namespace

void BackendSignInScheduler::StartScheduler() {
    routine.Stop();
    routine = StartRoutine(StartSchedulerIE());
}

Routine BackendSignInScheduler::StartSchedulerIE() {
    co_await Seconds(2 * kInterval);
    while (!Backend::IsLoggedIn()) {
        BackendAuthentication::Instance()->StartAuthentication(false);
        co_await Seconds(kInterval);
    }
}

}  // namespace quib
